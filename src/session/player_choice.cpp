#include "session/player_choice.h"

#include "engine/status_bar.h"
#include "session/game_session.h"
#include "shared/game_view.h"
#include "storage/players.h"
#include "storage/preferences.h"
#include "storage/text_util.h"

namespace {

constexpr int kSaveBusyMilliseconds = 100;

}  // namespace

bool ChoosePlayer(TSudoku_Interface& game, const std::string& starting, const std::string& selected) {
  if (TrimRight(selected) == TrimRight(starting)) return true;
  if (!ConfirmAbandon(game, StartNewGameForPlayerMessage(selected))) return false;
  // The game ends for the player who played it, under the name the dialog
  // may have given that player meanwhile (the files carry it already).
  game.PlayerName = starting;
  EndGame(game);
  RefreshCaption(game);
  game.SessionWon = game.SessionLost = 0;
  return true;
}

void SavePlayerChoice(TSudoku_Interface& game, TWindowShell& shell, const std::string& player,
                      const std::vector<std::string>* changedList) {
  shell.ShowBusyCursorFor(kSaveBusyMilliseconds);
  game.PlayerName = player;
  TPreferences prefs = Preferences();
  if (changedList) WritePlayers(prefs, *changedList);
  SetCurrentPlayer(prefs, player);
  RefreshStatusBar(game);
}
