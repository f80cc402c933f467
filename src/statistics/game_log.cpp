/*
 * Reads and appends the game log, a text file of fixed-column records, with positional reads on a
 * raw descriptor. LogGeometry estimates the record count from the file size and the first line's
 * length, LineStartFrom moves a byte offset to a line start, and ReadLines splits blocks into
 * lines for ReadGameLog and ForEachLogLine. ParseLogLine turns one line into a dialog row by
 * column, matching the columns BuildLogLine writes. AppendLogLine writes under an exclusive lock
 * and cuts a half-written line back off.
 */
#include "statistics/game_log.h"

#include <deque>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "shared/number_format.h"
#include "statistics/overall_score.h"
#include "statistics/stat_files.h"
#include "storage/file_util.h"
#include "storage/positional_io.h"
#include "storage/text_util.h"
#include "storage/util_ini.h"

namespace {

// Every scan reads this many bytes at a time from a position, never the whole file.
const size_t kBlockSize = 8192;

// An open file descriptor, closed on every way out.
class TFd {
public:
  explicit TFd(int fd) : fd_(fd) {}
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Copying is deleted so one descriptor is never closed twice.
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return fd_; }
  bool Ok() const { return fd_ >= 0; }

private:
  int fd_;
};

// The size of the log and the length of its first line plus its CR LF.
struct TLogGeometry {
  int64_t Size = 0;
  // The default of 2 keeps the record count's divisor nonzero for an empty or missing file.
  int64_t RecordLength = 2;
};

// The first line is scanned block by block up to its first CR or LF, and 2 is added for CR LF: a
// 262-character line gives 264. A file with no line end counts its whole length as the first line,
// and a read error keeps the length found so far.
TLogGeometry LogGeometry(int fd) {
  TLogGeometry geometry;
  geometry.Size = FileSize(fd);
  int64_t firstLine = 0;
  char block[kBlockSize];
  for (;;) {
    const ssize_t got = ReadAt(fd, firstLine, block, sizeof block);
    if (got <= 0) break;
    ssize_t i = 0;
    while (i < got && block[i] != '\r' && block[i] != '\n') ++i;
    firstLine += i;
    if (i < got) break;
  }
  geometry.RecordLength = firstLine + 2;
  return geometry;
}

// The first line start at or after `offset`: the offset itself when a line
// ends right before it, else the byte after the next LF.
int64_t LineStartFrom(int fd, int64_t offset, int64_t size) {
  // Offsets outside the file are clamped to 0 and to the size.
  if (offset <= 0) return 0;
  if (offset >= size) return size;
  char before = 0;
  // Only LF is looked for, so the result lies just after an LF or at the end.
  if (ReadAt(fd, offset - 1, &before, 1) == 1 && before == '\n') return offset;
  char block[kBlockSize];
  for (int64_t pos = offset; pos < size;) {
    const ssize_t got = ReadAt(fd, pos, block, sizeof block);
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i)
      if (block[i] == '\n') return pos + i + 1;
    pos += got;
  }
  // With no LF after the offset the size is returned, so reading from it yields nothing.
  return size;
}

// Reads lines from a line start on: CR LF, LF or a lone CR ends a line.
void ReadLines(int fd, int64_t offset, const std::function<bool(const std::string&, int64_t)>& visit) {
  char block[kBlockSize];
  std::string line;
  bool pendingCr = false;  // the last block ended with a CR; skip a LF right after it
  bool inLine = false;
  int64_t pos = offset;
  for (;;) {
    const ssize_t got = ReadAt(fd, pos, block, sizeof block);
    if (got <= 0) break;
    for (ssize_t i = 0; i < got;) {
      if (pendingCr) {
        pendingCr = false;
        if (block[i] == '\n') {
          ++i;
          continue;
        }
      }
      // Scans to the next CR or LF; the text before it joins any piece carried over from the
      // previous block.
      ssize_t end = i;
      while (end < got && block[end] != '\r' && block[end] != '\n') ++end;
      line.append(block + i, static_cast<size_t>(end - i));
      // `inLine` records whether the unterminated piece holds characters, so a file ending in a
      // line end gives no extra empty line.
      inLine = inLine || end > i;
      // No line end in the rest of this block: the piece is kept and reading resumes with the next
      // block.
      if (end == got) break;
      // A CR may be the first half of CR LF; the flag makes the next byte, in this block or the
      // next, be skipped if it is LF.
      pendingCr = block[end] == '\r';
      // The offset passed is just past the CR or LF found, which ReadGameLog uses for progress;
      // false from the visitor stops at once.
      if (!visit(line, pos + end + 1)) return;
      line.clear();
      inLine = false;
      i = end + 1;
    }
    pos += got;
  }
  // A last line without a line end is still visited; its return value is ignored.
  if (inLine) visit(line, pos);
}

