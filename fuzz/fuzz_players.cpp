// The player list and the rename: the input stands for "cnfg.dat" and the
// statistics files a rename rewrites ("Stat.dat", "Stat_glo.dat",
// "Stat_log.dat", "Stat_scr.dat", "Series_scr.dat", "Stat_uni.dat"; parts
// separated by the line "--8<--"). The list is read and checked as the
// players dialog does, then its first player is renamed.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "storage/data_files.h"
#include "storage/players.h"
#include "storage/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = FuzzDataFolder();
  const std::vector<std::string> parts = SplitFuzzInput(data, size, 7);
  const char* files[] = {"cnfg.dat",    kStatFileName,         kStatOverallFileName, kStatLogFileName,
                         kStatScoresFileName, kSeriesScoresFileName, kStatUniFileName};
  for (size_t i = 0; i < parts.size(); ++i) WriteFuzzFile(folder + files[i], parts[i]);

  TPreferences prefs(folder + "cnfg.dat");
  const std::vector<std::string> players = ReadPlayers(prefs);
  FuzzCheck(players.size() <= static_cast<size_t>(kMaxPlayers), "at most twenty players");
  SortedPlayerNames(prefs);
  FindForbiddenPlayerName(players);
  for (const std::string& name : players) {
    CheckPlayerName(name, players, &name);
    ProgressionFileName(name);
  }
  TFailures failures;  // what went wrong is not the target's concern
  const std::string current = StartUpPlayer(prefs, failures);
  FuzzCheck(!current.empty(), "there is a current player");

  const std::string from = players.empty() ? current : players.front();
  if (CheckPlayerName("Renamed", players, &from) == TPlayerNameProblem::None) {
    RenamePlayer(folder, from, nullptr, "Renamed", failures);
  }
  return 0;
}
