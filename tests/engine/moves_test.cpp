#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/moves.h"
#include "engine/score.h"
#include "engine/status_bar.h"
#include "engine/undo.h"
#include "play_fixture.h"

namespace {

bool Called(const TFakeView& view, const std::string& call) {
  return std::find(view.Calls.begin(), view.Calls.end(), call) != view.Calls.end();
}

}  // namespace

// ---- Geometry: which cell lies under a point ------------------------------

TEST(CellGeometry, SixtyPixelSetColumnsAndHits) {
  TSudoku_Interface game;
  game.CellWidth = game.CellHeight = 62;
  game.GridOriginX = game.GridOriginY = 25;
  game.BoxGap = 4;
  game.CellLine = 1;
  const int starts[9] = {26, 89, 152, 219, 282, 345, 412, 475, 538};
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(CellPosition(game, c, 0).X, starts[c]);
    EXPECT_EQ(CellPosition(game, 0, c).Y, starts[c]);
  }
  struct Case { int x, y, column, row; };
  for (const Case& k : {Case{26, 26, 0, 0},      // the picture's first pixel
                        Case{25, 26, 0, 0},      // one pixel left of it
                        Case{87, 87, 0, 0},      // the rectangle's last pixel
                        Case{88, 30, 1, 0},      // the line before cell 1
                        Case{213, 30, 2, 0},     // last pixel of the third cell
                        Case{214, 30, -1, -1},   // the 4-pixel gap between two boxes
                        Case{217, 30, -1, -1},
                        Case{218, 30, 3, 0},     // one pixel left of box 1's first cell
                        Case{24, 30, -1, -1},    // left of the board
                        Case{599, 599, 8, 8},    // last pixel of the last cell
                        Case{600, 599, -1, -1}}) {
    int column = 5, row = 5;
    EXPECT_EQ(CellAtPoint(game, k.x, k.y, column, row), k.column >= 0) << k.x << "," << k.y;
    EXPECT_EQ(column, k.column) << k.x << "," << k.y;
    EXPECT_EQ(row, k.row) << k.x << "," << k.y;
  }
}

// ---- Checking --------------------------------------------------------------

