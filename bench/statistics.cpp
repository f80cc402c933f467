// Statistics at full size: a data folder whose log holds 200,000 lines and
// whose "Stat.dat" holds 20 players at every level, with their hi-score
// tables, overall scores and progression files.
//  - BM_RecordFinishedGame: one finished game recorded (log line, progression
//    record, level record in place, hi-score table, overall score); a few
//    small writes, whatever the size of the log.
//  - BM_ReadGameLog_Fast: the log dialog's fast browse (the last 10000 lines,
//    at most 5000 rows), which seeks near the end of the log.
//  - BM_ReadGameLog_All: every line, for contrast.
// The data folder lives in a temporary folder (under $TMPDIR, else /tmp) and
// is removed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <string>

#include "engine/game_clock.h"
#include "engine/sudoku_class.h"
#include "statistics/game_log.h"
#include "statistics/game_recording.h"
#include "statistics/hi_scores.h"
#include "statistics/level_record.h"
#include "statistics/overall_score.h"
#include "statistics/progression.h"
#include "statistics/stat_files.h"
#include "storage/app_config.h"
#include "storage/util_ini.h"

namespace {

const int kLogLines = 200000;
const int kPlayers = 20;

std::string PlayerName(int p) { return "Player " + std::to_string(p + 1); }

struct TDataFolder {
  std::string root;
  TSudoku_Interface game;

  TDataFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vornix-bench-XXXXXX";
    if (!::mkdtemp(&pattern[0])) std::abort();
    root = pattern;
    ::setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);
    StartApplicationConfig(kProductFolderName, root + "/program");
    game.ScoreType = "01";
    game.ConfirmEnterHiScores = false;
    game.Points = 95;

    EnsureStatisticsFiles(game);
    // Every player at every level, with hi-scores and overall scores.
    std::string stat = "[Version]\r\nVersion=0300\r\n";
    for (int level = 0; level < kLevelCount; ++level) {
      stat += "\r\n[" + LevelSection(level) + "]\r\n";
      for (int p = 0; p < kPlayers; ++p)
        stat += PlayerName(p) + "=" + FormatLevelRecord({12, 3, 5, 2, 1, 0, 1234, 0}) + "\r\n";
    }
    std::ofstream(ApplicationConfig().DataFolderPath + kStatFileName, std::ios::binary) << stat;
    TFailures failures;  // a fresh temporary folder: nothing fails
    for (int level = 0; level < kLevelCount; ++level) {
      ReadHiScoreTable(game, level, failures);
      for (int p = 0; p < kPlayers; ++p) UpdateOverallScore(game, level, PlayerName(p), 50 + p, 600, false, failures);
    }
    // The log: 200,000 games of the 20 players.
    std::ofstream log(ApplicationConfig().DataFolderPath + kStatLogFileName, std::ios::binary);
    for (int n = 0; n < kLogLines; ++n) {
      game.PlayerName = PlayerName(n % kPlayers);
      game.GameIndex = n % kLevelCount;
      game.GameName = GameListName(game, game.GameIndex);
      game.GameNumber = std::to_string(100000000 + n);
      log << BuildLogLine(game, n % 3 != 0, 400, 90, Now(), Now()) << "\r\n";
    }
    log.close();
    game.PlayerName = PlayerName(0);
    game.GameIndex = 2;
    game.GameName = GameListName(game, 2);
    for (int n = 0; n < 5000; ++n)
      AppendProgressionRecord(game.PlayerName, ProgressionRecord(n % 5, Now(), n % 2), failures);
  }
  ~TDataFolder() {
    ShutdownApplicationConfig();
    ::nftw(root.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return std::remove(p); }, 16,
           FTW_DEPTH | FTW_PHYS);
  }
};

TDataFolder& Folder() {
  static TDataFolder folder;
  return folder;
}

void BM_RecordFinishedGame(benchmark::State& state) {
  TDataFolder& folder = Folder();
  bool won = false;
  for (auto _ : state) {
    RecordFinishedGame(folder.game, won = !won, 420, Now(), Now());
  }
  state.counters["log_records"] = static_cast<double>(CountLogRecords());
}
BENCHMARK(BM_RecordFinishedGame)->Unit(benchmark::kMicrosecond);

void BM_ReadGameLog_Fast(benchmark::State& state) {
  Folder();
  size_t rows = 0;
  for (auto _ : state) rows = ReadGameLog({}, TLogBrowse::LastRecords).Rows.size();
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ReadGameLog_Fast)->Unit(benchmark::kMillisecond);

void BM_ReadGameLog_All(benchmark::State& state) {
  Folder();
  size_t rows = 0;
  for (auto _ : state) rows = ReadGameLog({}, TLogBrowse::AllRecords).Rows.size();
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ReadGameLog_All)->Unit(benchmark::kMillisecond);

}  // namespace
