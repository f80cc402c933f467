/*
 * Moves the main window's placement between the preferences and the TWindowState and
 * TClosingWindow structures. Reading falls back to the screen size less 150 for a missing width or
 * height. Writing tries each key on its own, so one failure does not stop the others, and all keys
 * reach the file through a single batch commit.
 */
#include "mainwindow/window_state.h"

#include <functional>

namespace {

constexpr int kDefaultSizeMargin = 150;

// Only EIniFileError is caught and turned into false; any other exception still leaves the
// function.
bool Attempt(const std::function<void()>& write) {
  try {
    write();
    return true;
  } catch (const EIniFileError&) {
    return false;
  }
}

}  // namespace

TWindowState ReadWindowState(const TPreferences& prefs, int screenWidth, int screenHeight) {
  TWindowState state;
  state.Left = prefs.Read(Pref::MainWindowState_Left);
  state.Top = prefs.Read(Pref::MainWindowState_Top);
  state.Width = prefs.Read(Pref::MainWindowState_Width, screenWidth - kDefaultSizeMargin);
  state.Height = prefs.Read(Pref::MainWindowState_Height, screenHeight - kDefaultSizeMargin);
  state.Maximized = prefs.Read(Pref::MainWindowState_Maximized);
  state.FullScreen = prefs.Read(Pref::Full_Screen);
  return state;
}

bool WriteWindowState(TPreferences& prefs, const TClosingWindow& window) {
  TIniWriteBatch writes;  // one replacement of the file for all the keys
  bool ok = true;
  // A maximized window leaves untouched the position and size stored before it was maximized.
  if (!window.Maximized) {
    ok &= Attempt([&] { prefs.Write(Pref::MainWindowState_Left, window.Left); });
    ok &= Attempt([&] { prefs.Write(Pref::MainWindowState_Top, window.Top); });
    ok &= Attempt([&] { prefs.Write(Pref::MainWindowState_Width, window.Width); });
    ok &= Attempt([&] { prefs.Write(Pref::MainWindowState_Height, window.Height); });
  }
  ok &= Attempt([&] { prefs.Write(Pref::MainWindowState_Maximized, window.Maximized); });
  // Full screen is always stored as off, whatever the window's state.
  ok &= Attempt([&] { prefs.Write(Pref::Full_Screen, false); });
  ok &= Attempt([&] { prefs.Write(Pref::MainClientWidth, window.ClientWidth); });
  ok &= Attempt([&] { prefs.Write(Pref::MainClientHeight, window.ClientHeight); });
  ok &= Attempt([&] { prefs.Write(Pref::ScreenWidth, window.ScreenWidth); });
  ok &= Attempt([&] { prefs.Write(Pref::ScreenHeight, window.ScreenHeight); });
  ok &= Attempt([&] { prefs.Write(Pref::ToolBarNumber, window.SelectedNumber); });
  ok &= Attempt([&] { prefs.Write(Pref::ToolBarNumberLarge, window.NumberMode); });
  // The commit is tried last, after every key is in the batch, and its failure also makes the
  // result false.
  ok &= Attempt([&] { writes.Commit(); });
  return ok;
}