TEST_F(PlayTest, ConflictsAndAcceptableNumbersLookAtRowColumnAndBoxOnly) {
  // 3 in the row, 5 in the column, 7 in the box, 9 far away.
  StartWithGivens({{{8, 4, 2}}, {{4, 0, 4}}, {{3, 5, 6}}, {{0, 0, 8}}});
  EXPECT_TRUE(HasConflict(game, 2, 4, 4));
  EXPECT_TRUE(HasConflict(game, 4, 4, 4));
  EXPECT_TRUE(HasConflict(game, 6, 4, 4));
  EXPECT_FALSE(HasConflict(game, 8, 4, 4));
  EXPECT_EQ(AcceptableNumbers(game, 4, 4), (std::vector<int>{0, 1, 3, 5, 7, 8}));
  // The cell's own number is not counted.
  EXPECT_FALSE(HasConflict(game, 2, 8, 4));
  EXPECT_EQ(AcceptableNumbers(game, 8, 4), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  // The test is against the board, not the solution.
  StartWithEmpty({{4, 4}});
  EXPECT_EQ(AcceptableNumbers(game, 4, 4), (std::vector<int>{KnownSolution(4, 4)}));
  EXPECT_FALSE(IsBoardComplete(game));
  game.Board[4][4] = 0;
  EXPECT_TRUE(IsBoardComplete(game));
}

// ---- Placing, replacing, clearing -------------------------------------------

TEST_F(PlayTest, PlacingANumberEarnsTenAndRecordsTheOldPosition) {
  game.RedoList.push_back("stale");
  const std::string before = BoardText(game);
  Place(0, 0, 0);
  EXPECT_EQ(game.Board[0][0], 0);
  EXPECT_EQ(game.Points, 10);
  EXPECT_EQ(game.Moves, 1);
  EXPECT_EQ(game.PlacedCount, 1);
  EXPECT_TRUE(game.RedoList.empty());
  ASSERT_EQ(game.UndoList.size(), 1u);
  EXPECT_EQ(game.UndoList[0].substr(10, 243), before);
  EXPECT_EQ(game.UndoList[0].substr(982), "000000000000000000000010");
  EXPECT_EQ(view.Sounds, std::vector<std::string>{"Place_a_number"});
  EXPECT_TRUE(view.Messages.empty());
  // The cell is drawn, then selected and shown; the status bar follows.
  const std::vector<std::string> expected = {"cell 0 0", "sound Place_a_number", "select 0 0", "show",
                                             "repaint status", "repaint status"};
  EXPECT_EQ(view.Calls, expected);
  EXPECT_EQ(game.SelectedColumn, 0);
  EXPECT_EQ(game.SelectedRow, 0);
  EXPECT_EQ(view.Panels[kPanelToPlace], "待放置: 4");
  EXPECT_EQ(view.Panels[kPanelMoves], "动作: 1");
  EXPECT_EQ(view.Panels[kPanelScore], "得分: 10");
}

TEST_F(PlayTest, ConflictingNumberIsShownExplainedAndTakenBack) {
  // At (4, 4): 3 stands in its row, 5 in its column and 7 in its box as
  // givens; the player's 9 stands in the box; and once as a replacement of
  // the player's own 1.
  struct Case { const char* where; int digit; bool replacing; };
  for (const Case& k : {Case{"row", 2, false}, Case{"column", 4, false}, Case{"box", 6, false},
                        Case{"player's number in the box", 8, false}, Case{"replacing", 2, true}}) {
    SCOPED_TRACE(k.where);
    StartWithGivens({{{7, 4, 2}}, {{4, 0, 4}}, {{3, 5, 6}}});
    Place(5, 3, 8);
    if (k.replacing) Place(4, 4, 0);
    const int32_t moves = game.Moves, placed = game.PlacedCount, points = game.Points;
    const size_t undos = game.UndoList.size();
    const TCell before = game.Board[4][4];
    game.RedoList.push_back("kept");
    TCell shown = -9;
    view.DuringMessage = [&] { shown = game.Board[4][4]; };
    view.ClearCalls();
    view.Sounds.clear();
    Place(4, 4, k.digit);
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Text, "  填入数字 " + std::to_string(k.digit + 1) + " 在这个单元格不正确.");
    EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Information);
    EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::OK);
    view.Messages.clear();
    EXPECT_EQ(shown, k.digit);  // on the board while the message is up
    EXPECT_EQ(game.Board[4][4], before);
    EXPECT_EQ(game.ErrorPenalty, 2);
    EXPECT_EQ(game.ErrorCount, 1);
    EXPECT_EQ(game.UndoList.size(), undos);
    EXPECT_EQ(game.Moves, moves);
    EXPECT_EQ(game.PlacedCount, placed);
    EXPECT_EQ(game.Points, points);
    EXPECT_EQ(game.RedoList, std::vector<std::string>{"kept"});  // not a move made
    EXPECT_TRUE(view.Sounds.empty());
    // Shown, then drawn back with the selection where it was.
    const std::string selection = k.replacing ? "select 4 4" : "select 5 3";
    const std::vector<std::string> expected = {"cell 4 4", "show", "cell 4 4", selection, "repaint status",
                                               "repaint status"};
    EXPECT_EQ(view.Calls, expected);
  }
}

