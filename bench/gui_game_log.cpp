// Opening the game log dialog on a log of 200,000 games: the fast browse
// seeks past all but the last 10000 lines and lists at most 5000 rows, so it
// opens in far less than a second however long the log grows. The full
// browse of the same log is measured beside it. Runs on Qt's offscreen
// platform in a data folder of its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/statis_log_dialog.h"
#include "engine/game_clock.h"
#include "engine/sudoku_class.h"
#include "statistics/game_log.h"
#include "storage/app_config.h"
#include "storage/data_files.h"

namespace {

constexpr int kLogGames = 200000;

// A data folder whose log holds kLogGames lines of three players at the five
// levels; removed at the end.
class TBenchFolder {
public:
  TBenchFolder() {
    char pattern[] = "/tmp/vornix-bench-XXXXXX";
    home_ = mkdtemp(pattern);
    setenv("XDG_DATA_HOME", (home_ + "/xdg").c_str(), 1);
    setenv("HOME", home_.c_str(), 1);
    StartApplicationConfig(kProductFolderName, home_ + "/program/");
    std::ofstream log(ApplicationConfig().DataFolderPath + kStatLogFileName, std::ios::binary);
    const char* players[] = {"Ann", "Bob", "Carl"};
    for (int i = 0; i < kLogGames; ++i) {
      game.PlayerName = players[i % 3];
      game.GameIndex = i % 5;
      game.GameName = GameListName(game, game.GameIndex);
      game.GameNumber = std::to_string(100000000 + i);
      log << BuildLogLine(game, i % 4 != 0, 300 + i % 600, 100 + i % 900, Now(), Now()) << "\r\n";
    }
  }
  ~TBenchFolder() {
    ShutdownApplicationConfig();
    std::filesystem::remove_all(home_);
  }
  TSudoku_Interface game;

private:
  std::string home_;
};

void BM_OpenLogFastBrowse(benchmark::State& state) {
  TBenchFolder folder;
  for (auto _ : state) {
    TfrmKStatisLog dialog(nullptr, folder.game);
    benchmark::DoNotOptimize(dialog.Model->rowCount());
  }
}
BENCHMARK(BM_OpenLogFastBrowse)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenLogFastBrowseOnePlayer(benchmark::State& state) {
  TBenchFolder folder;
  for (auto _ : state) {
    TfrmKStatisLog dialog(nullptr, folder.game, std::string("Bob"), 2);
    benchmark::DoNotOptimize(dialog.Model->rowCount());
  }
}
BENCHMARK(BM_OpenLogFastBrowseOnePlayer)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BrowseWholeLog(benchmark::State& state) {
  TBenchFolder folder;
  TfrmKStatisLog dialog(nullptr, folder.game);
  for (auto _ : state) {
    dialog.cmbBrowse->setCurrentIndex(1);  // "全部记录": read again
    benchmark::DoNotOptimize(dialog.Model->rowCount());
    state.PauseTiming();
    dialog.cmbBrowse->setCurrentIndex(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BrowseWholeLog)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
