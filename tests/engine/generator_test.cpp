/*
 * Tests the puzzle generator through one fixture record: each test sets a game number and level,
 * runs GeneratePuzzle and compares the givens and solution as 81-character strings. A data file of
 * known puzzles fixes the mapping from number and level to puzzle. Other tests check that the
 * solution is a complete valid grid, that the board starts as the givens, that logic solves the
 * puzzle within its level, and that an invalid level throws before the record changes. Tests that
 * need a particular random draw set RandomSeed directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/generator.h"
#include "engine/random_source.h"
#include "engine/solver.h"
#include "shared/sudoku_errors.h"
#include "support/fake_view.h"

namespace {

// Reads row by row although the grid is indexed [column][row]; an empty (negative) cell becomes
// '.', and digit d in 0..8 becomes '1' + d, so 4 gives '5'.
std::string GridText(const TGrid& grid) {
  std::string text;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) text += grid[c][r] < 0 ? '.' : static_cast<char>('1' + grid[c][r]);
  return text;
}

// Checks row u, column u and box u in one pass; cell k of box u is (3*(u%3)+k%3, 3*(u/3)+k/3), so
// u = 4, k = 0 gives (3, 3). A value outside 0..8 fails before it is used as a shift count.
bool IsValidCompleteGrid(const TGrid& grid) {
  for (int u = 0; u < 9; ++u) {
    unsigned row = 0, column = 0, box = 0;
    for (int k = 0; k < 9; ++k) {
      const int bc = 3 * (u % 3) + k % 3, br = 3 * (u / 3) + k / 3;
      for (TCell v : {grid[k][u], grid[u][k], grid[bc][br]})
        if (v < 0 || v > 8) return false;
      row |= 1u << grid[k][u];
      column |= 1u << grid[u][k];
      box |= 1u << grid[bc][br];
    }
    // 0x1FF has all nine digit bits set, so a unit passes only when all nine digits appear in it.
    if (row != 0x1FF || column != 0x1FF || box != 0x1FF) return false;
  }
  return true;
}

class GeneratorTest : public ::testing::Test {
protected:
  void SetUp() override { SetupGrid(game); }
  // Level is stored through int8_t, the field's type; the invalid-level test writes its values the
  // same way.
  void Generate(const std::string& number, int level) {
    game.GameNumber = number;
    game.Level = static_cast<int8_t>(level);
    GeneratePuzzle(game);
  }
  TSudoku_Interface game;
};

}  // namespace

// The mapping from game number and level to puzzle is the game's identity:
// these puzzles must never change, on any machine or build.
TEST_F(GeneratorTest, KnownGameNumbersGiveKnownPuzzles) {
  std::ifstream file(VORNIX_TEST_DATA_DIR "/engine/golden_puzzles.txt");
  ASSERT_TRUE(file) << "missing golden puzzles";
  std::string number, puzzle, solution;
  int level = 0, lines = 0;
  while (file >> number >> level >> puzzle >> solution) {
    Generate(number, level);
    EXPECT_EQ(GridText(game.Givens), puzzle) << number << " level " << level;
    EXPECT_EQ(GridText(game.Solution), solution) << number << " level " << level;
    ++lines;
  }
  // Counting the lines means a short or truncated data file fails instead of passing with fewer
  // checks.
  EXPECT_EQ(lines, 20);
}

TEST_F(GeneratorTest, SameNumberSamePuzzleAfterOtherGames) {
  Generate("000424242", 2);
  const std::string first = GridText(game.Givens);
  Generate("000000005", 4);
  Generate("987654321", 0);
  // A second record in between shares the random state, as the print layout does.
  TSudoku_Interface other;
  SetupGrid(other);
  other.GameNumber = "555555555";
  other.Level = 3;
  GeneratePuzzle(other);
  Generate("000424242", 2);
  EXPECT_EQ(GridText(game.Givens), first);
}

TEST_F(GeneratorTest, ResultIsAConsistentPuzzle) {
  for (int level = 0; level < 5; ++level) {
    Generate("31415926" + std::to_string(level), level);
    SCOPED_TRACE(level);
    EXPECT_TRUE(IsValidCompleteGrid(game.Solution));
    int empty = 0;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(game.Board[c][r], game.Givens[c][r]);
        EXPECT_EQ(game.FullGrid[c][r], game.Solution[c][r]);
        if (game.Givens[c][r] == kEmptyCell) ++empty;
        else EXPECT_EQ(game.Givens[c][r], game.Solution[c][r]);
        for (int d = 0; d < 9; ++d) EXPECT_EQ(game.Marks[c][r][d], 0);
      }
    if (level < 4) {
      EXPECT_LE(empty, kLevels[level].EmptyTarget);
    }

    // Logic alone solves it within its level. (It may grade lower on a fresh
    // record: during generation a sparse working grid can start grading at
    // tier 3.)
    TSudoku_Interface judge;
    SetupGrid(judge);
    std::memcpy(judge.Board, game.Givens, sizeof judge.Board);
    int graded = -1;
    // The judge holds only the givens, so graded reports the highest tier that logic needed on a
    // fresh record.
    EXPECT_TRUE(Solve(judge, level, graded));
    EXPECT_LE(graded, level);
  }
}

TEST_F(GeneratorTest, VeryEasyUsuallyHasFortyEmptyCells) {
  int forty = 0;
  for (int i = 0; i < 20; ++i) {
    Generate(std::to_string(100000000 + i * 7777), 0);
    int empty = 0;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) empty += game.Givens[c][r] == kEmptyCell;
    forty += empty == 40;
  }
  EXPECT_GE(forty, 15);
}

TEST_F(GeneratorTest, OneCellPerRowOpensNeverInTheRightmostColumn) {
  std::set<int> columns;
  for (uint32_t seed = 0; seed < 300; ++seed) {
    // uint32_t arithmetic wraps and the multiplier is odd, so the 300 seeds give 300 different
    // states.
    RandomSeed = seed * 2654435761u;
    FillGrid(game);
    ASSERT_TRUE(IsValidCompleteGrid(game.Board));
    OpenOneCellPerRow(game);
    for (int r = 0; r < 9; ++r) {
      int empty = 0;
      for (int c = 0; c < 9; ++c)
        if (game.Board[c][r] == kEmptyCell) {
          ++empty;
          columns.insert(c);
        }
      ASSERT_EQ(empty, 1);
    }
  }
  // Across 300 fills, columns 0 to 7 each held an opened cell and column 8 never did.
  EXPECT_EQ(columns, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(GeneratorTest, NonNumericGameNumberDrawsFromTheCurrentState) {
  Generate("000012345", 1);
  const std::string expected = GridText(game.Givens);
  // With the seed set to 12345, the non-numeric number must give the same puzzle as "000012345".
  RandomSeed = 12345;
  Generate("12345abc", 1);
  EXPECT_EQ(GridText(game.Givens), expected);
}

TEST_F(GeneratorTest, InvalidLevelFailsBeforeTheRecordChanges) {
  TFakeView view;
  game.AttachView(&view);
  Generate("000000001", 0);
  const std::string board = GridText(game.Board);
  for (int level : {5, -1, 99}) {
    game.Level = static_cast<int8_t>(level);
    try {
      GeneratePuzzle(game);
      FAIL() << "level " << level << " generated";
    } catch (const EVornixError& e) {
      EXPECT_STREQ(e.what(), "Error invdiff");
    }
    EXPECT_EQ(GridText(game.Board), board);
  }
  // After three throws the busy depth is zero again, so no busy pointer is left on.
  EXPECT_EQ(view.BusyDepth, 0);
}

TEST_F(GeneratorTest, ShowsTheHourglassWhileGenerating) {
  TFakeView view;
  game.AttachView(&view);
  Generate("000000042", 3);
  // One generation shows exactly one busy period and ends it.
  EXPECT_EQ(view.BusyCount, 1);
  EXPECT_EQ(view.BusyDepth, 0);
}