TEST_F(PlayTest, ReplacingAPlayersNumberCostsTwoEvenWithTheSameNumber) {
  StartWithGivens({});
  Place(0, 0, 0);
  struct Case { int digit; int errorPenalty; };
  int step = 0;
  for (const Case& k : {Case{0, 2}, Case{1, 4}, Case{1, 6}}) {
    SCOPED_TRACE(++step);
    Place(0, 0, k.digit);
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(game.Board[0][0], k.digit);
    EXPECT_EQ(game.ErrorPenalty, k.errorPenalty);
    EXPECT_EQ(game.ErrorCount, step);
    EXPECT_EQ(game.Points, 10);
    EXPECT_EQ(game.PlacedCount, 1);
    EXPECT_EQ(game.Moves, 1 + step);
    // The entry holds the score before and the net cost of 2.
    EXPECT_EQ(game.UndoList.back().substr(982), "000000000010000000000008");
  }
  EXPECT_EQ(view.Sounds.size(), 4u);  // every accepted number sounds
}

TEST_F(PlayTest, ClearingTakesBackANumberAtTwelveAndAnEmptyCellForFree) {
  Place(0, 0, 0);
  game.Marks[0][0][4] = 1;
  game.RedoList.push_back("stale");
  const TPoint p = At(0, 0);
  MakeMoveAt(false, p, kDigitClear);
  EXPECT_EQ(game.Board[0][0], kEmptyCell);
  EXPECT_EQ(game.Marks[0][0][4], 1);  // marks stay
  EXPECT_EQ(game.ErrorPenalty, 12);
  EXPECT_EQ(game.ErrorCount, 1);
  EXPECT_EQ(game.PlacedCount, 0);
  EXPECT_EQ(game.Moves, 2);
  EXPECT_EQ(game.Points, 10);  // the cost shows as a penalty
  EXPECT_EQ(NetScore(game), -2);
  EXPECT_EQ(game.UndoList.back().substr(982), "000000000010-00000000002");
  EXPECT_TRUE(game.RedoList.empty());

  // Clearing the now empty cell changes no counter but still empties RedoList.
  game.RedoList.push_back("stale");
  const size_t undos = game.UndoList.size();
  view.ClearCalls();
  MakeMoveAt(false, p, kDigitClear);
  EXPECT_EQ(game.ErrorPenalty, 12);
  EXPECT_EQ(game.Moves, 2);
  EXPECT_EQ(game.UndoList.size(), undos);
  EXPECT_TRUE(game.RedoList.empty());
  EXPECT_TRUE(Called(view, "cell 0 0"));
}

TEST_F(PlayTest, GivensOnlyTakeTheSelection) {
  // A number, a clear and a select-only move on a given: nothing but the
  // selection; in pencil mode not even that.
  struct Case { bool pencil; int digit; bool selects; };
  for (const Case& k : {Case{false, 4, true}, Case{false, kDigitClear, true}, Case{false, kDigitSelect, true},
                        Case{true, 4, false}, Case{true, kDigitClear, false}}) {
    SCOPED_TRACE(std::to_string(k.pencil) + " " + std::to_string(k.digit));
    StartWithEmpty({{0, 0}});
    game.RedoList.push_back("kept");
    MakeMoveAt(k.pencil, At(3, 3), k.digit);
    EXPECT_EQ(game.Board[3][3], KnownSolution(3, 3));
    EXPECT_EQ(game.Moves + game.ErrorCount + game.Points, 0);
    EXPECT_TRUE(game.UndoList.empty());
    EXPECT_EQ(game.RedoList.size(), 1u);
    EXPECT_EQ(game.SelectedColumn, k.selects ? 3 : 4);
    EXPECT_EQ(Called(view, "select 3 3"), k.selects);
    EXPECT_FALSE(Called(view, "cell 3 3"));
  }
}

