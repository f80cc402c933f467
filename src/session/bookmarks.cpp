#include "session/bookmarks.h"

#include "engine/score.h"
#include "engine/status_bar.h"
#include "session/game_session.h"
#include "session/game_state_file.h"
#include "shared/game_view.h"
#include "storage/app_config.h"

void SetBookmark(TSudoku_Interface& game) {
  if (!game.Playing) return;
  if (game.View().ShowMessage(kSetBookmarkQuestion, TMsgIcon::Information, TMsgButtons::OKCancel) ==
      TMsgAnswer::Cancel)
    return;
  const std::string path = ApplicationConfig().DataFolderPath + kBookmarkFileName;
  // Remembered only once written: the file may still hold the bookmark of an
  // earlier game, which this game must never go back to.
  if (!SaveGameState(game, kWriteBookmark, path)) return;
  game.BookmarkFile = path;
  game.BookmarkPenalty += kBookmarkPenalty;
  game.BookmarkCount += 1;
  RefreshStatusBar(game);
}

void GoToBookmark(TSudoku_Interface& game) {
  if (!game.Playing) return;
  if (game.View().ShowMessage(kGoToBookmarkQuestion, TMsgIcon::Information, TMsgButtons::OKCancel) ==
      TMsgAnswer::Cancel)
    return;
  game.UndoList.clear();
  game.RedoList.clear();
  LoadGameState(game, kReadBookmark, game.BookmarkFile, game.GameIndex);
  AfterLoad(game);
}
