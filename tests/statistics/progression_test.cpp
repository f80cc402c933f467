// The progression records and charts, and the player comparison.
#include "statistics/game_recording.h"
#include "statistics/player_comparison.h"
#include "statistics/progression.h"
#include "statistics_fixture.h"

namespace {

// Fixture that writes progression records straight into a player's file through Add and compares
// charts by the text of their points only, so each case reads as a list of percentages.
class ProgressionTest : public StatisticsTest {
protected:
  // Appends records of a level: one per result ("W" or "L"), all in one month.
  void Add(int level, const std::string& results, int year = 2008, int month = 3,
           const std::string& player = "Player 1") {
    // Every record of one call shares one timestamp on the tenth of the given month at noon, so
    // only the year and month can reach the month codes the tests check.
    const TDateTime date = EncodeDateTime({year, month, 10, 12, 0, 0, 0});
    TFailures failures;
    // Any character other than 'W' counts as a loss, and records go to the file in string order,
    // which is the order the chart counts them in.
    for (char result : results)
      AppendProgressionRecord(player, ProgressionRecord(level, date, result == 'W'), failures);
    // The failures gathered over all records of the call are passed on together, after every
    // append has been tried.
    ShowFailures(view, failures);
  }
  static std::vector<std::string> Values(const TProgression& p) {
    std::vector<std::string> values;
    for (const TProgressionPoint& point : p.Points) values.push_back(point.Value);
    return values;
  }
};

TEST_F(ProgressionTest, RecordsEncodeLevelYearMonthAndResult) {
  struct TCase {
    int Level;
    int Year, Month;
    bool Won;
    std::string Bytes;
    int MonthCode;
  };
  // Each case holds the exact record bytes expected, compared whole; the decoded month code is the
  // year times 100 plus the month, and a level as large as 1234 only has to come back as its level
  // code.
  const TCase cases[] = {
      {2, 2008, 3, true, "!#)g", 200803},
      {2, 2008, 3, false, "!#)5", 200803},
      {4, 1999, 12, true, "!%\x84p", 199912},
      {1234, 2090, 1, false, "-C{3", 209001},
      {0, 1991, 7, true, "!!|k", 199107},
      {0, 2000, 1, false, "!!!3", 200001},
  };
  for (const TCase& c : cases) {
    // Only the month, the result and the level are checked afterwards, so the first day at
    // midnight stands for the whole month.
    const std::string record = ProgressionRecord(c.Level, EncodeDateTime({c.Year, c.Month, 1, 0, 0, 0, 0}), c.Won);
    EXPECT_EQ(record, c.Bytes) << c.Year;
    const TProgressionRecord decoded = DecodeProgressionRecord(record.data());
    EXPECT_EQ(decoded.MonthCode(), c.MonthCode);
    EXPECT_EQ(decoded.Won, c.Won);
    EXPECT_EQ(decoded.LevelCode, ProgressionLevelCode(c.Level));
  }
}

TEST_F(ProgressionTest, TenGamesGiveAPointEachTheLastOneWithAllCounts) {
  Add(1, "WWLWLLWWWL");
  Add(2, "LLLL");  // another level: left out
  // The counts run over level 1 only; the four losses of level 2 change none of them.
  const TProgression p = BuildProgression("Player 1", 1, kFittedProgressionPoints);
  // Each point is the share won over all games so far, with three integer digits and one decimal:
  // after game 3 it is 2 of 3, 66.67 shown as 066.7, and after game 7 it is 4 of 7, 57.14 shown as
  // 057.1.
  EXPECT_EQ(Values(p), std::vector<std::string>({"100.0", "100.0", "066.7", "075.0", "060.0", "050.0", "057.1",
                                                 "062.5", "066.7", "060.0"}));
  // Both ends are the months of the first and last record kept, here the same month.
  EXPECT_EQ(p.FirstMonth, 200803);
  EXPECT_EQ(p.LastMonth, 200803);
}

TEST_F(ProgressionTest, AHundredGamesGiveAPointEveryThirdGamePlusTheLast) {
  std::string results;
  // Every fourth game (i = 3, 7, ...) is a loss, so the running rate settles at 75 %.
  for (int i = 0; i < 100; ++i) results += i % 4 == 3 ? 'L' : 'W';
  Add(1, results);
  const TProgression p = BuildProgression("Player 1", 1, kFittedProgressionPoints);
  // Games 1, 4, ..., 97 (33 points), then game 100.
  ASSERT_EQ(p.Points.size(), 34u);
  EXPECT_EQ(p.Points[0].Value, "100.0");
  EXPECT_EQ(p.Points[1].Value, "075.0");   // after game 4: 3 of 4
  EXPECT_EQ(p.Points[32].Value, "075.3");  // after game 97: 73 of 97
  // After game 100 the 25 losses leave 75 of 100, exactly 075.0.
  EXPECT_EQ(p.Points[33].Value, "075.0");
  // With 150 points wanted, every game but the last gives one, and the last.
  EXPECT_EQ(BuildProgression("Player 1", 1, kWideProgressionPoints).Points.size(), 100u);
}

TEST_F(ProgressionTest, MonthRangeKeepsOnlyRecordsWithinIt) {
  Add(1, "WW", 2007, 12);
  Add(1, "LW", 2008, 1);
  Add(1, "LL", 2008, 2);
  Add(1, "WWWW", 2008, 3);
  // With one level the counting starts inside the range: the two wins before it are dropped, so
  // the four games in it, L W L L, give 0 of 1, 1 of 2, 1 of 3 and 1 of 4.
  TProgression p = BuildProgression("Player 1", 1, 30, TMonthRange{200801, 200802});
  EXPECT_EQ(Values(p), std::vector<std::string>({"000.0", "050.0", "033.3", "025.0"}));
  EXPECT_EQ(p.FirstMonth, 200801);
  EXPECT_EQ(p.LastMonth, 200802);
  // A range that holds no record gives no points at all.
  EXPECT_TRUE(BuildProgression("Player 1", 1, 30, TMonthRange{200901, 200912}).Points.empty());

  // Over all levels every game counts from the first on; points only in
  // range (the last two games, of February, were recorded after March's).
  Add(3, "LL", 2008, 2);
  // Worked through: games 1 and 2, before the range, are wins, so game 3, a loss, gives 2 of 3 and
  // game 4 gives 3 of 4; the four wins after the range still count, so the two late losses give 7
  // of 11 and 7 of 12.
  p = BuildProgression("Player 1", std::nullopt, 30, TMonthRange{200801, 200802});
  EXPECT_EQ(Values(p), std::vector<std::string>({"066.7", "075.0", "060.0", "050.0", "063.6", "058.3"}));
  EXPECT_EQ(p.FirstMonth, 200801);
  EXPECT_EQ(p.LastMonth, 200802);
}

TEST_F(ProgressionTest, AllLevelsTakeEveryStepOfTheFileAndTheLastRecordOnce) {
  std::string results;
  for (int i = 0; i < 100; ++i) results += i % 2 ? 'L' : 'W';
  for (int i = 0; i < 100; ++i) Add(i % 5, std::string(1, results[i]));
  // Results alternate starting with a win and the levels cycle 0 to 4, so the step is taken over
  // the file's records as a whole, not per level.
  TProgression p = BuildProgression("Player 1", std::nullopt, 30);
  // Step 3: records 1, 4, ..., 100; the last record gave the last point.
  ASSERT_EQ(p.Points.size(), 34u);
  // 50 wins of 100 records, the last of which already lies on the step.
  EXPECT_EQ(p.Points.back().Value, "050.0");
  Add(0, "W");
  p = BuildProgression("Player 1", std::nullopt, 30);
  ASSERT_EQ(p.Points.size(), 35u);  // 101 records: the final point is added
  // The extra win makes 51 of 101, 50.495 % shown as 050.5, a point off the step of three.
  EXPECT_EQ(p.Points.back().Value, "050.5");
}

TEST_F(ProgressionTest, MissingFileIsCreatedAndGivesNoPoints) {
  const TProgression p = BuildProgression("Newcomer", 1, 30);
  EXPECT_TRUE(p.Points.empty());
  // With no records the first month stays 0.
  EXPECT_EQ(p.FirstMonth, 0);
  // Building the progression leaves a record file behind for the new player.
  EXPECT_TRUE(DataExists("Stat_prg_Newcomer.dat"));
}

TEST_F(ProgressionTest, DamagedTailIsNoRecordAndTheNextAppendRealignsIt) {
  Add(1, "WW");
  // Two stray bytes go after the two whole records, fewer than one record holds.
  PutData("Stat_prg_Player 1.dat", Data("Stat_prg_Player 1.dat") + "!\"");
  // The partial tail is skipped, so only the two wins give points.
  EXPECT_EQ(BuildProgression("Player 1", 1, 30).Points.size(), 2u);
  Add(1, "L");
  // Twelve bytes is three four-byte records, so no stray byte is left between the wins and the new
  // loss.
  EXPECT_EQ(Data("Stat_prg_Player 1.dat").size(), 12u);
  EXPECT_EQ(Values(BuildProgression("Player 1", 1, 30)), std::vector<std::string>({"100.0", "100.0", "066.7"}));
}

TEST_F(ProgressionTest, PercentTextsAndLabels) {
  // No games gives 000.0 rather than a division by zero.
  EXPECT_EQ(WonPercentText(0, 0), "000.0");
  EXPECT_EQ(WonPercentText(2, 1), "066.7");
  EXPECT_EQ(WonPercentText(1, 2), "033.3");
  // One won and seven lost is 1 of 8, exactly 12.5.
  EXPECT_EQ(WonPercentText(1, 7), "012.5");
  EXPECT_EQ(WonPercentText(5, 0), "100.0");
  const std::array<std::string, 12> names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The label is the month's name from the given list and the last two digits of the year.
  EXPECT_EQ(ProgressionLabel(199912, names), "Dec 99");
  EXPECT_EQ(ProgressionLabel(200803, names), "Mar 08");
}

// --- The player comparison ---------------------------------------------------

class ComparisonTest : public StatisticsTest {
protected:
  void Record(const std::string& player, int won, int lost, int64_t total) {
    // The line is appended to whatever "Stat.dat" holds, so it falls under the last section
    // written before it; the streak fields are zero.
    PutData("Stat.dat", Data("Stat.dat") + player + "=" + LevelRecordText(won, lost, 0, 0, 0, 0, total) + "\r\n");
  }
};

TEST_F(ComparisonTest, PlayersSortAscendingKeepingTheListOrderOnEqualValues) {
  // A version section, then the level 1 section that the lines below fall under and that
  // ComparePlayers reads.
  PutData("Stat.dat", "[Version]\r\nVersion=0300\r\n\r\n[00001]\r\n");
  Record("Ann", 2, 1, 90);      // 67 %, average 30
  Record("Bob", 1, 2, -31);     // 33 %, average -10
  Record("Carl", 3, 0, 300);    // 100 %
  Record("Dora", 1, 2, 30);     // 33 %
  const std::vector<std::string> players = {"Ann", "Bob", "Carl", "Dora", "Eve"};  // Eve: no games
  struct TCase {
    TComparisonValue Kind;
    std::vector<std::string> Order;
    std::vector<int64_t> Values;
  };
  // Ties keep the list order: the second and fourth players both have 33 % and one win and stay in
  // that order; the player with no games counts 0 in every kind, so for average score it sorts
  // between the negative value and the positive ones; win rate rounds, 2 of 3 giving 67.
  const TCase cases[] = {
      {TComparisonValue::WinRate, {"Eve", "Bob", "Dora", "Ann", "Carl"}, {0, 33, 33, 67, 100}},
      {TComparisonValue::GamesWon, {"Eve", "Bob", "Dora", "Ann", "Carl"}, {0, 1, 1, 2, 3}},
      {TComparisonValue::AverageScore, {"Bob", "Eve", "Dora", "Ann", "Carl"}, {-10, 0, 10, 30, 100}},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> order;
    std::vector<int64_t> values;
    // ComparePlayers gives one value per listed player, lowest first.
    for (const TPlayerValue& v : ComparePlayers(game, players, 1, c.Kind)) {
      order.push_back(v.Player);
      values.push_back(v.Value);
    }
    EXPECT_EQ(order, c.Order);
    EXPECT_EQ(values, c.Values);
  }
}

TEST_F(ComparisonTest, SevenPlayersGiveFiveBarsHighestFirst) {
  std::vector<TPlayerValue> ascending;
  // Values run 10 to 70 in ascending order, as ComparePlayers returns them.
  for (int i = 1; i <= 7; ++i) ascending.push_back({"Player number " + std::to_string(i), i * 10});
  ascending[6].Player = "玩家名字很长的一个玩家名字";
  const std::vector<TComparisonBar> bars = ComparisonBars(ascending);
  // Seven values give five bars, the five highest, 70 down to 30.
  ASSERT_EQ(bars.size(), 5u);
  EXPECT_EQ(bars[0].Value, 70);
  EXPECT_EQ(bars[0].Label, "玩家名字很长的一个玩");  // ten characters, not ten bytes
  // "Player number 6" is cut to its first ten characters.
  EXPECT_EQ(bars[1].Label, "Player num");
  EXPECT_EQ(bars[4].Value, 30);
  // The first and last bars' colours are pinned to fixed component values.
  EXPECT_EQ(bars[0].Colour.R, 204);
  EXPECT_EQ(bars[4].Colour.B, 153);
  // A single player gives a single bar.
  EXPECT_EQ(ComparisonBars({{"Solo", 5}}).size(), 1u);
}

}  // namespace
