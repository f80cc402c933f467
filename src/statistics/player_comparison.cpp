/*
 * Computes one comparison value per player at one level from the player records of "Stat.dat" and
 * turns the top of the sorted list into chart bars. ComparePlayers builds one file reader and
 * reads every player's record through it; ComparisonBars takes that ascending result and walks it
 * from its end.
 */
#include "statistics/player_comparison.h"

#include "statistics/level_record.h"
#include "statistics/stat_files.h"

namespace {

int64_t ValueOf(const TLevelRecord& record, TComparisonValue kind) {
  const int64_t games = record.Won + record.Lost;
  switch (kind) {
    case TComparisonValue::WinRate:
      // For example, 2 won of 3 games gives (400 + 3) / 6 = 67.
      return games > 0 ? (record.Won * 200 + games) / (2 * games) : 0;
    case TComparisonValue::GamesWon:
      return record.Won;
    case TComparisonValue::AverageScore:
      return games > 0 ? record.TotalScore / games : 0;
  }
  return 0;
}

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t count) {
  size_t end = 0;
  for (size_t characters = 0; end < text.size() && characters < count; ++characters) {
    // Steps over one lead byte and then its continuation bytes (10xxxxxx), so no character is cut
    // in its middle.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

}  // namespace

std::vector<TPlayerValue> ComparePlayers(const TSudoku_Base& game, const std::vector<std::string>& players, int level,
                                         TComparisonValue kind) {
  const TSectionedFileReader statFile(StatisticsPath(kStatFileName));
  std::vector<TPlayerValue> sorted;
  for (const std::string& player : players) {
    const TPlayerValue entry{player, ValueOf(ReadLevelRecord(statFile, game, level, player).Record, kind)};
    // Before the first player with a higher value.
    auto at = sorted.begin();
    while (at != sorted.end() && at->Value <= entry.Value) ++at;
    sorted.insert(at, entry);
  }
  return sorted;
}

std::vector<TComparisonBar> ComparisonBars(const std::vector<TPlayerValue>& ascending) {
  std::vector<TComparisonBar> bars;
  // Walks from the highest value down and stops at five bars; the colour index is the bar count
  // before the push, so the highest value gets the first colour.
  for (auto it = ascending.rbegin(); it != ascending.rend() && bars.size() < kComparisonBars; ++it)
    bars.push_back({FirstCharacters(it->Player, kComparisonLabelCharacters), it->Value,
                    kComparisonBarColours[bars.size()]});
  return bars;
}
