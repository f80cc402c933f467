/*
 * Writes and reads the per-player progression file of four-byte game records, and turns it into
 * chart points of the cumulative won percentage. ProgressionRecord encodes a finished game, and
 * AppendProgressionRecord adds it at a record boundary under an exclusive lock. BuildProgression
 * streams the file through ForEachRecord, which decodes each record with DecodeProgressionRecord,
 * and samples the points with Step.
 */
#include "statistics/progression.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shared/number_format.h"
#include "statistics/stat_files.h"
#include "storage/file_util.h"
#include "storage/positional_io.h"
#include "storage/util_ini.h"

namespace {

const int kCodeOffset = 33;
const int kWonMonthOffset = 100;
const int kLostMonthOffset = 50;
const size_t kBlockSize = 8192;  // a whole number of records

std::string OpenErrorMessage(const std::string& path) { return "Open error: " + path; }

// Calls `visit` for every whole record of the file, in order.
template <typename Visit>
void ForEachRecord(const std::string& path, Visit visit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  char block[kBlockSize];
  int64_t offset = 0;
  for (;;) {
    const size_t got = ReadAt(fd, offset, block, sizeof block);
    if (got == 0) break;
    // Only whole records are decoded: 10 bytes read give two records, and the last 2 bytes are
    // dropped.
    const size_t whole = got - got % kProgressionRecordSize;
    for (size_t i = 0; i < whole; i += kProgressionRecordSize) visit(DecodeProgressionRecord(block + i));
    // A short read ends the file; a partial record at its end is no record.
    if (got < sizeof block) break;
    offset += static_cast<int64_t>(got);
  }
  ::close(fd);
}

int64_t RecordCount(const std::string& path) {
  struct stat st {};
  // A partial record at the end is not counted; a file that cannot be stat'ed has 0 records.
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) / kProgressionRecordSize : 0;
}

bool InRange(int month, const std::optional<TMonthRange>& range) {
  return !range || (month >= range->First && month <= range->Last);
}

// 95 records for 30 points give a step of 3; 20 records, or a point count that is not positive,
// give 1.
int64_t Step(int64_t records, int points) { return points > 0 && records > points ? records / points : 1; }

}  // namespace

std::string ProgressionLevelCode(int level) {
  std::string code;
  code += static_cast<char>(level / 100 + kCodeOffset);
  code += static_cast<char>(level % 100 + kCodeOffset);
  return code;
}

std::string ProgressionRecord(int level, TDateTime date, bool won) {
  const TDateParts parts = DecodeDateTime(date);
  std::string record = ProgressionLevelCode(level);
  record += static_cast<char>(parts.Year % 100 + kCodeOffset);
  record += static_cast<char>(parts.Month + (won ? kWonMonthOffset : kLostMonthOffset));
  return record;
}

TProgressionRecord DecodeProgressionRecord(const char* bytes) {
  TProgressionRecord record;
  record.LevelCode.assign(bytes, 2);
  const int year = static_cast<uint8_t>(bytes[2]);
  const int month = static_cast<uint8_t>(bytes[3]);
  // The year byte is the two-digit year + 33: byte 124 (year 91) gives 1991, and byte 38 (year 05)
  // gives 38 + 1867 + 100 = 2005.
  record.Year = year + 1867 + (year < 124 ? 100 : 0);
  // A won byte (month + 100) lies above 100 and gives the month directly; a lost byte (month + 50)
  // gives month - 100 + 50.
  record.Month = month - 100 + (month <= 100 ? 50 : 0);
  record.Won = month > 'd';
  return record;
}

