#include "support/fake_view.h"

TFakeView::TFakeView() : previous_(SetCurrentView(this)) {}

TFakeView::~TFakeView() { SetCurrentView(previous_); }

TMsgAnswer TFakeView::ShowMessage(const std::string& text, TMsgIcon icon, TMsgButtons buttons) {
  Messages.push_back({text, icon, buttons});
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