TEST_F(PlayTest, PencilMarksFlipAndClearWithAnUndoEntryButNoScore) {
  const TPoint p = At(1, 0);
  MakeMoveAt(true, p, 4);
  MakeMoveAt(true, p, 6);
  EXPECT_EQ(game.Marks[1][0][4], 1);
  EXPECT_EQ(game.Marks[1][0][6], 1);
  MakeMoveAt(true, p, 4);
  EXPECT_EQ(game.Marks[1][0][4], 0);
  EXPECT_EQ(game.UndoList.size(), 3u);
  EXPECT_EQ(game.UndoList.back().substr(982), "000000000000000000000000");
  EXPECT_EQ(game.Moves, 0);
  EXPECT_EQ(game.Points, 0);
  EXPECT_TRUE(view.Sounds.empty());
  MakeMoveAt(true, p, kDigitClear);
  for (int d = 0; d < 9; ++d) EXPECT_EQ(game.Marks[1][0][d], 0);
  EXPECT_EQ(game.UndoList.size(), 4u);
  // A select-only move in pencil mode just selects.
  MakeMoveAt(true, At(2, 0), kDigitSelect);
  EXPECT_EQ(game.UndoList.size(), 4u);
  EXPECT_EQ(game.SelectedColumn, 2);
}

TEST_F(PlayTest, PopUpOpensBesideEmptyAndFilledCellsButNotOnGivens) {
  const TPoint empty = At(1, 0), given = At(5, 5);
  MakeMove(game, false, true, kShiftNone, empty.X, empty.Y, 0);
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"select 1 0", "popup " + std::to_string(empty.X) + " " +
                                                                     std::to_string(empty.Y),
                                                  "repaint status", "repaint status"}));
  EXPECT_EQ(game.Board[1][0], kEmptyCell);  // a pop-up places nothing
  view.ClearCalls();
  MakeMove(game, false, true, kShiftNone, given.X, given.Y, 0);
  EXPECT_TRUE(Called(view, "select 5 5"));
  EXPECT_FALSE(std::any_of(view.Calls.begin(), view.Calls.end(),
                           [](const std::string& c) { return c.rfind("popup", 0) == 0; }));
}

TEST_F(PlayTest, MovesNeedAGameACellAndNoMoveInHand) {
  // No game: nothing, though the point is remembered.
  game.Playing = false;
  Place(0, 0, 0);
  EXPECT_EQ(game.Board[0][0], kEmptyCell);
  EXPECT_EQ(game.PointerX, At(0, 0).X);
  EXPECT_TRUE(view.Calls.empty());
  game.Playing = true;
  // Off the board: nothing.
  MakeMove(game, false, false, kShiftNone, 5, 5, 0);
  EXPECT_TRUE(view.Calls.empty());
  EXPECT_FALSE(game.MoveBusy);
  // A move arriving while the error message of another is up is dropped.
  bool busyDuringMessage = false;
  view.DuringMessage = [&] {
    busyDuringMessage = game.MoveBusy;
    Place(1, 0, 1);
  };
  Place(1, 0, 0);  // 1 stands in the row: an error with its message
  EXPECT_TRUE(busyDuringMessage);
  EXPECT_EQ(game.Board[1][0], kEmptyCell);
  EXPECT_EQ(game.Moves, 0);
  EXPECT_FALSE(game.MoveBusy);
  Place(1, 0, 1);  // afterwards it goes through
  EXPECT_EQ(game.Board[1][0], 1);
}

TEST_F(PlayTest, FillingTheLastCellWinsEvenAgainstAnotherSolution) {
  StartWithEmpty({{4, 4}});
  // The generator's solution says otherwise; the board breaks no rule.
  game.Solution[4][4] = 3;
  game.Level = 0;
  Place(4, 4, KnownSolution(4, 4));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "祝贺你赢得了游戏!");
  EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Information);
  EXPECT_EQ(endCalls, 1);
  EXPECT_TRUE(game.Won);
  EXPECT_FALSE(game.Playing);
  EXPECT_FALSE(game.ClockRunning);
  // Level and time bonus on a net score of 10 at Very Easy: 1 and 2 (2.5 to even).
  EXPECT_EQ(game.Points, 13);
  // No move is taken once the game is over.
  MakeMoveAt(false, At(4, 4), kDigitClear);
  EXPECT_EQ(game.Board[4][4], KnownSolution(4, 4));
}

