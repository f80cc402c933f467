#include <gtest/gtest.h>

#include <string>

#include "engine/solver.h"
#include "engine/sudoku_class.h"

namespace {

// Puzzles in reading order, '.' for an empty cell.
const char* kSolution = "613728945495316872728549361156934287249875136387162594934257618561483729872691453";
// 40 empty cells, solved by the single pass alone.
const char* kSinglePass40 = "6.3728.4549..1.8...28......15..34287249.7..363.7.......3.257.185..48.7.......1.53";
// The same with one more cell emptied: 41 empty cells, still single pass.
const char* kSinglePass41 = "..3728.4549..1.8...28......15..34287249.7..363.7.......3.257.185..48.7.......1.53";
// Needs the tier-3 techniques.
const char* kDifficult = ".798....2.6.5...144...........1...4......7.96.5...62......9...8.8...34.5.16...7..";
const char* kDifficultSolution = "179834652268579314435261987697152843821347596354986271743695128982713465516428739";

void LoadBoard(TSudoku_Grid& game, const std::string& text) {
  ASSERT_EQ(text.size(), 81u);
  for (int i = 0; i < 81; ++i)
    game.Board[i % 9][i / 9] = text[i] == '.' ? kEmptyCell : static_cast<TCell>(text[i] - '1');
}

std::string SolutionText(const TSudoku_Grid& game) {
  std::string text;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      text += game.Solution[c][r] < 0 ? '.' : static_cast<char>('1' + game.Solution[c][r]);
  return text;
}

class SolverTest : public ::testing::Test {
protected:
  void SetUp() override { SetupGrid(game); }
  bool Grade(const std::string& puzzle, int target) {
    LoadBoard(game, puzzle);
    return Solve(game, target, level);
  }
  TSudoku_Interface game;
  int level = -1;
};

}  // namespace

TEST_F(SolverTest, SubsetTablesInAscendingTextOrder) {
  EXPECT_EQ(game.Subsets3.size(), 84u);
  EXPECT_EQ(game.Subsets4.size(), 126u);
  EXPECT_EQ(game.Subsets5.size(), 126u);
  EXPECT_EQ(game.Subsets6.size(), 84u);
  EXPECT_EQ(game.Subsets3.front(), "012");
  EXPECT_EQ(game.Subsets3[1], "013");
  EXPECT_EQ(game.Subsets3.back(), "678");
  EXPECT_EQ(game.Subsets6.back(), "345678");
  EXPECT_TRUE(std::is_sorted(game.Subsets5.begin(), game.Subsets5.end()));
}

TEST_F(SolverTest, FullBoardIsSolvedAtAnyTarget) {
  for (int target : {0, 2, 4}) {
    EXPECT_TRUE(Grade(kSolution, target));
    EXPECT_EQ(level, 0);
  }
  // After a sparse working grid the full board still counts as solved, at 3.
  Grade(std::string(81, '.'), 4);
  EXPECT_TRUE(Grade(kSolution, 0));
  EXPECT_EQ(level, 3);
}

TEST_F(SolverTest, SinglePassPuzzlesGradeByEmptyCount) {
  EXPECT_TRUE(Grade(kSinglePass40, 4));
  EXPECT_EQ(level, 0);
  EXPECT_EQ(SolutionText(game), kSolution);

  // More than 40 empty cells start at tier 1, though the single pass solves it.
  EXPECT_TRUE(Grade(kSinglePass41, 4));
  EXPECT_EQ(level, 1);
  EXPECT_FALSE(Grade(kSinglePass41, 0));
}

TEST_F(SolverTest, SparsePreviousWorkingGridStartsAtTierThree) {
  EXPECT_FALSE(Grade(std::string(81, '.'), 4));  // leaves every box of Solution empty
  EXPECT_FALSE(Grade(kSinglePass40, 2));
  EXPECT_EQ(level, 3);
  // That call refreshed Solution from the board: the next one is not sparse.
  EXPECT_TRUE(Grade(kSinglePass40, 2));
  EXPECT_EQ(level, 0);
}

TEST_F(SolverTest, DifficultPuzzleNeedsTierThree) {
  EXPECT_FALSE(Grade(kDifficult, 2));
  EXPECT_TRUE(Grade(kDifficult, 3));
  EXPECT_EQ(level, 3);
  EXPECT_EQ(SolutionText(game), kDifficultSolution);
  EXPECT_TRUE(Grade(kDifficult, 4));
  EXPECT_EQ(level, 3);
}

TEST_F(SolverTest, UnfinishableBoardStopsAtTierFive) {
  EXPECT_FALSE(Grade(std::string(81, '.'), 4));
  EXPECT_EQ(level, 5);
  // Every 2, 5 and 7 taken out: swapping those digits gives more solutions,
  // so no logic finishes it.
  std::string ambiguous = kSolution;
  for (int i = 0; i < 81; ++i)
    if (ambiguous[i] == '2' || ambiguous[i] == '7' || ambiguous[i] == '5') ambiguous[i] = '.';
  EXPECT_FALSE(Grade(ambiguous, 4));
  EXPECT_EQ(level, 5);
}

TEST_F(SolverTest, SolvedCellsKeepTheirGivensAndBoardIsUntouched) {
  Grade(kDifficult, 4);
  for (int i = 0; i < 81; ++i) {
    const TCell board = game.Board[i % 9][i / 9];
    if (kDifficult[i] == '.') EXPECT_EQ(board, kEmptyCell);
    else EXPECT_EQ(board, kDifficult[i] - '1');
  }
}
