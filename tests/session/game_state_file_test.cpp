/*
 * Tests the writing and reading of game state files. A fixed in-progress game is written through
 * SaveGameState or laid out by GameStateLines, compared byte by byte and line by line with a
 * stored fixture, then read back through StartGame and LoadGameState. Lines after the first are
 * scrambled on disk. PlainLines and Join move between the plain layout and file bytes, so a test
 * can damage one column of the 437-character game line and write it back. Reading leaves unread
 * fields as they were and appends to the undo and redo lists, so each reading test first puts the
 * record into a known state with MakeKnownGame or ClearRecord. Later tests feed missing, short,
 * damaged, cut and random files and check that the record stays within playable ranges.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/undo.h"
#include "session/game_state_file.h"
#include "session/scrambled_lines.h"
#include "session_fixture.h"
#include "shared/number_format.h"

namespace {

// Builds a valid 9x9 solution with 0-based digits by shifting each row's start. For example, row 1
// starts at 3, and row 3 at (9 + 1) % 9 = 1, so every row, column and box holds each digit once.
TCell KnownSolution(int column, int row) { return static_cast<TCell>((row * 3 + row / 3 + column) % 9); }

// Requires text to be no longer than width, since the subtraction is unsigned; cutting long texts
// is left to the writer under test.
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

// Lines of a written file, each unscrambled but line 0.
std::vector<std::string> PlainLines(const std::string& bytes) {
  std::vector<std::string> lines = SplitLines(bytes);
  for (size_t i = 1; i < lines.size(); ++i) lines[i] = UnscrambleLine(lines[i]);
  return lines;
}

std::string Join(const std::vector<std::string>& lines, size_t first) {
  std::string bytes;
  // Lines from first on are scrambled and earlier ones kept plain. Every line, the last included,
  // ends in CRLF, which lets Join(expected, 1) equal the fixture byte for byte.
  for (size_t i = 0; i < lines.size(); ++i) bytes += (i >= first ? ScrambleLine(lines[i]) : lines[i]) + "\r\n";
  return bytes;
}

}  // namespace

// Builds on SessionTest, whose game, view and folder members every test here uses; the helpers set
// up the known game, give its expected plain lines and reset the record between reads.
class GameStateFileTest : public SessionTest {
protected:
  // A game of Easy in progress: the known solution with a column and a half
  // of cells to fill, some of them filled, marks, two undo entries and one
  // redo entry, and every counter set apart.
  void MakeKnownGame() {
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) {
        game.Solution[c][r] = KnownSolution(c, r);
        // Column 2 and rows 0 to 4 of column 6 get no givens: 9 + 5 = 14 open cells, so 67 givens,
        // although GivenCount below says 76.
        game.Givens[c][r] = (c == 2 || (c == 6 && r < 5)) ? kEmptyCell : KnownSolution(c, r);
        game.Board[c][r] = game.Givens[c][r];
      }
    // Two open cells are filled with the right digit, so the board differs from the givens at (2,
    // 0) and (2, 8).
    game.Board[2][0] = KnownSolution(2, 0);
    game.Board[2][8] = KnownSolution(2, 8);
    game.Marks[2][1][3] = game.Marks[2][1][7] = game.Marks[6][4][0] = 1;
    game.Playing = true;
    game.ClockRunning = true;
    game.GameName = "9x9 Easy";
    game.GameNumber = "012345678";
    game.GameIndex = 1;
    game.Level = 1;
    game.ClockText = "0:12:34";
    game.Moves = 23;
    game.UndoCount = 2, game.UndoPenalty = 10;
    game.RedoCount = 1, game.RedoPenalty = 5;
    game.SuggestCount = 3, game.SuggestPenalty = 30;
    game.Points = 180;
    game.GivenCount = 76;
    game.CellCount = 81;
    game.PlacedCount = 18;
    game.ErrorCount = 4, game.ErrorPenalty = 20;
    game.BookmarkCount = 1, game.BookmarkPenalty = 10;
    game.SelectedColumn = 3;
    game.SelectedRow = 5;
    game.FileNote = "note";
    // The last entry ends at 180 points, and after a restore Undo gives 170, as the reading test
    // checks; the redo list holds a copy of the first entry.
    RecordUndo(game, 1, 160, 170);
    RecordUndo(game, 1, 170, 180);
    game.RedoList.push_back(game.UndoList.front());
  }

  // The game line of the known game as the format lays it out.
  static std::string KnownGameLine(char kind) {
    // Field positions are: kind at 0, game name 200 wide, game number 13 wide from 201, player
    // name 50 wide from 214, clock seconds from 264 (754 = 12 × 60 + 34), score type from 270,
    // game index from 283, moves from 288, then counts and penalties, points from 366, board size
    // from 378, level from 398, and the bookmark penalty ending at 436, 437 in all.
    return std::string(1, kind) + Padded("9x9 Easy", 200) + Padded("012345678", 13) + Padded("Player 1", 50) +
           "000754" + "01" + "000000" + "0000" + " " + "00001" + "000023" + "000002" + "000000000010" + "000001" +
           "000000000005" + "000003" + "000000000030" + "000000" + "000000000000" + "000000000180" + "0008" +
           "0008" + "0076" + "0081" + "0018" + "001" + "000004" + "000000000020" + "000001" + "000000000010";
  }

  std::vector<std::string> KnownPlainLines(char kind) const {
    std::vector<std::string> lines = {"01", KnownGameLine(kind), "00030005", "", "note", "", "", "", "", ""};
    lines.push_back(BoardText(game));
    lines.push_back(GridText(game, game.Givens));
    lines.push_back(GridText(game, game.Solution));
    lines.push_back(MarksText(game));
    lines.push_back("[Un_St]");
    lines.insert(lines.end(), game.UndoList.begin(), game.UndoList.end());
    lines.push_back("[Un_En]");
    lines.push_back("[Re_St]");
    lines.insert(lines.end(), game.RedoList.begin(), game.RedoList.end());
    lines.push_back("[Re_En]");
    return lines;
  }

  // A fresh record standing for another run of the program.
  void ClearRecord() {
    ResetBoard(game, 0);
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) game.Givens[c][r] = game.Solution[c][r] = kEmptyCell;
    game.Moves = game.UndoCount = game.UndoPenalty = game.RedoCount = game.RedoPenalty = 0;
    game.SuggestCount = game.SuggestPenalty = game.ErrorCount = game.ErrorPenalty = 0;
    game.BookmarkCount = game.BookmarkPenalty = game.Points = game.PlacedCount = 0;
    game.UndoList.clear();
    game.RedoList.clear();
    // No file here holds this number, so a test can tell whether the number was read.
    game.GameNumber = "999999999";
    game.FileNote.clear();
    // These 4s differ from the known game's values, so a read that left them unchanged would show.
    game.SelectedColumn = game.SelectedRow = 4;
    game.Level = 4;
    game.GameIndex = 4;
    game.ClockText.clear();
  }

  std::string File(const std::string& name) const { return folder.File(name); }
};

// ---- Writing ------------------------------------------------------------------

TEST_F(GameStateFileTest, SavedFileIsByteForByteTheExpectedFile) {
  MakeKnownGame();
  // Saving as kind 2 must reproduce the stored fixture exactly, scrambling included.
  ASSERT_TRUE(SaveGameState(game, kWriteSavedGame, File("known.skg")));
  EXPECT_EQ(folder.Read("known.skg"), ReadSessionFixture("known_game_kind2.skg"));
}

TEST_F(GameStateFileTest, ExpectedFileHoldsTheLayoutLineByLine) {
  MakeKnownGame();
  const std::vector<std::string> expected = KnownPlainLines('2');
  // The field widths of the game line add up to 437.
  ASSERT_EQ(expected[1].size(), 437u);
  const std::string fixture = ReadSessionFixture("known_game_kind2.skg");
  EXPECT_EQ(fixture.substr(0, 4), "01\r\n");  // line 0 stays plain
  EXPECT_EQ(fixture, Join(expected, 1));
  const std::vector<std::string> plain = PlainLines(fixture);
  ASSERT_EQ(plain.size(), 21u);
  EXPECT_EQ(plain[1], expected[1]);
  EXPECT_EQ(plain[10].substr(6, 6), "002003");  // (2, 0) filled by the player, (3, 0) a given
  EXPECT_EQ(plain[10].substr(33, 3), "-01");    // (2, 1) empty
  EXPECT_EQ(plain[11].substr(6, 3), "-01");     // no given at (2, 0)
}

TEST_F(GameStateFileTest, KindsAreWrittenInTheFirstColumn) {
  MakeKnownGame();
  // The kind digit in column 0 is the only difference between the three write kinds.
  for (int kind : {kWriteSavedGame, kWriteHeldGame, kWriteBookmark}) {
    const std::vector<std::string> lines = GameStateLines(game, kind);
    EXPECT_EQ(lines[1], KnownGameLine(static_cast<char>('0' + kind)));
  }
}

TEST_F(GameStateFileTest, NegativeValuesKeepTheirWidth) {
  MakeKnownGame();
  game.GameIndex = -1;
  game.SelectedColumn = game.SelectedRow = -1;
  game.Points = -42;
  const std::vector<std::string> lines = GameStateLines(game, kWriteSavedGame);
  // A negative value puts its sign in the field's first column and zero-pads the rest: -1 in five
  // columns becomes -0001, and -42 in twelve becomes -00000000042.
  EXPECT_EQ(lines[1].substr(283, 5), "-0001");
  EXPECT_EQ(lines[1].substr(366, 12), "-00000000042");
  EXPECT_EQ(lines[2], "-001-001");
  EXPECT_EQ(lines[10].substr(33, 3), "-01");  // an empty cell
}

TEST_F(GameStateFileTest, LongTextsAreCutToTheirColumns) {
  MakeKnownGame();
  // Seventeen digits must be cut to the 13-column field.
  game.GameNumber = "12345678901234567";
  game.PlayerName = std::string(48, 'p') + "山";  // the character does not fit whole
  const std::string line = GameStateLines(game, kWriteSavedGame)[1];
  ASSERT_EQ(line.size(), 437u);
  EXPECT_EQ(line.substr(201, 13), "1234567890123");
  // 48 bytes plus the 3-byte UTF-8 character would overrun 50 columns, so the character is dropped
  // whole and two spaces pad the field, keeping the line at 437 bytes.
  EXPECT_EQ(line.substr(214, 50), std::string(48, 'p') + "  ");
}

TEST_F(GameStateFileTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  MakeKnownGame();
  folder.Write("games/game.skg", "old");
  // Every rename fails with EIO, so the new file cannot take the old one's place; the hook is
  // cleared before any assertion, so a failure cannot leave it set for later tests.
  SetReplacementRenameForTests([](const char*, const char*) {
    errno = EIO;
    return -1;
  });
  const bool saved = SaveGameState(game, kWriteSavedGame, File("games/game.skg"));
  SetReplacementRenameForTests(nullptr);
  EXPECT_FALSE(saved);
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "Error saving the file: " + File("games/game.skg"));
  EXPECT_EQ(folder.Read("games/game.skg"), "old");
  EXPECT_EQ(folder.List("games"), std::vector<std::string>{"game.skg"});  // no temporary file left
  // A folder that does not exist.
  EXPECT_FALSE(SaveGameState(game, kWriteSavedGame, File("none/game.skg")));
  EXPECT_EQ(view.Messages.size(), 2u);
}

// ---- Reading --------------------------------------------------------------------

TEST_F(GameStateFileTest, OpeningASavedGameRestoresEverything) {
  MakeKnownGame();
  const std::vector<std::string> undo = game.UndoList, redo = game.RedoList;
  ASSERT_TRUE(SaveGameState(game, kWriteSavedGame, File("known.skg")));
  TSudoku_Interface saved = game;
  game.Playing = false;  // the saved game was not ended; a later one replaces it
  // ClearRecord gives every field the file holds a different value, so each expectation below
  // proves a read.
  ClearRecord();
  game.PlayerName = "Player 1";

  // Index -1 is passed, so the level comes from the file, which gives 1 here.
  ASSERT_TRUE(StartGame(game, kStartSavedGame, -1, File("known.skg"), false, "Player 1"));
  EXPECT_TRUE(game.Playing);
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) {
      EXPECT_EQ(game.Board[c][r], saved.Board[c][r]);
      EXPECT_EQ(game.Givens[c][r], saved.Givens[c][r]);
      EXPECT_EQ(game.Solution[c][r], saved.Solution[c][r]);
      for (int d = 0; d < 9; ++d) EXPECT_EQ(game.Marks[c][r][d], saved.Marks[c][r][d]);
    }
  EXPECT_EQ(game.Points, 180);
  EXPECT_EQ(game.Moves, 23);
  EXPECT_EQ(game.UndoCount, 2);
  EXPECT_EQ(game.UndoPenalty, 10);
  EXPECT_EQ(game.RedoCount, 1);
  EXPECT_EQ(game.RedoPenalty, 5);
  EXPECT_EQ(game.SuggestCount, 3);
  EXPECT_EQ(game.SuggestPenalty, 30);
  EXPECT_EQ(game.ErrorCount, 4);
  EXPECT_EQ(game.ErrorPenalty, 20);
  EXPECT_EQ(game.BookmarkCount, 1);
  EXPECT_EQ(game.BookmarkPenalty, 10);
  EXPECT_EQ(game.PlacedCount, 18);
  // 67 is 81 minus the 14 open cells, not the 76 the record carried.
  EXPECT_EQ(game.GivenCount, 67);  // counted afresh on the board
  EXPECT_EQ(game.SelectedColumn, 3);
  EXPECT_EQ(game.SelectedRow, 5);
  EXPECT_EQ(game.Level, 1);
  EXPECT_EQ(game.GameIndex, 1);
  EXPECT_EQ(game.GameName, "9x9 Easy");
  EXPECT_EQ(game.GameNumber, "012345678");
  EXPECT_EQ(game.FileNote, "note");
  EXPECT_EQ(game.UndoList, undo);
  EXPECT_EQ(game.RedoList, redo);
  EXPECT_EQ(view.Caption, "Vornix 2008 - 9x9 Easy");
  // The clock goes on from the saved time.
  EXPECT_TRUE(game.ClockRunning);
  EXPECT_EQ(game.ClockText, "0:12:34");
  // Ten seconds of play move the clock from 754 to 764 seconds.
  PlayFor(10);
  EXPECT_EQ(game.ClockText, "0:12:44");
  // The file stays.
  EXPECT_TRUE(folder.Exists("known.skg"));
  // Undo works on the restored entries.
  EXPECT_TRUE(Undo(game));
  EXPECT_EQ(game.Points, 170);
}

TEST_F(GameStateFileTest, AGameOfExactlyOneHourReopensAtOneHour) {
  MakeKnownGame();
  game.ClockText = "1:00:00";
  ASSERT_TRUE(SaveGameState(game, kWriteSavedGame, File("hour.skg")));
  // One hour is written as 3600 seconds.
  EXPECT_EQ(GameStateLines(game, kWriteSavedGame)[1].substr(264, 6), "003600");
  game.Playing = false;
  ASSERT_TRUE(StartGame(game, kStartSavedGame, -1, File("hour.skg"), false, "Player 1"));
  EXPECT_EQ(game.ClockText, "1:00:00");
}

TEST_F(GameStateFileTest, ClockTimesThatAreNoTimeOfDayStartTheClockAfresh) {
  MakeKnownGame();
  std::vector<std::string> lines = GameStateLines(game, kWriteSavedGame);
  // 86400 is a full day, one second past the last time of day; -00005 is negative and abcdef is no
  // number. Each of these starts the clock at the present.
  for (const char* seconds : {"086400", "-00005", "abcdef"}) {
    lines[1].replace(264, 6, seconds);
    folder.Write("clock.skg", Join(lines, 1));
    game.StartTime = 0;
    LoadGameState(game, kReadSavedGame, File("clock.skg"), -1);
    EXPECT_EQ(game.StartTime, Now()) << seconds;
  }
  // 10825 = 3 × 3600 + 25 seconds, so the clock reads 3:00:25.
  lines[1].replace(264, 6, "010825");
  folder.Write("clock.skg", Join(lines, 1));
  LoadGameState(game, kReadSavedGame, File("clock.skg"), -1);
  EXPECT_EQ(ClockTextAt(game.StartTime, Now()), "3:00:25");
}

TEST_F(GameStateFileTest, ALongGameNumberIsStoredWholeAndReadBackAsNineCharacters) {
  MakeKnownGame();
  game.GameNumber = "1234567890123";
  ASSERT_TRUE(SaveGameState(game, kWriteSavedGame, File("long.skg")));
  EXPECT_EQ(PlainLines(folder.Read("long.skg"))[1].substr(201, 13), "1234567890123");
  LoadGameState(game, kReadSavedGame, File("long.skg"), -1);
  // Reading keeps only the first nine characters of the 13-column field.
  EXPECT_EQ(game.GameNumber, "123456789");
}

TEST_F(GameStateFileTest, PlayerNamesThatScrambleIntoLineBreaksStayOnTheirLine) {
  MakeKnownGame();
  // A Cyrillic name whose "м" and "й" scramble into NUL bytes, and a name made
  // to hit NUL, LF and CR in turn at its lead bytes.
  std::string made;
  // Tries each break byte in turn, CR and LF in both orders.
  const unsigned char targets[] = {0, '\n', '\r', '\r', '\n', 0};
  for (size_t k = 0; k < 6; ++k) {
    // The player name starts at column 214, and each two-byte character puts its lead byte two
    // columns further on.
    const size_t position = 214 + 2 * k;  // from 0
    // The lead byte is the target less the key byte for that column modulo 10, so scrambling it
    // gives the target; 0x90 follows as the second byte.
    made += static_cast<char>((targets[k] - static_cast<unsigned char>(kGameFileKey[position % 10])) & 0xFF);
    made += static_cast<char>(0x90);
  }
  for (const std::string& name : {std::string("Дмитрий"), made}) {
    game.PlayerName = name;
    ASSERT_TRUE(SaveGameState(game, kWriteHeldGame, File("held.dat")));
    const std::string bytes = folder.Read("held.dat");
    const std::vector<std::string> raw = SplitLines(bytes);
    ASSERT_EQ(raw.size(), 21u);
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    // Only the game line differs from the plain rule.
    const std::vector<std::string> plain = GameStateLines(game, kWriteHeldGame);
    // The scrambled game line comes out longer than 437 bytes, so the bytes that would become NUL,
    // LF or CR are written some other way; unscrambling still gives back the plain line.
    EXPECT_GT(raw[1].size(), 437u);
    for (size_t i = 2; i < raw.size(); ++i) EXPECT_EQ(raw[i], ScrambleLine(plain[i])) << i;
    EXPECT_EQ(UnscrambleLine(raw[1]), plain[1]);
    game.PlayerName.clear();
    game.UndoList.clear();  // reading appends to the lists
    game.RedoList.clear();
    LoadGameState(game, kReadHeldGame, File("held.dat"), -1);
    EXPECT_EQ(game.PlayerName, name);
    EXPECT_EQ(game.Points, 180);  // the columns after the name are in place
    EXPECT_EQ(game.BookmarkPenalty, 10);
  }
}

TEST_F(GameStateFileTest, HeldGamesAreDeletedOnceReadBookmarksStay) {
  MakeKnownGame();
  ASSERT_TRUE(SaveGameState(game, kWriteHeldGame, File("held.dat")));
  ASSERT_TRUE(SaveGameState(game, kWriteBookmark, File("mark.dat")));
  // A held game's file is removed once read, so it resumes only once, while a bookmark file stays
  // for later reads.
  EXPECT_TRUE(LoadGameState(game, kReadHeldGame, File("held.dat"), -1));
  EXPECT_FALSE(folder.Exists("held.dat"));
  EXPECT_TRUE(LoadGameState(game, kReadBookmark, File("mark.dat"), 1));
  EXPECT_TRUE(folder.Exists("mark.dat"));
}

TEST_F(GameStateFileTest, OnlyKindsFourFiveAndEightReadAFile) {
  MakeKnownGame();
  ASSERT_TRUE(SaveGameState(game, kWriteSavedGame, File("known.skg")));
  ClearRecord();
  // None of these kinds opens the file; each still sets the game index, level and name from the
  // index passed, where 2 is Medium.
  for (int kind : {1, 2, 3, 6, 7}) {
    EXPECT_TRUE(LoadGameState(game, kind, File("known.skg"), 2));
    EXPECT_EQ(game.GameIndex, 2);
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(game.GameName, "9x9 Medium");
    EXPECT_EQ(game.Points, 0);
    EXPECT_EQ(game.Board[0][0], kEmptyCell);
  }
  // An empty path reads nothing either.
  EXPECT_TRUE(LoadGameState(game, kReadSavedGame, "", 3));
  EXPECT_EQ(game.GameIndex, 3);
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(GameStateFileTest, TheBookmarkKindKeepsTheCountersAndChargesTheMovesSince) {
  MakeKnownGame();
  ASSERT_TRUE(SaveGameState(game, kWriteBookmark, File("mark.dat")));
  game.Moves = 27;
  game.ErrorCount = 9;
  game.Points = 250;
  game.PlayerName = "Player 2";
  game.ClockText = "0:20:00";
  const TDateTime start = game.StartTime;
  // Moves went from 23 to 27, four since the bookmark, so the penalty rises by 5 each from the
  // saved 10 to 30. Moves, errors, player and start time keep their present values, while the
  // points come from the file.
  LoadGameState(game, kReadBookmark, File("mark.dat"), 1);
  EXPECT_EQ(game.Moves, 27);
  EXPECT_EQ(game.ErrorCount, 9);
  EXPECT_EQ(game.BookmarkPenalty, 10 + 4 * 5);
  EXPECT_EQ(game.Points, 180);
  EXPECT_EQ(game.PlayerName, "Player 2");
  EXPECT_EQ(game.StartTime, start);  // the clock runs on
  // The two entries read from the file join the two already in the record.
  EXPECT_EQ(game.UndoList.size(), 4u);  // appended: the caller empties the lists first
}

// ---- Bad input ------------------------------------------------------------------

TEST_F(GameStateFileTest, MissingFilesAreReportedAndChangeNothingButTheLevelName) {
  MakeKnownGame();
  ::mkfifo(File("pipe").c_str(), 0600);
  ::mkdir(File("folder.skg").c_str(), 0700);
  // A missing path, a named pipe and a folder all give the same not-found message and leave the
  // game's fields alone.
  for (const char* name : {"none.skg", "pipe", "folder.skg"}) {
    view.Messages.clear();
    game.GameName = "old";
    EXPECT_FALSE(LoadGameState(game, kReadSavedGame, File(name), -1));
    ASSERT_EQ(view.Messages.size(), 1u) << name;
    EXPECT_EQ(view.Messages[0].Text, "File not found: " + File(name));
    EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Information);
    // GameName is set again from the index 1 the record already held, replacing the old set above.
    EXPECT_EQ(game.GameName, "9x9 Easy");
    EXPECT_EQ(game.GameIndex, 1);
    EXPECT_EQ(game.Points, 180);
    EXPECT_EQ(game.Moves, 23);
  }
}

TEST_F(GameStateFileTest, AVeryLargeFileIsRefusedUnread) {
  MakeKnownGame();
  const int fd = ::open(File("huge.skg").c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  // The file is one byte over kMaxGameFileBytes, so it is refused before any reading.
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxGameFileBytes) + 1), 0);  // sparse: no disk used
  ::close(fd);
  EXPECT_FALSE(LoadGameState(game, kReadHeldGame, File("huge.skg"), -1));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "Error reading the file: " + File("huge.skg"));
  EXPECT_EQ(game.Moves, 23);
  // A held game that was refused is not deleted.
  EXPECT_TRUE(folder.Exists("huge.skg"));
}

TEST_F(GameStateFileTest, FilesOfTenLinesOrFewerChangeOnlyTheGameIndex) {
  MakeKnownGame();
  const std::vector<std::string> full = KnownPlainLines('2');
  // 0, 1, 2 and 10 lines: none of these reaches the boards.
  for (size_t count : {0u, 1u, 2u, 10u}) {
    const std::vector<std::string> lines(full.begin(), full.begin() + static_cast<long>(count));
    folder.Write("short.skg", Join(lines, 1));
    game.Level = 3;
    game.GameIndex = 3;
    EXPECT_TRUE(LoadGameState(game, kReadSavedGame, File("short.skg"), -1)) << count;
    // GameIndex -1 finds no entry: the level stays and the menu gives it back.
    EXPECT_EQ(game.GameIndex, 3);
    EXPECT_EQ(game.Level, 3);
    EXPECT_EQ(game.Points, 180);
    EXPECT_EQ(game.Moves, 23);
    EXPECT_EQ(game.Board[2][0], KnownSolution(2, 0));
    EXPECT_EQ(game.UndoList.size(), 2u);
  }
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(GameStateFileTest, FieldsThatDoNotReadKeepTheirValues) {
  MakeKnownGame();
  struct TCase {
    const char* Name;
    std::function<void(std::vector<std::string>&)> Damage;
    std::function<void(const TSudoku_Interface&)> Check;
  };
  const std::vector<TCase> cases = {
      {"points not a number: the block ends there",
       [](std::vector<std::string>& l) { l[1].replace(366, 12, "00000000x180"); },
       [](const TSudoku_Interface& g) {
         EXPECT_EQ(g.BookmarkPenalty, 10);  // read before the points
         EXPECT_EQ(g.Points, -7);
         EXPECT_EQ(g.SelectedColumn, 8);
         EXPECT_EQ(g.Level, 1);  // the level of the file's game-list entry
       }},
      {"moves not a number: no counter reads",
       [](std::vector<std::string>& l) { l[1].replace(288, 6, "      "); },
       [](const TSudoku_Interface& g) {
         EXPECT_EQ(g.Moves, 0);  // reset for a file, not read
         EXPECT_EQ(g.ErrorCount, 0);
         EXPECT_EQ(g.Points, -7);
       }},
      {"a board too big for the record",
       [](std::vector<std::string>& l) { l[1].replace(378, 4, "0020"); },
       [](const TSudoku_Interface& g) {
         EXPECT_EQ(g.LastColumn, 8);
         EXPECT_EQ(g.Points, 180);
         EXPECT_EQ(g.GivenCount, 5);  // the block ended at the board size
       }},
      {"a selection off the board",
       [](std::vector<std::string>& l) { l[2] = "00090002"; },
       [](const TSudoku_Interface& g) {
         EXPECT_EQ(g.SelectedColumn, 8);
         EXPECT_EQ(g.SelectedRow, 8);
         EXPECT_EQ(g.Level, 1);
       }},
      {"a score beyond any game",
       [](std::vector<std::string>& l) { l[1].replace(336, 12, "999999999999"); },
       [](const TSudoku_Interface& g) {
         EXPECT_EQ(g.SuggestCount, 3);
         EXPECT_EQ(g.SuggestPenalty, 0);
         EXPECT_EQ(g.Points, -7);
       }},
      {"a game number and a game-type code that are no such thing",
       [](std::vector<std::string>& l) {
         // A number with letters keeps the record's 999999999, and a code with a control byte
         // keeps ScoreType 01; the rest of the line is read.
         l[1].replace(201, 13, "12ab         ");
         l[1].replace(270, 2, "\x01=");
       },
       [](const TSudoku_Interface& g) {
         EXPECT_EQ(g.GameNumber, "999999999");
         EXPECT_EQ(g.ScoreType, "01");
         EXPECT_EQ(g.Points, 180);
       }},
      {"a level of no level: the menu shows Medium",
       [](std::vector<std::string>& l) {
         // Game index 77 and level 99 are both out of range, so the game falls back to Medium,
         // index 2.
         l[1].replace(283, 5, "00077");
         l[1].replace(398, 3, "099");
       },
       [](const TSudoku_Interface& g) {
         EXPECT_EQ(g.Level, 2);
         EXPECT_EQ(g.GameIndex, 2);
         EXPECT_EQ(g.GameName, "9x9 Medium");
       }},
      {"board lines of the wrong length",
       [](std::vector<std::string>& l) {
         // Short, long and malformed board lines are read cell by cell as far as they go, leaving
         // the other cells empty.
         l[10] = "007";
         l[11] = std::string(2000, '0');
         l[12] = "  x01-01999005";
         l[13] = "YyY";
       },
       [](const TSudoku_Interface& g) {
         EXPECT_EQ(g.Board[0][0], 7);
         EXPECT_EQ(g.Board[1][0], kEmptyCell);
         EXPECT_EQ(g.Givens[8][8], 0);
         EXPECT_EQ(g.Solution[0][0], kEmptyCell);  // "x01" does not read
         EXPECT_EQ(g.Solution[1][0], kEmptyCell);
         EXPECT_EQ(g.Solution[2][0], kEmptyCell);  // 999 is no cell value
         EXPECT_EQ(g.Solution[3][0], 5);
         EXPECT_EQ(g.Marks[0][0][2], 1);
         EXPECT_EQ(g.Marks[0][0][3], 0);
       }},
      {"lists without their end markers, and nested starts",
       [](std::vector<std::string>& l) {
         // The file's lists are cut off and replaced by an undo start with no end. Every later
         // line becomes an undo entry, including the nested start and the marker with an extra
         // character, and the line after that marker also lands in the redo list.
         l.resize(14);
         l.push_back("[Un_St]");
         l.push_back("a");
         l.push_back("[Un_St]");
         l.push_back("[Re_St]x");
         l.push_back("b");
       },
       [](const TSudoku_Interface& g) {
         EXPECT_EQ(g.UndoList, (std::vector<std::string>{"a", "[Un_St]", "[Re_St]x", "b"}));
         EXPECT_EQ(g.RedoList, (std::vector<std::string>{"b"}));
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> lines = KnownPlainLines('2');
    c.Damage(lines);
    folder.Write("damaged.skg", Join(lines, 1));
    ClearRecord();
    // Each case starts from a record set apart from the file: points -7, level 3, selection 8,
    // given count 5, no givens or solution, and score type 01.
    game.Points = -7;
    game.Level = 3;
    game.SelectedColumn = game.SelectedRow = 8;
    game.GivenCount = 5;
    for (int c2 = 0; c2 < 9; ++c2)
      for (int r = 0; r < 9; ++r) game.Solution[c2][r] = game.Givens[c2][r] = kEmptyCell;
    game.ScoreType = "01";
    EXPECT_TRUE(LoadGameState(game, kReadSavedGame, File("damaged.skg"), -1));
    c.Check(game);
  }
}

TEST_F(GameStateFileTest, FilesOfRandomBytesLeaveARecordThatCanBePlayed) {
  // A fixed seed makes the 200 files the same on every run; next is a linear congruential step
  // that returns bits 16 to 23.
  uint32_t state = 20080517;
  auto next = [&state] { return state = state * 1103515245u + 12345u, static_cast<unsigned char>(state >> 16); };
  for (int file = 0; file < 200; ++file) {
    std::string bytes;
    // Sizes run from 1000 to 1000 + 255 × 40 = 11200 bytes.
    const size_t size = 1000 + next() * 40;
    for (size_t i = 0; i < size; ++i) {
      const unsigned char b = next();
      // A byte under 8, one in 32, ends a line; otherwise a further byte is taken.
      bytes += b < 8 ? '\n' : static_cast<char>(next());  // lines of every length
    }
    // Every other file starts with the version line a written file has.
    if (file % 2) bytes = "01\r\n" + bytes;
    folder.Write("random.skg", bytes);
    game.UndoList.clear();
    game.RedoList.clear();
    for (int kind : {kReadSavedGame, kReadBookmark}) {
      LoadGameState(game, kind, File("random.skg"), -1);
      // Whatever the bytes, the board stays 9 by 9, and every index and cell stays in range.
      ASSERT_EQ(game.LastColumn, 8);
      ASSERT_EQ(game.LastRow, 8);
      ASSERT_GE(game.SelectedColumn, -1);
      ASSERT_LE(game.SelectedColumn, 8);
      ASSERT_GE(game.SelectedRow, -1);
      ASSERT_LE(game.SelectedRow, 8);
      ASSERT_GE(game.GameIndex, 0);
      ASSERT_LE(game.GameIndex, 4);
      ASSERT_GE(game.Level, 0);
      ASSERT_LE(game.Level, 4);
      for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
          ASSERT_GE(game.Board[c][r], kEmptyCell);
          ASSERT_LT(game.Board[c][r], 9);
          ASSERT_GE(game.Givens[c][r], kEmptyCell);
          ASSERT_LT(game.Givens[c][r], 9);
        }
    }
    // Undo and redo take whatever entries came along without harm.
    game.Playing = true;
    // Undo and redo then run until both lists are empty, taking whatever entries came from the
    // file.
    game.UndoMode = 0;
    while (!game.UndoList.empty()) Undo(game);
    while (!game.RedoList.empty()) Redo(game);
    view.ClearCalls();
  }
}

TEST_F(GameStateFileTest, AFileCutOffAnywhereReadsWhatItHolds) {
  MakeKnownGame();
  const std::string whole = ReadSessionFixture("known_game_kind2.skg");
  // Cuts the fixture every 41 bytes.
  for (size_t cut = 0; cut < whole.size(); cut += 41) {
    SCOPED_TRACE(cut);
    folder.Write("cut.skg", whole.substr(0, cut));
    ClearRecord();
    game.UndoList.clear();
    EXPECT_TRUE(LoadGameState(game, kReadSavedGame, File("cut.skg"), -1));
    const size_t lines = SplitLines(whole.substr(0, cut)).size();
    // A file of ten lines or fewer is not read, so the cleared values stand.
    if (lines <= 10) {
      EXPECT_EQ(game.Board[0][0], kEmptyCell);
      EXPECT_EQ(game.GameNumber, "999999999");
    } else {
      // The game line is whole: its numbers are read.
      EXPECT_EQ(game.GameNumber, "012345678");
      EXPECT_EQ(game.Moves, 23);
      EXPECT_EQ(game.BookmarkPenalty, 10);
      EXPECT_EQ(game.SelectedColumn, 3);
      // A cut inside the undo list leaves at most its two entries.
      EXPECT_LE(game.UndoList.size(), 2u);
    }
    EXPECT_EQ(game.LastColumn, 8);
  }
}
