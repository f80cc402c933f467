// The overall scores of "Stat_glo.dat": the disguised forms, the update
// rules, the ranking, and what a damaged file does.
#include "shared/number_format.h"
#include "statistics/overall_score.h"
#include "statistics_fixture.h"
#include "storage/file_util.h"
#include "storage/util_ini.h"

namespace {

class OverallScoreTest : public StatisticsTest {
protected:
  // The raw value under the player's section in Stat_glo.dat.
  std::string Stored(const std::string& player, const std::string& key) {
    return ReadKeyValue(DataPath("Stat_glo.dat"), player, "", key).Value;
  }
  std::string Plain(const std::string& player, const std::string& key) {
    return UndisguiseOverallValue(Stored(player, key));
  }
  // The digits of a plain value at every second position from `first`.
  static std::string Digits(const std::string& plain, size_t first, size_t count) {
    std::string digits;
    // Takes count characters from first onward, stepping by two.
    for (size_t i = 0; i < count; ++i) digits += plain[first + 2 * i];
    return digits;
  }
  int64_t Best(const std::string& player, int level) {
    const std::string plain = Plain(player, "GS-0000" + std::to_string(level));
    std::string digits;
    // The plain best holds six pairs of digits at positions 1–2, 4–5 and so on up to 16–17, twelve
    // digits in all.
    for (size_t pair = 0; pair < 6; ++pair) digits += plain.substr(1 + pair * 3, 2);
    return std::stoll(digits);
  }
};

TEST_F(OverallScoreTest, FirstUpdateWritesTheFiveDisguisedKeysInTheirForms) {
  // The first update for level 2 writes the totals T01 and T02, their check T03, and the level's
  // GS and GT keys.
  UpdateOverallScore(game, 2, "Player 1", 150, 300, false, failures);
  const std::string t01 = Plain("Player 1", "T01"), t02 = Plain("Player 1", "T02"), t03 = Plain("Player 1", "T03");
  const std::string gs = Plain("Player 1", "GS-00002"), gt = Plain("Player 1", "GT-00002");
  ASSERT_EQ(t01.size(), 28u);
  ASSERT_EQ(t02.size(), 28u);
  ASSERT_EQ(t03.size(), 12u);
  ASSERT_EQ(gs.size(), 25u);
  ASSERT_EQ(gt.size(), 16u);
  for (const std::string* plain : {&t01, &t02, &gs, &gt})
    EXPECT_EQ(plain->find_first_not_of("0123456789"), std::string::npos) << *plain;
  // The total score sits at every second character from index 2, and the total time at every
  // second character from index 1.
  EXPECT_EQ(Digits(t01, 2, 12), "000000000150");
  EXPECT_EQ(Digits(t02, 1, 12), "000000000300");
  EXPECT_EQ(t03.substr(0, 4), kOverallScoreTag);
  // T03 is the tag followed by eight characters of check over the tag, T01 and T02.
  EXPECT_EQ(std::stoll(t03.substr(4)), OverallCheckValue(t03.substr(0, 4) + t01 + t02, 8));
  EXPECT_EQ(Best("Player 1", 2), 150);
  // The best's first 19 characters are checked by the six characters after them.
  EXPECT_EQ(std::stoll(gs.substr(19)), OverallCheckValue(gs.substr(0, 19), 6));
  // The best time's digits sit in pairs at 2–3, 5–6 and 8–9. A six-character check over the first
  // ten characters follows.
  EXPECT_EQ(gt.substr(2, 2) + gt.substr(5, 2) + gt.substr(8, 2), "000300");
  EXPECT_EQ(std::stoll(gt.substr(10)), OverallCheckValue(gt.substr(0, 10), 6));
  // The stored forms are letters: nothing a reader trims or splits.
  const std::string stored = Stored("Player 1", "T01");
  EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << stored;
  EXPECT_EQ(UndisguiseOverallValue(DisguiseOverallValue("any text 123")), "any text 123");
}

TEST_F(OverallScoreTest, AnUpdateReachesTheFileInOneChange) {
  // Five separate writes could be cut after some of them, leaving totals
  // that fail their check, whose remedy deletes every player's scores.
  UpdateOverallScore(game, 2, "Player 2", 90, 100, false, failures);
  for (int level : {2, 3}) {
    // Each measured update must reach the file in one change, whether it adds level 2, adds level
    // 3, or replaces a best.
    SetFileChangeLimitForTests(0);
    UpdateOverallScore(game, level, "Player 1", 150, 300, false, failures);
    EXPECT_EQ(FileChangeCount(), 1) << level;
  }
  SetFileChangeLimitForTests(0);
  UpdateOverallScore(game, 3, "Player 1", 200, 300, false, failures);
  EXPECT_EQ(FileChangeCount(), 1);
  // 150 at level 2 plus the replaced best of 200 at level 3 gives 350, and Player 2's 90 is
  // untouched.
  EXPECT_EQ(SumLevelBests(game, "Player 1", failures).Score, 350);
  EXPECT_EQ(SumLevelBests(game, "Player 2", failures).Score, 90);
}

TEST_F(OverallScoreTest, ABestIsReplacedByAHigherScoreOrAnEqualOneInShorterTime) {
  struct TCase {
    int64_t Score, Time;
    bool Force;
    int64_t BestAfter, TotalAfter, TimeAfter;
  };
  // The stored best is 150 in 300 s; another level holds 40 in 100 s.
  const TCase cases[] = {
      {160, 400, false, 160, 200, 500}, {150, 299, false, 150, 190, 399}, {150, 300, false, 150, 190, 400},
      {149, 10, false, 150, 190, 400},  {0, 10, false, 150, 190, 400},    {20, 900, true, 20, 60, 1000},
      {0, 0, true, 0, 40, 100},
  };
  for (const TCase& c : cases) {
    DeleteStatisticsFile(DataPath("Stat_glo.dat"));
    UpdateOverallScore(game, 1, "Player 1", 150, 300, false, failures);
    UpdateOverallScore(game, 3, "Player 1", 40, 100, false, failures);
    UpdateOverallScore(game, 1, "Player 1", c.Score, c.Time, c.Force, failures);
    EXPECT_EQ(Best("Player 1", 1), c.BestAfter) << c.Score << " " << c.Time;
    EXPECT_EQ(Digits(Plain("Player 1", "T01"), 2, 12), FormatNumber(c.TotalAfter, 12)) << c.Score;
    EXPECT_EQ(Digits(Plain("Player 1", "T02"), 1, 12), FormatNumber(c.TimeAfter, 12)) << c.Score;
    const TLevelBestSums sums = SumLevelBests(game, "Player 1", failures);
    EXPECT_EQ(sums.Score, c.TotalAfter);
    EXPECT_EQ(sums.Time, c.TimeAfter);
  }
  // No case shows a message.
  EXPECT_TRUE(Shown().empty());
}

TEST_F(OverallScoreTest, UpdatesAreIgnoredOutsideTheirRange) {
  // Levels -1 and 10000, a forced negative score and disabled recording each leave the file
  // unwritten.
  UpdateOverallScore(game, -1, "Player 1", 100, 10, false, failures);
  UpdateOverallScore(game, 10000, "Player 1", 100, 10, false, failures);
  UpdateOverallScore(game, 1, "Player 1", -5, 10, true, failures);
  game.StatisticsDisabled = 1;
  UpdateOverallScore(game, 1, "Player 1", 100, 10, false, failures);
  EXPECT_FALSE(DataExists("Stat_glo.dat"));
}

TEST_F(OverallScoreTest, HandEditedCheckDeletesTheFileWithTheMessageAndDropsTheUpdate) {
  UpdateOverallScore(game, 1, "Player 1", 150, 300, false, failures);
  UpdateOverallScore(game, 1, "Player 2", 100, 300, false, failures);
  std::string t03 = Plain("Player 1", "T03");
  // Changes the last check character, wrapping 9 to 0, so T03 no longer matches the totals.
  t03[11] = t03[11] == '9' ? '0' : static_cast<char>(t03[11] + 1);
  WriteKeyValue(DataPath("Stat_glo.dat"), "Player 1", "T03", DisguiseOverallValue(t03), failures);

  // This update meets the bad check. It deletes the whole file, including Player 2's scores, shows
  // the reset message with an information icon and a 2000 pause, and is not applied.
  UpdateOverallScore(game, 1, "Player 1", 180, 200, false, failures);
  EXPECT_FALSE(DataExists("Stat_glo.dat"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMsgOverallScoresReset});
  EXPECT_EQ(Shown()[0].Icon, TMsgIcon::Information);
  EXPECT_EQ(view.BusyPauses, std::vector<int>{2000});
  // The next update starts afresh.
  UpdateOverallScore(game, 1, "Player 1", 90, 200, false, failures);
  // With no stored best left, 90 becomes the best.
  EXPECT_EQ(Best("Player 1", 1), 90);
}

TEST_F(OverallScoreTest, DamagedBestsAreFoundByEveryReader) {
  struct TCase {
    const char* Key;
    size_t Position;  // in the plain form
  };
  // A best's check, a best's digits, and a time that no longer reads.
  const TCase cases[] = {{"GS-00001", 20}, {"GS-00001", 5}, {"GT-00001", 3}};
  for (const TCase& c : cases) {
    Shown().clear();
    DeleteStatisticsFile(DataPath("Stat_glo.dat"));
    UpdateOverallScore(game, 1, "Player 1", 150, 300, false, failures);
    std::string plain = Plain("Player 1", c.Key);
    // Digits are bumped by one modulo 10, so they still read but the check fails.
    plain[c.Position] = std::string(c.Key) == "GT-00001" ? 'x' : static_cast<char>('0' + (plain[c.Position] - '0' + 1) % 10);
    WriteKeyValue(DataPath("Stat_glo.dat"), "Player 1", c.Key, DisguiseOverallValue(plain), failures);
    UpdateOverallScore(game, 1, "Player 1", 10, 10, false, failures);
    EXPECT_FALSE(DataExists("Stat_glo.dat")) << c.Key << " " << c.Position;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMsgOverallScoresReset});
  }
  // Digits that do not read are damage for the sums and the ranking too.
  UpdateOverallScore(game, 1, "Player 1", 150, 300, false, failures);
  std::string plain = Plain("Player 1", "GS-00001");
  plain[2] = '-';
  WriteKeyValue(DataPath("Stat_glo.dat"), "Player 1", "GS-00001", DisguiseOverallValue(plain), failures);
  Shown().clear();
  // The ranking read finds the unreadable digit too: it returns nothing, deletes the file and
  // shows the message.
  EXPECT_TRUE(ReadOverallScores(game, failures).empty());
  EXPECT_FALSE(DataExists("Stat_glo.dat"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMsgOverallScoresReset});
}

