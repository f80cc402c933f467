#pragma once
// A player's records over the levels of the game list, read in one pass over
// "Stat.dat", and what the statistics dialogs make of them: the sums over all
// levels, the filters of the level list and the three classes of the won
// rate.
#include <optional>
#include <string>
#include <vector>

#include "engine/sudoku_class.h"
#include "statistics/level_record.h"

struct TLevelSummary {
  int Level = 0;         // the game-list index
  std::string Name;      // the level name as the game list holds it
  TLevelRecord Record;
};

// One summary per level of the game list, in its order, "Stat.dat" opened
// once for the whole pass. nullopt when the file cannot be opened.
std::optional<std::vector<TLevelSummary>> ReadLevelSummaries(const TSudoku_Base& game, const std::string& player);

// The won and lost games summed over the levels.
struct TWonLost {
  long long Won = 0;
  long long Lost = 0;
};
TWonLost SumWonLost(const std::vector<TLevelSummary>& levels);

// The filters of the level list.
enum class TLevelFilter {
  AllLevels,  // every level
  Won,        // at least one game won
  NotWon,     // games lost and none won
  NotPlayed,  // never played
};
bool LevelPasses(const TLevelRecord& record, TLevelFilter filter);

// The levels in the three classes of the won rate.
struct TWonRateCounts {
  int Won = 0;        // played with at least one win
  int NotWon = 0;     // played, no win
  int NotPlayed = 0;  // never played
  int Total() const { return Won + NotWon + NotPlayed; }
};
TWonRateCounts CountWonRate(const std::vector<TLevelSummary>& levels);

// The percentage of each class against the other two, each rounded to one
// decimal; the never-played one is 100 minus the other two, so the three add
// up to 100. All 0 without levels.
struct TWonRatePercents {
  double Won = 0;
  double NotWon = 0;
  double NotPlayed = 0;
};
TWonRatePercents WonRatePercents(const TWonRateCounts& counts);
