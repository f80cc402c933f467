#pragma once
// Shared set-up of the statistics tests: a data folder of its own (the
// configuration started on a temporary $XDG_DATA_HOME), the scripted view, a
// fixed clock, a fixed random seed, and a game record of "Player 1" at Easy.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/random_source.h"
#include "engine/sudoku_class.h"
#include "statistics/stat_files.h"
#include "storage/app_config.h"
#include "support/data_folder_test.h"

inline std::string ReadStatisticsFixture(const std::string& name) { return ReadTestData("statistics/" + name); }

class StatisticsTest : public TDataFolderTest {
protected:
  void SetUp() override {
    TDataFolderTest::SetUp();
    clock.Set(EncodeDateTime({2008, 3, 15, 21, 5, 9, 0}));
    RandomSeed = 12345;
    game.PlayerName = "Player 1";
    game.GameIndex = 1;
    game.GameName = "9x9 Easy";
    game.ScoreType = "01";
    game.GameNumber = "123456789";
    game.ConfirmEnterHiScores = true;
  }
};

// The 67-character record of "Stat.dat" from its eight numbers.
inline std::string LevelRecordText(int won, int lost, int longestWon, int longestLost, int currentWon,
                                   int currentLost, long long total) {
  char text[80];
  std::snprintf(text, sizeof text, "%06d %06d %06d %06d %06d %06d %012lld 000000000000", won, lost, longestWon,
                longestLost, currentWon, currentLost, total);
  return text;
}
