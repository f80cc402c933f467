// A player's records over all levels: one pass over "Stat.dat", the sums,
// the level filters and the won-rate classes.
#include "statistics/level_summary.h"
#include "statistics_fixture.h"
#include "storage/data_files.h"

namespace {

// SetUp stores level sections 0 to 3; level 4 has none. Bob's only record is at level 2, so Ann
// has nothing there.
class LevelSummaryTest : public StatisticsTest {
protected:
  // Ann: Very Easy 2 won 1 lost, Easy 0 won 3 lost, Difficult 1 won;
  // Medium and Very Difficult never played. Bob: Medium 4 won.
  void SetUp() override {
    StatisticsTest::SetUp();
    PutData(kStatFileName, "[Version]\r\nVersion=0300\r\n"
                           "[00000]\r\nAnn=" + LevelRecordText(2, 1, 2, 1, 0, 1, 300) + "\r\n"
                           "[00001]\r\nAnn=" + LevelRecordText(0, 3, 0, 3, 0, 3, 0) + "\r\n"
                           "[00002]\r\nBob=" + LevelRecordText(4, 0, 4, 0, 4, 0, 900) + "\r\n"
                           "[00003]\r\nAnn=" + LevelRecordText(1, 0, 1, 0, 1, 0, 150) + "\r\n");
  }
};

TEST_F(LevelSummaryTest, EveryLevelInGameListOrderWithTheSums) {
  // Returns one summary per game-list entry; index i is level i with its list name.
  const auto levels = ReadLevelSummaries(game, "Ann");
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->size(), game.GameList.size());
  for (size_t i = 0; i < levels->size(); ++i) {
    EXPECT_EQ((*levels)[i].Level, static_cast<int>(i));
    EXPECT_EQ((*levels)[i].Name, GameListName(game, static_cast<int>(i)));
  }
  EXPECT_EQ((*levels)[0].Record.Won, 2);
  EXPECT_EQ((*levels)[1].Record.Lost, 3);
  EXPECT_EQ((*levels)[2].Record.Won, 0) << "Bob's record is not Ann's";
  // Ann's sums over levels 0, 1 and 3: won 2+0+1 = 3, lost 1+3+0 = 4.
  const TWonLost sum = SumWonLost(*levels);
  EXPECT_EQ(sum.Won, 3);
  EXPECT_EQ(sum.Lost, 4);
}

TEST_F(LevelSummaryTest, FiltersAndWonRateClasses) {
  const auto levels = ReadLevelSummaries(game, "Ann");
  ASSERT_TRUE(levels);
  const struct {
    TLevelFilter Filter;
    std::vector<int> Levels;
  } cases[] = {{TLevelFilter::AllLevels, {0, 1, 2, 3, 4}},
               {TLevelFilter::Won, {0, 3}},
               {TLevelFilter::NotWon, {1}},
               {TLevelFilter::NotPlayed, {2, 4}}};
  for (const auto& c : cases) {
    std::vector<int> shown;
    for (const TLevelSummary& level : *levels)
      if (LevelPasses(level.Record, c.Filter)) shown.push_back(level.Level);
    EXPECT_EQ(shown, c.Levels) << static_cast<int>(c.Filter);
  }
  // The three classes split all five levels: 2 + 1 + 2.
  const TWonRateCounts counts = CountWonRate(*levels);
  EXPECT_EQ(counts.Won, 2);
  EXPECT_EQ(counts.NotWon, 1);
  EXPECT_EQ(counts.NotPlayed, 2);
  EXPECT_EQ(counts.Total(), 5);
}

TEST(WonRatePercentsTest, EachClassAgainstTheOtherTwoAndTheRestNeverPlayed) {
  const struct {
    TWonRateCounts Counts;
    double Won, NotWon, NotPlayed;
  } cases[] = {
      {{2, 1, 2}, 40, 20, 40},
      {{1, 1, 1}, 33.3, 33.3, 33.4},  // the rest goes to the never-played class
      {{0, 0, 5}, 0, 0, 100},
      {{2, 0, 1}, 66.7, 0, 33.3},
      {{0, 0, 0}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const TWonRatePercents p = WonRatePercents(c.Counts);
    EXPECT_DOUBLE_EQ(p.Won, c.Won) << c.Counts.Won << "/" << c.Counts.NotWon << "/" << c.Counts.NotPlayed;
    EXPECT_DOUBLE_EQ(p.NotWon, c.NotWon);
    EXPECT_DOUBLE_EQ(p.NotPlayed, c.NotPlayed);
  }
}

TEST_F(LevelSummaryTest, NoStatisticsFileGivesNothingToShow) {
  ASSERT_TRUE(DeleteStatisticsFile(DataPath(kStatFileName)));
  // With no statistics file, ReadLevelSummaries gives no value at all rather than empty levels.
  EXPECT_FALSE(ReadLevelSummaries(game, "Ann"));
}

}  // namespace
