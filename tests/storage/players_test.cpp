// Players: the stored list, the first start, the name rules and messages,
// safe file names, and the rename carried through the statistics files.
#include "storage/players.h"

#include <unistd.h>

#include "storage/data_files.h"
#include "storage/file_util.h"
#include "storage_fixture.h"
#include "support/killed_child.h"

namespace {

const std::string C = "\r\n";

class PlayersTest : public StorageTest {
protected:
  TPreferences prefs{Path("cnfg.dat")};
};

TEST_F(PlayersTest, TheFirstStartStoresThreePlayersWithPlayer1Current) {
  EXPECT_EQ(StartUpPlayer(prefs, failures), "Player 1");
  EXPECT_EQ(Get("cnfg.dat"), "[Preference]" + C + "UserDefault=Player 1" + C + "[Users]" + C +
                                 "User001=Player 1" + C + "User002=Player 2" + C + "User003=Player 3" + C);
  EXPECT_EQ(prefs.Read(Pref::Level), 1);  // and every other default stays as the table says

  // Later starts keep the current player and the list.
  SetCurrentPlayer(prefs, "Player 2");
  WritePlayers(prefs, {"Player 2"});
  EXPECT_EQ(StartUpPlayer(prefs, failures), "Player 2");
  EXPECT_EQ(ReadPlayers(prefs), (std::vector<std::string>{"Player 2"}));
}

TEST_F(PlayersTest, StoredNamesWithForbiddenCharactersAreMadeSafeThroughoutAtStartUp) {
  // A hand-edited list: "[Player 1]" is current, "a;b" another player, and
  // their records stand in the statistics files under those names.
  Put("cnfg.dat", "[Preference]" + C + "UserDefault=[Player 1]" + C + "[Users]" + C + "User001=[Player 1]" + C +
                      "User002=Bob" + C + "User003=a;b" + C);
  Put("Stat.dat", "[00001]" + C + "[Player 1]=1" + C + "Bob=2" + C + "a;b=3" + C);
  Put("Stat_glo.dat", "[Version]" + C + "VOvS=0300" + C + C + "[[Player 1]]" + C + "T01=x" + C);
  Put("Stat_prg_[Player 1].dat", "prog");

  EXPECT_EQ(StartUpPlayer(prefs, failures), "_Player 1_");
  EXPECT_EQ(ReadPlayers(prefs), (std::vector<std::string>{"_Player 1_", "Bob", "a_b"}));
  EXPECT_EQ(Get("Stat.dat"), "[00001]" + C + "_Player 1_=1" + C + "Bob=2" + C + "a_b=3" + C);
  EXPECT_EQ(Get("Stat_glo.dat"), "[Version]" + C + "VOvS=0300" + C + C + "[_Player 1_]" + C + "T01=x" + C);
  EXPECT_EQ(Get("Stat_prg__Player 1_.dat"), "prog");
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{RenameForbiddenNameMessage("_Player 1_"), RenameForbiddenNameMessage("a_b")}));

  // Safe names are left alone, and a made-safe name never takes another's.
  Shown().clear();
  EXPECT_EQ(StartUpPlayer(prefs, failures), "_Player 1_");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(SafePlayerName("a:b", {"a_b", "a_b 2"}), "a_b 3");

  // A preferences file that cannot be written still never gives the game a
  // forbidden name.
  Put("cnfg.dat", "[Preference]" + C + "UserDefault=x|y" + C);
  SetReplacementRenameForTests([](const char*, const char*) { return -1; });
  const std::string player = StartUpPlayer(prefs, failures);
  SetReplacementRenameForTests(nullptr);
  EXPECT_EQ(player, "x_y");
  EXPECT_EQ(CurrentPlayer(prefs), "x|y");  // the file as it was
}

TEST_F(PlayersTest, TheListSkipsEmptySlotsAndStoresAtMostTwentyNames) {
  Put("cnfg.dat", "[Users]" + C + "User001=Zoe" + C + "User002=" + C + "User004=al" + C + "User003=Bob" + C);
  EXPECT_EQ(ReadPlayers(prefs), (std::vector<std::string>{"Zoe", "Bob", "al"}));
  EXPECT_EQ(SortedPlayerNames(prefs), (std::vector<std::string>{"al", "Bob", "Zoe"}));

  std::vector<std::string> players;
  for (int i = 1; i <= 21; ++i) players.push_back("P" + std::to_string(i));
  WritePlayers(prefs, players);
  const std::vector<std::string> stored = ReadPlayers(prefs);
  ASSERT_EQ(stored.size(), 20u);  // the 21st is shown in the dialog but not kept
  EXPECT_EQ(stored.back(), "P20");

  WritePlayers(prefs, {"Al", "Bo"});
  EXPECT_EQ(ReadPlayers(prefs), (std::vector<std::string>{"Al", "Bo"}));
  EXPECT_EQ(prefs.File().ReadString("Users", "User020", "x"), "");
}

