#pragma once
// The pause command: the clock stands while the pause screen hides the board.
#include "engine/sudoku_class.h"

// The pause command. On: stops the clock, installs the input filter that ends
// the pause and shows the pause screen, which returns once the pause is over.
// Off (from the command or the filter): ends the pause screen, moves the
// start on by the length of the pause, restarts the clock, removes the filter.
// Pausing needs a game in progress whose clock runs; resuming moves the clock
// only for a paused game.
void SetPaused(TSudoku_Base& game, bool on);
