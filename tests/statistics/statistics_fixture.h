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
#include "support/fake_view.h"
#include "support/temp_folder.h"

inline std::string ReadStatisticsFixture(const std::string& name) {
  std::ifstream in(std::string(VORNIX_TEST_DATA_DIR) + "/statistics/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class StatisticsTest : public ::testing::Test {
protected:
  StatisticsTest()
      : xdg_("XDG_DATA_HOME", folder.Path() + "xdg"), home_("HOME", folder.Path() + "home") {}

  void SetUp() override {
    StartApplicationConfig(kProductFolderName, folder.Path() + "program");
    previousClock_ = SetGameClock(&clock);
    clock.Set(EncodeDateTime({2008, 3, 15, 21, 5, 9, 0}));
    RandomSeed = 12345;
    game.PlayerName = "Player 1";
    game.GameIndex = 1;
    game.GameName = "9x9 Easy";
    game.ScoreType = "01";
    game.GameNumber = "123456789";
    game.ConfirmEnterHiScores = true;
  }

  void TearDown() override {
    SetGameClock(previousClock_);
    ShutdownApplicationConfig();
  }

  // Files of the data folder.
  std::string DataPath(const std::string& name) const { return ApplicationConfig().DataFolderPath + name; }
  std::string Data(const std::string& name) const {
    std::ifstream in(DataPath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void PutData(const std::string& name, const std::string& bytes) const {
    std::ofstream out(DataPath(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  bool DataExists(const std::string& name) const {
    std::ifstream in(DataPath(name));
    return static_cast<bool>(in);
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : view.Messages) texts.push_back(m.Text);
    return texts;
  }

  TTempFolder folder;
  TFakeView view;
  TFixedClock clock;
  TSudoku_Interface game;

private:
  TScopedEnv xdg_;
  TScopedEnv home_;
  const TGameClock* previousClock_ = nullptr;
};

// The 67-character record of "Stat.dat" from its eight numbers.
inline std::string LevelRecordText(int won, int lost, int longestWon, int longestLost, int currentWon,
                                   int currentLost, long long total) {
  char text[80];
  std::snprintf(text, sizeof text, "%06d %06d %06d %06d %06d %06d %012lld 000000000000", won, lost, longestWon,
                longestLost, currentWon, currentLost, total);
  return text;
}