TEST_F(PlayersTest, NamesFollowTheRulesWithTheirMessages) {
  const std::vector<std::string> players = {"Alice", "Bob"};
  const std::string alice = "Alice";
  struct Case {
    std::string name;
    const std::string* renamedFrom;
    TPlayerNameProblem problem;
  } cases[] = {
      {"", nullptr, TPlayerNameProblem::Empty},
      {"   ", nullptr, TPlayerNameProblem::Empty},  // would be stored empty
      {"Carol", nullptr, TPlayerNameProblem::None},
      {std::string(30, 'x'), nullptr, TPlayerNameProblem::None},
      {std::string(31, 'x'), nullptr, TPlayerNameProblem::TooLong},
      {"一二三四五六七八九十", nullptr, TPlayerNameProblem::None},  // 30 bytes
      {"一二三四五六七八九十一", nullptr, TPlayerNameProblem::TooLong},
      {"Bob", nullptr, TPlayerNameProblem::Duplicate},
      {"Bob  ", nullptr, TPlayerNameProblem::Duplicate},
      {"bob", nullptr, TPlayerNameProblem::None},  // case-sensitive
      {"Alice", &alice, TPlayerNameProblem::None},  // a rename that keeps the name
      {"Bob", &alice, TPlayerNameProblem::Duplicate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckPlayerName(c.name, players, c.renamedFrom), c.problem);
  }
  for (const char ch : std::string("\\/:*?\"<>|;=+[]")) {
    SCOPED_TRACE(ch);
    EXPECT_EQ(CheckPlayerName(std::string("A") + ch + "B", players, nullptr), TPlayerNameProblem::ForbiddenCharacter);
  }
  EXPECT_EQ(PlayerNameMessage(TPlayerNameProblem::Empty), "请输入至少一个字符.");
  EXPECT_EQ(PlayerNameMessage(TPlayerNameProblem::ForbiddenCharacter),
            "玩家的名字不能包含任何以下字符: \\ / : * ? \" < > |");
  EXPECT_EQ(PlayerNameMessage(TPlayerNameProblem::Duplicate), "This player name already exists.");
  EXPECT_EQ(PlayerNameMessage(TPlayerNameProblem::TooLong), "玩家的名字不能超过30个字节(一个汉字占3个字节).");
  EXPECT_EQ(PlayerNameMessage(TPlayerNameProblem::None), "");
  EXPECT_EQ(RenameForbiddenNameMessage("a;b"),
            "A Player name cannot contain any of the following characters: \\ / : * ? \" < > |\r"
            "Please rename the Player name:  a;b");
  EXPECT_EQ(StartNewGameForPlayerMessage("Bob"), "Start a new game for player Bob?");
  EXPECT_EQ(FindForbiddenPlayerName({"Al", "x:y", "z*"}), std::optional<std::string>("x:y"));
  EXPECT_FALSE(FindForbiddenPlayerName(players));
}

