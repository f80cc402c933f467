/*
 * Builds the paths, fixed-width field texts and version headers of the statistics files in the
 * data folder, and creates or replaces those files. EnsureStatisticsFiles and RenewStatisticsFile
 * share VersionHeader, so a created file and a renewed one start with the same header. The text
 * helpers format the dates, times and fields that the records are made of.
 */
#include "statistics/stat_files.h"

#include <cerrno>
#include <optional>
#include <unistd.h>

#include "shared/number_format.h"
#include "storage/app_config.h"
#include "storage/file_util.h"
#include "storage/players.h"

namespace {

// Creates the file with the given bytes unless it exists, whole or not at
// all: a half-written header would be read as a damaged file ever after. A
// file is never truncated here: one that exists stays as it is.
void CreateIfMissing(const std::string& path, const std::string& bytes) {
  // An empty path, which ProgressionFilePath gives for a name unfit for a file name, is skipped.
  if (path.empty() || FileExists(path)) return;
  CreateFileContents(path, bytes);
}

std::string VersionHeader(const char* key) {
  // For the key "Version" this gives "[Version]\r\nVersion=0300\r\n".
  return std::string("[") + kStatVersionSection + "]\r\n" + key + "=" + kStatVersionValue + "\r\n";
}

std::string TwoDigits(int n) { return FormatNumber(n, 2); }

}  // namespace

// Plain concatenation: no separator is added between the folder and the name.
std::string StatisticsPath(const std::string& fileName) { return ApplicationConfig().DataFolderPath + fileName; }

std::string ProgressionFilePath(const std::string& player) {
  const std::optional<std::string> name = ProgressionFileName(player);
  return name ? StatisticsPath(*name) : std::string();
}

// Level 2 gives "00002".
std::string LevelSection(int level) { return FormatNumber(level, kLevelIdWidth); }

std::string GameTypeCode(const TSudoku_Base& game) { return game.ScoreType.empty() ? "01" : game.ScoreType; }

std::vector<int> GameListLevels(const TSudoku_Base& game) {
  std::vector<int> levels;
  for (const std::string& entry : game.GameList) {
    int64_t level = 0;
    // An entry whose index field does not read as a number is skipped, so the list can be shorter
    // than the game list.
    if (ReadNumber(RecordField(entry, kGameListNameWidth + 1, kGameListIndexWidth), level))
      levels.push_back(static_cast<int>(level));
  }
  return levels;
}

void EnsureStatisticsFiles(const std::string& player) {
  CreateIfMissing(StatisticsPath(kStatFileName), VersionHeader(kStatVersionKey));
  CreateIfMissing(StatisticsPath(kStatScoresFileName), VersionHeader(kStatVersionKey));
  CreateIfMissing(StatisticsPath(kStatOverallFileName), VersionHeader(kOverallVersionKey));
  CreateIfMissing(ProgressionFilePath(player), std::string());
}

void EnsureStatisticsFiles(const TSudoku_Base& game) { EnsureStatisticsFiles(game.PlayerName); }

bool RenewStatisticsFile(const std::string& fileName, const std::string& extra) {
  // The header always uses the "Version" key, so it fits "Stat.dat" and "Stat_scr.dat" only.
  return ReplaceFileContents(StatisticsPath(fileName), VersionHeader(kStatVersionKey) + extra);
}

bool DeleteStatisticsFile(const std::string& path) {
  if (path.empty()) return true;
  NoteFileChange();
  // A file that is already gone (ENOENT) counts as deleted.
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::string RecordField(const std::string& record, int column, int width) {
  const size_t start = static_cast<size_t>(column - 1);
  // Column 2, width 5 of "abc" gives "bc" because substr stops at the end; column 0, or a column
  // one past the end, gives "".
  if (column < 1 || width <= 0 || start >= record.size()) return std::string();
  return record.substr(start, static_cast<size_t>(width));
}

bool IsBlankField(const std::string& field) { return field.find_first_not_of(' ') == std::string::npos; }

std::string DateText(TDateTime value) {
  const TDateParts p = DecodeDateTime(value);
  return FormatNumber(p.Year, 4) + TwoDigits(p.Month) + TwoDigits(p.Day);
}

std::string TimeOfDayText(TDateTime value) {
  // Whole seconds of the time of day: a time a few milliseconds before the
  // next second still shows the second it is in.
  const TDateParts p = DecodeDateTime(value);
  return TwoDigits(p.Hour) + ":" + TwoDigits(p.Minute) + ":" + TwoDigits(p.Second);
}

std::string ElapsedTimeText(int64_t seconds) {
  // A negative time shows as 0:00:00; 3725 seconds show "1:02:05" and 36000 seconds show
  // "*:00:00".
  if (seconds < 0) seconds = 0;
  const int64_t hours = seconds / 3600;
  const std::string hourText = hours >= 10 ? "*" : std::to_string(hours);
  return hourText + ":" + TwoDigits(static_cast<int>(seconds / 60 % 60)) + ":" +
         TwoDigits(static_cast<int>(seconds % 60));
}
