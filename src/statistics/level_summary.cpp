/*
 * Reads one player's record of every game-list level through a single open "Stat.dat", then
 * derives the statistics dialogs' figures from that list: won and lost sums, the level filters,
 * the number of levels in each won-rate class, and those numbers as percentages. CountWonRate
 * sorts each level into a class through LevelPasses, so the dialog's filters and its won-rate
 * classes use the same tests.
 */
#include "statistics/level_summary.h"

#include <cstdio>
#include <cstdlib>

#include "statistics/progression.h"
#include "statistics/stat_files.h"
#include "storage/data_files.h"
#include "storage/util_ini.h"

std::optional<std::vector<TLevelSummary>> ReadLevelSummaries(const TSudoku_Base& game, const std::string& player) {
  const TSectionedFileReader statFile(StatisticsPath(kStatFileName));
  // Returning nullopt keeps a file that cannot be opened apart from an empty game list, which
  // gives an empty vector.
  if (!statFile.IsOpen()) return std::nullopt;
  std::vector<TLevelSummary> levels;
  for (size_t i = 0; i < game.GameList.size(); ++i) {
    TLevelSummary summary;
    summary.Level = static_cast<int>(i);
    summary.Name = GameListName(game, summary.Level);
    summary.Record = ReadLevelRecord(statFile, game, summary.Level, player).Record;
    levels.push_back(std::move(summary));
  }
  return levels;
}

TWonLost SumWonLost(const std::vector<TLevelSummary>& levels) {
  TWonLost sum;
  for (const TLevelSummary& level : levels) {
    sum.Won += level.Record.Won;
    sum.Lost += level.Record.Lost;
  }
  return sum;
}

bool LevelPasses(const TLevelRecord& record, TLevelFilter filter) {
  switch (filter) {
    case TLevelFilter::AllLevels: return true;
    case TLevelFilter::Won: return record.Won > 0;
    // A level counts as NotWon only if it has a loss. A level with no wins and no losses falls to
    // NotPlayed.
    case TLevelFilter::NotWon: return record.Won == 0 && record.Lost > 0;
    case TLevelFilter::NotPlayed: return record.Won == 0 && record.Lost == 0;
  }
  return true;
}

TWonRateCounts CountWonRate(const std::vector<TLevelSummary>& levels) {
  TWonRateCounts counts;
  for (const TLevelSummary& level : levels) {
    if (LevelPasses(level.Record, TLevelFilter::Won)) ++counts.Won;
    else if (LevelPasses(level.Record, TLevelFilter::NotWon)) ++counts.NotWon;
    else ++counts.NotPlayed;
  }
  return counts;
}

namespace {

// A value formatted "000.0" and read back: rounded to one decimal.
double RoundedToTenths(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%05.1f", value);
  return std::strtod(text, nullptr);
}

}  // namespace

TWonRatePercents WonRatePercents(const TWonRateCounts& counts) {
  TWonRatePercents percents;
  if (counts.Total() == 0) return percents;
  percents.Won = std::strtod(WonPercentText(counts.Won, counts.NotWon + counts.NotPlayed).c_str(), nullptr);
  percents.NotWon = std::strtod(WonPercentText(counts.NotWon, counts.Won + counts.NotPlayed).c_str(), nullptr);
  // Taken as the remainder so that the three add up to 100. With 33.3 and 33.3 the subtraction
  // gives slightly more than 33.4; formatting it as "033.4" and reading it back gives 33.4.
  percents.NotPlayed = RoundedToTenths(100.0 - percents.Won - percents.NotWon);
  return percents;
}
