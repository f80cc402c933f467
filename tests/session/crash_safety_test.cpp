// Crash safety: each action that changes files is run in a child process
// that is stopped, as a kill would stop it, before each of its file changes
// in turn. Afterwards every file of the data folder is its old or its new
// self, and the next start repairs or completes what was cut short.
#include <dirent.h>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "session/game_state_file.h"
#include "session/held_game.h"
#include "session_fixture.h"
#include "statistics/clear_values.h"
#include "statistics/game_recording.h"
#include "statistics/level_record.h"
#include "statistics/overall_score.h"
#include "statistics/stat_files.h"
#include "storage/players.h"
#include "support/killed_child.h"

namespace {

using TFiles = std::map<std::string, std::string>;  // name -> bytes

class CrashSafetyTest : public SessionTest {
protected:
  void SetUp() override {
    SessionTest::SetUp();
    game.ConfirmEnterHiScores = false;
    game.GameName = GameListName(game, game.GameIndex);
  }

  std::string Folder() const { return ApplicationConfig().DataFolderPath; }

  // Every regular file of the data folder but our replacement files.
  TFiles Files() const {
    TFiles files;
    DIR* dir = ::opendir(Folder().c_str());
    if (!dir) return files;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      struct stat st {};
      if (::stat((Folder() + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode) || IsReplacementFileName(name))
        continue;
      files[name] = Data(name);
    }
    ::closedir(dir);
    return files;
  }
  int ReplacementFiles() const {
    int count = 0;
    DIR* dir = ::opendir(Folder().c_str());
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) count += IsReplacementFileName(entry->d_name);
    if (dir) ::closedir(dir);
    return count;
  }
  void Restore(const TFiles& files) const {
    for (const auto& [name, bytes] : Files()) ::unlink(DataPath(name).c_str());
    DIR* dir = ::opendir(Folder().c_str());
    std::vector<std::string> left;
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr)
      if (IsReplacementFileName(entry->d_name)) left.push_back(entry->d_name);
    if (dir) ::closedir(dir);
    for (const std::string& name : left) ::unlink(DataPath(name).c_str());
    for (const auto& [name, bytes] : files) PutData(name, bytes);
  }

  // The start of the program on the folder as the kill left it.
  void NextStart() {
    RemoveStaleReplacementFiles(Folder(), 0);
    TPreferences prefs = Preferences();
    if (FileExists(prefs.File().FileName())) game.PlayerName = StartUpPlayer(prefs, failures);
  }

  // Runs the action cut short before each of its file changes in turn, then
  // checks the files and the next start. Returns the number of changes.
  // `afterStart` gets the files before and after the whole action.
  using TCheck = std::function<void(const TFiles& before, const TFiles& after)>;
  int CheckEveryKill(const std::function<void()>& action, const TCheck& afterStart) {
    const TFiles before = Files();
    EXPECT_FALSE(RunKilledBeforeFileChange(1000000, action));  // runs whole
    const TFiles after = Files();
    EXPECT_NE(before, after);
    int change = 1;
    for (;; ++change) {
      SCOPED_TRACE("stopped before change " + std::to_string(change));
      Restore(before);
      if (!RunKilledBeforeFileChange(change, action)) break;
      const TFiles cut = Files();
      std::map<std::string, bool> names;
      for (const TFiles* files : {&before, &after, &cut})
        for (const auto& pair : *files) names[pair.first] = true;
      names.erase(kRenameJournalFileName);  // the rename's own journal comes and goes
      for (const auto& pair : names) {
        const std::string& name = pair.first;
        auto bytes = [&name](const TFiles& files) {
          const auto it = files.find(name);
          return it == files.end() ? std::string("(none)") : it->second;
        };
        EXPECT_TRUE(bytes(cut) == bytes(before) || bytes(cut) == bytes(after)) << name;
      }
      Shown().clear();
      NextStart();
      EXPECT_EQ(ReplacementFiles(), 0);
      afterStart(before, after);
    }
    Restore(before);
    return change - 1;
  }

  void Record(const std::string& player, int level, int score) {
    game.PlayerName = player;
    game.GameIndex = level;
    game.GameName = GameListName(game, level);
    game.Points = score;
    RecordFinishedGame(game, true, 100, clock.Now(), clock.Now());
  }

  // Overall scores that read without a failed check (whose remedy would
  // delete them) and the player's record of the level.
  void ExpectReadableStatistics(const std::string& player, int level) {
    ReadOverallScores(game, failures);
    ReadLevelRecord(game, level, player);
    EXPECT_TRUE(Shown().empty()) << Shown().front().Text;
  }
};

