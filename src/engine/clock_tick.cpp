/*
 * Refreshes the status bar clock from the game record on each tick, and does nothing while the
 * clock is stopped.
 */
#include "engine/clock_tick.h"

#include "engine/game_time.h"
#include "engine/status_bar.h"
#include "shared/game_view.h"

void Timer1Timer(TSudoku_Base& game) {
  if (!game.ClockRunning) return;
  game.ClockText = ClockTextAt(game.StartTime, Now());
  TGameView& view = game.View();
  view.SetStatusPanel(kPanelClock, "时间: " + game.ClockText);
  view.RepaintStatusBar();
}