TEST_F(OverallScoreTest, RankingByScoreThenShorterTimeThenFileOrder) {
  UpdateOverallScore(game, 1, "Alice", 100, 500, false, failures);
  UpdateOverallScore(game, 1, "Bob", 100, 400, false, failures);
  UpdateOverallScore(game, 1, "Carl", 150, 900, false, failures);
  UpdateOverallScore(game, 1, "Dora", 60, 100, false, failures);
  // Dora's 60 in 100 s plus 40 in 400 s makes 100 in 500 s, the same as Alice.
  UpdateOverallScore(game, 2, "Dora", 40, 400, false, failures);  // 100 in 500, as Alice
  UpdateOverallScore(game, 1, "Eve", 0, 10, true, failures);      // zero: not ranked
  const std::vector<TOverallScore> ranking = ReadOverallScores(game, failures);
  std::vector<std::string> order;
  for (const TOverallScore& entry : ranking) order.push_back(entry.Player + " " + std::to_string(entry.Score) + " " +
                                                            std::to_string(entry.Time));
  // Carl's 150 leads. Bob's 100 in 400 s beats Alice's 500 s. Alice and Dora tie and keep file
  // order. Eve's zero is not ranked.
  EXPECT_EQ(order, std::vector<std::string>({"Carl 150 900", "Bob 100 400", "Alice 100 500", "Dora 100 500"}));
  // StoredCheck is the raw, still disguised T03 value.
  EXPECT_EQ(ranking[0].StoredCheck, Stored("Carl", "T03"));
  // Reading again gives the same four entries and shows nothing, so the read itself did no damage.
  EXPECT_TRUE(ReadOverallScores(game, failures).size() == 4 && Shown().empty());
}

TEST_F(OverallScoreTest, MissingFileGivesNoRankingAndZeroSums) {
  // A missing file is not damage: no ranking, zero sums and no message.
  EXPECT_TRUE(ReadOverallScores(game, failures).empty());
  const TLevelBestSums sums = SumLevelBests(game, "Player 1", failures);
  EXPECT_EQ(sums.Score, 0);
  EXPECT_FALSE(sums.Damaged);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(OverallScoreTest, PlayerNamesWithBlanksKeepThemInTheirSections) {
  UpdateOverallScore(game, 1, "Ann Lee Smith", 70, 30, false, failures);
  // The player's section name keeps its blanks, and the ranking reads it back whole.
  EXPECT_NE(Data("Stat_glo.dat").find("\r\n[Ann Lee Smith]\r\n"), std::string::npos);
  EXPECT_EQ(ReadOverallScores(game, failures).at(0).Player, "Ann Lee Smith");
}

}  // namespace