// ---- Hints -------------------------------------------------------------------

TEST_F(PlayTest, NextEmptyCellSearchesOnInReadingOrderAndWraps) {
  StartWithEmpty({{0, 0}, {5, 2}, {8, 8}});
  struct Step { int column, row; };
  // Without an earlier hint the search starts at column 1 of row 0.
  for (const Step& s : {Step{5, 2}, Step{8, 8}, Step{0, 0}, Step{5, 2}}) {
    ASSERT_TRUE(NextEmptyCell(game));
    EXPECT_EQ(game.HintColumn, s.column);
    EXPECT_EQ(game.HintRow, s.row);
  }
  StartWithEmpty({{0, 0}});
  ASSERT_TRUE(NextEmptyCell(game));
  EXPECT_EQ(game.HintColumn, 0);  // found after wrapping round
  EXPECT_EQ(game.HintRow, 0);
  game.Board[0][0] = 0;
  EXPECT_FALSE(NextEmptyCell(game));
}

TEST_F(PlayTest, SuggestMoveShowsTheAcceptableNumbersAndCostsTen) {
  struct Case {
    const char* what;
    int selectedColumn, selectedRow;
    bool fullBoard;
    std::string hint;  // the view call, empty for none
    int cost;
  };
  for (const Case& k : {Case{"selected empty cell", 1, 0, false, "hint 1 0 1", 10},
                        Case{"selected given", 3, 3, false, "", 10},
                        Case{"nothing selected: the search starts at column 1", -1, -1, false, "hint 1 0 1", 10},
                        Case{"full board, nothing selected", -1, -1, true, "", 0}}) {
    SCOPED_TRACE(k.what);
    if (k.fullBoard) StartWithEmpty({});
    else StartWithEmpty({{0, 0}, {1, 0}, {2, 0}});
    game.SelectedColumn = k.selectedColumn;
    game.SelectedRow = k.selectedRow;
    SuggestMove(game);
    std::vector<std::string> expected;
    if (!k.hint.empty()) expected.push_back(k.hint);
    EXPECT_EQ(view.Calls, expected);
    EXPECT_EQ(game.SuggestPenalty, k.cost);
    EXPECT_EQ(game.SuggestCount, k.cost / 10);
    game.SuggestPenalty = game.SuggestCount = 0;
  }
  // The hint remembers its cell; a given leaves it as it was.
  EXPECT_EQ(game.HintColumn, -1);
  StartWithEmpty({{0, 0}, {1, 0}});
  game.SelectedColumn = game.SelectedRow = -1;
  SuggestMove(game);
  EXPECT_EQ(game.HintColumn, 1);
  EXPECT_EQ(game.HintRow, 0);
  // No game, no hint.
  game.Playing = false;
  view.ClearCalls();
  SuggestMove(game);
  EXPECT_TRUE(view.Calls.empty());
}

// The command is offered for a selected cell on the board that holds no
// given; a selection off the board (as a damaged file may leave) is none.
TEST_F(PlayTest, SuggestMoveIsEnabledOnASelectedCellWithoutAGiven) {
  struct Case {
    const char* what;
    int column, row;
    bool selected, enabled;
  };
  for (const Case& k : {Case{"empty cell", 1, 0, true, true}, Case{"given", 3, 3, true, false},
                        Case{"nothing selected", -1, -1, false, false}, Case{"column only", 1, -1, false, false},
                        Case{"beyond the last column", 9, 0, false, false},
                        Case{"beyond the last row", 0, 9, false, false}}) {
    SCOPED_TRACE(k.what);
    game.SelectedColumn = k.column;
    game.SelectedRow = k.row;
    EXPECT_EQ(IsCellSelected(game), k.selected);
    EXPECT_EQ(IsSuggestMoveEnabled(game), k.enabled);
  }
}

