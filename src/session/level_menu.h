#pragma once
// The level menu and the level of the game in play: the five level items
// (one of them down), the level button that shows the caption of that item,
// and the "Level" preference.
#include "engine/sudoku_class.h"

// The level whose item stands down for a level code: 0, 1, 3 and 4 as
// themselves, anything else Medium (2).
int LevelMenuItemFor(int level);

// The item that is down becomes Level and GameIndex, its caption goes to the
// level button, GameName follows and the caption is refreshed. With write,
// the preference "Level" becomes that level. Without a menu (a view that
// keeps none) the item of Level counts as the one down.
void SetLevelFromMenu(TSudoku_Interface& game, bool write);

// Puts down the item of Level.
void ShowLevelInMenu(const TSudoku_Interface& game);

// A GameIndex of 0 to 4 becomes Level; then the menu shows the level and
// SetLevelFromMenu(false) makes it the game's.
void SetLevelFromGameIndex(TSudoku_Interface& game);

// The level command of the menu and the level button: with a game in
// progress, asks "放弃这个游戏?" (and, where the player wants it, the abandon
// question) and ends that game under its own level; then the level whose
// item is down starts a new game. The level (record, menu, button, caption
// and the preference "Level") changes only once that game has started; any
// refusal or failure leaves everything as it was. True when a game started.
bool ChangeLevelFromMenu(TSudoku_Interface& game);
