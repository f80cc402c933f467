#pragma once
// The advisory messages of section "Show_Messages": the preferences keep
// whether one is still to be shown, the questions show it.
#include <string>

#include "shared/game_view.h"
#include "storage/preferences.h"

// Shows an advisory message until the user declines it: unless its key in
// "Show_Messages" is "N", the message goes to the questions with a
// do-not-show-again box; a ticked box writes "N".
void ShowAdvisoryMessage(TGameQuestions& questions, TPreferences& prefs, const std::string& text,
                         const std::string& messageKey, int page);
