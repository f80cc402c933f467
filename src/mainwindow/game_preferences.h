#pragma once
// The preferences the game object keeps in its own fields: read once at
// start-up (the confirmations, the statistics switch, undo, the random
// background, the sounds, the number mode, the game-type code, the level),
// and the few the main window writes back when it closes.
#include "engine/sudoku_class.h"
#include "storage/preferences.h"

// Reads the confirmation, statistics, undo, background, sound and number-mode
// preferences and the game-type code into the game object.
void ReadGamePreferences(TSudoku_Base& game, const TPreferences& prefs);

// The stored level (0..4, Easy by default) becomes the game's level and game
// index; the level menu is then brought in line by the caller.
void ReadStoredLevel(TSudoku_Base& game, const TPreferences& prefs);
