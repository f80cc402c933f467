#pragma once
// A game in progress for the play tests: a known solved grid, a board with
// chosen cells left empty, the 60-pixel cell geometry, a fixed clock and the
// scripted view.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/cell_geometry.h"
#include "engine/game_clock.h"
#include "engine/game_end.h"
#include "engine/game_time.h"
#include "engine/moves.h"
#include "engine/score.h"
#include "engine/sudoku_class.h"
#include "support/fake_view.h"

// A valid solution: each row is the one above shifted by three, and by one
// more at each band of boxes.
inline TCell KnownSolution(int column, int row) { return static_cast<TCell>((row * 3 + row / 3 + column) % 9); }

class PlayTest : public ::testing::Test {
protected:
  using TCells = std::initializer_list<std::pair<int, int>>;

  void SetUp() override {
    game.AttachView(&view);
    previousClock_ = SetGameClock(&clock);
    clock.Set(EncodeDateTime({2008, 5, 17, 10, 0, 0, 0}));
    previousEnd_ = SetEndGameHandler([this](TSudoku_Interface& g) {
      ++endCalls;
      return EndPlay(g);
    });
    // The 60-pixel set with the table image's corner at (100, 50).
    game.CellWidth = game.CellHeight = 62;
    game.GridOriginX = game.GridOriginY = 25;
    game.BoxGap = 4;
    game.CellLine = 1;
    game.GridLeft = 100;
    game.GridTop = 50;
    StartWithEmpty({{0, 0}, {1, 0}, {2, 0}, {4, 4}, {8, 8}});
  }

  void TearDown() override {
    SetEndGameHandler(previousEnd_);
    SetGameClock(previousClock_);
  }

  // A fresh game whose givens are the known solution less `empty` cells.
  void StartWithEmpty(TCells empty) { StartWithEmptyCells(std::vector<std::pair<int, int>>(empty)); }
  void StartWithEmptyCells(const std::vector<std::pair<int, int>>& empty) {
    ResetBoard(game, 0);
    game.GivenCount = 0;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) {
        game.Solution[c][r] = KnownSolution(c, r);
        game.Givens[c][r] = game.Solution[c][r];
      }
    for (const auto& cell : empty) game.Givens[cell.first][cell.second] = kEmptyCell;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) {
        game.Board[c][r] = game.Givens[c][r];
        if (game.Givens[c][r] != kEmptyCell) ++game.GivenCount;
      }
    game.Playing = true;
    game.ClockRunning = true;
    game.SolutionShown = false;
    game.Won = false;
    game.StartTime = Now();
    game.CellCount = 81;
    game.SelectedColumn = game.SelectedRow = 4;
    game.HintColumn = game.HintRow = -1;
    game.UndoList.clear();
    game.RedoList.clear();
    // Score, counters and penalties start at 0, as at every game start.
    game.Points = game.Moves = game.PlacedCount = 0;
    game.ErrorCount = game.ErrorPenalty = game.SuggestCount = game.SuggestPenalty = 0;
    game.UndoCount = game.UndoPenalty = game.RedoCount = game.RedoPenalty = 0;
    game.BookmarkCount = game.BookmarkPenalty = 0;
    game.UndoUsed = game.RedoUsed = 0;
    view.ClearCalls();
  }

  // A fresh game on an empty board with only the given numbers (column, row, digit).
  void StartWithGivens(std::initializer_list<std::array<int, 3>> givens) {
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) cells.emplace_back(c, r);
    StartWithEmptyCells(cells);
    for (const auto& g : givens) {
      game.Givens[g[0]][g[1]] = game.Board[g[0]][g[1]] = static_cast<TCell>(g[2]);
      ++game.GivenCount;
    }
  }

  // The centre of a cell, as the toolbar and the keyboard aim at it.
  TPoint At(int column, int row) const { return CellCentre(game, column, row); }

  // A move in number mode at a cell.
  void Place(int column, int row, int digit) {
    const TPoint p = At(column, row);
    MakeMoveAt(false, p, digit);
  }
  void MakeMoveAt(bool pencil, TPoint p, int digit) { MakeMove(game, pencil, false, kShiftNone, p.X, p.Y, digit); }

  TFakeView view;
  TFixedClock clock;
  TSudoku_Interface game;
  int endCalls = 0;

private:
  const TGameClock* previousClock_ = nullptr;
  TEndGameHandler previousEnd_;

  // The stand-in for the session's EndGame: the engine's share of a game end
  // (won is a complete board without a shown solution; the clock stops; a
  // won game adds its bonuses; play ends) without recording or dialogs.
  static bool EndPlay(TSudoku_Interface& g) {
    if (!g.Playing) return true;
    g.Won = IsBoardComplete(g) && !g.SolutionShown;
    g.EndTime = Now();
    g.ClockRunning = false;
    if (g.Won) AddWinningBonuses(g, ElapsedSeconds(g));
    g.Playing = false;
    return true;
  }
};
