/*
 * Keeps the single end handler in a function-local static built on first use; installing one moves
 * the previous handler out to the caller.
 */
#include "engine/game_end.h"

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
  return handler ? handler(game) : true;
}
