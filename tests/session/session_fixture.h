#pragma once
// Shared set-up of the session tests: a data folder of its own (the
// configuration started on a temporary $XDG_DATA_HOME), the scripted view, a
// fixed clock, and a set-up game record of "Player 1" at Easy with the cell
// geometry of the 60-pixel set, so moves can be made by pointing at cells.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/cell_geometry.h"
#include "engine/clock_tick.h"
#include "engine/game_clock.h"
#include "engine/game_time.h"
#include "engine/moves.h"
#include "engine/status_bar.h"
#include "engine/sudoku_class.h"
#include "session/game_session.h"
#include "statistics/game_log.h"
#include "storage/app_config.h"
#include "storage/data_files.h"
#include "storage/file_util.h"
#include "storage/preferences.h"
#include "storage/text_util.h"
#include "support/data_folder_test.h"

inline std::string ReadSessionFixture(const std::string& name) { return ReadTestData("session/" + name); }

class SessionTest : public TDataFolderTest {
protected:
  void SetUp() override {
    TDataFolderTest::SetUp();
    SaveDialogFileName().clear();  // the one save dialog of the program
    clock.Set(EncodeDateTime({2008, 5, 17, 10, 0, 0, 0}));
    SetupGrid(game);
    game.PlayerName = "Player 1";
    game.ScoreType = "01";
    game.GameIndex = 1;
    game.Level = 1;
    game.ConfirmEnterHiScores = false;  // no hi-score dialog in the way
    game.RandomBackground = false;
    // The 60-pixel set with the table image's corner at (100, 50).
    game.CellWidth = game.CellHeight = 62;
    game.GridOriginX = game.GridOriginY = 25;
    game.BoxGap = 4;
    game.CellLine = 1;
    game.GridLeft = 100;
    game.GridTop = 50;
  }

  // The results of the games recorded so far, in order: the "Won"/"Lost"
  // column of each line of the game log.
  std::vector<std::string> RecordedGames() const {
    std::vector<std::string> results;
    for (const std::string& line : SplitLines(Data(kStatLogFileName)))
      if (line.size() == kLogLineLength) results.push_back(TrimRight(line.substr(113, 5)));
    return results;
  }

  // The clock moved on, and the status bar clock with it.
  void PlayFor(double seconds) {
    clock.AdvanceSeconds(seconds);
    Timer1Timer(game);
  }

  // A number placed by pointing at a cell, as the player does.
  void Place(int column, int row, int digit) {
    const TPoint p = CellCentre(game, column, row);
    MakeMove(game, false, false, kShiftNone, p.X, p.Y, digit);
  }
  // The solution's number for the first empty cell in reading order.
  bool PlaceNextFromSolution() {
    for (int row = 0; row < 9; ++row)
      for (int column = 0; column < 9; ++column)
        if (game.Board[column][row] == kEmptyCell) {
          Place(column, row, game.Solution[column][row]);
          return true;
        }
    return false;
  }
  int EmptyCells() const {
    int empty = 0;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) empty += game.Board[c][r] == kEmptyCell ? 1 : 0;
    return empty;
  }
  // Fills every empty cell but the last from the solution.
  void FillAllButOne() {
    while (EmptyCells() > 1) PlaceNextFromSolution();
  }
  // Fills the empty cells from the solution without moves.
  void CompleteBoard() {
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r)
        if (game.Board[c][r] == kEmptyCell) game.Board[c][r] = game.Solution[c][r];
  }

  bool Called(const std::string& call) const {
    for (const std::string& c : view.Calls)
      if (c == call) return true;
    return false;
  }
  // Position of a call in the record; -1 when it was not made.
  int CallIndex(const std::string& call) const {
    for (size_t i = 0; i < view.Calls.size(); ++i)
      if (view.Calls[i] == call) return static_cast<int>(i);
    return -1;
  }
};
