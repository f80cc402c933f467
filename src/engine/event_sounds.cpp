/*
 * Gates each event sound on two switches before handing it to the view.
 */
#include "engine/event_sounds.h"

#include "shared/game_view.h"

void PlayEventSound(const TSudoku_Base& game, const std::string& name, bool eventSwitch) {
  if (eventSwitch && game.SoundsEnabled) game.View().PlaySound(name);
}
