#pragma once
// The keys of the board: Qt's key events turned into the key codes and the
// shift state that the game's keyboard entry knows (the classic virtual-key
// values of moves.h). The main window's key presses and the board's clicks
// both take their shift state from here.
#include <Qt>

#include "engine/moves.h"

// The board's code of a key: "1".."9" on the main keyboard, 1..9 on the
// numeric pad, PageUp, PageDown, Home, End, the arrows and Delete; 0 for
// every other key.
int BoardKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift, Alt and Ctrl of a key or mouse event.
TShiftState BoardShiftState(Qt::KeyboardModifiers modifiers);
