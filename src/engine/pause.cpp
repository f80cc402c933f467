/*
 * Stops and restarts the game clock around the pause screen, so the time spent paused is not
 * counted as play.
 */
#include "engine/pause.h"

#include "engine/game_clock.h"
#include "shared/game_view.h"

void SetPaused(TSudoku_Base& game, bool on) {
  TGameView& view = game.View();
  if (on) {
    if (!game.Playing || !game.ClockRunning) return;
    game.ClockRunning = false;
    game.PauseTime = Now();
    view.SetPauseInputFilter(true);
    view.ShowPauseScreen();
    return;
  }
  view.EndPauseScreen();
  if (game.Playing && !game.ClockRunning) {
    // Keeps the elapsed time unchanged: start 100, pause 160 and resume 200 give a new start of
    // 140.
    game.StartTime = Now() - (game.PauseTime - game.StartTime);
    game.ClockRunning = true;
  }
  view.SetPauseInputFilter(false);
}
