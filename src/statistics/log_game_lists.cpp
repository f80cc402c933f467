#include "statistics/log_game_lists.h"

#include <algorithm>

#include "statistics/game_log.h"
#include "statistics/stat_files.h"
#include "storage/text_util.h"

namespace {

constexpr int kNumberColumn = 135, kNumberWidth = 13;
constexpr int kPlayerColumn = 83, kPlayerWidth = 30;
constexpr int kDateWidth = 8, kTimeColumn = 10, kTimeWidth = 8;

// A field padded with blanks to its full width, so that keys built from a
// short line keep their columns.
std::string PaddedField(const std::string& line, int column, int width) {
  std::string field = RecordField(line, column, width);
  field.resize(static_cast<size_t>(width), ' ');
  return field;
}

bool IsWonLine(const std::string& line) { return RecordField(line, 114, 4) == "Won "; }

std::string GameTypeOf(const std::string& line) { return RecordField(line, 32, 50); }

}  // namespace

std::vector<std::string> ReadLogLines() {
  std::vector<std::string> lines;
  ForEachLogLine(StatisticsPath(kStatLogFileName), 0, [&](const std::string& line) {
    if (!line.empty()) lines.push_back(line);
    return true;
  });
  return lines;
}

std::vector<TLogGameRow> PreviousGames(const std::vector<std::string>& lines, size_t limit) {
  std::vector<TLogGameRow> rows;
  for (auto line = lines.rbegin(); line != lines.rend() && rows.size() < limit; ++line) {
    TLogGameRow row;
    row.GameNumber = Trim(RecordField(*line, kNumberColumn, kNumberWidth));
    if (row.GameNumber.size() > 9) row.GameNumber = row.GameNumber.substr(row.GameNumber.size() - 9);
    row.GameName = GameTypeOf(*line);
    row.Won = IsWonLine(*line);
    row.Date = RecordField(*line, 1, kDateWidth);
    row.Player = RecordField(*line, kPlayerColumn, kPlayerWidth);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<TLogGameRow> LostGames(const std::vector<std::string>& lines, const std::string& gameType) {
  const std::string type = TrimRight(gameType);
  // Keys of number (13), "01" won or "02" lost, player (30), date (8), time (8):
  // sorted, the keys of one number stand together with the won ones first.
  std::vector<std::string> keys;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (TrimRight(GameTypeOf(*line)) != type) continue;
    keys.push_back(PaddedField(*line, kNumberColumn, kNumberWidth) + (IsWonLine(*line) ? "01" : "02") +
                   PaddedField(*line, kPlayerColumn, kPlayerWidth) + PaddedField(*line, 1, kDateWidth) +
                   PaddedField(*line, kTimeColumn, kTimeWidth));
  }
  std::sort(keys.begin(), keys.end());

  // A number whose first key is a won one was won at least once: it goes.
  // Otherwise its first key stays, with the date and time moved to the front
  // for the chronological order.
  constexpr size_t kResultAt = kNumberWidth, kPlayerAt = kResultAt + 2, kDateAt = kPlayerAt + kPlayerWidth;
  std::vector<std::string> lost;
  for (size_t i = 0; i < keys.size();) {
    const std::string number = keys[i].substr(0, kNumberWidth);
    if (keys[i].compare(kResultAt, 2, "02") == 0) lost.push_back(keys[i].substr(kDateAt) + keys[i].substr(0, kDateAt));
    while (i < keys.size() && keys[i].compare(0, kNumberWidth, number) == 0) ++i;
  }
  std::sort(lost.begin(), lost.end());

  std::vector<TLogGameRow> rows;
  constexpr size_t kStampWidth = kDateWidth + kTimeWidth;
  for (auto key = lost.rbegin(); key != lost.rend(); ++key) {
    TLogGameRow row;
    row.Date = key->substr(0, kDateWidth);
    row.GameNumber = Trim(key->substr(kStampWidth, kNumberWidth));
    row.Won = key->compare(kStampWidth + kResultAt, 2, "01") == 0;
    row.Player = key->substr(kStampWidth + kPlayerAt, kPlayerWidth);
    rows.push_back(std::move(row));
  }
  return rows;
}
