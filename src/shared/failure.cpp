/*
 * Shows a list of failures in order through either interface; only the view overload also keeps
 * the busy pointer up after each message.
 */
#include "shared/failure.h"

void ShowFailures(TGameView& view, const TFailures& failures) {
  for (const TFailure& failure : failures) {
    view.ShowMessage(failure.Text, failure.Icon, TMsgButtons::OK);
    if (failure.BusyMilliseconds > 0) view.ShowBusyCursorFor(failure.BusyMilliseconds);
  }
}

void ShowFailures(TGameQuestions& questions, const TFailures& failures) {
  for (const TFailure& failure : failures) questions.ShowMessage(failure.Text, failure.Icon, TMsgButtons::OK);
}