TEST_F(PlayersTest, ANameThatWouldLeaveTheDataFolderNeverBecomesAFileName) {
  struct Case {
    std::string player;
    std::optional<std::string> progression;
  } cases[] = {
      {"Alice", "Stat_prg_Alice.dat"},
      {"Player 1", "Stat_prg_Player 1.dat"},
      {"..", "Stat_prg_...dat"},  // one plain name in the data folder
      {".", "Stat_prg_..dat"},
      {"../../etc/x", std::nullopt},
      {"a/b", std::nullopt},
      {"/abs", std::nullopt},
      {std::string("a\0b", 3), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    EXPECT_EQ(ProgressionFileName(c.player), c.progression);
  }
  // Without a prefix the bare names are refused too.
  EXPECT_FALSE(PlayerFileName("", "..", ""));
  EXPECT_FALSE(PlayerFileName("", ".", ""));
  EXPECT_FALSE(PlayerFileName("", "", ""));
  EXPECT_EQ(PlayerFileName("", "Al", ".rtf"), std::optional<std::string>("Al.rtf"));
}

class RenamePlayerTest : public PlayersTest {
protected:
  void SetUp() override {
    for (const char* name : {kStatFileName, kStatOverallFileName, kStatLogFileName, kStatScoresFileName,
                             kSeriesScoresFileName})
      PutFixture(name, std::string("rename_before_") + name);
    Put("Stat_prg_Al.dat", "\"\"x\x96");
    Put("Stat_prg_Alice.dat", "\"\"xh");
  }
  void ExpectRenamed() const {
    for (const char* name : {kStatFileName, kStatOverallFileName, kStatLogFileName, kStatScoresFileName,
                             kSeriesScoresFileName}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(Get(name), ReadFixture(std::string("rename_after_") + name));
    }
  }
};

TEST_F(RenamePlayerTest, ARenameFollowsTheNameThroughEveryFileAndLeavesLongerNamesAlone) {
  TProgressLabel label;
  label.Value = 99;
  std::vector<int64_t> shown;
  label.Show = [&shown](int64_t value) { shown.push_back(value); };
  EXPECT_TRUE(RenamePlayer(folder.Path(), "Al", &label, "Alan", failures));
  ExpectRenamed();
  EXPECT_FALSE(folder.Exists("Stat_prg_Al.dat"));
  EXPECT_EQ(Get("Stat_prg_Alan.dat"), "\"\"x\x96");
  EXPECT_EQ(Get("Stat_prg_Alice.dat"), "\"\"xh");
  EXPECT_FALSE(folder.Exists("Stat_uni.dat"));  // a missing file is skipped
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0);  // the label starts again from 0
  EXPECT_EQ(shown.back(), label.Value);
  EXPECT_GT(label.Value, 0);
  EXPECT_EQ(view.BusyDepth, 0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(RenamePlayerTest, ARenameCutShortAtAnyFileIsCompletedAtTheNextStart) {
  // Killed before each of its file changes in turn, the rename is carried
  // through every file, the list and the current player at the next start.
  const std::string players = "[Preference]" + C + "UserDefault=Al" + C + "[Users]" + C + "User001=Alice" + C +
                              "User002=Al" + C;
  int64_t change = 1;
  for (;; ++change) {
    SCOPED_TRACE(change);
    SetUp();
    ::unlink(Path("Stat_prg_Alan.dat").c_str());
    Put("cnfg.dat", players);
    if (!RunKilledBeforeFileChange(change, [&] { RenamePlayer(folder.Path(), "Al", nullptr, "Alan", failures); })) break;
    if (change == 1) {  // killed before the journal: the rename never began
      EXPECT_EQ(StartUpPlayer(prefs, failures), "Al");
      EXPECT_EQ(Get(kStatFileName), ReadFixture(std::string("rename_before_") + kStatFileName));
      continue;
    }
    EXPECT_EQ(StartUpPlayer(prefs, failures), "Alan");
    ExpectRenamed();
    EXPECT_EQ(ReadPlayers(prefs), (std::vector<std::string>{"Alice", "Alan"}));
    EXPECT_EQ(Get("Stat_prg_Alan.dat"), "\"\"x\x96");
    EXPECT_FALSE(folder.Exists("Stat_prg_Al.dat"));
    EXPECT_FALSE(folder.Exists(kRenameJournalFileName));
  }
  EXPECT_GT(change, 8);  // the journal, six files, the list, the current player, the journal's removal

  // A journal that is not ours in form is dropped, nothing renamed.
  SetUp();
  Put(kRenameJournalFileName, "Rename" + C + "Al" + C);
  EXPECT_FALSE(CompleteInterruptedRename(folder.Path(), failures));
  EXPECT_FALSE(folder.Exists(kRenameJournalFileName));
  EXPECT_EQ(Get("Stat_prg_Al.dat"), "\"\"x\x96");
}

TEST_F(RenamePlayerTest, AProgressionFileOfTheNewNameIsNeverOverwritten) {
  Put("Stat_prg_Alan.dat", "kept");
  EXPECT_FALSE(RenamePlayer(folder.Path(), "Al", nullptr, "Alan", failures));
  ExpectRenamed();  // the other files still follow the new name
  EXPECT_EQ(Get("Stat_prg_Alan.dat"), "kept");
  EXPECT_EQ(Get("Stat_prg_Al.dat"), "\"\"x\x96");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error in renaming the file: " + Path("Stat_prg_Al.dat") +
                                                     "\rto: " + Path("Stat_prg_Alan.dat")}));
}

TEST_F(RenamePlayerTest, AnUnsafeNameNeverReachesTheFileSystem) {
  folder.Write("outside/keep.txt", "x");
  EXPECT_TRUE(RenamePlayer(folder.Path(), "Al", nullptr, "../outside/Al", failures));
  EXPECT_EQ(Get("Stat_prg_Al.dat"), "\"\"x\x96");
  EXPECT_EQ(folder.List("outside"), (std::vector<std::string>{"keep.txt"}));
}

TEST_F(RenamePlayerTest, ARenameThatKeepsTheNameChangesNothing) {
  EXPECT_TRUE(RenamePlayer(folder.Path(), "Al", nullptr, "Al", failures));
  for (const char* name : {kStatFileName, kStatLogFileName, kStatScoresFileName})
    EXPECT_EQ(Get(name), ReadFixture(std::string("rename_before_") + name));
  EXPECT_EQ(Get("Stat_prg_Al.dat"), "\"\"x\x96");
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