TEST(ValidMovesHint, TitlesAndTexts) {
  const TValidMovesHintText some = ValidMovesHintText({1, 4, 8});
  EXPECT_EQ(some.Title, "可接受的数字:");
  EXPECT_EQ(some.Text, "2, 5, 9");
  const TValidMovesHintText none = ValidMovesHintText({});
  EXPECT_EQ(none.Title, "没有可接受的数字");
  EXPECT_EQ(none.Text, "请检查和解决一个先前错误的数字放置.");
}

// ---- Show solution -------------------------------------------------------------

TEST_F(PlayTest, ShowSolutionAsksThenRevealsWhatThePlayerHadNotRight) {
  StartWithEmpty({{0, 0}, {1, 0}, {2, 0}, {4, 4}});
  game.Board[0][0] = KnownSolution(0, 0);                     // right
  game.Board[1][0] = static_cast<TCell>(KnownSolution(1, 0) + 4);  // wrong
  const std::string question = std::string("你想要继续吗?") + "\r" + "这个游戏会被认为是输掉了记录到统计.";

  view.Answers.push_back(TMsgAnswer::No);
  ShowSolution(game);
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, question);
  EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Warning);
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::YesNo);
  EXPECT_TRUE(game.Playing);
  EXPECT_FALSE(game.SolutionShown);
  EXPECT_EQ(game.Board[2][0], kEmptyCell);
  EXPECT_EQ(endCalls, 0);

  view.Answers.push_back(TMsgAnswer::Yes);
  ShowSolution(game);
  EXPECT_TRUE(game.SolutionShown);
  EXPECT_EQ(game.SelectedColumn, -1);
  EXPECT_EQ(game.SelectedRow, -1);
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) {
      EXPECT_EQ(game.Board[c][r], KnownSolution(c, r));
      const bool revealed = (c == 1 && r == 0) || (c == 2 && r == 0) || (c == 4 && r == 4);
      EXPECT_EQ(game.RevealedCells[c][r], revealed ? 1 : 0) << c << "," << r;
    }
  EXPECT_TRUE(Called(view, "board 1"));
  EXPECT_EQ(endCalls, 1);
  EXPECT_FALSE(game.Won);  // a full board, but lost
  EXPECT_FALSE(game.Playing);
  // Without a game the command does nothing, not even ask.
  ShowSolution(game);
  EXPECT_EQ(view.Messages.size(), 2u);
}

// ---- Keys --------------------------------------------------------------------

TEST_F(PlayTest, DigitKeysActOnTheSelectedCell) {
  struct Case {
    const char* what;
    int key;
    TShiftState shift;
    bool numberMode;
    bool mark;  // a pencil mark rather than a number
    int digit;
  };
  for (const Case& k : {Case{"key 1", 49, kShiftNone, true, false, 0}, Case{"key 9", 57, kShiftNone, true, false, 8},
                        Case{"pad 1", 97, kShiftNone, true, false, 0}, Case{"pad 9", 105, kShiftNone, true, false, 8},
                        Case{"ctrl+5", 53, kShiftCtrl, true, true, 4},
                        Case{"5 in pencil mode", 53, kShiftNone, false, true, 4}}) {
    SCOPED_TRACE(k.what);
    StartWithGivens({});
    game.NumberMode = k.numberMode;
    game.SelectedColumn = 2;
    game.SelectedRow = 7;
    KeyEntry(game, k.key, k.shift);
    EXPECT_EQ(game.Board[2][7], k.mark ? kEmptyCell : k.digit);
    EXPECT_EQ(game.Marks[2][7][k.digit], k.mark ? 1 : 0);
    EXPECT_FALSE(game.KeyBusy);
    game.NumberMode = true;
  }
}

