#include "engine/game_end.h"

#include "engine/game_time.h"
#include "engine/moves.h"
#include "engine/score.h"

namespace {
TEndGameHandler& InstalledHandler() {
  static TEndGameHandler handler;
  return handler;
}
}  // namespace

TEndGameHandler SetEndGameHandler(TEndGameHandler handler) {
  TEndGameHandler old = std::move(InstalledHandler());
  InstalledHandler() = std::move(handler);
  return old;
}

bool EndGameInProgress(TSudoku_Interface& game) {
  const TEndGameHandler& handler = InstalledHandler();
  return handler ? handler(game) : FinishPlay(game);
}

bool FinishPlay(TSudoku_Interface& game) {
  if (!game.Playing) return true;
  game.Won = IsBoardComplete(game) && !game.SolutionShown;
  game.EndTime = Now();
  game.ClockRunning = false;
  if (game.Won) AddWinningBonuses(game, ElapsedSeconds(game));
  game.Playing = false;
  return true;
}
