/*
 * Writes a game to a scrambled text file and reads one back into the game record. GameStateLines
 * builds the unscrambled lines: the fixed-column game line from GameLine, the selection, the note,
 * the board texts, then the undo and redo sections. SaveGameState scrambles every line after the
 * version and replaces the file. LoadGameState reads the raw lines with ReadGameFileLines, sets
 * GameIndex, and passes the lines to ApplyLines. ApplyLines unscrambles them, zeroes the counters,
 * and reads the fields through ReadField and ReadInto, the block of numbers through ReadNumbers
 * and the sections through ReadEntries.
 */
#include "session/game_state_file.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/game_clock.h"
#include "engine/game_time.h"
#include "engine/score.h"
#include "engine/undo.h"
#include "session/level_menu.h"
#include "session/scrambled_lines.h"
#include "shared/game_view.h"
#include "shared/number_format.h"
#include "storage/file_util.h"
#include "storage/preferences.h"
#include "storage/text_util.h"

namespace {

// ApplyLines reads lines[kLineBoard] without a size check, so LoadGameState applies a file only
// when it has more than these ten lines.
constexpr int kHeaderLines = 10;  // lines 0..9; the board texts follow
constexpr int kLineGame = 1;
constexpr int kLineSelection = 2;
constexpr int kLineNote = 4;
// A game saved after it had ended carries this mark in the otherwise empty
// line 5, so that opening it can never play it again to a second record.
constexpr int kLineEnded = 5;
constexpr char kEndedGameMark[] = "[Ended]";
constexpr int kLineBoard = 10;
constexpr int kLineGivens = 11;
constexpr int kLineSolution = 12;
constexpr int kLineMarks = 13;
constexpr int kLineEntries = 14;
// Every section marker and kEndedGameMark is seven characters long. IsMarker compares only this
// prefix, so a line that begins with a marker counts as that marker.
constexpr int kMarkerLength = 7;

// Scores and penalties read from a file stay within this size, so the net
// score (points less five penalties) can never overflow.
constexpr int64_t kScoreLimit = 99999999;
// Converts seconds to the fraction of a day that a TDateTime difference counts in.
constexpr int64_t kSecondsPerDay = 86400;

// Columns of the game line, counted from 1 (first, last).
struct TColumns {
  int First, Last;
  // Both ends count, so kColGameName{2, 201} is 200 characters wide.
  int Width() const { return Last - First + 1; }
};
constexpr TColumns kColGameName{2, 201};
constexpr TColumns kColGameNumberStored{202, 214};
// Thirteen columns are written, but only columns 202 to 210 are read back as the number.
constexpr TColumns kColGameNumberRead{202, 210};  // only nine characters come back
constexpr TColumns kColPlayerName{215, 264};
constexpr TColumns kColElapsed{265, 270};
constexpr TColumns kColScoreType{271, 272};
constexpr TColumns kColGameIndex{284, 288};
constexpr TColumns kColMoves{289, 294};
constexpr TColumns kColUndoCount{295, 300};
constexpr TColumns kColUndoPenalty{301, 312};
constexpr TColumns kColRedoCount{313, 318};
constexpr TColumns kColRedoPenalty{319, 330};
constexpr TColumns kColSuggestCount{331, 336};
constexpr TColumns kColSuggestPenalty{337, 348};
constexpr TColumns kColPoints{367, 378};
constexpr TColumns kColLastColumn{379, 382};
constexpr TColumns kColLastRow{383, 386};
constexpr TColumns kColGivenCount{387, 390};
constexpr TColumns kColCellCount{391, 394};
constexpr TColumns kColPlacedCount{395, 398};
constexpr TColumns kColLevel{399, 401};
constexpr TColumns kColErrorCount{402, 407};
constexpr TColumns kColErrorPenalty{408, 419};
constexpr TColumns kColBookmarkCount{420, 425};
constexpr TColumns kColBookmarkPenalty{426, 437};
// Line 2: the selected column and row.
constexpr TColumns kColSelectedColumn{1, 4};
constexpr TColumns kColSelectedRow{5, 8};

std::string Number(int64_t value, const TColumns& columns) { return FormatNumber(value, columns.Width()); }
std::string Text(const std::string& value, const TColumns& columns) {
  return FitText(value, static_cast<size_t>(columns.Width()));
}

// The columns of a line; what lies beyond its end is missing.
std::string Field(const std::string& line, const TColumns& columns) {
  // Columns count from 1. kColElapsed{265, 270} becomes substr(264, 6), and a line that ends
  // inside a field yields only the part that is there.
  const size_t first = static_cast<size_t>(columns.First - 1);
  if (first >= line.size()) return std::string();
  return line.substr(first, static_cast<size_t>(columns.Width()));
}

// The pieces follow column order. The literal fillers take columns 273 to 283 (6 + 4 + 1
// characters) and 349 to 366 (6 + 12), which no reader looks at.
std::string GameLine(const TSudoku_Base& game, int kind) {
  std::string line;
  line.reserve(kGameLineLength);
  // The kind takes column 1 alone, so only one-digit kinds fit.
  line += FormatNumber(kind, 1);
  line += Text(game.GameName, kColGameName);
  line += Text(game.GameNumber, kColGameNumberStored);
  line += Text(game.PlayerName, kColPlayerName);
  line += Number(ElapsedSeconds(game), kColElapsed);
  line += Text(game.ScoreType, kColScoreType);
  line += "000000";
  line += "0000";
  line += " ";
  line += Number(game.GameIndex, kColGameIndex);
  line += Number(game.Moves, kColMoves);
  line += Number(game.UndoCount, kColUndoCount);
  line += Number(game.UndoPenalty, kColUndoPenalty);
  line += Number(game.RedoCount, kColRedoCount);
  line += Number(game.RedoPenalty, kColRedoPenalty);
  line += Number(game.SuggestCount, kColSuggestCount);
  line += Number(game.SuggestPenalty, kColSuggestPenalty);
  line += "000000";
  line += "000000000000";
  line += Number(game.Points, kColPoints);
  line += Number(game.LastColumn, kColLastColumn);
  line += Number(game.LastRow, kColLastRow);
  line += Number(game.GivenCount, kColGivenCount);
  line += Number(game.CellCount, kColCellCount);
  line += Number(game.PlacedCount, kColPlacedCount);
  line += Number(LevelToStored(game.Level), kColLevel);
  line += Number(game.ErrorCount, kColErrorCount);
  line += Number(game.ErrorPenalty, kColErrorPenalty);
  line += Number(game.BookmarkCount, kColBookmarkCount);
  line += Number(game.BookmarkPenalty, kColBookmarkPenalty);
  return line;
}

// A field read as a number within [min, max]; blanks at either end are
// dropped. Anything else does not read.
bool ReadField(const std::string& line, const TColumns& columns, int64_t min, int64_t max, int64_t& value) {
  int64_t read = 0;
  // On any failure the target is left untouched, so the record keeps its value for a field that is
  // blank, is not a number, or is out of range.
  if (!ReadNumber(Trim(Field(line, columns)), read) || read < min || read > max) return false;
  value = read;
  return true;
}

bool ReadInto(const std::string& line, const TColumns& columns, int64_t min, int64_t max, int32_t& target) {
  int64_t value = 0;
  if (!ReadField(line, columns, min, max, value)) return false;
  // Every range passed here lies within int32, so the cast keeps the value.
  target = static_cast<int32_t>(value);
  return true;
}

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

bool ReadCount(const std::string& line, const TColumns& columns, int32_t& target) {
  return ReadInto(line, columns, kInt32Min, kInt32Max, target);
}
bool ReadScore(const std::string& line, const TColumns& columns, int32_t& target) {
  // A score outside ±kScoreLimit does not read.
  return ReadInto(line, columns, -kScoreLimit, kScoreLimit, target);
}

// The clock goes on from the stored seconds. Seconds that are no time of
// day (negative, or a day or more) start it afresh.
void RestoreClock(TSudoku_Base& game, const std::string& gameLine) {
  // The clock always restarts running, whatever the seconds say.
  game.ClockRunning = true;
  int64_t seconds = 0;
  // A field that does not read counts as zero seconds, which puts the start at the current time.
  if (!ReadNumber(Trim(Field(gameLine, kColElapsed)), seconds)) seconds = 0;
  const TDateTime now = Now();
  if (seconds < 0 || seconds >= kSecondsPerDay) game.StartTime = now;
  else game.StartTime = now - static_cast<double>(seconds) / kSecondsPerDay;
}

bool IsDigits(const std::string& text) {
  // An empty field is no number, so a blank GameNumber column keeps the record's number.
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The block of numbers; it ends at the first field that does not read.
void ReadNumbers(TSudoku_Base& game, int kind, const std::string& line, const std::string& selection) {
  // A bookmark keeps the running counters and only charges the moves made since it was set. For
  // example, Moves 30 against 20 stored adds 10 × kBookmarkMovePenalty to BookmarkPenalty. A
  // result outside the score limit stops the block.
  if (kind == kReadBookmark) {
    int64_t storedMoves = 0;
    if (!ReadField(line, kColMoves, kInt32Min, kInt32Max, storedMoves)) return;
    const int64_t penalty = game.BookmarkPenalty + (game.Moves - storedMoves) * kBookmarkMovePenalty;
    if (penalty < -kScoreLimit || penalty > kScoreLimit) return;
    game.BookmarkPenalty = static_cast<int32_t>(penalty);
  } else {
    // The order matters. The first field that fails returns, and each later field keeps what
    // ApplyLines left in it: zero for the counters, the record's old value for the rest.
    if (!ReadCount(line, kColMoves, game.Moves)) return;
    if (!ReadCount(line, kColUndoCount, game.UndoCount)) return;
    if (!ReadScore(line, kColUndoPenalty, game.UndoPenalty)) return;
    if (!ReadCount(line, kColRedoCount, game.RedoCount)) return;
    if (!ReadScore(line, kColRedoPenalty, game.RedoPenalty)) return;
    if (!ReadCount(line, kColSuggestCount, game.SuggestCount)) return;
    if (!ReadScore(line, kColSuggestPenalty, game.SuggestPenalty)) return;
    if (!ReadCount(line, kColErrorCount, game.ErrorCount)) return;
    if (!ReadScore(line, kColErrorPenalty, game.ErrorPenalty)) return;
    if (!ReadCount(line, kColBookmarkCount, game.BookmarkCount)) return;
    if (!ReadScore(line, kColBookmarkPenalty, game.BookmarkPenalty)) return;
  }
  // The game-type code goes into fixed-width statistics records: only a
  // code of two letters or digits is taken.
  const std::string scoreType = Field(line, kColScoreType);
  if (IsGameTypeCode(scoreType)) game.ScoreType = scoreType;
  if (!ReadScore(line, kColPoints, game.Points)) return;
  // The board arrays are 9 x 9: no other size reads.
  const int64_t last = kGridSize - 1;
  // The minimum and the maximum are the same value, so only a 9 × 9 board reads. Any other size
  // ends the block before the counts, the level and the selection.
  if (!ReadInto(line, kColLastColumn, last, last, game.LastColumn)) return;
  if (!ReadInto(line, kColLastRow, last, last, game.LastRow)) return;
  if (!ReadCount(line, kColGivenCount, game.GivenCount)) return;
  if (!ReadCount(line, kColCellCount, game.CellCount)) return;
  if (!ReadCount(line, kColPlacedCount, game.PlacedCount)) return;
  int64_t storedLevel = 0;
  if (!ReadField(line, kColLevel, kInt32Min, kInt32Max, storedLevel)) return;
  StoredToLevel(static_cast<int>(storedLevel), game.Level);
  // A selection is a cell of the board or none (-1).
  if (!ReadInto(selection, kColSelectedColumn, -1, game.LastColumn, game.SelectedColumn)) return;
  ReadInto(selection, kColSelectedRow, -1, game.LastRow, game.SelectedRow);
}

bool IsMarker(const std::string& line, const char* marker) { return line.compare(0, kMarkerLength, marker) == 0; }

// Every section from `start` to `end` (or the end of the file) appends its
// lines to the list. Sections do not nest: the search goes on after each.
void ReadEntries(const std::vector<std::string>& lines, const char* start, const char* end,
                 std::vector<std::string>& list) {
  // The search starts after the board texts and the marks. For example, "[Un_St]", "a", "b",
  // "[Un_En]" appends a and b. The loop stops on the end marker, and the outer loop then passes
  // over it as a non-start line.
  size_t i = kLineEntries;
  while (i < lines.size()) {
    if (!IsMarker(lines[i], start)) {
      ++i;
      continue;
    }
    // A section with no end marker takes every remaining line, including any other sections.
    for (++i; i < lines.size() && !IsMarker(lines[i], end); ++i) list.push_back(lines[i]);
  }
}

void ApplyLines(TSudoku_Interface& game, int kind, std::vector<std::string>& lines, int index) {
  for (size_t i = 1; i < lines.size(); ++i) lines[i] = UnscrambleLine(lines[i]);
  const std::string& gameLine = lines[kLineGame];
  const bool fullGame = kind == kReadSavedGame || kind == kReadHeldGame || kind == kReadBookmark;

  // A bookmark keeps the current player and the running clock. Only a saved game or a held game
  // brings back its own.
  if (kind == kReadSavedGame || kind == kReadHeldGame) {
    game.PlayerName = Trim(Field(gameLine, kColPlayerName));
    RestoreClock(game, gameLine);
  }
  if (fullGame) {
    const std::string number = Trim(Field(gameLine, kColGameNumberRead));
    if (IsDigits(number)) game.GameNumber = number;
  }
  // The counters are zeroed so that a block of numbers that stops early leaves zeros, not the
  // figures of the game before.
  if (kind != kReadBookmark) {
    game.Moves = 0;
    game.UndoCount = game.UndoPenalty = 0;
    game.RedoCount = game.RedoPenalty = 0;
    game.SuggestCount = game.SuggestPenalty = 0;
    game.ErrorCount = game.ErrorPenalty = 0;
    game.BookmarkCount = game.BookmarkPenalty = 0;
  }
  // LoadGameState has already set GameIndex to the negative index, so an entry that does not read
  // leaves it negative.
  if (index < 0) ReadCount(gameLine, kColGameIndex, game.GameIndex);
  game.FileNote = Trim(lines[kLineNote]);
  // Only a saved game checks the ended mark. For the other kinds EndedGameLoaded keeps its value.
  if (kind == kReadSavedGame) game.EndedGameLoaded = Trim(lines[kLineEnded]) == kEndedGameMark;

  ReadGridText(game, game.Board, Trim(lines[kLineBoard]));
  // The board line always exists here (size > 10). The givens, solution and marks are each read
  // only if the file reaches their line.
  if (lines.size() > kLineGivens) ReadGridText(game, game.Givens, Trim(lines[kLineGivens]));
  if (lines.size() > kLineSolution) ReadGridText(game, game.Solution, Trim(lines[kLineSolution]));
  if (lines.size() > kLineMarks) ReadMarksText(game, lines[kLineMarks]);

  if (fullGame) {
    // The undo and redo entries are appended to the lists already in the record, not put in their
    // place.
    ReadNumbers(game, kind, gameLine, lines[kLineSelection]);
    ReadEntries(lines, kUndoStart, kUndoEnd, game.UndoList);
    ReadEntries(lines, kRedoStart, kRedoEnd, game.RedoList);
  }
}

}  // namespace

std::vector<std::string> GameStateLines(const TSudoku_Base& game, int kind) {
  std::vector<std::string> lines(kHeaderLines);
  lines[0] = kGameFileVersion;
  lines[kLineGame] = GameLine(game, kind);
  lines[kLineSelection] = FormatNumber(game.SelectedColumn, kColSelectedColumn.Width()) +
                          FormatNumber(game.SelectedRow, kColSelectedRow.Width());
  lines[kLineNote] = game.FileNote;
  // Only a saved game written when no game is in progress carries the mark. A held game or a
  // bookmark never does.
  if (kind == kWriteSavedGame && !game.Playing) lines[kLineEnded] = kEndedGameMark;
  lines.push_back(BoardText(game));
  lines.push_back(GridText(game, game.Givens));
  lines.push_back(GridText(game, game.Solution));
  lines.push_back(MarksText(game));
  lines.push_back(kUndoStart);
  lines.insert(lines.end(), game.UndoList.begin(), game.UndoList.end());
  lines.push_back(kUndoEnd);
  lines.push_back(kRedoStart);
  lines.insert(lines.end(), game.RedoList.begin(), game.RedoList.end());
  lines.push_back(kRedoEnd);
  return lines;
}

bool SaveGameState(const TSudoku_Base& game, int kind, const std::string& path) {
  TBusyCursor busy(game.View());
  const std::vector<std::string> lines = GameStateLines(game, kind);
  // Every line ends in CR LF. Only the version line is written as it is.
  std::string bytes = lines[0] + "\r\n";
  for (size_t i = 1; i < lines.size(); ++i) bytes += ScrambleLine(lines[i]) + "\r\n";
  if (ReplaceFileContents(path, bytes)) return true;
  game.View().ShowMessage(kMsgErrorSavingFile + path, TMsgIcon::Warning, TMsgButtons::OK);
  return false;
}

TGameFileRead ReadGameFileLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  if (!FileExists(path)) return TGameFileRead::Missing;
  // Non-blocking, so that a pipe put in the file's place cannot hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // ENOENT means the file went away after the FileExists check, which counts as Missing. Any other
  // open error, such as no permission, is Unreadable.
  if (fd < 0) return errno == ENOENT ? TGameFileRead::Missing : TGameFileRead::Unreadable;
  struct stat st {};
  TGameFileRead result = TGameFileRead::Ok;
  std::string bytes;
  // A directory, pipe or device at the path counts as Missing, like no file at all.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result = TGameFileRead::Missing;
  } else if (static_cast<uint64_t>(st.st_size) > kMaxGameFileBytes) {
    result = TGameFileRead::Unreadable;
  } else {
    char buffer[65536];
    while (true) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // A read interrupted by a signal is simply tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = TGameFileRead::Unreadable;
        break;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<size_t>(n));
      if (bytes.size() > kMaxGameFileBytes) {  // the file grew while being read
        result = TGameFileRead::Unreadable;
        break;
      }
    }
  }
  ::close(fd);
  // Lines are split only after a full read. On any failure the list stays as cleared above.
  if (result == TGameFileRead::Ok) lines = SplitLines(bytes);
  return result;
}

