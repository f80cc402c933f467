// Clearing values: statistics and log lines by player and level, hi-scores,
// and a deleted player's values.
#include "clear_values_fixture.h"
#include "statistics/clear_values.h"
#include "statistics/overall_score.h"
#include "storage/util_ini.h"

namespace {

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

}  // namespace
