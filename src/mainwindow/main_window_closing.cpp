// Closing the main window: the confirmations, the window state, the hold
// rules and what the close writes.
#include <QAction>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include "board/board_canvas.h"
#include "components/hint_balloon.h"
#include "engine/pause.h"
#include "mainwindow/main_window.h"
#include "mainwindow/window_state.h"
#include "session/game_session.h"
#include "session/held_game.h"
#include "shared/game_view.h"
#include "storage/preferences.h"

bool TfrmKMain::FormCloseQuery() {
  TSudoku_Interface& game = *game_;
  TPreferences prefs = Preferences();
  const bool confirmQuit = prefs.Read(Pref::ConfirmQuit);
  const bool confirmSaveAndExit = prefs.Read(Pref::ConfirmSaveAndExit);
  const int confirmSaveAndExitType = prefs.Read(Pref::ConfirmSaveAndExitType);

  TClosingWindow closing;
  const QRect outer = frameGeometry();
  closing.Left = outer.left();
  closing.Top = outer.top();
  closing.Width = outer.width();
  closing.Height = outer.height();
  closing.Maximized = isMaximized() || isFullScreen();
  closing.ClientWidth = canvas_->width();
  closing.ClientHeight = canvas_->height();
  const QScreen* screen = Screen();
  closing.ScreenWidth = screen ? screen->geometry().width() : 0;
  closing.ScreenHeight = screen ? screen->geometry().height() : 0;
  closing.SelectedNumber = game.SelectedNumber;
  closing.NumberMode = game.NumberMode;
  WriteWindowState(prefs, closing);

  if (game.AnimationRunning) {
    // The animation stops first; the game's end closes the window after it.
    game.AnimationRunning = false;
    canvas_->SetAnimationInputFilter(false);
    game.CloseAfterGame = 1;
    return false;
  }

  bool allowed = true;
  if (confirmQuit && !closeWithoutQuestion_)
    allowed = game.View().ShowMessage(kQuitQuestion, TMsgIcon::Confirmation, TMsgButtons::OKCancel) ==
              TMsgAnswer::OK;
  closeWithoutQuestion_ = false;
  if (!allowed) game.CloseAfterGame = 0;

  if (allowed && game.Playing && Action("mnuHoldAndExit")->isEnabled()) {
    if (game.HoldRequested || confirmSaveAndExit) {
      allowed = RunHoldAndExitDialog(game);
    } else if (confirmSaveAndExitType == 1) {
      // A game that could not be held stays on the board.
      allowed = HoldGame(game);
    }
  }
  if (!allowed) game.HoldRequested = false;
  return allowed;
}

void TfrmKMain::FormClose() {
  TPreferences prefs = Preferences();
  try {
    TIniWriteBatch writes;  // one replacement of the file for all the keys
    prefs.Write(Pref::Random_Game_Type, randomGameType_);
    canvas_->WriteBoardPreferences();
    prefs.Write(Pref::info_legend_Left, frameGeometry().left());
    prefs.Write(Pref::info_legend_Top, frameGeometry().top());
    prefs.Write(Pref::info_legend_Visible, false);
    writes.Commit();
  } catch (const EIniFileError&) {
    // A read-only preferences file never keeps the program from closing.
  }
}

void TfrmKMain::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  // What the close writes to the preferences and the layout file reaches the
  // disk at the end, one replacement a file; its failures are ignored.
  TIniWriteBatch writes;
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  closing_ = true;
  timer1_->stop();
  if (canvas_->PauseScreenShown()) SetPaused(*game_, false);
  FormClose();
  SaveToolbarLayout();
  balloons_->CloseAll();
  canvas_->HideNumberPopUp();
  event->accept();
}

void TfrmKMain::CloseAfterAnimation() {
  closeWithoutQuestion_ = true;
  close();
}
