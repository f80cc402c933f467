#pragma once
// A scripted view for tests: queued answers for message boxes, and a record
// of everything the core showed. Installs itself as the current view for its
// lifetime.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_view.h"

struct TShownMessage {
  std::string Text;
  TMsgIcon Icon;
  TMsgButtons Buttons;
};

class TFakeView : public TGameView {
public:
  TFakeView();
  ~TFakeView() override;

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

private:
  TGameView* previous_;
};
