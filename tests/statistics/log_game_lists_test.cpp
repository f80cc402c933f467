// The select-game-number dialog's lists from the game log: the newest games,
// and the numbers of a game type lost and never won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statistics/log_game_lists.h"
#include "statistics_fixture.h"
#include "storage/data_files.h"

namespace {

// A log line with the fields the lists read in their columns, blanks elsewhere.
std::string LogLine(const std::string& date, const std::string& time, const std::string& type,
                    const std::string& player, bool won, const std::string& number) {
  // A 262-character blank line. put uses one-based columns, which is why it replaces from column -
  // 1.
  std::string line(262, ' ');
  auto put = [&](int column, const std::string& text) { line.replace(column - 1, text.size(), text); };
  put(1, date);
  put(10, time);
  put(32, type);
  put(83, player);
  put(114, won ? "Won  " : "Lost ");
  put(135, number);
  return line;
}

std::vector<std::string> Numbers(const std::vector<TLogGameRow>& rows) {
  std::vector<std::string> numbers;
  for (const TLogGameRow& row : rows) numbers.push_back(row.GameNumber);
  return numbers;
}

}  // namespace

TEST(LogGameListsTest, PreviousGamesAreTheNewestFirstWithTheirFields) {
  const std::vector<std::string> lines = {
      LogLine("20080301", "10:00:00", "9x9 Easy", "Alice", true, "000000012"),
      LogLine("20080302", "11:00:00", "9x9 Medium", "Bob", false, "1234567890123"),
      LogLine("2008xx02", "12:00:00", "9x9 Easy", "Bob", false, "000000077"),
  };
  const std::vector<TLogGameRow> rows = PreviousGames(lines);
  ASSERT_EQ(rows.size(), 3u);
  // Rows come newest first, meaning the reverse of file order, whatever the date says. A 13-digit
  // number keeps only its last nine digits.
  EXPECT_EQ(Numbers(rows), (std::vector<std::string>{"000000077", "567890123", "000000012"}));
  // The game name is padded to 50 characters and the player name to 30.
  EXPECT_EQ(rows[1].GameName, std::string("9x9 Medium") + std::string(40, ' '));
  EXPECT_FALSE(rows[1].Won);
  EXPECT_TRUE(rows[2].Won);
  EXPECT_EQ(rows[1].Date, "20080302");
  EXPECT_EQ(rows[0].Date, "2008xx02") << "the window decides that it is not a date";
  EXPECT_EQ(rows[1].Player, std::string("Bob") + std::string(27, ' '));
}

TEST(LogGameListsTest, PreviousGamesKeepOnlyTheHundredNewest) {
  std::vector<std::string> lines;
  // 130 lines with numbers 1001 to 1130.
  for (int i = 1; i <= 130; ++i) lines.push_back(LogLine("20080301", "10:00:00", "9x9 Easy", "A", false,
                                                         std::to_string(1000 + i)));
  const std::vector<TLogGameRow> rows = PreviousGames(lines);
  // Only the last hundred lines are kept, 1031 to 1130, with the newest first.
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.front().GameNumber, "1130");
  EXPECT_EQ(rows.back().GameNumber, "1031");
}

TEST(LogGameListsTest, ANumberNeverWonIsListedOnceAndAWonOneNotAtAll) {
  const std::string easy = "9x9 Easy";
  const std::vector<std::string> lines = {
      LogLine("20080301", "10:00:00", easy, "Zoe", false, "000000005"),
      LogLine("20080302", "10:00:00", easy, "Bob", false, "000000001"),  // lost twice, never won
      LogLine("20080303", "10:00:00", easy, "Amy", false, "000000002"),  // lost, then won
      LogLine("20080304", "10:00:00", easy, "Bob", false, "000000001"),
      LogLine("20080305", "10:00:00", easy, "Amy", true, "000000002"),
      LogLine("20080306", "10:00:00", "9x9 Medium", "Amy", false, "000000003"),  // another type
      LogLine("20080307", "10:00:00", "9x9 Medium", "Amy", true, "000000005"),   // won in another type
      LogLine("20080308", "09:00:00", easy, "Amy", false, "000000005"),
  };
  // The trailing blanks in the type still match "9x9 Easy". Number 2 is left out because it was
  // won in this type. Number 5 was won only under Medium, so its Easy losses still count.
  const std::vector<TLogGameRow> rows = LostGames(lines, "9x9 Easy   ");
  // 5 is shown by Amy's loss (the first player by name), placed at its date;
  // the newest first.
  ASSERT_EQ(Numbers(rows), (std::vector<std::string>{"000000005", "000000001"}));
  // Zoe and Amy both lost number 5; Amy's row is used, at her loss date 20080308. Bob's two losses
  // of number 1 give one row dated at the earlier, 20080302.
  EXPECT_EQ(rows[0].Date, "20080308");
  EXPECT_EQ(rows[0].Player.substr(0, 4), "Amy ");
  EXPECT_FALSE(rows[0].Won);
  EXPECT_EQ(rows[1].Date, "20080302") << "the earliest loss of the player";
  // In Medium, 3 was lost and 5 was won, so only 3 is listed. No line has the Difficult type.
  EXPECT_EQ(Numbers(LostGames(lines, "9x9 Medium")), (std::vector<std::string>{"000000003"}));
  EXPECT_TRUE(LostGames(lines, "9x9 Difficult").empty());
}

TEST(LogGameListsTest, ShortAndDamagedLinesGiveRowsWithoutFailing) {
  // The second line is cut after column 140. The number "42" at columns 135–136 survives, but the
  // later columns are gone.
  const std::vector<std::string> lines = {"2008", LogLine("20080301", "10:00:00", "9x9 Easy", "A", false, "42")
                                                       .substr(0, 140)};
  EXPECT_EQ(PreviousGames(lines).size(), 2u);
  // The four-character line still gives a previous-games row, but it has no matching type, so only
  // "42" is listed as lost.
  EXPECT_EQ(Numbers(LostGames(lines, "9x9 Easy")), (std::vector<std::string>{"42"}));
}

class LogGameListsFileTest : public StatisticsTest {};

TEST_F(LogGameListsFileTest, TheLogIsReadLineByLineAndAMissingOneGivesNone) {
  EXPECT_TRUE(ReadLogLines().empty());
  const std::string a = LogLine("20080301", "10:00:00", "9x9 Easy", "A", false, "1");
  const std::string b = LogLine("20080302", "10:00:00", "9x9 Easy", "B", true, "2");
  // Two CRLF-ended lines read back as two lines without their line ends.
  PutData(kStatLogFileName, a + "\r\n" + b + "\r\n");
  EXPECT_EQ(ReadLogLines(), (std::vector<std::string>{a, b}));
}
