#pragma once
// What went wrong in a routine of storage or statistics. Those layers never
// show anything: they hand their failures back, in the order they happened,
// and the layer that owns the window shows them, each in a message box with
// its icon and one OK button.
#include <string>
#include <vector>

#include "shared/game_view.h"

struct TFailure {
  std::string Text;
  TMsgIcon Icon = TMsgIcon::Information;
  // The busy pointer kept up so long after the message is closed (a reset
  // that the player is to notice); 0 for none.
  int BusyMilliseconds = 0;
};
using TFailures = std::vector<TFailure>;

// Shows each failure in turn, with its busy pointer; the list is left as it
// was.
void ShowFailures(TGameView& view, const TFailures& failures);
// The same where only the questions are at hand: the messages alone.
void ShowFailures(TGameQuestions& questions, const TFailures& failures);
