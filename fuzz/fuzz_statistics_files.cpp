// The statistics files as the dialogs and the recording read them: the input
// stands for "Stat.dat", "Stat_scr.dat", "Stat_glo.dat" and the progression
// file of "Player 1" (parts separated by the line "--8<--"). The readers of
// one level run, then a game is offered to the hi-scores and the overall
// score, which writes into the files read.
#include <string>

#include "engine/sudoku_class.h"
#include "fuzz_support.h"
#include "statistics/hi_scores.h"
#include "statistics/level_record.h"
#include "statistics/overall_score.h"
#include "statistics/player_comparison.h"
#include "statistics/progression.h"
#include "statistics/stat_files.h"
#include "storage/data_files.h"

namespace {

const TSudoku_Interface& Game() {
  static const TSudoku_Interface game = [] {
    TSudoku_Interface g = FuzzGameRecord();
    g.ConfirmEnterHiScores = false;
    return g;
  }();
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = FuzzDataFolder();
  const std::vector<std::string> parts = SplitFuzzInput(data, size, 4);
  WriteFuzzFile(folder + kStatFileName, parts[0]);
  WriteFuzzFile(folder + kStatScoresFileName, parts[1]);
  WriteFuzzFile(folder + kStatOverallFileName, parts[2]);
  const std::string progression = ProgressionFilePath("Player 1");
  WriteFuzzFile(progression, parts[3]);

  const TSudoku_Interface& game = Game();
  const std::vector<std::string> players = {"Player 1", "Player 2", "[Player 1]"};
  // One level a run (by the input's length) keeps the runs quick.
  const std::vector<int> levels = GameListLevels(game);
  const int level = levels.empty() ? 1 : levels[size % levels.size()];
  for (const std::string& player : players) ReadLevelRecord(game, level, player);
  TFailures failures;  // what went wrong is not the target's concern
  ReadHiScoreTable(game, level, failures);
  ComparePlayers(game, players, level, TComparisonValue::AverageScore);
  ReadOverallScores(game, failures);
  SumLevelBests(game, "Player 1", failures);
  BuildProgression("Player 1", std::nullopt, kFittedProgressionPoints);
  BuildProgression("Player 1", 1, kWideProgressionPoints, TMonthRange{200801, 200812});

  EnsureStatisticsFiles(game);
  EnterHiScore(game, 1, 39500.0, 0.5, 300, 1500, "123456789", true, 0, 0, 0, kHiScoreKeyPrefix, "Player 1",
               failures);
  UpdateOverallScore(game, 2, "Player 2", 2000, 200, false, failures);
  ReadOverallScores(game, failures);
  return 0;
}
