#include "shared/failure.h"

void ShowFailures(TGameQuestions& questions, const TFailures& failures) {
  for (const TFailure& failure : failures) questions.ShowMessage(failure.Text, failure.Icon, TMsgButtons::OK);
}
