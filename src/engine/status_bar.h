#pragma once
// The status bar of the main window as the game fills it: eight panels, of
// which the game writes the score, the clock, the cells still to fill, the
// givens, the moves, the player and the game number.
#include "engine/sudoku_class.h"

enum TStatusPanel {
  kPanelScore = 0,
  kPanelClock = 1,
  kPanelToPlace = 2,
  kPanelGivens = 3,
  kPanelMoves = 4,
  kPanelPlayer = 5,
  kPanelGameNumber = 6,
};

// Panels 2 and 4, the cells still to fill and the moves made.
void ShowMoveCounts(const TSudoku_Base& game);

// Runs the clock display once; while a game is in progress sets the score,
// the counts and the game number, and the bare clock label when the clock
// stands; always sets the player's name; then repaints the status bar.
void RefreshStatusBar(TSudoku_Base& game);
