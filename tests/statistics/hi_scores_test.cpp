// The hi-score tables: the defaults, the ranking, the cleared marker and the
// entries' columns.
#include "statistics/hi_scores.h"
#include "statistics/overall_score.h"
#include "statistics_fixture.h"

namespace {

// Adds two helpers to the statistics fixture. Enter puts a result into a level's table with the
// same dates, game number, flag and zero counts each time, so cases differ only by score, seconds
// and player. Table parses the table's lines back into entries.
class HiScoresTest : public StatisticsTest {
protected:
  // Enters a result; its rank in the table, or -1.
  int Enter(int64_t score, int64_t seconds, const std::string& player = "Player 1", int level = 1) {
    // Both date arguments are the fixture's current time, and the key prefix is the usual one. The
    // return value is a zero-based rank, where 0 is the top, or -1 when the result stays out of
    // the table.
    return EnterHiScore(game, level, Now(), Now(), seconds, score, "000000777", true, 0, 0, 0, kHiScoreKeyPrefix,
                        player, failures);
  }
  std::vector<THiScoreEntry> Table(int level = 1) {
    std::vector<THiScoreEntry> entries;
    // Each stored line is parsed on its own and the order is kept, so index i of the result is
    // rank i.
    for (const std::string& entry : ReadHiScoreTable(game, level, failures)) entries.push_back(ParseHiScoreEntry(entry));
    return entries;
  }
};

TEST_F(HiScoresTest, ReadingAnUnusedTableFillsAndWritesTheDefaults) {
  // Level 3 has never been used here, so this read both returns the twenty default entries and
  // stores them.
  const std::vector<std::string> table = ReadHiScoreTable(game, 3, failures);
  ASSERT_EQ(table.size(), 20u);
  EXPECT_EQ(table[0],
            "000000000200 001000 20080315 21:05:09 * Marie                        000000000000000 Won  000000 000000 "
            "000000 000000 01 x");
  // The first 68 characters hold the twelve-digit score, the six-digit seconds, the date, the time
  // and the starred name padded with blanks.
  EXPECT_EQ(table[19].substr(0, 68), "000000000048 000240 20080315 21:05:09 * Michael                     ");
  const THiScoreEntry second = ParseHiScoreEntry(table[1]);
  EXPECT_EQ(second.Score, 192);
  EXPECT_EQ(second.ElapsedSeconds, 960);
  // 960 seconds is 16 minutes, shown as hours:minutes:seconds.
  EXPECT_EQ(second.Time, "0:16:00");
  EXPECT_EQ(second.Outcome, "Won ");
  EXPECT_EQ(second.GameNumber, "0000000000000");
  const std::string file = Data("Stat_scr.dat");
  // Level 3's section is named [00003]. Each key is the prefix "01", a dash and the one-based
  // rank, and lines end in CRLF.
  EXPECT_NE(file.find("\r\n[00003]\r\n01-01=000000000200 001000"), std::string::npos);
  EXPECT_NE(file.find("01-20=000000000048 000240 20080315 21:05:09 * Michael "), std::string::npos);
  // Read again: the same table, written in place.
  clock.AdvanceSeconds(3600);
  EXPECT_EQ(ReadHiScoreTable(game, 3, failures), table);
  EXPECT_EQ(Data("Stat_scr.dat"), file);
}

TEST_F(HiScoresTest, ResultsRankByScoreThenShorterTime) {
  struct TCase {
    int64_t Score, Seconds;
    int Rank;  // on the default table
  };
  // Worked cases: 150 beats 144 but not 152, so it gets index 7. 48 in 239 s beats the last
  // default (48 in 240 s) and takes index 19. An exact tie with the last default, or 40, stays out
  // with -1. 201 beats the top 200.
  const TCase cases[] = {
      {150, 10, 7},     // between "* Marilyn" 152 and "* Bill" 144
      {152, 759, 6},    // equal to "* Marilyn" (760 s), shorter: above it
      {152, 760, 7},    // equal score and time: below it
      {201, 5000, 0},   {49, 1, 19}, {48, 239, 19}, {48, 240, -1},
      {40, 1, -1},
  };
  for (const TCase& c : cases) {
    // The file is deleted before each case, so every result meets fresh defaults rather than an
    // earlier case's entry.
    DeleteStatisticsFile(DataPath("Stat_scr.dat"));
    EXPECT_EQ(Enter(c.Score, c.Seconds), c.Rank) << c.Score << " " << c.Seconds;
  }
}

TEST_F(HiScoresTest, TheFirstResultAtALevelTakesRankEightAndPushesTheLastOut) {
  // 150 falls between 152 and 144, so it lands at index 7. The entries below shift down one place,
  // and the twentieth is pushed out.
  EXPECT_EQ(Enter(150, 300), 7);
  const std::vector<THiScoreEntry> table = Table();
  EXPECT_EQ(table[6].Player.substr(0, 9), "* Marilyn");
  EXPECT_EQ(table[7].Player.substr(0, 8), "Player 1");
  EXPECT_EQ(table[8].Player.substr(0, 6), "* Bill");
  EXPECT_EQ(table[19].Player.substr(0, 6), "* Sara");
}

TEST_F(HiScoresTest, AResultOutsideTheTableStillUpdatesTheOverallScore) {
  // 40 ranks below every default, yet the level best it sets is still summed.
  EXPECT_EQ(Enter(40, 100), -1);
  EXPECT_EQ(SumLevelBests(game, "Player 1", failures).Score, 40);
  // The defaults were written when the table came into use.
  EXPECT_EQ(Table()[0].Score, 200);
}

TEST_F(HiScoresTest, WhileRecordingIsOffNothingIsEnteredOrWritten) {
  // With recording off, Enter returns -1 even for a score above every default.
  game.StatisticsDisabled = 1;
  EXPECT_EQ(Enter(500, 10), -1);
  // A table read while recording is off is neither filled nor written.
  const std::vector<std::string> table = ReadHiScoreTable(game, 1, failures);
  // The read gives twenty empty slots, and the file keeps only its version section.
  EXPECT_EQ(table, std::vector<std::string>(20, EmptyHiScoreSlot()));
  EXPECT_EQ(Data("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n");
}

TEST_F(HiScoresTest, ClearedTablesStayEmptyAndTakeResultsInOrder) {
  EnsureStatisticsFiles(game);
  // Writes a file whose only table data is the Cleared=Y marker section.
  PutData("Stat_scr.dat", "[Version]\r\nVersion=0300\r\n\r\n[清除得分]\r\nCleared=Y\r\n");
  // With the marker present, an unused level reads as twenty empty slots and no defaults are
  // written.
  EXPECT_EQ(ReadHiScoreTable(game, 1, failures), std::vector<std::string>(20, EmptyHiScoreSlot()));
  EXPECT_EQ(Data("Stat_scr.dat").find("* Marie"), std::string::npos);
  // Empty slots rank below anything, a negative score included.
  EXPECT_EQ(Enter(-30, 10), 0);
  EXPECT_EQ(Enter(12, 500), 0);
  EXPECT_EQ(Enter(12, 400), 0);
  const std::vector<THiScoreEntry> table = Table();
  EXPECT_EQ(table[0].ElapsedSeconds, 400);
  EXPECT_EQ(table[1].ElapsedSeconds, 500);
  EXPECT_EQ(table[2].Score, -30);
  EXPECT_TRUE(table[3].Empty);
}

TEST_F(HiScoresTest, DamagedEntriesRankAsEmptyAndTheTableIsRewrittenToItsWidths) {
  EnsureStatisticsFiles(game);
  std::string body;
  // Rank 1 gets a short entry with a readable score, rank 2 gets text that is not an entry, and
  // the rest get empty slots.
  for (int rank = 1; rank <= 20; ++rank)
    body += HiScoreKey("01", rank) + "=" + (rank == 1 ? std::string("000000000300 000100 short") : rank == 2
                                                ? std::string("garbage") : EmptyHiScoreSlot()) + "\r\n";
  // A level 2 section follows level 1, to check that rewriting level 1 leaves it where it was.
  PutData("Stat_scr.dat", "[Version]\r\nVersion=0300\r\n\r\n[00001]\r\n" + body + "\r\n[00002]\r\n01-01=x\r\n");
  // 100 ranks below 300. The unreadable rank 2 entry counts as empty, so the new result takes
  // index 1 and pushes it to index 2.
  EXPECT_EQ(Enter(100, 50), 1);
  const std::vector<std::string> table = ReadHiScoreTable(game, 1, failures);
  // After the rewrite every line, including the damaged ones, is 122 characters wide.
  for (const std::string& entry : table) EXPECT_EQ(entry.size(), 122u) << entry;
  EXPECT_EQ(table[0].substr(0, 25), "000000000300 000100 short");
  EXPECT_EQ(table[1].substr(0, 12), "000000000100");
  EXPECT_EQ(table[2].substr(0, 7), "garbage");
  // A damaged entry parses to the time "0", while an empty slot gives an empty time.
  EXPECT_EQ(ParseHiScoreEntry(table[2]).Time, "0");
  EXPECT_EQ(ParseHiScoreEntry(table[3]).Time, "");
  // The next section is where it was.
  EXPECT_NE(Data("Stat_scr.dat").find("\r\n[00002]\r\n01-01=x\r\n"), std::string::npos);
}

TEST_F(HiScoresTest, EntryFieldsAreWrittenByTheirColumns) {
  EnsureStatisticsFiles(game);
  PutData("Stat_scr.dat", "[Version]\r\nVersion=0300\r\n\r\n[清除得分]\r\nCleared=Y\r\n");
  game.ConfirmEnterHiScores = false;
  // Traced: -15 is written as -00000000015 and 3723 s as 003723. The date comes from the first
  // timestamp and the clock time from the second. The name is cut to 30 bytes. "42" is padded to
  // the 15-character number column, and false is written as Lost.
  EXPECT_EQ(EnterHiScore(game, 1, EncodeDateTime({2009, 12, 31, 0, 0, 0, 0}),
                         EncodeDateTime({2008, 1, 1, 23, 59, 58, 0}), 3723, -15, "42", false, 3, 2, 1, "01",
                         "A name longer than thirty bytes, cut", failures),
            0);
  EXPECT_NE(Data("Stat_scr.dat").find("\r\n01-01=-00000000015 003723 20091231 23:59:58 A name longer than thirty "
                                      "byte 42" + std::string(14, ' ') + "Lost 000000 000001 000002 000003 01 x\r\n"
                                      "01-02=" + EmptyHiScoreSlot() + "\r\n"),
            std::string::npos);
}

TEST_F(HiScoresTest, AnEntryCarriesTheGameTypeOfItsGameUnderTheUsualKey) {
  game.ScoreType = "A7";
  // The game type "A7" goes into the two characters at column 119 of the entry.
  EXPECT_EQ(Enter(500, 10), 0);
  const std::vector<std::string> table = ReadHiScoreTable(game, 1, failures);
  EXPECT_EQ(RecordField(table[0], 119, 2), "A7");
  // The defaults around it keep their own code; the keys keep the prefix.
  EXPECT_EQ(RecordField(table[1], 119, 2), "01");
  // The key still uses the prefix "01" and not the game type.
  EXPECT_NE(Data("Stat_scr.dat").find("\r\n01-01=000000000500 000010 "), std::string::npos);
  // A game without a type writes the default one.
  game.ScoreType.clear();
  // With no type set, the entry gets "01" again.
  EXPECT_EQ(Enter(600, 10), 0);
  EXPECT_EQ(RecordField(ReadHiScoreTable(game, 1, failures)[0], 119, 2), "01");
}

}  // namespace
