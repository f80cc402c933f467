// The game log: its lines read back for the log dialog, the filters and the
// fast browse of a long log.
#include "game_log_fixture.h"

namespace {

TEST_F(GameLogTest, LinesReadBackIntoTheirColumns) {
  game.UndoCount = 2;
  game.UndoPenalty = 10;
  game.RedoCount = 1;
  game.RedoPenalty = 5;
  game.SuggestCount = 3;
  game.SuggestPenalty = 30;
  game.ErrorCount = 4;
  game.ErrorPenalty = 8;
  game.BookmarkCount = 1;
  game.BookmarkPenalty = 10;
  game.Moves = 47;
  game.GameNumber = "000123456789";
  const std::string line = BuildLogLine(game, true, 3725, -12, Now(), Now());
  ASSERT_EQ(line.size(), kLogLineLength);
  const TLogRow row = ParseLogLine(line);
  EXPECT_EQ(row.Date, "20080315");
  EXPECT_EQ(row.Start, "21:05");
  EXPECT_EQ(row.Time, "1:02:05");
  EXPECT_EQ(row.LevelId, 1);
  EXPECT_EQ(row.LevelName, "9x9 Easy");
  EXPECT_TRUE(row.Won);
  EXPECT_EQ(row.Score, -12);
  EXPECT_EQ(row.Player, "Player 1");
  EXPECT_EQ(row.GameNumber, "123456789");  // at most the last nine characters
  EXPECT_EQ(std::vector<int64_t>({row.Moves, row.UndoCount, row.UndoPoints, row.RedoCount, row.RedoPoints,
                                  row.SuggestCount, row.SuggestPoints, row.ErrorCount, row.ErrorPoints,
                                  row.BookmarkCount, row.BookmarkPoints}),
            std::vector<int64_t>({47, 2, -10, 1, -5, 3, -30, 4, -8, 1, -10}));
}

TEST_F(GameLogTest, CountsAfterOneThatDoesNotReadShowZero) {
  game.RedoCount = 1;
  game.SuggestCount = 3;
  game.ErrorCount = 4;
  std::string line = BuildLogLine(game, false, 10, 0, Now(), Now());
  line.replace(202, 6, "xx0003");  // the suggested moves
  line.replace(0, 8, "2008-3-1");
  const TLogRow row = ParseLogLine(line);
  EXPECT_EQ(row.RedoCount, 1);
  EXPECT_EQ(row.SuggestCount, 0);
  EXPECT_EQ(row.ErrorCount, 0);
  EXPECT_EQ(row.Date, "");
  EXPECT_FALSE(row.Won);
  // A line cut short reads as far as it goes.
  EXPECT_EQ(ParseLogLine(line.substr(0, 100)).LevelName, "9x9 Easy");
  EXPECT_EQ(ParseLogLine("").LevelId, -1);
}

TEST_F(GameLogTest, FiltersAndNewestFirst) {
  WriteLog(6, [&](int n) { return Line(n, n % 2 ? "Player 1" : "Bob Smith", n <= 3 ? 1 : 2); });
  TLogListing listing = ReadGameLog({}, TLogBrowse::LastRecords);
  EXPECT_EQ(listing.RecordCount, 6);
  EXPECT_FALSE(listing.BrowseOffered);
  EXPECT_EQ(Numbers(listing), std::vector<std::string>({"6", "5", "4", "3", "2", "1"}));
  listing = ReadGameLog({std::string("9x9 Medium"), std::nullopt}, TLogBrowse::AllRecords);
  EXPECT_EQ(Numbers(listing), std::vector<std::string>({"6", "5", "4"}));
  listing = ReadGameLog({std::string("9x9 Easy"), std::string("Bob Smith")}, TLogBrowse::AllRecords);
  EXPECT_EQ(Numbers(listing), std::vector<std::string>({"2"}));
  listing = ReadGameLog({std::nullopt, std::string("Bob")}, TLogBrowse::AllRecords);
  EXPECT_TRUE(listing.Rows.empty());
}

TEST_F(GameLogTest, MissingLogGivesNoRows) {
  const TLogListing listing = ReadGameLog({}, TLogBrowse::AllRecords);
  EXPECT_EQ(listing.RecordCount, 0);
  EXPECT_TRUE(listing.Rows.empty());
}

TEST_F(GameLogTest, FastBrowseOfALongLogReadsOnlyItsEnd) {
  // 12000 lines: the first 2000 belong to Bob alone.
  WriteLog(12000, [&](int n) { return Line(n, n <= 2000 ? "Bob" : "Player 1"); });
  int lastPercent = -1;
  TLogListing listing = ReadGameLog({}, TLogBrowse::LastRecords, [&](int percent) { lastPercent = percent; });
  EXPECT_EQ(listing.RecordCount, 12000);
  EXPECT_TRUE(listing.BrowseOffered);
  ASSERT_EQ(listing.Rows.size(), 5000u);
  EXPECT_EQ(listing.Rows.front().GameNumber, "12000");
  EXPECT_EQ(listing.Rows.back().GameNumber, "7001");
  EXPECT_EQ(lastPercent, 100);
  // Bob's lines lie before the last 10000: the fast browse never sees them.
  EXPECT_TRUE(ReadGameLog({std::nullopt, std::string("Bob")}, TLogBrowse::LastRecords).Rows.empty());
  // Of the last 10000, only the last 5000 that pass are kept.
  listing = ReadGameLog({std::nullopt, std::string("Player 1")}, TLogBrowse::LastRecords);
  EXPECT_EQ(listing.Rows.size(), 5000u);
  // All records: everything that passes.
  listing = ReadGameLog({std::nullopt, std::string("Bob")}, TLogBrowse::AllRecords);
  ASSERT_EQ(listing.Rows.size(), 2000u);
  EXPECT_EQ(listing.Rows.front().GameNumber, "2000");
}

TEST_F(GameLogTest, FastBrowseStartsAtALineEvenWhenLinesDifferInLength) {
  // The record count comes from the first line; longer lines later move the
  // seek into the middle of a line, which is skipped.
  WriteLog(12000, [&](int n) { return n == 1 ? Line(n) : Line(n) + std::string(n % 7, '#'); });
  const TLogListing listing = ReadGameLog({}, TLogBrowse::LastRecords);
  ASSERT_EQ(listing.Rows.size(), 5000u);
  for (size_t i = 0; i < listing.Rows.size(); ++i) {
    EXPECT_EQ(listing.Rows[i].LevelName, "9x9 Easy");
    EXPECT_EQ(listing.Rows[i].GameNumber, std::to_string(12000 - i));
  }
}

TEST_F(GameLogTest, FourThousandLinesOfferNoBrowseAndShowEveryLine) {
  WriteLog(4000, [&](int n) { return Line(n); });
  const TLogListing listing = ReadGameLog({}, TLogBrowse::LastRecords);
  EXPECT_FALSE(listing.BrowseOffered);
  EXPECT_EQ(listing.Rows.size(), 4000u);
}

}  // namespace
