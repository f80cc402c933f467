#pragma once
// The seam between the core and whatever shows the game. The core never
// draws, plays or asks anything itself: it calls the current view, which the
// window implements and tests replace with a scripted fake. Every operation
// has a harmless default so a view only implements what it shows.
#include <string>

enum class TMsgIcon { Information, Warning, Confirmation, Error };
enum class TMsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class TMsgAnswer { OK, Cancel, Yes, No };

class TGameView {
public:
  virtual ~TGameView() = default;

  // A modal message box; returns the button pressed. Without a window the
  // answer is the first button (OK or Yes).
  virtual TMsgAnswer ShowMessage(const std::string& text, TMsgIcon icon, TMsgButtons buttons);

  // The hourglass pointer of long operations; calls nest.
  virtual void SetBusyCursor(bool busy);
};

// The view the core talks to; a silent default view when none was set.
TGameView& CurrentView();
// Installs a view (nullptr restores the silent default); returns the old one.
TGameView* SetCurrentView(TGameView* view);

// Shows the hourglass for the life of the guard, restoring the pointer on
// every way out (errors included).
class TBusyCursor {
public:
  TBusyCursor() { CurrentView().SetBusyCursor(true); }
  ~TBusyCursor() { CurrentView().SetBusyCursor(false); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};
