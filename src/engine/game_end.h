#pragma once
// The end of a game as the moves reach it: a completed board or a shown
// solution ends the game through the session's EndGame (the bonuses, the
// recording, the winning animation, the game won dialog). Tests of the moves
// may put a stand-in here to watch the end without the statistics.
#include <functional>

#include "engine/sudoku_class.h"

using TEndGameHandler = std::function<bool(TSudoku_Interface&)>;

// Installs a stand-in for EndGame (an empty one restores EndGame); returns
// the one installed before.
TEndGameHandler SetEndGameHandler(TEndGameHandler handler);

// Ends the game in progress: EndGame, or the stand-in when one is installed.
bool EndGameInProgress(TSudoku_Interface& game);
