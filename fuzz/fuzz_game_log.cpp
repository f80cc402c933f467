// The game log "Stat_log.dat": the input is the log. It is counted, listed
// for the log dialog with and without filters and for the select-game-number
// dialog, and shortened and cleared for one player and level as the clearing
// dialogs do.
#include <string>
#include <vector>

#include "engine/sudoku_class.h"
#include "fuzz_support.h"
#include "statistics/clear_values.h"
#include "statistics/game_log.h"
#include "statistics/log_game_lists.h"
#include "storage/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = FuzzDataFolder() + kStatLogFileName;
  WriteFuzzFile(path, std::string(reinterpret_cast<const char*>(data), size));

  const int64_t count = CountLogRecords();
  FuzzCheck(count >= 0, "a count is never negative");
  ReadGameLog({}, TLogBrowse::LastRecords);
  ReadGameLog({std::string("Easy"), std::string("Player 1")}, TLogBrowse::AllRecords);
  ForEachLogLine(path, 0, [](const std::string& line) { return !line.empty(); });
  // The select-game-number dialog's lists.
  const std::vector<std::string> lines = ReadLogLines();
  FuzzCheck(PreviousGames(lines).size() <= kMaxPreviousGames, "at most the newest hundred");
  for (const char* type : {"9x9 Easy", ""})
    for (const TLogGameRow& row : LostGames(lines, type)) FuzzCheck(!row.Won, "only lost games");

  const TSudoku_Interface& game = FuzzGameRecord();
  TFailures failures;  // what went wrong is not the target's concern
  ShortenLog(game, 2, failures);
  ClearStatistics(game, 1, std::string("Player 1"));
  ClearLog(game);
  return 0;
}
