#include "session/level_menu.h"

#include "session/game_session.h"
#include "shared/game_view.h"
#include "storage/ini_file.h"
#include "storage/preferences.h"

int LevelMenuItemFor(int level) { return level == 0 || level == 1 || level == 3 || level == 4 ? level : 2; }

void SetLevelFromMenu(TSudoku_Interface& game, bool write) {
  TGameView& view = CurrentView();
  int level = view.CheckedLevelMenuItem();
  if (level < 0 || level >= kLevelCount) level = LevelMenuItemFor(game.Level);
  game.Level = static_cast<int8_t>(level);
  game.GameIndex = level;
  view.SetLevelButtonCaption(kLevels[level].MenuCaption);
  game.GameName = GameListName(game, game.GameIndex);
  RefreshCaption(game);
  if (!write) return;
  // A preferences file that cannot be written only shows its message.
  try {
    TPreferences prefs = Preferences();
    prefs.Write(Pref::Level, LevelMenuItemFor(level));
  } catch (const EIniFileError& error) {
    view.ShowMessage(error.what(), TMsgIcon::Warning, TMsgButtons::OK);
  }
}

void ShowLevelInMenu(const TSudoku_Interface& game) { CurrentView().CheckLevelMenuItem(LevelMenuItemFor(game.Level)); }

void SetLevelFromGameIndex(TSudoku_Interface& game) {
  if (game.GameIndex >= 0 && game.GameIndex < kLevelCount) game.Level = static_cast<int8_t>(game.GameIndex);
  ShowLevelInMenu(game);
  SetLevelFromMenu(game, false);
}