// Reads one number while `readable` holds; once a field fails, this and every later call in the
// chain leave 0 without reading.
bool ReadCount(const std::string& line, int column, int width, bool& readable, int64_t& value) {
  value = 0;
  if (readable) readable = ReadNumber(RecordField(line, column, width), value);
  if (!readable) value = 0;
  return readable;
}

bool IsDate(const std::string& text) {
  // Needs exactly eight digits; the month comes from the fifth and sixth and the day from the
  // seventh and eighth, the day checked only against 1 to 31, whatever the month.
  if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const int month = std::stoi(text.substr(4, 2));
  const int day = std::stoi(text.substr(6, 2));
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

std::string BuildLogLine(const TSudoku_Base& game, bool won, int64_t elapsedSeconds, int64_t score,
                         TDateTime timeOfDay, TDateTime date) {
  // Fields are padded or cut to fixed widths with one blank between, so each value lands in the
  // column the header lists.
  std::string line = DateText(date) + " " + TimeOfDayText(timeOfDay) + " " + FormatNumber(elapsedSeconds, 6) + " " +
                     LevelSection(game.GameIndex) + " " + FitText(game.GameName, 50) + " " +
                     FitText(game.PlayerName, 30) + " " + (won ? "Won  " : "Lost ") + FitText(GameTypeCode(game), 2) +
                     " " + FormatNumber(score, 12) + " " + FitText(game.GameNumber, 15) + " " + kOverallScoreTag;
  // The moves, then each count with the points it took off the score.
  line += " " + FormatNumber(game.Moves, 6);
  const std::pair<int64_t, int64_t> counts[] = {
      {game.UndoCount, game.UndoPenalty},       {game.RedoCount, game.RedoPenalty},
      {game.SuggestCount, game.SuggestPenalty}, {game.ErrorCount, game.ErrorPenalty},
      {game.BookmarkCount, game.BookmarkPenalty},
  };
  // Counts go out in undo, redo, suggest, error, bookmark order to match the columns; each penalty
  // is written as stored and ParseLogLine negates it on reading.
  for (const auto& [count, points] : counts) line += " " + FormatNumber(count, 6) + " " + FormatNumber(points, 12);
  return line + " ";
}

bool AppendLogLine(const std::string& line, TFailures& failures) {
  const std::string path = StatisticsPath(kStatLogFileName);
  // The first line makes the log whole or not at all: a kill never leaves it
  // empty.
  if (!FileExists(path) && CreateFileContents(path, line + "\r\n")) return true;
  TFd file(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  // Writers of the statistics files deny each other.
  if (!file.Ok() || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) throw EFOpenError();
  const int64_t size = FileSize(file.Get());
  std::string text = line + "\r\n";
  if (size > 0) {
    char last = 0;
    // A last byte that is not LF gets a line end before the new record: a lone LF after a CR,
    // completing CR LF, otherwise CR LF.
    if (ReadAt(file.Get(), size - 1, &last, 1) == 1 && last != '\n') text = (last == '\r' ? "\n" : "\r\n") + text;
  }
  if (WriteAt(file.Get(), size, text)) return true;
  // A line written in part would be read as a damaged record ever after.
  if (::ftruncate(file.Get(), static_cast<off_t>(size)) != 0) {
    // Nothing more can be done; the message says the write failed.
  }
  failures.push_back({kMsgWriteErrorOnFile, TMsgIcon::Information});
  return false;
}

int64_t CountLogRecords() {
  const std::string path = StatisticsPath(kStatLogFileName);
  TFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Ok()) return 0;
  const TLogGeometry geometry = LogGeometry(file.Get());
  // Records are estimated, not counted: 10,000 lines of 262 characters make 2,640,000 bytes, and
  // 2,640,000 / 264 gives 10,000; lines of another length skew the result.
  return geometry.Size / geometry.RecordLength;
}

TLogRow ParseLogLine(const std::string& line) {
  TLogRow row;
  const std::string date = RecordField(line, 1, 8);
  if (IsDate(date)) row.Date = date;
  row.Start = RecordField(line, 10, 5);
  if (!ReadNumber(RecordField(line, 19, 6), row.ElapsedSeconds)) row.ElapsedSeconds = 0;
  row.Time = ElapsedTimeText(row.ElapsedSeconds);
  int64_t level = 0;
  // LevelId stays -1 when the level field does not read.
  if (ReadNumber(RecordField(line, 26, 5), level)) row.LevelId = static_cast<int>(level);
  row.LevelName = Trim(RecordField(line, 32, 50));
  row.Player = TrimRight(RecordField(line, 83, 30));
  row.Won = StartsWith(RecordField(line, 114, 5), "Won");
  if (!ReadNumber(RecordField(line, 122, 12), row.Score)) row.Score = 0;
  row.GameNumber = Trim(RecordField(line, 135, 15));
  // Keeps the last 9 characters: a 15-character game number loses its first 6.
  if (row.GameNumber.size() > 9) row.GameNumber = row.GameNumber.substr(row.GameNumber.size() - 9);

  // The counts are read in file order through one `readable` flag, so a damaged count zeroes
  // itself and every count after it; points are stored positive and kept negative.
  bool readable = true;
  int64_t points = 0;
  ReadCount(line, 156, 6, readable, row.Moves);
  ReadCount(line, 163, 6, readable, row.UndoCount);
  ReadCount(line, 170, 12, readable, points);
  row.UndoPoints = -points;
  ReadCount(line, 183, 6, readable, row.RedoCount);
  ReadCount(line, 190, 12, readable, points);
  row.RedoPoints = -points;
  ReadCount(line, 203, 6, readable, row.SuggestCount);
  ReadCount(line, 210, 12, readable, points);
  row.SuggestPoints = -points;
  ReadCount(line, 223, 6, readable, row.ErrorCount);
  ReadCount(line, 230, 12, readable, points);
  row.ErrorPoints = -points;
  ReadCount(line, 243, 6, readable, row.BookmarkCount);
  ReadCount(line, 250, 12, readable, points);
  row.BookmarkPoints = -points;
  return row;
}

bool LogLinePasses(const std::string& line, const TLogFilter& filter) {
  // Level names lose only trailing blanks here, while ParseLogLine trims both ends.
  if (filter.LevelName && TrimRight(RecordField(line, 32, 50)) != *filter.LevelName) return false;
  if (filter.Player && TrimRight(RecordField(line, 83, 30)) != *filter.Player) return false;
  return true;
}

TLogListing ReadGameLog(const TLogFilter& filter, TLogBrowse browse, const TLogProgress& progress) {
  TLogListing listing;
  const std::string path = StatisticsPath(kStatLogFileName);
  TFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Ok()) return listing;
  const TLogGeometry geometry = LogGeometry(file.Get());
  listing.RecordCount = geometry.Size / geometry.RecordLength;
  listing.BrowseOffered = listing.RecordCount > kLogBrowseThreshold;
  const bool fast = listing.BrowseOffered && browse == TLogBrowse::LastRecords;

  // Fast browse starts near the last kFastBrowseLines records: with 20,000 records of 264 bytes
  // the guess is 10,000 × 264 = 2,640,000, moved forward to the next line start, and the lines
  // before it are never read.
  int64_t start = 0;
  if (fast && listing.RecordCount > kFastBrowseLines)
    start = LineStartFrom(file.Get(), (listing.RecordCount - kFastBrowseLines) * geometry.RecordLength,
                          geometry.Size);
  const int64_t span = geometry.Size - start;
  std::deque<std::string> kept;
  int64_t lines = 0;
  int lastPercent = -1;
  ReadLines(file.Get(), start, [&](const std::string& line, int64_t end) {
    if (LogLinePasses(line, filter)) {
      kept.push_back(line);
      // In fast browse only the newest kFastBrowseRows passing lines are kept; the oldest drops
      // from the front.
      if (fast && kept.size() > kFastBrowseRows) kept.pop_front();
    }
    // Progress is checked every 1,000 lines as the share of bytes read since `start`, and reported
    // only when the percent changes.
    if (progress && ++lines % 1000 == 0 && span > 0) {
      const int percent = static_cast<int>((end - start) * 100 / span);
      if (percent != lastPercent) progress(lastPercent = percent);
    }
    return true;
  });
  listing.Rows.reserve(kept.size());
  // Only kept lines are parsed, and rows are added newest first.
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) listing.Rows.push_back(ParseLogLine(*it));
  // 100 is reported once the whole read ends.
  if (progress) progress(100);
  return listing;
}

void ForEachLogLine(const std::string& path, int64_t offset, const std::function<bool(const std::string&)>& visit) {
  TFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // A log that cannot be opened visits no lines.
  if (!file.Ok()) return;
  ReadLines(file.Get(), offset, [&](const std::string& line, int64_t) { return visit(line); });
}
