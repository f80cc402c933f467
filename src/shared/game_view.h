#pragma once
// The seam between the core and whatever shows the game. The core never
// draws, plays or asks anything itself: it calls three small interfaces, one
// a concern, which the window implements and tests replace with a scripted
// fake. Every operation is pure virtual, so a view that forgets one does not
// compile.
//   TBoardPicture   the board: redraws, selection, pop-up, hint, sounds, the
//                   pause screen, backgrounds, the winning animation
//   TWindowShell    the main window around it: caption, status panels,
//                   command states, level menu, pointer, closing
//   TGameQuestions  what waits for the player: messages, advisories, file
//                   dialogs, the hi-score, game won and hold-and-exit dialogs
#include <functional>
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

// The answer of a message box nobody sees: its first button (OK or Yes).
TMsgAnswer FirstButton(TMsgButtons buttons);

// The board picture. The record is changed first; these only show what it
// now holds.
class TBoardPicture {
public:
  virtual ~TBoardPicture() = default;
  // One cell drawn afresh (its number and pencil marks), halo kept in place.
  virtual void RedrawCell(int column, int row) = 0;
  // The whole board drawn afresh; showSolution draws revealed cells apart.
  virtual void RedrawBoard(bool showSolution) = 0;
  // The halo moved to (column, row); (-1, -1) when no cell is selected.
  virtual void ShowSelection(int column, int row) = 0;
  // The selection halo forgotten (an empty rectangle), at a game start.
  virtual void ClearSelectionHalo() = 0;
  // The composed board copied to the window at once.
  virtual void ShowBoard() = 0;
  // The number pop-up for the board point (x, y) of the click that opened it.
  virtual void ShowNumberPopUp(int x, int y) = 0;
  // The balloon of acceptable numbers (0..8, ascending) beside a cell.
  virtual void ShowValidMovesHint(int column, int row, const std::vector<int>& digits) = 0;
  // The nine number buttons released, at a game start.
  virtual void ReleaseNumberButtons() = 0;
  // A named wave of the resource module, played without waiting; a name
  // without a sound stops whatever plays. The switches are checked before.
  virtual void PlaySound(const std::string& name) = 0;
  // The default system beep of a refused command.
  virtual void Beep() = 0;
  // Pause: the filter that swallows the next key or button press and ends the
  // pause; the pause screen, which returns once the pause has ended; and its end.
  virtual void SetPauseInputFilter(bool on) = 0;
  virtual void ShowPauseScreen() = 0;
  virtual void EndPauseScreen() = 0;
  // A background chosen at random for a new game; draws from RandomSeed.
  virtual void PickRandomBackground() = 0;
  // The winning animation of a won game. Begin waits 200 ms and installs the
  // input filter whose key or button press clears AnimationRunning. Run
  // starts the animation of the preferences and returns: it runs from the
  // event loop while AnimationRunning holds. Once it has ended (the filter
  // removed, AnimationRunning false) `finished` is called; a view with
  // nothing to show calls it before Run returns.
  virtual void BeginWinningAnimation() = 0;
  virtual void RunWinningAnimation(std::function<void()> finished) = 0;
};

// The window shell: everything of the main window but the board and the
// questions.
class TWindowShell {
public:
  virtual ~TWindowShell() = default;
  virtual void SetWindowCaption(const std::string& caption) = 0;
  // One status bar panel (0..7) gets a text; RepaintStatusBar shows them.
  virtual void SetStatusPanel(int panel, const std::string& text) = 0;
  virtual void RepaintStatusBar() = 0;
  // The main window repainted at once.
  virtual void RepaintWindow() = 0;
  // Pause, give up, set bookmark and go to bookmark: on while a game is in progress.
  virtual void EnableGameCommands(bool enabled) = 0;
  // The level menu: put down the item of a level (0..4); the first item that
  // is down (-1 without a menu); the caption of the level button.
  virtual void CheckLevelMenuItem(int level) = 0;
  virtual int CheckedLevelMenuItem() = 0;
  virtual void SetLevelButtonCaption(const std::string& caption) = 0;
  // The hourglass pointer of long operations; calls nest.
  virtual void SetBusyCursor(bool busy) = 0;
  // The busy pointer shown for a while, then the previous one given back
  // (after the overall scores were reset).
  virtual void ShowBusyCursorFor(int milliseconds) = 0;
  // Closes the main window (a close asked for during the winning animation).
  virtual void CloseMainWindow() = 0;
};

// The questions and dialogs: each waits for the player.
class TGameQuestions {
public:
  virtual ~TGameQuestions() = default;
  // A modal message box; returns the button pressed.
  virtual TMsgAnswer ShowMessage(const std::string& text, TMsgIcon icon, TMsgButtons buttons) = 0;
  // The advisory messages of section "Show_Messages": the message window with
  // its picture page and a do-not-show-again box; true when the box was
  // ticked on closing.
  virtual bool ShowAdvisoryMessage(const std::string& text, int page) = 0;
  // The save or open dialog, modal; false on Cancel. The save dialog asks no
  // replace question of its own: the core asks it.
  virtual bool ChooseGameFile(TGameFileDialog& dialog) = 0;
  // The hi-score dialog, modal: for viewing, or for a new entry whose row
  // (0..19) is selected. `level` is the level shown first (-1: the current
  // one); a non-empty caption replaces the dialog's own once.
  virtual void ShowHiScoreDialog(THiScoreDialogMode mode, int row, int level, const std::string& caption) = 0;
  // The game won dialog, modal.
  virtual void ShowGameWonDialog() = 0;
  // The hold-and-exit dialog, modal.
  virtual THoldAndExitChoice ShowHoldAndExitDialog() = 0;
};

// A whole view: the three interfaces together, as the main window and the
// tests' fake implement them.
class TGameView : public TBoardPicture, public TWindowShell, public TGameQuestions {};

// The view of a core with no window: nothing shown, every question answered
// with its first button, every dialog cancelled, the hold-and-exit dialog
// with its default button (Hold). A game record talks to it until a view is
// attached (TSudoku_Base::AttachView).
TGameView& SilentView();

// Shows the hourglass for the life of the guard, restoring the pointer on
// every way out (errors included).
class TBusyCursor {
public:
  explicit TBusyCursor(TWindowShell& shell) : shell_(&shell) { shell_->SetBusyCursor(true); }
  ~TBusyCursor() { shell_->SetBusyCursor(false); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
  TWindowShell* shell_;
};
