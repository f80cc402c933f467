// Generation speed. BM_GeneratePuzzle times one puzzle per repetition over a
// run of game numbers, so its median line is the median time per puzzle of
// each level. BM_SolveCall is the mean time of one grading call (a puzzle
// takes thousands of them).
#include <benchmark/benchmark.h>

#include "engine/generator.h"
#include "engine/random_source.h"
#include "engine/solver.h"

namespace {

TSudoku_Interface& Record() {
  static TSudoku_Interface game;
  static bool ready = false;
  if (!ready) {
    SetupGrid(game);
    ready = true;
  }
  return game;
}

void BM_GeneratePuzzle(benchmark::State& state) {
  static uint32_t number = 1;
  TSudoku_Interface& game = Record();
  game.Level = static_cast<int8_t>(state.range(0));
  for (auto _ : state) {
    game.GameNumber = std::to_string(number++ * 7919u % 1000000000u);
    GeneratePuzzle(game);
    benchmark::DoNotOptimize(game.Givens);
  }
}
BENCHMARK(BM_GeneratePuzzle)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(101)
    ->ReportAggregatesOnly(true);

void BM_SolveCall(benchmark::State& state) {
  TSudoku_Interface& game = Record();
  game.Level = static_cast<int8_t>(state.range(0));
  game.GameNumber = "123456789";
  GeneratePuzzle(game);
  int level = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Solve(game, game.Level, level));
}
BENCHMARK(BM_SolveCall)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
