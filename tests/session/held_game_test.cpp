#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/undo.h"
#include "session/game_session.h"
#include "session/held_game.h"
#include "session/scrambled_lines.h"
#include "session_fixture.h"

class HeldGameTest : public SessionTest {
protected:
  void SetUp() override {
    SessionTest::SetUp();
    game.GameNumber = "000000041";
    ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
    for (int i = 0; i < 3; ++i) PlaceNextFromSolution();
    PlayFor(95);
  }

  // The next run of the program: a fresh record of the same player at
  // start-up, the same data folder.
  void Restart() {
    game = TSudoku_Interface();
    game.AttachView(&view);  // the new run hands its view to the new record
    SetupGrid(game);
    game.PlayerName = "Player 1";
    game.ScoreType = "01";
    view.ClearCalls();
    view.Messages.clear();
  }
};

TEST_F(HeldGameTest, AHeldGameIsResumedOnceWithBoardScoreClockAndUndo) {
  const std::string board = BoardText(game);
  const int32_t points = game.Points;
  ASSERT_TRUE(HoldGame(game));
  EXPECT_FALSE(game.Playing);
  EXPECT_TRUE(DataExists("Stat_e01.dat"));
  EXPECT_TRUE(RecordedGames().empty());  // held, not recorded

  Restart();
  EXPECT_TRUE(ResumeHeldGame(game, false));  // it exists; nothing started
  EXPECT_FALSE(game.Playing);
  clock.AdvanceSeconds(3600);  // the program was closed meanwhile
  ASSERT_TRUE(ResumeHeldGame(game, true));
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(BoardText(game), board);
  EXPECT_EQ(game.Points, points);
  EXPECT_EQ(game.Moves, 3);
  EXPECT_EQ(game.GameNumber, "000000041");
  EXPECT_EQ(game.GameName, "9x9 Easy");
  EXPECT_EQ(game.ClockText, "0:01:35");  // the clock goes on from the held time
  EXPECT_EQ(game.UndoList.size(), 3u);
  EXPECT_FALSE(DataExists("Stat_e01.dat"));
  EXPECT_TRUE(Undo(game));
  EXPECT_EQ(game.Points, points - 10);

  // Gone once resumed: the next start gives a new game.
  EXPECT_FALSE(ResumeHeldGame(game, false));
  Restart();
  EXPECT_FALSE(ResumeHeldGame(game, true));
  EXPECT_FALSE(game.Playing);
}

TEST_F(HeldGameTest, HoldingWritesOverAnOlderHeldGame) {
  ASSERT_TRUE(HoldGame(game));
  game.GameNumber = "000000042";
  ASSERT_TRUE(StartGame(game, kStartChosenNumber, 2, "", false, "Player 1"));
  ASSERT_TRUE(HoldGame(game));
  Restart();
  ASSERT_TRUE(ResumeHeldGame(game, true));
  EXPECT_EQ(game.GameNumber, "000000042");
  EXPECT_EQ(game.Level, 2);
  EXPECT_EQ(game.Moves, 0);
}

TEST_F(HeldGameTest, TheDialogHoldsExitsOrStays) {
  // Cancel: the window stays open, the game runs on, the request is cleared.
  game.HoldRequested = true;
  view.HoldChoices = {THoldAndExitChoice::Cancel};
  EXPECT_FALSE(RunHoldAndExitDialog(game));
  EXPECT_FALSE(game.HoldRequested);
  EXPECT_TRUE(game.Playing);
  EXPECT_FALSE(DataExists("Stat_e01.dat"));

  // Exit: nothing held, nothing recorded.
  view.HoldChoices = {THoldAndExitChoice::Exit};
  EXPECT_TRUE(RunHoldAndExitDialog(game));
  EXPECT_FALSE(DataExists("Stat_e01.dat"));
  EXPECT_TRUE(RecordedGames().empty());

  // Hold: the window repaints, the game is held.
  view.ClearCalls();
  view.HoldChoices = {THoldAndExitChoice::Hold};
  EXPECT_TRUE(RunHoldAndExitDialog(game));
  EXPECT_EQ(view.Calls.front(), "hold dialog");
  EXPECT_TRUE(Called("repaint window"));
  EXPECT_TRUE(DataExists("Stat_e01.dat"));
  EXPECT_FALSE(game.Playing);
  EXPECT_TRUE(RecordedGames().empty());
}

TEST_F(HeldGameTest, AHoldThatCannotBeWrittenKeepsTheGameAndTheWindow) {
  SetReplacementRenameForTests([](const char*, const char*) { return -1; });
  view.HoldChoices = {THoldAndExitChoice::Hold};
  const bool closes = RunHoldAndExitDialog(game);
  SetReplacementRenameForTests(nullptr);
  EXPECT_FALSE(closes);
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(view.Messages.back().Text, "Error saving the file: " + DataPath("Stat_e01.dat"));
  EXPECT_FALSE(DataExists("Stat_e01.dat"));
}

TEST_F(HeldGameTest, AHeldGameOfAnotherPlayerIsResumedForTheCurrentOne) {
  ASSERT_TRUE(HoldGame(game));
  Restart();
  game.PlayerName = "Player 2";
  game.SessionWon = 2;
  ASSERT_TRUE(ResumeHeldGame(game, true));
  EXPECT_EQ(game.PlayerName, "Player 2");
  EXPECT_EQ(game.SessionWon, 0);
  EXPECT_EQ(view.Panels[kPanelPlayer], "Player 2");
}

TEST_F(HeldGameTest, AHeldGameThatCannotBeReadIsKeptAsideAndANewGameStarts) {
  ASSERT_TRUE(HoldGame(game));
  const std::string good = Data("Stat_e01.dat");
  std::string random;
  for (int i = 0; i < 3000; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  std::string noNumber = good;  // the game line without its game number
  const size_t gameLineEnd = good.find("\r\n", 4);
  std::string gameLine = UnscrambleLine(good.substr(4, gameLineEnd - 4));
  gameLine.replace(201, 13, std::string(13, ' '));
  noNumber.replace(4, gameLineEnd - 4, ScrambleLine(gameLine));
  // Empty, random bytes, cut before the boards, and a game line without its
  // game number.
  const std::string damaged[] = {"", random, "01\r\n", good.substr(0, gameLineEnd + 2), noNumber};
  int number = 0;
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(number);
    PutData("Stat_e01.dat", bytes);
    Restart();
    EXPECT_FALSE(ResumeHeldGame(game, true));  // the caller starts a new game
    EXPECT_FALSE(game.Playing);
    const std::string kept = "Stat_e01.dat.damaged" + (number > 0 ? std::to_string(number + 1) : std::string());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"不能读取保留的游戏, 将开始新游戏.\r损坏的文件保存为: " +
                                                        DataPath(kept)}));
    EXPECT_FALSE(DataExists("Stat_e01.dat"));
    EXPECT_EQ(Data(kept), bytes);  // the player's file, never deleted
    ++number;
  }
  EXPECT_TRUE(RecordedGames().empty());
}
