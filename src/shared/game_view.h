#pragma once
// The seam between the core and whatever shows the game. The core never
// draws, plays or asks anything itself: it calls the current view, which the
// window implements and tests replace with a scripted fake. Every operation
// has a harmless default so a view only implements what it shows.
#include <string>
#include <vector>

enum class TMsgIcon { Information, Warning, Confirmation, Error };
enum class TMsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class TMsgAnswer { OK, Cancel, Yes, No };
// Statistics: the hi-score dialog opened to look, or for a new entry.
enum class THiScoreDialogMode { Viewing, NewEntry };
// Session: the answer of the hold-and-exit dialog (hold the game and exit,
// exit without holding, or stay).
enum class THoldAndExitChoice { Hold, Exit, Cancel };
// Session: the save or open dialog of a game file. The core fills it in; on
// OK the view leaves the chosen full path in FileName.
struct TGameFileDialog {
  bool Save = false;             // the save dialog, else the open dialog
  std::string Title;
  std::string Filter;            // "Name (*.ext)|*.ext"
  std::string DefaultExtension;  // added to a name typed without one; "" none
  std::string Folder;            // the folder shown first; "" the documents folder
  std::string FileName;          // proposed name in, chosen path out
};

class TGameView {
public:
  virtual ~TGameView() = default;

  // A modal message box; returns the button pressed. Without a window the
  // answer is the first button (OK or Yes).
  virtual TMsgAnswer ShowMessage(const std::string& text, TMsgIcon icon, TMsgButtons buttons);

  // The hourglass pointer of long operations; calls nest.
  virtual void SetBusyCursor(bool busy);

  // --- Storage: the advisory messages of section "Show_Messages" -----------
  // The message window with its picture page and a do-not-show-again box;
  // returns true when the box was ticked on closing. Default: not ticked.
  virtual bool ShowAdvisoryMessage(const std::string& text, int page);

  // --- Play: moves, hints, undo and redo, the clock -------------------------
  // The record is changed first; these only show what it now holds.
  // One cell drawn afresh (its number and pencil marks), halo kept in place.
  virtual void RedrawCell(int column, int row);
  // The whole board drawn afresh; showSolution draws revealed cells apart.
  virtual void RedrawBoard(bool showSolution);
  // The halo moved to (column, row); (-1, -1) when no cell is selected.
  virtual void ShowSelection(int column, int row);
  // The composed board copied to the window at once.
  virtual void ShowBoard();
  // One status bar panel (0..7) gets a text; RepaintStatusBar shows them.
  virtual void SetStatusPanel(int panel, const std::string& text);
  virtual void RepaintStatusBar();
  // A named wave of the resource module, played without waiting; a name
  // without a sound stops whatever plays. The switches are checked before.
  virtual void PlaySound(const std::string& name);
  // The default system beep of a refused command.
  virtual void Beep();
  // The number pop-up for the board point (x, y) of the click that opened it.
  virtual void ShowNumberPopUp(int x, int y);
  // The balloon of acceptable numbers (0..8, ascending) beside a cell.
  virtual void ShowValidMovesHint(int column, int row, const std::vector<int>& digits);
  // Pause: the filter that swallows the next key or button press and ends the
  // pause; the pause screen, which returns once the pause has ended; and its end.
  virtual void SetPauseInputFilter(bool on);
  virtual void ShowPauseScreen();
  virtual void EndPauseScreen();

  // --- Statistics: the hi-score dialog, the pause after a reset -------------
  // The hi-score dialog, modal: for viewing, or for a new entry whose row
  // (0..19) is selected. `level` is the level shown first (-1: the current
  // one); a non-empty caption replaces the dialog's own once.
  virtual void ShowHiScoreDialog(THiScoreDialogMode mode, int row, int level, const std::string& caption);
  // The busy pointer shown for a while, then the previous one given back
  // (after the overall scores were reset). Default: no pause.
  virtual void ShowBusyCursorFor(int milliseconds);

  // --- Session: starting and ending games, game files, hold and exit --------
  // The main window repainted at once.
  virtual void RepaintWindow();
  virtual void SetWindowCaption(const std::string& caption);
  // Pause, give up, set bookmark and go to bookmark: on while a game is in progress.
  virtual void EnableGameCommands(bool enabled);
  // The selection halo forgotten (an empty rectangle), at a game start.
  virtual void ClearSelectionHalo();
  // The nine number buttons released, at a game start.
  virtual void ReleaseNumberButtons();
  // A background chosen at random for a new game; draws from RandomSeed.
  virtual void PickRandomBackground();
  // The level menu: put down the item of a level (0..4); the first item that
  // is down (-1 without a menu); the caption of the level button.
  virtual void CheckLevelMenuItem(int level);
  virtual int CheckedLevelMenuItem();
  virtual void SetLevelButtonCaption(const std::string& caption);
  // The winning animation of a won game. Begin waits 200 ms and installs the
  // input filter whose key or button press clears AnimationRunning; Run runs
  // the animation of the preferences while AnimationRunning holds and returns
  // once it has ended, the filter removed.
  virtual void BeginWinningAnimation();
  virtual void RunWinningAnimation();
  // The game won dialog, modal.
  virtual void ShowGameWonDialog();
  // Closes the main window (a close asked for during the winning animation).
  virtual void CloseMainWindow();
  // The save or open dialog, modal; false on Cancel. The save dialog asks no
  // replace question of its own: the core asks it. Default: Cancel.
  virtual bool ChooseGameFile(TGameFileDialog& dialog);
  // The hold-and-exit dialog, modal. Default: its default button, Hold.
  virtual THoldAndExitChoice ShowHoldAndExitDialog();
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
