/*
 * Records each call the core makes on the view in public members that a test reads afterwards, and
 * answers the view's questions from queues the test fills beforehand. Most drawing and shell calls
 * append a short text to Calls. Message boxes, advisories, file dialogs and the hold dialog each
 * pop their next answer from a deque and fall back to a fixed answer when it is empty.
 * ShowMessage, ShowPauseScreen, RunWinningAnimation and PickRandomBackground run a hook the test
 * set, so a test can act while a dialog, pause or animation is open.
 */
#include "support/fake_view.h"

TMsgAnswer TFakeView::ShowMessage(const std::string& text, TMsgIcon icon, TMsgButtons buttons) {
  // The message is recorded before the hook runs, so a message the hook raises lands after this
  // one in Messages.
  Messages.push_back({text, icon, buttons});
  if (DuringMessage) {
    // The hook is copied and cleared before it runs, so a ShowMessage raised from inside the hook
    // finds DuringMessage empty and only answers instead of running the hook again.
    const std::function<void()> during = DuringMessage;
    DuringMessage = nullptr;  // once per message
    during();
  }
  // Answers are taken in call order, so a message raised inside the hook takes the front answer
  // before the outer message takes the next one.
  if (!Answers.empty()) {
    const TMsgAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  return FirstButton(buttons);
}

void TFakeView::SetBusyCursor(bool busy) {
  // True adds one and false takes one away, so balanced pairs bring BusyDepth back to 0. A
  // non-zero depth after a routine shows an unmatched call. BusyCount counts only the true calls.
  BusyDepth += busy ? 1 : -1;
  if (busy) ++BusyCount;
}

// Storage: advisory messages.
bool TFakeView::ShowAdvisoryMessage(const std::string& text, int page) {
  Advisories.push_back({text, page});
  if (AdvisoryTicks.empty()) return false;
  const bool ticked = AdvisoryTicks.front();
  AdvisoryTicks.pop_front();
  return ticked;
}

// Play: moves, hints, undo and redo, the clock.
void TFakeView::RedrawCell(int column, int row) {
  Calls.push_back("cell " + std::to_string(column) + " " + std::to_string(row));
}

void TFakeView::RedrawBoard(bool showSolution) {
  Calls.push_back(std::string("board ") + (showSolution ? "1" : "0"));
}

void TFakeView::ShowSelection(int column, int row) {
  Calls.push_back("select " + std::to_string(column) + " " + std::to_string(row));
}

void TFakeView::ShowBoard() { Calls.push_back("show"); }

void TFakeView::SetStatusPanel(int panel, const std::string& text) {
  // Panels has eight slots: an index outside 0 to 7 is dropped, and panel texts never reach Calls.
  if (panel >= 0 && panel < 8) Panels[panel] = text;
}

void TFakeView::RepaintStatusBar() { Calls.push_back("repaint status"); }

void TFakeView::PlaySound(const std::string& name) {
  Sounds.push_back(name);
  Calls.push_back("sound " + name);
}

void TFakeView::Beep() {
  ++Beeps;
  Calls.push_back("beep");
}

void TFakeView::ShowNumberPopUp(int x, int y) {
  Calls.push_back("popup " + std::to_string(x) + " " + std::to_string(y));
}

void TFakeView::ShowValidMovesHint(int column, int row, const std::vector<int>& digits) {
  std::string list;
  // The digits are joined with commas and no leading comma, so {0, 4, 8} gives "0,4,8". An empty
  // list leaves "hint 3 4 " with a trailing space.
  for (int d : digits) list += (list.empty() ? "" : ",") + std::to_string(d);
  Calls.push_back("hint " + std::to_string(column) + " " + std::to_string(row) + " " + list);
}

void TFakeView::SetPauseInputFilter(bool on) {
  PauseFilterOn = on;
  Calls.push_back(std::string("filter ") + (on ? "1" : "0"));
}

void TFakeView::ShowPauseScreen() {
  Calls.push_back("pause");
  if (DuringPause) {
    // The same one-shot pattern as ShowMessage: a pause shown from inside the hook does not rerun
    // it.
    const std::function<void()> during = DuringPause;
    DuringPause = nullptr;
    during();
  }
}

void TFakeView::EndPauseScreen() { Calls.push_back("end pause"); }

// Statistics: the hi-score dialog, the pause after a reset.
void TFakeView::ShowHiScoreDialog(THiScoreDialogMode mode, int row, int level, const std::string& caption) {
  HiScoreDialogs.push_back({mode, row, level, caption});
}

// Only the length is recorded; nothing waits.
void TFakeView::ShowBusyCursorFor(int milliseconds) { BusyPauses.push_back(milliseconds); }

// Session: starting and ending games, game files, hold and exit.
void TFakeView::RepaintWindow() { Calls.push_back("repaint window"); }

void TFakeView::SetWindowCaption(const std::string& caption) {
  Caption = caption;
  Calls.push_back("caption " + caption);
}

void TFakeView::EnableGameCommands(bool enabled) {
  GameCommandsEnabled = enabled;
  Calls.push_back(std::string("game commands ") + (enabled ? "1" : "0"));
}

void TFakeView::ClearSelectionHalo() { Calls.push_back("clear halo"); }

void TFakeView::ReleaseNumberButtons() { Calls.push_back("release numbers"); }

void TFakeView::PickRandomBackground() {
  Calls.push_back("random background");
  // Unlike the other hooks, DuringBackground is not cleared, so it runs on every call.
  if (DuringBackground) DuringBackground();
}

void TFakeView::CheckLevelMenuItem(int level) {
  CheckedLevel = level;
  Calls.push_back("level item " + std::to_string(level));
}

int TFakeView::CheckedLevelMenuItem() { return CheckedLevel; }

void TFakeView::SetLevelButtonCaption(const std::string& caption) {
  LevelButton = caption;
  Calls.push_back("level button " + caption);
}

void TFakeView::BeginWinningAnimation() { Calls.push_back("begin animation"); }

void TFakeView::RunWinningAnimation(std::function<void()> finished) {
  Calls.push_back("animation");
  if (DuringAnimation) {
    const std::function<void()> during = DuringAnimation;
    DuringAnimation = nullptr;
    during();
  }
  // The finished callback runs after the hook and before RunWinningAnimation returns, so the code
  // after the animation runs at once within the same call.
  if (finished) finished();
}

void TFakeView::ShowGameWonDialog() { Calls.push_back("game won dialog"); }

void TFakeView::CloseMainWindow() { Calls.push_back("close window"); }

bool TFakeView::ChooseGameFile(TGameFileDialog& dialog) {
  Calls.push_back("file dialog");
  // The dialog is stored as it was shown, before any chosen path is written into it. On Cancel,
  // FileName is left untouched.
  FileDialogs.push_back(dialog);
  if (FileChoices.empty()) return false;
  const std::string choice = FileChoices.front();
  FileChoices.pop_front();
  // An empty queued path stands for Cancel and still uses up its queue entry.
  if (choice.empty()) return false;
  dialog.FileName = choice;
  return true;
}

THoldAndExitChoice TFakeView::ShowHoldAndExitDialog() {
  Calls.push_back("hold dialog");
  if (HoldChoices.empty()) return THoldAndExitChoice::Hold;
  const THoldAndExitChoice choice = HoldChoices.front();
  HoldChoices.pop_front();
  return choice;
}
