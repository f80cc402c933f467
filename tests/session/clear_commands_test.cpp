// The clearing commands: each asks first, clears under the busy pointer, and
// tells what it cleared; the session counts go to 0 when they are concerned.
#include "session/clear_commands.h"

#include <sys/stat.h>

#include "statistics/clear_values_fixture.h"
#include "statistics/game_log_fixture.h"

namespace {

// Games of Ann and Bob at Easy and Medium already recorded.
using ClearCommandsTest = ClearValuesTest;
// A log of numbered games.
using LogCommandsTest = GameLogTest;

TEST_F(ClearCommandsTest, ClearingEverythingLeavesTheClearedMarkerAndEmptyTables) {
  game.PlayerName = "Ann";
  game.SessionWon = 4;
  PutData("Stat_uni.dat", "[Ann]\r\n");
  PutData("Stat_prg_Carl.dat", "!\")g");
  // The queued No makes the first call return false and leaves Ann's record. The second call, with
  // no queued answer, goes ahead.
  view.Answers = {TMsgAnswer::No};
  EXPECT_FALSE(ClearAllValuesCommand(game, {"Ann", "Bob", "Carl"}));
  EXPECT_EQ(Won(1, "Ann"), 1);
  EXPECT_TRUE(ClearAllValuesCommand(game, {"Ann", "Bob", "Carl"}));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>({kMsgConfirmClearAll, kMsgConfirmClearAll,
                                                      "Statistics, Hi-Scores, and Log have been cleared."}));
  // The statistics file is reset to its version header alone.
  EXPECT_EQ(Data("Stat.dat"), "[Version]\r\nVersion=0300\r\n");
  // The hi-score file keeps its version header plus a section marking that it was cleared.
  EXPECT_EQ(Data("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[清除得分]\r\nCleared=Y\r\n");
  EXPECT_FALSE(DataExists("Stat_glo.dat"));
  EXPECT_FALSE(DataExists("Stat_uni.dat"));
  EXPECT_FALSE(DataExists("Stat_log.dat"));
  for (const char* player : {"Ann", "Bob", "Carl"})
    EXPECT_FALSE(DataExists(std::string("Stat_prg_") + player + ".dat")) << player;
  EXPECT_EQ(game.SessionWon, 0);
  // Each of the five levels reads back as twenty empty slots.
  for (int level = 0; level < 5; ++level)
    EXPECT_EQ(ReadHiScoreTable(game, level, failures), std::vector<std::string>(20, EmptyHiScoreSlot())) << level;
}

TEST_F(ClearCommandsTest, ClearByPlayerAndLevelAsksAndResetsTheSessionCountsWhenTheyAreConcerned) {
  struct TCase {
    TClearMode Mode;
    std::optional<int> Level;
    std::optional<std::string> Player;
    bool SessionReset;
  };
  // With the running game at index 1, only the first case (statistics at level 2) keeps SessionWon
  // at 3. The other three cases reset it.
  game.GameIndex = 1;
  const TCase cases[] = {
      {TClearMode::Statistics, 2, std::string("Bob"), false},
      {TClearMode::Statistics, 1, std::string("Bob"), true},
      {TClearMode::HiScores, 2, std::nullopt, true},
      {TClearMode::HiScores, std::nullopt, std::string("Bob"), true},
  };
  for (const TCase& c : cases) {
    game.SessionWon = 3;
    // Shown is emptied per case, so two messages means the question plus the done message.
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
  // Because Shown is emptied per case, these texts come from the last case: Bob at every level.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>({"Are you sure you want to clear the Hi-Scores? for player: "
                                                      "Bob\rfor game: 9x9 Medium?",
                                                      "Hi-Scores have been cleared."}));
  Shown().clear();
  // A No answer returns false and shows only the question, so Ann's record of 1 stays.
  view.Answers = {TMsgAnswer::No};
  EXPECT_FALSE(ClearByPlayerAndLevelCommand(game, TClearMode::Statistics, 1, std::string("Ann"), "Ann", "9x9 Easy"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Are you sure you want to clear the statistics for player: "
                                                     "Ann\rfor game: 9x9 Easy?"});
  EXPECT_EQ(Won(1, "Ann"), 1);
}

TEST_F(LogCommandsTest, ShorteningKeepsTheLastLinesAndDeletesTheCurrentProgression) {
  WriteLog(6000, [&](int n) { return Line(n); });
  PutData("Stat_prg_Player 1.dat", "!\")g");
  PutData("Stat_prg_Bob.dat", "!\")g");
  game.PlayerName = "Player 1";
  // Shortening 6000 records to 5000 keeps records 1001 through 6000.
  EXPECT_TRUE(ShortenLogCommand(game, 5000));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Log Statistics have been cleared."});
  EXPECT_EQ(CountLogRecords(), 5000);
  const std::string log = Data("Stat_log.dat");
  // Each record is 262 bytes followed by a two-byte line end, so the last one starts 264 bytes
  // from the end.
  EXPECT_EQ(log.substr(0, 262), Line(1001));
  EXPECT_EQ(log.substr(log.size() - 264, 262), Line(6000));
  // Only the current player's progression file is deleted; Bob's stays.
  EXPECT_FALSE(DataExists("Stat_prg_Player 1.dat"));
  EXPECT_TRUE(DataExists("Stat_prg_Bob.dat"));
  EXPECT_FALSE(DataExists("_Stat_log.tmp"));
}

TEST_F(LogCommandsTest, ShorteningThatCannotWriteLeavesTheLogAsItWas) {
  WriteLog(10, [&](int n) { return Line(n); });
  const std::string before = Data("Stat_log.dat");
  // A folder where the temporary file would go.
  ASSERT_EQ(::mkdir(DataPath("_Stat_log.tmp").c_str(), 0777), 0);
  EXPECT_FALSE(ShortenLogCommand(game, 5));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error creating temp file."});
  EXPECT_EQ(Data("Stat_log.dat"), before);
}

TEST_F(LogCommandsTest, ClearingTheWholeLogAsksFirst) {
  WriteLog(3, [&](int n) { return Line(n); });
  PutData("Stat_prg_Player 1.dat", "!\")g");
  // The first No leaves the log. The second call goes ahead and deletes both the log and the
  // current player's progression file.
  view.Answers = {TMsgAnswer::No};
  EXPECT_FALSE(ClearLogCommand(game));
  EXPECT_TRUE(DataExists("Stat_log.dat"));
  EXPECT_TRUE(ClearLogCommand(game));
  EXPECT_FALSE(DataExists("Stat_log.dat"));
  EXPECT_FALSE(DataExists("Stat_prg_Player 1.dat"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>({"Are you sure you want to clear all the Log statistics?",
                                                      "Are you sure you want to clear all the Log statistics?",
                                                      "Log Statistics have been cleared."}));
}

}  // namespace
