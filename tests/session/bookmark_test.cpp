/*
 * Tests setting a bookmark in a running game and going back to it. Each test starts game 000000031
 * at level 1, plays moves from the solution with PlaceNextFromSolution, and answers questions by
 * queuing answers on the fake view. A test that queues no answer sees the question accepted. The
 * bookmark is kept in Stat_b01.dat in the data folder. Each test checks the bookmark and undo
 * penalties, the undo and redo lists, and the messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "engine/undo.h"
#include "session/bookmarks.h"
#include "session/game_session.h"
#include "session/scrambled_lines.h"
#include "session_fixture.h"

class BookmarkTest : public SessionTest {
protected:
  // A fixed game number gives a known puzzle and solution. Messages from the start are cleared so
  // message indices count from the first bookmark question.
  void SetUp() override {
    SessionTest::SetUp();
    game.GameNumber = "000000031";
    ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
    view.Messages.clear();
  }
};

TEST_F(BookmarkTest, SettingABookmarkAsksWritesTheGameAndCostsTen) {
  PlaceNextFromSolution();
  // The first question is cancelled, so nothing is written or charged. The second call, with no
  // queued answer, is accepted.
  view.Answers.push_back(TMsgAnswer::Cancel);
  SetBookmark(game);
  EXPECT_FALSE(DataExists("Stat_b01.dat"));
  EXPECT_EQ(game.BookmarkPenalty, 0);
  EXPECT_EQ(game.BookmarkFile, "");

  SetBookmark(game);
  // Both questions are recorded: the cancelled one and the accepted one.
  ASSERT_EQ(view.Messages.size(), 2u);
  EXPECT_EQ(view.Messages[1].Text, "插入书签?");
  EXPECT_EQ(view.Messages[1].Icon, TMsgIcon::Information);
  EXPECT_EQ(view.Messages[1].Buttons, TMsgButtons::OKCancel);
  EXPECT_EQ(game.BookmarkFile, DataPath("Stat_b01.dat"));
  EXPECT_TRUE(DataExists("Stat_b01.dat"));
  EXPECT_EQ(game.BookmarkPenalty, 10);
  EXPECT_EQ(game.BookmarkCount, 1);
  EXPECT_EQ(view.Panels[kPanelScore], "得分: 0");
  // Written as kind 5.
  EXPECT_EQ(UnscrambleLine(SplitLines(Data("Stat_b01.dat"))[1]).substr(0, 1), "5");
}

TEST_F(BookmarkTest, GoingBackRestoresThePositionKeepsTheMovesAndChargesFivePerMove) {
  PlaceNextFromSolution();
  SetBookmark(game);
  const std::string board = BoardText(game), marks = MarksText(game);
  const std::vector<std::string> undo = game.UndoList;
  const int32_t points = game.Points;
  for (int i = 0; i < 4; ++i) PlaceNextFromSolution();
  // Marks are flipped directly, without a move, so the marks check below shows marks are restored
  // too.
  game.Marks[0][0][0] ^= 1;
  ASSERT_EQ(game.Moves, 5);
  ASSERT_TRUE(Undo(game));  // a redo entry that going back drops

  view.Messages.clear();
  view.ClearCalls();
  GoToBookmark(game);
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "去到书签?");
  EXPECT_EQ(BoardText(game), board);
  EXPECT_EQ(MarksText(game), marks);
  EXPECT_EQ(game.Points, points);
  EXPECT_EQ(game.Moves, 5);
  // The extra 20 is five per move for the four placements made after the bookmark was set at move
  // 1.
  EXPECT_EQ(game.BookmarkPenalty, 10 + 20);
  EXPECT_EQ(game.UndoPenalty, 5);  // the other counters stay
  EXPECT_EQ(game.UndoList, undo);
  EXPECT_TRUE(game.RedoList.empty());
  EXPECT_TRUE(game.ClockRunning);
  EXPECT_TRUE(Called("board 0"));
  // Level 1 from the setup appears in the caption as "9x9 Easy".
  EXPECT_EQ(view.Caption, "Vornix 2008 - 9x9 Easy");
  // The file stays: the player can go back again, and pays only for new moves.
  EXPECT_TRUE(DataExists("Stat_b01.dat"));
  PlaceNextFromSolution();
  GoToBookmark(game);
  EXPECT_EQ(game.Moves, 6);
  // Going back a second time charges 25, which matches five moves at five each.
  EXPECT_EQ(game.BookmarkPenalty, 10 + 20 + 25);
  EXPECT_EQ(BoardText(game), board);
}

TEST_F(BookmarkTest, CancelKeepsEverything) {
  PlaceNextFromSolution();
  SetBookmark(game);
  PlaceNextFromSolution();
  const std::string board = BoardText(game);
  // Cancelling the question leaves the board, both undo entries and the penalty of 10 untouched.
  view.Answers.push_back(TMsgAnswer::Cancel);
  GoToBookmark(game);
  EXPECT_EQ(BoardText(game), board);
  EXPECT_EQ(game.UndoList.size(), 2u);
  EXPECT_EQ(game.BookmarkPenalty, 10);
}

TEST_F(BookmarkTest, TheBookmarkOfAnEarlierGameIsNeverUsed) {
  PlaceNextFromSolution();
  SetBookmark(game);
  game.GameNumber = "000000032";
  // Starting another game clears the bookmark file name, so the earlier game's file is not read.
  ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
  EXPECT_EQ(game.BookmarkFile, "");
  PlaceNextFromSolution();
  const std::string board = BoardText(game);
  view.Messages.clear();
  GoToBookmark(game);
  // Only the lists were emptied; nothing was read, nothing reported.
  EXPECT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(BoardText(game), board);
  EXPECT_TRUE(game.UndoList.empty());
  EXPECT_EQ(game.GameNumber, "000000032");
  EXPECT_EQ(game.BookmarkPenalty, 0);
}

TEST_F(BookmarkTest, AVanishedBookmarkFileIsReported) {
  SetBookmark(game);
  PlaceNextFromSolution();
  const std::string board = BoardText(game);
  // The file is deleted after the bookmark was set, so going back finds it gone.
  ASSERT_EQ(::unlink(DataPath("Stat_b01.dat").c_str()), 0);
  view.Messages.clear();
  GoToBookmark(game);
  // Two messages are shown: the question, then the not-found report with the full path.
  ASSERT_EQ(view.Messages.size(), 2u);
  EXPECT_EQ(view.Messages[1].Text, "File not found: " + DataPath("Stat_b01.dat"));
  EXPECT_EQ(BoardText(game), board);
  EXPECT_TRUE(game.UndoList.empty());
  EXPECT_TRUE(game.Playing);
}

TEST_F(BookmarkTest, ABookmarkThatCannotBeWrittenIsNeitherKeptNorCharged) {
  // Every rename fails while the replacement is set. It is reset to nullptr straight after, so
  // later code uses the real rename again.
  SetReplacementRenameForTests([](const char*, const char*) { return -1; });
  SetBookmark(game);
  SetReplacementRenameForTests(nullptr);
  EXPECT_EQ(view.Messages.back().Text, "Error saving the file: " + DataPath("Stat_b01.dat"));
  EXPECT_EQ(game.BookmarkFile, "");
  EXPECT_EQ(game.BookmarkPenalty, 0);
  EXPECT_EQ(game.BookmarkCount, 0);
}
