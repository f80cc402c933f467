// Clearing values: statistics and log lines by player and level, hi-scores,
// everything, and a deleted player's values.
#include "session/clear_commands.h"
#include "statistics/clear_values.h"
#include "statistics/game_log.h"
#include "statistics/game_recording.h"
#include "statistics/hi_scores.h"
#include "statistics/level_record.h"
#include "statistics/overall_score.h"
#include "statistics_fixture.h"
#include "storage/util_ini.h"

namespace {

class ClearValuesTest : public StatisticsTest {
protected:
  // Games of Ann and Bob at Easy and Medium: Ann wins 150 and 90, Bob 120
  // and 60, one of each at each level.
  void SetUp() override {
    StatisticsTest::SetUp();
    game.ConfirmEnterHiScores = false;
    Play("Ann", 1, 150);
    Play("Ann", 2, 90);
    Play("Bob", 1, 120);
    Play("Bob", 2, 60);
    Shown().clear();
  }
  void Play(const std::string& player, int level, int score) {
    game.PlayerName = player;
    game.GameIndex = level;
    game.GameName = GameListName(game, level);
    game.Points = score;
    RecordFinishedGame(game, true, 100, Now(), Now());
  }
  int64_t Won(int level, const std::string& player) { return ReadLevelRecord(game, level, player).Record.Won; }
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    for (const TLogRow& row : ReadGameLog({}, TLogBrowse::AllRecords).Rows)
      lines.insert(lines.begin(), row.Player + " " + std::to_string(row.LevelId));
    return lines;
  }
  std::vector<std::string> TablePlayers(int level) {
    std::vector<std::string> players;
    for (const std::string& entry : ReadHiScoreTable(game, level, failures)) {
      const THiScoreEntry parsed = ParseHiScoreEntry(entry);
      if (!parsed.Empty && parsed.Player[0] != '*') players.push_back(TrimRightOf(parsed.Player));
    }
    return players;
  }
  static std::string TrimRightOf(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

TEST_F(ClearValuesTest, StatisticsByPlayerAndLevel) {
  struct TCase {
    std::optional<int> Level;
    std::optional<std::string> Player;
    std::vector<int64_t> WonAfter;  // Ann Easy, Ann Medium, Bob Easy, Bob Medium
    std::vector<std::string> LogAfter;
  };
  const TCase cases[] = {
      {1, std::string("Ann"), {0, 1, 1, 1}, {"Ann 2", "Bob 1", "Bob 2"}},
      {std::nullopt, std::string("Ann"), {0, 0, 1, 1}, {"Bob 1", "Bob 2"}},
      {2, std::nullopt, {1, 0, 1, 0}, {"Ann 1", "Bob 1"}},
  };
  const std::string stat = Data("Stat.dat");
  const std::string log = Data("Stat_log.dat");
  for (const TCase& c : cases) {
    PutData("Stat.dat", stat);
    PutData("Stat_log.dat", log);
    ClearStatistics(game, c.Level, c.Player);
    EXPECT_EQ(std::vector<int64_t>({Won(1, "Ann"), Won(2, "Ann"), Won(1, "Bob"), Won(2, "Bob")}), c.WonAfter);
    EXPECT_EQ(LogLines(), c.LogAfter);
  }
  // A cleared record stays, all zeros.
  EXPECT_NE(Data("Stat.dat").find("Bob=" + std::string(kZeroLevelRecord) + "\r\n"), std::string::npos);

  ClearStatistics(game, std::nullopt, std::nullopt);
  EXPECT_EQ(Data("Stat.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_FALSE(DataExists("Stat_log.dat"));
  EXPECT_TRUE(DataExists("Stat_scr.dat"));
}

TEST_F(ClearValuesTest, DeletingAPlayerZeroesEveryLevelAndRemovesTheLogLines) {
  // A level section without Ann gets her record added.
  PutData("Stat.dat", Data("Stat.dat") + "\r\n[00004]\r\nBob=" + LevelRecordText(1, 0, 1, 0, 1, 0, 5) + "\r\n");
  DeletePlayerValues(game, "Ann");
  const std::string stat = Data("Stat.dat");
  EXPECT_NE(stat.find("[00001]\r\nAnn=" + std::string(kZeroLevelRecord)), std::string::npos);
  EXPECT_NE(stat.find("[00002]\r\nAnn=" + std::string(kZeroLevelRecord)), std::string::npos);
  EXPECT_NE(stat.find("Ann=" + std::string(kZeroLevelRecord) + "\r\n\r\n", stat.find("[00004]")), std::string::npos);
  EXPECT_EQ(stat.find("[Version]\r\nVersion=0300\r\n"), 0u);
  EXPECT_EQ(LogLines(), std::vector<std::string>({"Bob 1", "Bob 2"}));
  EXPECT_EQ(Won(1, "Bob"), 1);
}

TEST_F(ClearValuesTest, LogLinesOfOtherPlayersWithTheSamePrefixStay) {
  Play("Ann Lee", 1, 10);
  ClearStatistics(game, 1, std::string("Ann"));
  EXPECT_EQ(LogLines(), std::vector<std::string>({"Ann 2", "Bob 1", "Bob 2", "Ann Lee 1"}));
}

TEST_F(ClearValuesTest, HiScoresOfOnePlayerLeaveTheTablesAndTheOverallScore) {
  EXPECT_EQ(TablePlayers(1), std::vector<std::string>({"Ann", "Bob"}));
  ClearHiScores(game, std::nullopt, std::string("Ann"));
  EXPECT_EQ(TablePlayers(1), std::vector<std::string>({"Bob"}));
  EXPECT_EQ(TablePlayers(2), std::vector<std::string>({"Bob"}));
  // The table closes up: 19 entries and an empty slot at the end.
  const std::vector<std::string> table = ReadHiScoreTable(game, 1, failures);
  EXPECT_EQ(table[19], EmptyHiScoreSlot());
  EXPECT_EQ(ParseHiScoreEntry(table[18]).Score, 64);
  // Ann's bests went back to zero, so she left the ranking.
  const std::vector<TOverallScore> ranking = ReadOverallScores(game, failures);
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking[0].Player, "Bob");
  EXPECT_EQ(ranking[0].Score, 180);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ClearValuesTest, HiScoresOfAllPlayersAtOneLevelComeBackAsDefaults) {
  ClearHiScores(game, 1, std::nullopt);
  // The table was emptied in the file, defaults and all.
  const std::string file = Data("Stat_scr.dat");
  const size_t easy = file.find("[00001]");
  EXPECT_EQ(file.substr(easy, file.find("[00002]") - easy).find("Marie"), std::string::npos);
  EXPECT_EQ(TablePlayers(2), std::vector<std::string>({"Ann", "Bob"}));
  // Without the cleared marker the defaults return when it is read.
  EXPECT_EQ(TablePlayers(1), std::vector<std::string>());
  EXPECT_EQ(ParseHiScoreEntry(ReadHiScoreTable(game, 1, failures)[0]).Player.substr(0, 7), "* Marie");
  const std::vector<TOverallScore> ranking = ReadOverallScores(game, failures);
  ASSERT_EQ(ranking.size(), 2u);
  EXPECT_EQ(ranking[0].Player, "Ann");
  EXPECT_EQ(ranking[0].Score, 90);
  EXPECT_EQ(ranking[1].Score, 60);
}

TEST_F(ClearValuesTest, ClearingHiScoresWithoutTheirFileDoesNothing) {
  DeleteStatisticsFile(DataPath("Stat_scr.dat"));
  const std::string glo = Data("Stat_glo.dat");
  ClearHiScores(game, std::nullopt, std::nullopt);
  ClearHiScores(game, 1, std::string("Ann"));
  EXPECT_FALSE(DataExists("Stat_scr.dat"));
  EXPECT_EQ(Data("Stat_glo.dat"), glo);
}

TEST_F(ClearValuesTest, ClearingByPlayerOrLevelLeavesTheBytesOfTheChangesOneAtATime) {
  // Each file now changes in one replacement; its bytes are those the
  // records, tables and level bests written one at a time would leave.
  const std::string stat = Data("Stat.dat"), scores = Data("Stat_scr.dat"), overall = Data("Stat_glo.dat");
  const std::string statPath = DataPath("Stat.dat");
  ClearStatistics(game, std::nullopt, std::string("Ann"));
  const std::string annEverywhere = Data("Stat.dat");
  PutData("Stat.dat", stat);
  for (const std::string& section : ListSections(statPath))
    if (section != "Version") WriteKeyValue(statPath, section, "Ann", kZeroLevelRecord, failures);
  EXPECT_EQ(Data("Stat.dat"), annEverywhere);

  PutData("Stat.dat", stat);
  ClearStatistics(game, 2, std::nullopt);
  const std::string medium = Data("Stat.dat");
  PutData("Stat.dat", stat);
  for (const std::string& key : ListSectionKeys(statPath, LevelSection(2)))
    WriteKeyValue(statPath, LevelSection(2), key, kZeroLevelRecord, failures);
  EXPECT_EQ(Data("Stat.dat"), medium);

  // Ann's hi-scores at Easy and Medium: her level bests go to zero, then
  // her entries leave the table, level by level.
  RandomSeed = 777;
  ClearHiScores(game, std::nullopt, std::string("Ann"));
  const std::string clearedScores = Data("Stat_scr.dat"), clearedOverall = Data("Stat_glo.dat");
  EXPECT_NE(clearedScores, scores);
  EXPECT_NE(clearedOverall, overall);
  PutData("Stat_scr.dat", scores);
  PutData("Stat_glo.dat", overall);
  RandomSeed = 777;
  const std::vector<std::string> keys = HiScoreKeys(kHiScoreKeyPrefix);
  for (int level : {1, 2}) {
    std::vector<std::string> kept;
    for (const std::string& entry : ReadSectionValues(DataPath("Stat_scr.dat"), LevelSection(level), keys,
                                                      std::vector<std::string>(20, EmptyHiScoreSlot()))
                                        .Values)
      if (TrimRightOf(ParseHiScoreEntry(entry).Player) != "Ann") kept.push_back(entry);
    kept.resize(20, EmptyHiScoreSlot());
    UpdateOverallScore(game, level, "Ann", 0, 0, true, failures);
    OverwriteSectionValues(DataPath("Stat_scr.dat"), LevelSection(level), keys, kept, failures);
  }
  EXPECT_EQ(Data("Stat_scr.dat"), clearedScores);
  EXPECT_EQ(Data("Stat_glo.dat"), clearedOverall);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ClearValuesTest, ClearingEverythingLeavesTheClearedMarkerAndEmptyTables) {
  game.PlayerName = "Ann";
  game.SessionWon = 4;
  PutData("Stat_uni.dat", "[Ann]\r\n");
  PutData("Stat_prg_Carl.dat", "!\")g");
  view.Answers = {TMsgAnswer::No};
  EXPECT_FALSE(ClearAllValuesCommand(game, {"Ann", "Bob", "Carl"}));
  EXPECT_EQ(Won(1, "Ann"), 1);
  EXPECT_TRUE(ClearAllValuesCommand(game, {"Ann", "Bob", "Carl"}));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>({kMsgConfirmClearAll, kMsgConfirmClearAll,
                                                      "Statistics, Hi-Scores, and Log have been cleared."}));
  EXPECT_EQ(Data("Stat.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(Data("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[清除得分]\r\nCleared=Y\r\n");
  EXPECT_FALSE(DataExists("Stat_glo.dat"));
  EXPECT_FALSE(DataExists("Stat_uni.dat"));
  EXPECT_FALSE(DataExists("Stat_log.dat"));
  for (const char* player : {"Ann", "Bob", "Carl"})
    EXPECT_FALSE(DataExists(std::string("Stat_prg_") + player + ".dat")) << player;
  EXPECT_EQ(game.SessionWon, 0);
  for (int level = 0; level < 5; ++level)
    EXPECT_EQ(ReadHiScoreTable(game, level, failures), std::vector<std::string>(20, EmptyHiScoreSlot())) << level;
}

TEST_F(ClearValuesTest, ClearByPlayerAndLevelAsksAndResetsTheSessionCountsWhenTheyAreConcerned) {
  struct TCase {
    TClearMode Mode;
    std::optional<int> Level;
    std::optional<std::string> Player;
    bool SessionReset;
  };
  game.GameIndex = 1;
  const TCase cases[] = {
      {TClearMode::Statistics, 2, std::string("Bob"), false},
      {TClearMode::Statistics, 1, std::string("Bob"), true},
      {TClearMode::HiScores, 2, std::nullopt, true},
      {TClearMode::HiScores, std::nullopt, std::string("Bob"), true},
  };
  for (const TCase& c : cases) {
    game.SessionWon = 3;
    Shown().clear();
    EXPECT_TRUE(ClearByPlayerAndLevelCommand(game, c.Mode, c.Level, c.Player, "Bob", "9x9 Medium"));
    EXPECT_EQ(game.SessionWon, c.SessionReset ? 0 : 3);
    ASSERT_EQ(Shown().size(), 2u);
    // The clearing runs under the busy pointer, given back before the message.
    EXPECT_EQ(view.BusyDepth, 0);
    EXPECT_GT(view.BusyCount, 0);
    EXPECT_EQ(Shown()[0].Icon, TMsgIcon::Warning);
    EXPECT_EQ(Shown()[0].Buttons, TMsgButtons::YesNo);
  }
  EXPECT_EQ(MessageTexts(), std::vector<std::string>({"Are you sure you want to clear the Hi-Scores? for player: "
                                                      "Bob\rfor game: 9x9 Medium?",
                                                      "Hi-Scores have been cleared."}));
  Shown().clear();
  view.Answers = {TMsgAnswer::No};
  EXPECT_FALSE(ClearByPlayerAndLevelCommand(game, TClearMode::Statistics, 1, std::string("Ann"), "Ann", "9x9 Easy"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Are you sure you want to clear the statistics for player: "
                                                     "Ann\rfor game: 9x9 Easy?"});
  EXPECT_EQ(Won(1, "Ann"), 1);
}

}  // namespace
