/*
 * Keeps the game's level, the level menu, the level button and the "Level" preference in step.
 * SetLevelFromMenu copies the item that is down into the record; ChangeLevelFromMenu ends the game
 * in progress, snapshots the old level and restores it through PutLevelBack when the new game does
 * not start or throws, and writes the preference only after a start.
 */
#include "session/level_menu.h"

#include "session/game_session.h"
#include "shared/game_view.h"
#include "storage/ini_file.h"
#include "storage/preferences.h"

// LevelMenuItemFor(7) or LevelMenuItemFor(-1) gives 2.
int LevelMenuItemFor(int level) { return level == 0 || level == 1 || level == 3 || level == 4 ? level : 2; }

namespace {

// A preferences file that cannot be written only shows its message.
void WriteLevelPreference(const TSudoku_Base& game, int level) {
  // Only EIniFileError is caught; other exceptions reach the caller.
  try {
    TPreferences prefs = Preferences();
    prefs.Write(Pref::Level, LevelMenuItemFor(level));
  } catch (const EIniFileError& error) {
    game.View().ShowMessage(error.what(), TMsgIcon::Warning, TMsgButtons::OK);
  }
}

// What a level change alters, kept to be put back when it does not happen.
struct TLevelBefore {
  int8_t Level;
  int32_t GameIndex;
  std::string GameName;
};

// Record first, then menu, button and caption, so they all show the restored level.
void PutLevelBack(TSudoku_Interface& game, const TLevelBefore& before) {
  game.Level = before.Level;
  game.GameIndex = before.GameIndex;
  game.GameName = before.GameName;
  ShowLevelInMenu(game);
  game.View().SetLevelButtonCaption(kLevels[LevelMenuItemFor(game.Level)].MenuCaption);
  RefreshCaption(game);
}

}  // namespace

void SetLevelFromMenu(TSudoku_Interface& game, bool write) {
  TGameView& view = game.View();
  int level = view.CheckedLevelMenuItem();
  // The silent view's -1 lands here and keeps the item of the current Level.
  if (level < 0 || level >= kLevelCount) level = LevelMenuItemFor(game.Level);
  game.Level = static_cast<int8_t>(level);
  game.GameIndex = level;
  view.SetLevelButtonCaption(kLevels[level].MenuCaption);
  game.GameName = GameListName(game, game.GameIndex);
  RefreshCaption(game);
  if (write) WriteLevelPreference(game, level);
}

bool ChangeLevelFromMenu(TSudoku_Interface& game) {
  TGameView& view = game.View();
  // The game in progress ends first, so it is recorded under its own level.
  if (game.Playing) {
    // The abandon check runs only after Yes; any refusal or failed EndGame puts the item of the
    // unchanged Level back down.
    if (view.ShowMessage(kAbandonQuestion, TMsgIcon::Information, TMsgButtons::YesNo) != TMsgAnswer::Yes ||
        !ConfirmAbandon(game) || !EndGame(game)) {
      ShowLevelInMenu(game);
      return false;
    }
  }
  view.RepaintWindow();
  const TLevelBefore before{game.Level, game.GameIndex, game.GameName};
  SetLevelFromMenu(game, false);
  bool started = false;
  // Restores and rethrows, so an exception leaves the old level in place too.
  try {
    started = StartGame(game, kStartNewGame, game.GameIndex, std::string(), false, game.PlayerName);
  } catch (...) {
    PutLevelBack(game, before);
    throw;
  }
  if (!started) {
    PutLevelBack(game, before);
    return false;
  }
  WriteLevelPreference(game, game.Level);
  return true;
}

void ShowLevelInMenu(const TSudoku_Interface& game) { game.View().CheckLevelMenuItem(LevelMenuItemFor(game.Level)); }

void SetLevelFromGameIndex(TSudoku_Interface& game) {
  // A GameIndex outside 0..4 leaves Level as it was.
  if (game.GameIndex >= 0 && game.GameIndex < kLevelCount) game.Level = static_cast<int8_t>(game.GameIndex);
  ShowLevelInMenu(game);
  SetLevelFromMenu(game, false);
}
