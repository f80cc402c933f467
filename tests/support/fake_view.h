#pragma once
// A scripted view for tests: queued answers for message boxes, and a record
// of everything the core showed. Installs itself as the current view for its
// lifetime.
#include <deque>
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

private:
  TGameView* previous_;
};