TEST_F(PlayTest, DigitKeyOnASelectedGivenGoesToTheCellUnderThePointer) {
  game.SelectedColumn = game.SelectedRow = 5;  // a given
  game.NumberMode = false;                     // ignored there: number mode
  const TPoint pointer = At(1, 0);
  game.MouseX = pointer.X;
  game.MouseY = pointer.Y;
  KeyEntry(game, 50, kShiftCtrl);
  EXPECT_EQ(game.Board[1][0], 1);
  EXPECT_EQ(game.Marks[1][0][1], 0);
  // With nothing selected a digit does nothing.
  game.SelectedColumn = game.SelectedRow = -1;
  const TPoint other = At(2, 0);
  game.MouseX = other.X;
  game.MouseY = other.Y;
  KeyEntry(game, 51, kShiftNone);
  EXPECT_EQ(game.Board[2][0], kEmptyCell);
}

TEST_F(PlayTest, NavigationKeysMoveTheSelectionAndWrap) {
  struct Case { int fromColumn, fromRow, key, column, row; };
  for (const Case& k : {Case{4, 4, kKeyPageUp, 4, 0}, Case{4, 4, kKeyPageDown, 4, 8}, Case{4, 4, kKeyHome, 0, 4},
                        Case{4, 4, kKeyEnd, 8, 4}, Case{4, 4, kKeyLeft, 3, 4}, Case{4, 4, kKeyUp, 4, 3},
                        Case{4, 4, kKeyRight, 5, 4}, Case{4, 4, kKeyDown, 4, 5}, Case{0, 2, kKeyLeft, 8, 2},
                        Case{8, 2, kKeyRight, 0, 2}, Case{3, 0, kKeyUp, 3, 8}, Case{3, 8, kKeyDown, 3, 0},
                        Case{-1, -1, kKeyHome, 0, 8},   // nothing selected: the far edge
                        Case{-1, -1, kKeyRight, 0, 8}}) {
    game.SelectedColumn = k.fromColumn;
    game.SelectedRow = k.fromRow;
    view.ClearCalls();
    KeyEntry(game, k.key, kShiftNone);
    EXPECT_EQ(game.SelectedColumn, k.column) << k.key << " from " << k.fromColumn << "," << k.fromRow;
    EXPECT_EQ(game.SelectedRow, k.row) << k.key << " from " << k.fromColumn << "," << k.fromRow;
    EXPECT_EQ(view.Calls, std::vector<std::string>{"select " + std::to_string(k.column) + " " + std::to_string(k.row)});
  }
  // Other keys do nothing.
  view.ClearCalls();
  KeyEntry(game, 65, kShiftNone);
  KeyEntry(game, 48, kShiftNone);
  EXPECT_TRUE(view.Calls.empty());
}

TEST_F(PlayTest, DeleteClearsTheNumberAndCtrlDeleteOnlyTheMarks) {
  Place(1, 0, 1);
  game.Marks[1][0][3] = game.Marks[1][0][7] = 1;
  KeyEntry(game, kKeyDelete, kShiftCtrl);
  EXPECT_EQ(game.Board[1][0], 1);
  for (int d = 0; d < 9; ++d) EXPECT_EQ(game.Marks[1][0][d], 0);
  EXPECT_EQ(game.ErrorPenalty, 0);
  KeyEntry(game, kKeyDelete, kShiftNone);
  EXPECT_EQ(game.Board[1][0], kEmptyCell);
  EXPECT_EQ(game.ErrorPenalty, 12);
}

TEST_F(PlayTest, KeysArrivingWhileAKeyIsHandledAreDropped) {
  view.DuringMessage = [&] { KeyEntry(game, kKeyRight, kShiftNone); };
  game.SelectedColumn = 1;
  game.SelectedRow = 0;
  KeyEntry(game, 49, kShiftNone);  // 1 stands in the row: the error message
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(game.SelectedColumn, 1);  // the arrow was dropped
  EXPECT_FALSE(game.KeyBusy);
  KeyEntry(game, kKeyRight, kShiftNone);
  EXPECT_EQ(game.SelectedColumn, 2);
}
