// The statistics files themselves: creation, the level records of "Stat.dat"
// with their session counts, the log size, and the shared field texts.
#include "statistics/game_log.h"
#include "statistics/level_record.h"
#include "statistics_fixture.h"

namespace {

using StatFilesTest = StatisticsTest;

TEST_F(StatFilesTest, EnsureCreatesMissingFilesAndKeepsExistingOnes) {
  PutData("Stat_scr.dat", "kept as it is");
  EnsureStatisticsFiles(game);
  // A new "Stat.dat" holds only its version section; level sections come later.
  EXPECT_EQ(Data("Stat.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(Data("Stat_scr.dat"), "kept as it is");
  // The global file gets its own version key in place of "Version".
  EXPECT_EQ(Data("Stat_glo.dat"), "[Version]\r\nVOvS=0300\r\n");
  // The progression file is made for the fixture's current player, and left empty.
  EXPECT_TRUE(DataExists("Stat_prg_Player 1.dat"));
  EXPECT_EQ(Data("Stat_prg_Player 1.dat"), "");
  // The log, the older tables and the unused file are not created.
  EXPECT_FALSE(DataExists("Stat_log.dat"));
  EXPECT_FALSE(DataExists("Series_scr.dat"));
  EXPECT_FALSE(DataExists("Stat_uni.dat"));
}

TEST_F(StatFilesTest, LevelRecordsReadFieldByFieldUntilTheFirstBadField) {
  struct TCase {
    const char* Stored;
    TLevelRecord Expected;
  };
  // Parsing stops at the first bad field and leaves it and every later field zero: asterisks end
  // the record after one number, a field cut to five digits ends it after two, and text with no
  // number gives all zeros; a leading minus in the total is read as negative.
  const TCase cases[] = {
      {"000003 000001 000003 000001 000000 000001 000000000245 000000000007", {3, 1, 3, 1, 0, 1, 245, 7}},
      {"000004 ****** 000009 000009 000004 000000 000000000400 000000000000", {4, 0, 0, 0, 0, 0, 0, 0}},
      {"000002 000001 000001 000001 000000 000001 -00000000030 000000000000", {2, 1, 1, 1, 0, 1, -30, 0}},
      {"000002 000001 00000", {2, 1, 0, 0, 0, 0, 0, 0}},
      {"abc", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const TCase& c : cases) {
    const TLevelRecord r = ParseLevelRecord(c.Stored);
    const TLevelRecord& e = c.Expected;
    EXPECT_EQ(std::vector<int64_t>({r.Won, r.Lost, r.LongestWinning, r.LongestLosing, r.CurrentWinning,
                                    r.CurrentLosing, r.TotalScore, r.Reserved}),
              std::vector<int64_t>({e.Won, e.Lost, e.LongestWinning, e.LongestLosing, e.CurrentWinning,
                                    e.CurrentLosing, e.TotalScore, e.Reserved}))
        << c.Stored;
  }
  // Counts are padded to six digits and the total to twelve, the minus taking one of the twelve
  // places.
  EXPECT_EQ(FormatLevelRecord({3, 1, 3, 1, 0, 1, -30, 7}),
            "000003 000001 000003 000001 000000 000001 -00000000030 000000000007");
  EXPECT_EQ(FormatLevelRecord({}), kZeroLevelRecord);
}

TEST_F(StatFilesTest, ReadLevelRecordFindsThePlayerAndGivesSessionCountsOnlyForTheCurrentPair) {
  // Two keys in level 1: one with a leading blank, and a shorter one that is a word of it.
  PutData("Stat.dat", "[Version]\r\nVersion=0300\r\n\r\n[00001]\r\n Ann Lee=" + LevelRecordText(2, 1, 2, 1, 0, 1, 90) +
                          "\r\nAnn=" + LevelRecordText(5, 0, 5, 0, 5, 0, 500) + "\r\n");
  game.PlayerName = "Ann Lee";
  game.SessionWon = 2;
  game.SessionLost = 1;

  // The key is the name exactly as given, blanks and all.
  TLevelStatistics read = ReadLevelRecord(game, 1, " Ann Lee");
  EXPECT_EQ(read.Record.Won, 2);
  EXPECT_EQ(read.Record.TotalScore, 90);
  // Leading blanks do not matter when the current player is matched.
  EXPECT_EQ(read.SessionWon, 2);
  EXPECT_EQ(read.SessionLost, 1);

  // The shorter key finds its own line, not part of the other, and session counts stay 0 because
  // it is not the current player.
  read = ReadLevelRecord(game, 1, "Ann");
  EXPECT_EQ(read.Record.Won, 5);
  EXPECT_EQ(read.SessionWon, 0);
  // No level 2 section exists: a zero record and no session counts.
  read = ReadLevelRecord(game, 2, " Ann Lee");  // another level
  EXPECT_EQ(read.Record.Won, 0);
  EXPECT_EQ(read.SessionWon, 0);
  read = ReadLevelRecord(game, 1, "Nobody");
  EXPECT_EQ(FormatLevelRecord(read.Record), kZeroLevelRecord);

  // One open file serves a pass over every level.
  const TSectionedFileReader file(DataPath("Stat.dat"));
  int64_t won = 0;
  // Only level 1 has the key, so the five reads sum to its 5 wins.
  for (int level = 0; level < 5; ++level) won += ReadLevelRecord(file, game, level, "Ann").Record.Won;
  EXPECT_EQ(won, 5);
}

TEST_F(StatFilesTest, MissingStatFileReadsAsZeroRecords) {
  EXPECT_EQ(FormatLevelRecord(ReadLevelRecord(game, 1, "Player 1").Record), kZeroLevelRecord);
}

TEST_F(StatFilesTest, CountLogRecordsDividesTheSizeByTheFirstLine) {
  EXPECT_EQ(CountLogRecords(), 0);  // no log
  PutData("Stat_log.dat", "");
  EXPECT_EQ(CountLogRecords(), 0);
  // 18 bytes with a first line of 6 bytes gives 3.
  PutData("Stat_log.dat", "abcd\r\nabcd\r\nabcd\r\n");
  EXPECT_EQ(CountLogRecords(), 3);
  PutData("Stat_log.dat", "abcd\r\nabcdefgh\r\n");  // 16 bytes / 6
  EXPECT_EQ(CountLogRecords(), 2);
  // Without a line end there is no record length and the count is 0.
  PutData("Stat_log.dat", "no line end");
  EXPECT_EQ(CountLogRecords(), 0);
}

TEST_F(StatFilesTest, FieldTexts) {
  const TDateTime t = EncodeDateTime({2008, 3, 5, 7, 4, 9, 999});
  // The date is eight digits of year, month and day; the time of day drops the milliseconds.
  EXPECT_EQ(DateText(t), "20080305");
  EXPECT_EQ(TimeOfDayText(t), "07:04:09");
  EXPECT_EQ(LevelSection(2), "00002");
  // The fixture's game lists levels 0 to 4.
  EXPECT_EQ(GameListLevels(game), std::vector<int>({0, 1, 2, 3, 4}));
  const std::pair<int64_t, const char*> times[] = {
      {0, "0:00:00"}, {59, "0:00:59"}, {3661, "1:01:01"}, {35999, "9:59:59"}, {36000, "*:00:00"}};
  // The hours take one place: 3661 seconds is 1:01:01, and from 36000 seconds, ten hours, the
  // place shows '*'.
  for (const auto& [seconds, text] : times) EXPECT_EQ(ElapsedTimeText(seconds), text) << seconds;
}

}  // namespace