TEST_F(CrashSafetyTest, RecordingAGame) {
  for (bool firstGame : {true, false}) {
    SCOPED_TRACE(firstGame ? "the first game" : "a later game");
    // The files as a start makes them (each created whole or not at all),
    // without a record yet; then with one.
    EnsureStatisticsFiles(game);
    if (!firstGame) Record("Player 1", 1, 120);
    const int changes = CheckEveryKill([&] { Record("Player 1", 1, 150); },
                                       [&](const TFiles&, const TFiles&) { ExpectReadableStatistics("Player 1", 1); });
    EXPECT_GE(changes, 5);  // log, progression, level record, hi-scores, overall score
  }
}

TEST_F(CrashSafetyTest, SavingAndHoldingAGame) {
  // An older saved and held game, then another game in progress.
  game.GameNumber = "000000041";
  ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
  ASSERT_TRUE(SaveGameState(game, kWriteSavedGame, DataPath("game.skg")));
  ASSERT_TRUE(HoldGame(game));
  game.GameNumber = "000000042";
  ASSERT_TRUE(StartGame(game, kStartChosenNumber, 2, "", false, "Player 1"));
  for (int i = 0; i < 3; ++i) PlaceNextFromSolution();
  CheckEveryKill([&] { SaveGameState(game, kWriteSavedGame, DataPath("game.skg")); },
                 [&](const TFiles&, const TFiles&) { EXPECT_TRUE(LoadGameState(game, kReadBookmark, DataPath("game.skg"), -1)); });
  CheckEveryKill([&] { HoldGame(game); },
                 [&](const TFiles&, const TFiles&) {
                   EXPECT_TRUE(ResumeHeldGame(game, true));  // the older held game or this one
                   EXPECT_TRUE(Shown().empty());
                 });
}

TEST_F(CrashSafetyTest, ClearingEveryValue) {
  Record("Player 1", 1, 150);
  Record("Player 2", 2, 90);
  const int changes = CheckEveryKill([&] { ClearAllValues(game, {"Player 1", "Player 2"}); },
                                     [&](const TFiles&, const TFiles&) { ExpectReadableStatistics("Player 1", 1); });
  EXPECT_GE(changes, 5);
}

TEST_F(CrashSafetyTest, ClearingByPlayerAndLevel) {
  Record("Player 1", 1, 150);
  Record("Player 1", 2, 120);
  Record("Player 2", 1, 90);
  Record("Player 2", 2, 60);
  struct TCase {
    const char* Name;
    std::optional<int> Level;
    std::optional<std::string> Player;
  };
  const TCase cases[] = {
      {"a player at every level", std::nullopt, std::string("Player 1")},
      {"every player at a level", 1, std::nullopt},
      {"a player at a level", 2, std::string("Player 2")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    CheckEveryKill([&] { ClearStatistics(game, c.Level, c.Player); },
                   [&](const TFiles&, const TFiles&) { ExpectReadableStatistics("Player 1", 1); });
    CheckEveryKill([&] { ClearHiScores(game, c.Level, c.Player); },
                   [&](const TFiles&, const TFiles&) { ExpectReadableStatistics("Player 1", 1); });
  }
}

TEST_F(CrashSafetyTest, RenamingAPlayer) {
  Record("Player 1", 1, 150);
  Record("Player 2", 2, 90);
  TPreferences prefs = Preferences();
  WritePlayers(prefs, {"Player 1", "Player 2"});
  SetCurrentPlayer(prefs, "Player 1");
  // Killed before the journal, nothing was renamed; later, the next start
  // finishes the rename in every file, the list and the current player.
  const int changes = CheckEveryKill([&] { RenamePlayer(Folder(), "Player 1", nullptr, "Player 9", failures); },
                                     [&](const TFiles& before, const TFiles& after) {
                                       const TFiles files = Files();
                                       EXPECT_TRUE(files == before || files == after);
                                       ExpectReadableStatistics(game.PlayerName, 1);
                                     });
  EXPECT_GE(changes, 6);
}

}  // namespace
