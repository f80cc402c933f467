// Generation speed: the median time to generate one puzzle per level, and the
// mean time of one Solve call (the generator makes thousands per puzzle).
#include <benchmark/benchmark.h>

#include "engine/generator.h"
#include "engine/random_source.h"
#include "engine/solver.h"

static void BM_GeneratePuzzle(benchmark::State& state) {
  TSudoku_Interface game;
  SetupGrid(game);
  game.Level = static_cast<int8_t>(state.range(0));
  uint32_t number = 1;
  for (auto _ : state) {
    game.GameNumber = std::to_string(number++ * 7919u % 1000000000u);
    GeneratePuzzle(game);
    benchmark::DoNotOptimize(game.Givens);
  }
}
BENCHMARK(BM_GeneratePuzzle)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)
    ->Iterations(40)->Repetitions(5)->ReportAggregatesOnly(true)
    ->ComputeStatistics("median", [](const std::vector<double>& v) {
      std::vector<double> s(v);
      std::sort(s.begin(), s.end());
      return s[s.size() / 2];
    });

// A Very Easy puzzle with one more cell emptied: the typical call of a scan.
static void BM_SolveCall(benchmark::State& state) {
  TSudoku_Interface game;
  SetupGrid(game);
  game.Level = static_cast<int8_t>(state.range(0));
  game.GameNumber = "123456789";
  GeneratePuzzle(game);
  int level = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Solve(game, game.Level, level));
  }
}
BENCHMARK(BM_SolveCall)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
