/*
 * Shows the message only while its key still allows it, and turns the key off when the user ticks
 * the box.
 */
#include "session/advisory_message.h"

void ShowAdvisoryMessage(TGameQuestions& questions, TPreferences& prefs, const std::string& text,
                         const std::string& messageKey, int page) {
  if (!prefs.ShowsMessage(messageKey)) return;
  if (questions.ShowAdvisoryMessage(text, page)) prefs.SetShowsMessage(messageKey, false);
}
