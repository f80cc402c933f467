/*
 * Fills the status panels from the game record through its view, then repaints. The score shown is
 * NetScore, so every penalty has already been taken off.
 */
#include "engine/status_bar.h"

#include <string>

#include "engine/clock_tick.h"
#include "engine/score.h"
#include "shared/game_view.h"

void ShowMoveCounts(const TSudoku_Base& game) {
  TGameView& view = game.View();
  view.SetStatusPanel(kPanelToPlace,
                      "待放置: " + std::to_string(game.CellCount - game.PlacedCount - game.GivenCount));
  view.SetStatusPanel(kPanelMoves, "动作: " + std::to_string(game.Moves));
}

void RefreshStatusBar(TSudoku_Base& game) {
  Timer1Timer(game);
  TGameView& view = game.View();
  if (game.Playing) {
    view.SetStatusPanel(kPanelScore, "得分: " + std::to_string(NetScore(game)));
    ShowMoveCounts(game);
    view.SetStatusPanel(kPanelGivens, "起始: " + std::to_string(game.GivenCount));
    view.SetStatusPanel(kPanelGameNumber, "#" + game.GameNumber);
    if (!game.ClockRunning) view.SetStatusPanel(kPanelClock, "时间:");
  }
  // Written even with no game in progress, so the player's name still shows between games.
  view.SetStatusPanel(kPanelPlayer, game.PlayerName);
  view.RepaintStatusBar();
}
