// The main window's command handlers, which the action table connects to
// its menu items and buttons, and the window's key handler.
#include <QAction>
#include <QKeyEvent>

#include "board/board_canvas.h"
#include "board/keyboard_input.h"
#include "dialogs/about_dialog.h"
#include "dialogs/clear_values_dialog.h"
#include "dialogs/comments_dialog.h"
#include "dialogs/customize_dialog.h"
#include "dialogs/game_won_dialog.h"
#include "dialogs/players_dialog.h"
#include "dialogs/print_dialog.h"
#include "dialogs/select_game_number_dialog.h"
#include "dialogs/statis_log_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "engine/moves.h"
#include "engine/pause.h"
#include "engine/status_bar.h"
#include "engine/undo.h"
#include "mainwindow/help_window.h"
#include "mainwindow/main_view.h"
#include "mainwindow/main_window.h"
#include "session/bookmarks.h"
#include "session/game_file_commands.h"
#include "session/game_session.h"
#include "session/level_menu.h"
#include "shared/game_view.h"

// Starts a new game of the same kind for the current game index and player name, so the player
// keeps the game number and identity they had.
void TfrmKMain::mnuNewClick() {
  StartGame(*game_, kStartNewGame, game_->GameIndex, std::string(), false, game_->PlayerName);
}

void TfrmKMain::mnuRestartGameClick() { RestartGame(*game_, false); }
void TfrmKMain::mnuSelectClick() { ShowSelectGameNumberDialog(this, *game_, *view_); }
void TfrmKMain::mnuSaveGameClick() { SaveGameCommand(*game_); }
void TfrmKMain::mnuLoadGameClick() { OpenGameCommand(*game_); }
void TfrmKMain::mnuPlayersClick() { ShowPlayersDialog(this, *game_, *view_); }

// The flag makes FormCloseQuery run the hold-and-exit dialog even when that confirmation is off in
// the preferences. It only applies when a game is being played and this item is enabled. If the
// close is refused, FormCloseQuery clears the flag again.
void TfrmKMain::mnuHoldAndExitClick() {
  game_->HoldRequested = true;
  close();
}

void TfrmKMain::mnuEsciClick() { close(); }

// The status bar is refreshed after the undo so its panels show the board as it stands once the
// move is taken back.
void TfrmKMain::mnuUndoClick() {
  Undo(*game_);
  RefreshStatusBar(*game_);
}

void TfrmKMain::mnuRedoClick() {
  Redo(*game_);
  RefreshStatusBar(*game_);
}

void TfrmKMain::mnuInsertBookMarkClick() { SetBookmark(*game_); }
void TfrmKMain::mnuGotoBookMarkClick() { GoToBookmark(*game_); }

void TfrmKMain::mnuPauseClick() {
  SetPaused(*game_, Action("mnuPause")->isChecked());
  // Down while the pause screen shows (its end releases it); a refused pause
  // leaves the button up.
  Action("mnuPause")->setChecked(canvas_->PauseScreenShown());
}

// If the player declines to abandon the game, nothing changes. Otherwise the caption, the board
// and the status bar are all redrawn for the ended game.
void TfrmKMain::mnuQuitGameClick() {
  TSudoku_Interface& game = *game_;
  if (!ConfirmAbandon(game)) return;
  EndGame(game);
  RefreshCaption(game);
  canvas_->Renderer().DrawTableOnly();
  canvas_->ShowBoard();
  RefreshStatusBar(game);
}

void TfrmKMain::mnuLevelsClick(int level) {
  (void)level;  // the item is down already; the level change reads it
  ChangeLevelFromMenu(*game_);
}

void TfrmKMain::mnuSolveClick() { ShowSolution(*game_); }

// Outside a game this item does nothing, even if it is reached by a shortcut.
void TfrmKMain::mnuTutorSuggestMoveClick() {
  if (!game_->Playing) return;
  SuggestMove(*game_);
  RefreshStatusBar(*game_);
}

