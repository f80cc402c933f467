#pragma once
// A scripted view for tests: the board picture, the window shell and the
// questions of the seam in one, with queued answers for message boxes and a
// record of everything the core showed. A test hands it to its game record
// (AttachView) as the main window hands over its own view, or passes it where
// a routine takes the questions or the window shell.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shared/game_view.h"

struct TShownMessage {
  std::string Text;
  TMsgIcon Icon;
  TMsgButtons Buttons;
};

class TFakeView : public TGameView {
public:

  TMsgAnswer ShowMessage(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override;
  void SetBusyCursor(bool busy) override;

  std::deque<TMsgAnswer> Answers;  // next answers; empty: the first button
  std::vector<TShownMessage> Messages;
  int BusyDepth = 0;     // open hourglass guards
  int BusyCount = 0;     // hourglass shown so many times

  // --- Storage: advisory messages -------------------------------------------
  struct TShownAdvisory {
    std::string Text;
    int Page;
  };
  bool ShowAdvisoryMessage(const std::string& text, int page) override;
  std::vector<TShownAdvisory> Advisories;
  std::deque<bool> AdvisoryTicks;  // next do-not-show-again answers; empty: not ticked

  // --- Play: moves, hints, undo and redo, the clock -------------------------
  void RedrawCell(int column, int row) override;
  void RedrawBoard(bool showSolution) override;
  void ShowSelection(int column, int row) override;
  void ShowBoard() override;
  void SetStatusPanel(int panel, const std::string& text) override;
  void RepaintStatusBar() override;
  void PlaySound(const std::string& name) override;
  void Beep() override;
  void ShowNumberPopUp(int x, int y) override;
  void ShowValidMovesHint(int column, int row, const std::vector<int>& digits) override;
  void SetPauseInputFilter(bool on) override;
  void ShowPauseScreen() override;
  void EndPauseScreen() override;

  // Every call above in order, as short texts: "cell 3 4", "board 1",
  // "select 3 4", "show", "repaint status", "sound Undo", "beep",
  // "popup 120 80", "hint 3 4 0,4,8", "filter 1", "pause", "end pause"
  // (status panel texts are kept apart, in Panels).
  std::vector<std::string> Calls;
  std::string Panels[8];           // the status bar as last set
  std::vector<std::string> Sounds;  // names played, in order
  int Beeps = 0;
  bool PauseFilterOn = false;
  // Runs inside ShowPauseScreen, standing for the events of the pause (for
  // instance a key press that ends it); then ShowPauseScreen returns.
  std::function<void()> DuringPause;
  // Runs inside ShowMessage before it answers: what the player may do while a
  // message box is open (another click or key arrives).
  std::function<void()> DuringMessage;
  // Calls recorded since the last ClearCalls.
  void ClearCalls() { Calls.clear(); }

  // --- Statistics: the hi-score dialog, the pause after a reset -------------
  struct TShownHiScoreDialog {
    THiScoreDialogMode Mode;
    int Row;
    int Level;
    std::string Caption;
  };
  void ShowHiScoreDialog(THiScoreDialogMode mode, int row, int level, const std::string& caption) override;
  void ShowBusyCursorFor(int milliseconds) override;
  std::vector<TShownHiScoreDialog> HiScoreDialogs;
  std::vector<int> BusyPauses;  // milliseconds of each pause

  // --- Session: starting and ending games, game files, hold and exit --------
  // Recorded in Calls as "repaint window", "caption " + text, "game commands
  // 1" / "0", "clear halo", "release numbers", "random background", "level
  // item " + level, "level button " + caption, "begin animation",
  // "animation", "game won dialog", "close window", "file dialog",
  // "hold dialog".
  void RepaintWindow() override;
  void SetWindowCaption(const std::string& caption) override;
  void EnableGameCommands(bool enabled) override;
  void ClearSelectionHalo() override;
  void ReleaseNumberButtons() override;
  void PickRandomBackground() override;
  void CheckLevelMenuItem(int level) override;
  int CheckedLevelMenuItem() override;
  void SetLevelButtonCaption(const std::string& caption) override;
  void BeginWinningAnimation() override;
  void RunWinningAnimation(std::function<void()> finished) override;
  void ShowGameWonDialog() override;
  void CloseMainWindow() override;
  bool ChooseGameFile(TGameFileDialog& dialog) override;
  THoldAndExitChoice ShowHoldAndExitDialog() override;
  std::string Caption;           // the window caption as last set
  int CheckedLevel = -1;         // the level item that is down; -1 none
  std::string LevelButton;       // the level button's caption
  bool GameCommandsEnabled = false;
  std::vector<TGameFileDialog> FileDialogs;  // every dialog as it was shown
  std::deque<std::string> FileChoices;       // next chosen paths; "" or none: Cancel
  std::deque<THoldAndExitChoice> HoldChoices;  // next answers; none: Hold
  // Run inside PickRandomBackground and RunWinningAnimation (a background
  // that draws random numbers, a click or a close during the animation).
  std::function<void()> DuringBackground;
  std::function<void()> DuringAnimation;
};