bool LoadGameState(TSudoku_Interface& game, int kind, const std::string& path, int index) {
  const bool readsFile =
      (kind == kReadSavedGame || kind == kReadHeldGame || kind == kReadBookmark) && !path.empty();
  std::vector<std::string> lines;
  if (readsFile) {
    const TGameFileRead read = ReadGameFileLines(path, lines);
    // A failed read returns before GameIndex is changed or a held file is deleted. GameName and
    // the level follow the index the record already had.
    if (read != TGameFileRead::Ok) {
      game.View().ShowMessage((read == TGameFileRead::Missing ? kMsgFileNotFound : kMsgErrorReadingFile) + path,
                                TMsgIcon::Information, TMsgButtons::OK);
      game.GameName = GameListName(game, game.GameIndex);
      SetLevelFromGameIndex(game);
      return false;
    }
  }
  {
    TBusyCursor busy(game.View());
    // The held file is deleted as soon as it has been read, even when it has too few lines to
    // apply.
    if (readsFile && kind == kReadHeldGame) ::unlink(path.c_str());  // resumed once only
    // This is set before ApplyLines, which reads the file's own index only when `index` is
    // negative.
    game.GameIndex = index;
    // A file of ten lines or fewer changes nothing but GameIndex.
    if (lines.size() > kHeaderLines) ApplyLines(game, kind, lines, index);
  }
  // The name and level always come from the final GameIndex, whether it was passed in or read from
  // the file.
  game.GameName = GameListName(game, game.GameIndex);
  SetLevelFromGameIndex(game);
  return true;
}
