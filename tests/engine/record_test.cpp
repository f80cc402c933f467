/*
 * Checks the game record: the state SetupGrid leaves, ResetBoard's fill of the marks, the mapping
 * between level indexes, level names and stored level codes, the rows of the fixed game list and
 * their lookups, and the fixed-width text FormatNumber gives.
 */
#include <gtest/gtest.h>

#include "engine/sudoku_class.h"
#include "shared/number_format.h"

TEST(GameRecord, FreshRecordAfterGridSetup) {
  TSudoku_Interface game;
  SetupGrid(game);
  EXPECT_EQ(game.Level, 1);
  EXPECT_EQ(game.SelectedNumber, -1);
  EXPECT_EQ(game.LastColumn, 8);
  EXPECT_EQ(game.BoxRows, 3);
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) {
      EXPECT_EQ(game.Board[c][r], kEmptyCell);
      for (int d = 0; d < 9; ++d) EXPECT_EQ(game.Marks[c][r][d], 0);
    }
}

TEST(GameRecord, ResetBoardSetsEveryMark) {
  TSudoku_Interface game;
  game.Board[3][4] = 5;
  // The second argument is the value written into every mark of every cell; the board is emptied
  // either way, so the 5 placed before is gone.
  ResetBoard(game, 1);
  EXPECT_EQ(game.Board[3][4], kEmptyCell);
  EXPECT_EQ(game.Marks[8][8][8], 1);
  EXPECT_EQ(game.Marks[0][0][0], 1);
}

TEST(GameRecord, LevelNamesAndStoredCodes) {
  EXPECT_EQ(LevelName(0), "Very Easy");
  EXPECT_EQ(LevelName(4), "Very Difficult");
  EXPECT_EQ(LevelName(5), "");
  EXPECT_EQ(LevelName(7), "");
  EXPECT_EQ(LevelName(-1), "");

  // Level 5 is stored as 99 and StoredToLevel maps 99 back to 5; a stored code it does not know,
  // such as 6 or -1, leaves the level as it was.
  EXPECT_EQ(LevelToStored(3), 3);
  EXPECT_EQ(LevelToStored(5), 99);

  struct Case { int stored; int8_t before; int8_t after; };
  for (const Case& c : {Case{0, 2, 0}, Case{4, 1, 4}, Case{99, 1, 5}, Case{6, 2, 2}, Case{-1, 3, 3}}) {
    int8_t level = c.before;
    StoredToLevel(c.stored, level);
    EXPECT_EQ(level, c.after) << "stored " << c.stored;
  }
}

TEST(GameRecord, GameListLayoutAndLookups) {
  TSudoku_Interface game;
  ASSERT_EQ(game.GameList.size(), 5u);
  // Each row is 64 characters: the name padded with blanks to 50, then 14 digits. GameListName
  // gives the name without the padding, and both lookups answer empty text or -1 outside rows 0 to
  // 4.
  EXPECT_EQ(game.GameList[2],
            "9x9 Medium                                        00002001001003");
  EXPECT_EQ(game.GameList[4].size(), 64u);

  EXPECT_EQ(GameListName(game, 0), "9x9 Very Easy");
  EXPECT_EQ(GameListName(game, 4), "9x9 Very Difficult");
  EXPECT_EQ(GameListName(game, 5), "");
  EXPECT_EQ(GameListName(game, -1), "");
  EXPECT_EQ(GameListKind(game, 3), 1);
  EXPECT_EQ(GameListKind(game, 9), -1);
}

TEST(NumberFormat, PadsSignsAndOverflows) {
  struct Case { int64_t n; int width; const char* text; };
  // The minus sign takes one column of the width, so -1 in width 3 is -01; a number that does not
  // fit fills the whole width with asterisks, and width 0 gives empty text.
  for (const Case& c : {Case{-1, 3, "-01"}, Case{5, 3, "005"}, Case{0, 2, "00"}, Case{1, 2, "01"},
                        Case{12345, 5, "12345"}, Case{123456, 5, "*****"}, Case{-100, 3, "***"},
                        Case{-99, 3, "-99"}, Case{-1, 1, "*"}, Case{-410, 12, "-00000000410"},
                        Case{INT64_MIN, 20, "-9223372036854775808"}, Case{7, 0, ""}}) {
    EXPECT_EQ(FormatNumber(c.n, c.width), c.text) << c.n << " in " << c.width;
  }
}
