// The preview of 100 puzzles with their solutions: the pages built (each
// puzzle generated twice, once for its grid and once for its solution), the
// 100 solutions recorded as lost games, the thumbnails drawn and the preview
// surface filled. Meant to stay under 2 seconds. Runs on Qt's offscreen
// platform in a data folder of its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialogs/print_preview.h"
#include "engine/generator.h"
#include "printing/sudoku_print.h"
#include "storage/app_config.h"

namespace {

void BM_PreviewHundredPuzzlesWithSolutions(benchmark::State& state) {
  char pattern[] = "/tmp/vornix-bench-XXXXXX";
  const std::string home = mkdtemp(pattern);
  setenv("XDG_DATA_HOME", (home + "/xdg").c_str(), 1);
  setenv("HOME", home.c_str(), 1);
  StartApplicationConfig(kProductFolderName, home + "/program/");
  TSudoku_Interface live;
  SetupGrid(live);
  live.PlayerName = "Player 1";
  live.GameNumber = "123456789";
  GeneratePuzzle(live);

  int64_t start = 1;
  for (auto _ : state) {
    TSudoku_Print layout(live);
    layout.SetSeveralGames(true);
    layout.SetHowMany(100);
    layout.SetGridsPerPage(2);
    layout.SetRandomNumbers(false);
    layout.SetNextNumber(start);
    layout.SetLevelIndex(2);
    layout.SetPrintSolutions(true);
    TfrmKPrintPreview preview(nullptr);
    preview.BuildPreview(layout);
    benchmark::DoNotOptimize(preview.Pages().size());
    start += 100;  // other puzzles each time
  }
  ShutdownApplicationConfig();
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_PreviewHundredPuzzlesWithSolutions)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
