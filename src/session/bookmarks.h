#pragma once
// The bookmark: the whole game written to "Stat_b01.dat" in the data folder,
// to which the player can go back, as often as wished, during the same game.
// Setting one costs 10 points; going back costs 5 for each move made since.
#include "engine/sudoku_class.h"

inline constexpr const char* kBookmarkFileName = "Stat_b01.dat";
inline constexpr const char* kSetBookmarkQuestion = "插入书签?";
inline constexpr const char* kGoToBookmarkQuestion = "去到书签?";

// Asks (information, OK and Cancel), then writes the bookmark over any
// earlier one and charges it. A bookmark that could not be written is
// neither remembered nor charged.
void SetBookmark(TSudoku_Interface& game);

// Asks, then empties the undo and redo lists and reads the bookmark of this
// game back: position, score and both lists of that moment, with Moves and
// the other counters kept. With no bookmark set in this game nothing is read.
void GoToBookmark(TSudoku_Interface& game);
