#pragma once
// The main window's state in the preferences: where it stood, how large it
// was and whether it was maximized, read at start-up and written at close
// together with the sizes the board and the number toolbar keep.
#include "storage/preferences.h"

struct TWindowState {
  int Left = 50;
  int Top = 50;
  int Width = 0;   // outer size
  int Height = 0;
  bool Maximized = true;
  bool FullScreen = false;
};

// The stored state; a missing width or height is the screen's less 150.
TWindowState ReadWindowState(const TPreferences& prefs, int screenWidth, int screenHeight);

// What the window looks like as it closes.
struct TClosingWindow {
  int Left = 0, Top = 0, Width = 0, Height = 0;  // outer
  bool Maximized = false;
  int ClientWidth = 0, ClientHeight = 0;
  int ScreenWidth = 0, ScreenHeight = 0;
  int SelectedNumber = -1;
  bool NumberMode = true;
};

// Writes the window keys: the four position keys only when not maximized,
// "MainWindowState_Maximized", "Full_Screen" "N", the client size, the
// screen size, "ToolBarNumber" and "ToolBarNumberLarge". A write that fails
// (a read-only preferences file) is skipped: it must never keep the program
// from closing. Returns whether every write went through.
bool WriteWindowState(TPreferences& prefs, const TClosingWindow& window);
