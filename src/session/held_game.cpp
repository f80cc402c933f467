#include "session/held_game.h"

#include "session/game_session.h"
#include "session/game_state_file.h"
#include "shared/game_view.h"
#include "storage/app_config.h"
#include "storage/file_util.h"

std::string HeldGamePath() { return ApplicationConfig().DataFolderPath + kHeldGameFileName; }

bool HoldGame(TSudoku_Interface& game) {
  if (!SaveGameState(game, kWriteHeldGame, HeldGamePath())) return false;
  game.Playing = false;
  EndGame(game);  // with no game in progress it records nothing
  return true;
}

bool ResumeHeldGame(TSudoku_Interface& game, bool start) {
  const std::string path = HeldGamePath();
  if (!FileExists(path)) return false;
  if (start) StartGame(game, kStartHeldGame, -1, path, false, game.PlayerName);
  return true;
}

bool RunHoldAndExitDialog(TSudoku_Interface& game) {
  TGameView& view = CurrentView();
  switch (view.ShowHoldAndExitDialog()) {
    case THoldAndExitChoice::Hold:
      view.RepaintWindow();
      return HoldGame(game);
    case THoldAndExitChoice::Exit:
      return true;
    case THoldAndExitChoice::Cancel:
      break;
  }
  game.HoldRequested = false;
  return false;
}
