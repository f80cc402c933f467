#include "support/fake_view.h"

TFakeView::TFakeView() : previous_(SetCurrentView(this)) {}

TFakeView::~TFakeView() { SetCurrentView(previous_); }

TMsgAnswer TFakeView::ShowMessage(const std::string& text, TMsgIcon icon, TMsgButtons buttons) {
  Messages.push_back({text, icon, buttons});
  if (DuringMessage) {
    const std::function<void()> during = DuringMessage;
    DuringMessage = nullptr;  // once per message
    during();
  }
  if (!Answers.empty()) {
    const TMsgAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  return TGameView::ShowMessage(text, icon, buttons);
}

void TFakeView::SetBusyCursor(bool busy) {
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

void TFakeView::ShowBusyCursorFor(int milliseconds) { BusyPauses.push_back(milliseconds); }
