#pragma once
// The end of a game as the moves reach it. Ending a game (recording it,
// the winning animation, the game won dialog) belongs to the session
// controller, which sits above the engine: it installs its end operation
// here, and a completed board or a shown solution calls it.
#include <functional>

#include "engine/sudoku_class.h"

using TEndGameHandler = std::function<bool(TSudoku_Interface&)>;

// Installs the end operation (an empty one restores the engine's own);
// returns the one installed before.
TEndGameHandler SetEndGameHandler(TEndGameHandler handler);

// Ends the game in progress through the installed end operation.
bool EndGameInProgress(TSudoku_Interface& game);

// The engine's share of a game end, and the end used while no session is
// installed: with a game in progress, Won is a complete board without a shown
// solution; EndTime is now; the clock stops; a won game adds its bonuses for
// the time on the clock; Playing ends. Returns true.
bool FinishPlay(TSudoku_Interface& game);