// Any non-zero StatisticsDisabled value blocks the dialog, and an information message is shown in
// its place.
void TfrmKMain::mnuStatisticsClick() {
  if (game_->StatisticsDisabled != 0) {
    view_->ShowMessage(kStatisticsDisabledMessage, TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  // From the game won dialog the statistics open over it.
  QWidget* owner = gameWon_ && gameWon_->isVisible() ? static_cast<QWidget*>(gameWon_) : this;
  ShowStatisticsDialog(owner, *game_, module_, *view_);
}

void TfrmKMain::mnuHiScoresClick() {
  if (game_->StatisticsDisabled != 0) {
    game_->View().ShowMessage(kStatisticsDisabledMessage, TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  game_->View().ShowHiScoreDialog(THiScoreDialogMode::Viewing, -1, -1, std::string());
}

// The customize dialog reaches back into the window only through these callbacks. Terminate goes
// through CloseAfterAnimation, which sets closeWithoutQuestion_ before calling close().
void TfrmKMain::mnuCustomizeClick() {
  TCustomizeHost host;
  host.ResetBars = [this] { ResetBars(); };
  host.RunWinningAnimation = [this](const std::string& kind, int seconds, std::function<void()> finished) {
    view_->RunWinningAnimation(kind, seconds, std::move(finished));
  };
  host.ClearValues = [this] { ShowClearValuesDialog(this, *game_); };
  // A new store folder: the window closes as at any close, the hold rules
  // included, without asking again whether to quit.
  host.Terminate = [this] { CloseAfterAnimation(); };
  ShowCustomizeDialog(this, *canvas_, module_, host, kPageGeneral);
}

void TfrmKMain::mnuCommentsClick() { ShowCommentsDialog(this, *game_, module_); }

void TfrmKMain::mnuLogStatisticsClick() {
  if (game_->StatisticsDisabled != 0) {
    view_->ShowMessage(kStatisticsDisabledMessage, TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  ShowGameLogDialog(this, *game_);
}

void TfrmKMain::mnuHelpContentsClick() { help_->Open(); }

void TfrmKMain::mnuPrintClick() { ShowPrintDialog(this, *game_, *view_); }
void TfrmKMain::mnuAboutClick() { ShowAboutDialog(this, *game_, module_); }

// The digit is always remembered, but a move is made only while a cell is selected and its
// selection rectangle is non-empty. The move is aimed at the cell's centre: with the rectangle's
// left edge at 100 and CellWidth 40, x is 120. A checked small-number item makes it a small-number
// move.
void TfrmKMain::tbNumberClick(int digit) {
  TSudoku_Interface& game = *game_;
  game.SelectedNumber = digit;
  const QRect halo = canvas_->Renderer().SelectionRect();
  if (game.SelectedColumn < 0 || game.SelectedRow < 0 || halo.isEmpty()) return;
  MakeMove(game, Action("mnuNumberSmall")->isChecked(), false, kShiftNone, halo.left() + game.CellWidth / 2,
           halo.top() + game.CellHeight / 2, digit);
}

// NumberMode true means large numbers. Checking the item here keeps its check in step when this
// handler is called directly rather than from the item.
void TfrmKMain::mnuNumberLargeClick() {
  game_->NumberMode = true;
  Action("mnuNumberLarge")->setChecked(true);
}

void TfrmKMain::mnuNumberSmallClick() {
  game_->NumberMode = false;
  Action("mnuNumberSmall")->setChecked(true);
}

// BoardKeyCode gives 0 for keys the board does not use, and those never reach KeyEntry.
void TfrmKMain::FormKeyDown(int qtKey, Qt::KeyboardModifiers modifiers) {
  const int key = BoardKeyCode(qtKey, modifiers);
  if (key != 0) KeyEntry(*game_, key, BoardShiftState(modifiers));
}

// The key also goes on to QMainWindow, so its default handling still happens after the board's.
void TfrmKMain::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(event->key(), event->modifiers());
  QMainWindow::keyPressEvent(event);
}
