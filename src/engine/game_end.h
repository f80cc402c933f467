#pragma once
// The end of a game as the moves reach it: a completed board or a shown
// solution hands the game to the end handler. The session registers its
// EndGame there (the bonuses, the recording, the winning animation, the game
// won dialog), so the end travels up and the engine never calls the session.
// Tests of the moves put a stand-in here to watch the end without the
// statistics.
#include <functional>

#include "engine/sudoku_class.h"

using TEndGameHandler = std::function<bool(TSudoku_Interface&)>;

// Installs the end handler (an empty one: a game end does nothing more);
// returns the one installed before.
TEndGameHandler SetEndGameHandler(TEndGameHandler handler);

// Ends the game in progress through the installed handler; true when none is
// installed.
bool EndGameInProgress(TSudoku_Interface& game);