bool AppendProgressionRecord(const std::string& player, const std::string& record, TFailures& failures) {
  const std::string path = ProgressionFilePath(player);
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  // Opened for writing, denying other writers.
  if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (fd >= 0) ::close(fd);
    const std::string shown = path.empty() ? StatisticsPath(kProgressionFilePrefix + player + kProgressionFileSuffix)
                                           : path;
    failures.push_back({OpenErrorMessage(shown), TMsgIcon::Information});
    return false;
  }
  const int64_t size = FileSize(fd);
  // A record cut short at the end of a damaged file is written over, so the
  // records stay aligned.
  const int64_t at = size - size % static_cast<int64_t>(kProgressionRecordSize);
  const bool ok = WriteAt(fd, at, record);
  // After a failed write the file is cut back to its size before the write, dropping any partial
  // bytes.
  if (!ok && ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    // The message below reports the failure.
  }
  ::close(fd);
  if (!ok) failures.push_back({kMsgWriteErrorOnFile, TMsgIcon::Information});
  return ok;
}

std::string WonPercentText(int64_t won, int64_t lost) {
  const int64_t total = won + lost;
  // Tenths rounded half up: 1 won and 2 lost give (2000 + 3) / 6 = 333, shown as "033.3".
  const int64_t tenths = total > 0 ? (won * 2000 + total) / (2 * total) : 0;
  return FormatNumber(tenths / 10, 3) + "." + std::to_string(tenths % 10);
}

TProgression BuildProgression(const std::string& player, std::optional<int> level, int points,
                               std::optional<TMonthRange> range) {
  TProgression result;
  const std::string path = ProgressionFilePath(player);
  if (path.empty()) return result;
  if (!FileExists(path)) EnsureStatisticsFiles(player);

  if (level) {
    const std::string code = ProgressionLevelCode(*level);
    std::vector<TProgressionRecord> kept;
    ForEachRecord(path, [&](const TProgressionRecord& record) {
      if (record.LevelCode == code && InRange(record.MonthCode(), range)) kept.push_back(record);
    });
    if (kept.empty()) return result;
    const int64_t step = Step(static_cast<int64_t>(kept.size()), points);
    int64_t won = 0, lost = 0;
    // The counts cover only the kept records of the level and range; the last record is left out
    // of the loop so that it always gives the final point.
    for (size_t i = 0; i + 1 < kept.size(); ++i) {
      (kept[i].Won ? won : lost) += 1;
      if (static_cast<int64_t>(i) % step == 0) result.Points.push_back({kept[i].MonthCode(), WonPercentText(won, lost)});
    }
    (kept.back().Won ? won : lost) += 1;
    result.Points.push_back({kept.back().MonthCode(), WonPercentText(won, lost)});
    result.FirstMonth = kept.front().MonthCode();
    result.LastMonth = kept.back().MonthCode();
    return result;
  }

  // All levels: every record counts, from the first game on.
  const int64_t step = Step(RecordCount(path), points);
  int64_t index = 0, won = 0, lost = 0;
  bool lastGavePoint = false;
  TProgressionPoint last;
  ForEachRecord(path, [&](const TProgressionRecord& record) {
    (record.Won ? won : lost) += 1;
    const int month = record.MonthCode();
    if (InRange(month, range)) {
      last = {month, WonPercentText(won, lost)};
      if (result.FirstMonth == 0) result.FirstMonth = month;
      result.LastMonth = month;
      lastGavePoint = index % step == 0;
      if (lastGavePoint) result.Points.push_back(last);
    }
    ++index;
  });
  // FirstMonth is set by the first in-range record, so a nonzero value here means `last` holds a
  // point.
  if (result.FirstMonth != 0 && !lastGavePoint) result.Points.push_back(last);
  return result;
}

std::string ProgressionLabel(int month, const std::array<std::string, 12>& shortMonthNames) {
  const int m = month % 100;
  // Month 202403 gives the third name and "24"; a month part outside 1..12 leaves the name empty.
  const std::string name = m >= 1 && m <= 12 ? shortMonthNames[static_cast<size_t>(m - 1)] : std::string();
  return name + " " + FormatNumber(month / 100 % 100, 2);
}
