// What the board shows once a game has ended in the main window: giving up
// leaves the empty table, which the keys no longer touch; a won game's
// animation runs from the event loop until its time is up or a key ends it,
// then its dialog follows, which once closed leaves the background alone
// until the next game; a close asked for during the animation follows it.
#include <QDialog>
#include <algorithm>
#include <QPushButton>

#include "board/winning_animation_player.h"
#include "dialogs/game_won_dialog.h"
#include "engine/moves.h"
#include "event_wait.h"
#include "main_fixture.h"
#include "mainwindow/main_view.h"
#include "shared/game_view.h"

namespace {

// Closes every modal window that opens while it lives: message boxes with
// their first button, the game won dialog with its close button, any other
// dialog as Escape would. Keeps the names of the windows closed.
class TModalCloser : public QObject {
public:
  TModalCloser() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  std::vector<std::string> Closed;

private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      Closed.push_back("message " + box->text().toStdString());
      if (!box->buttons().isEmpty()) box->buttons().front()->click();
      else box->reject();
    } else if (auto* won = qobject_cast<TfrmKGameWon*>(modal)) {
      Closed.push_back("game won");
      won->btnClose->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      Closed.push_back("dialog");
      dialog->reject();
    }
  }
  QTimer timer_;
};

QImage Shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool Closed(const TModalCloser& closer, const std::string& name) {
  return std::find(closer.Closed.begin(), closer.Closed.end(), name) != closer.Closed.end();
}

// The main window with a game whose every cell but one is solved.
class MainGameEndTest : public MainWindowTest {
protected:
  // Types the last number, which wins the game.
  void WinWithTheLastNumber() {
    TSudoku_Interface& game = Game();
    int column = 0, row = 0;
    ASSERT_TRUE(FirstEmptyCell(column, row));
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r)
        if (c != column || r != row) game.Board[c][r] = game.Solution[c][r];
    MoveSelection(game, 0, column, row);
    PressKey(&Canvas(), Qt::Key_1 + game.Solution[column][row]);
  }
  TWinningAnimationPlayer& Animation() { return dynamic_cast<TMainView&>(Game().View()).WinningAnimation(); }
};

}  // namespace

TEST_F(MainGameEndTest, ClosingTheGameWonDialogLeavesOnlyTheBackground) {
  Prefs().Write(Pref::Show_Game_Won_Dialog_Box, true);
  Prefs().Write(Pref::Winning_Animations, std::string("(None)"));
  StartWindow();
  TSudoku_Interface& game = Game();
  ASSERT_TRUE(game.Playing);
  TModalCloser closer;
  WinWithTheLastNumber();
  ASSERT_FALSE(game.Playing);
  EXPECT_TRUE(Closed(closer, "game won"));

  // No table, no digit, no halo: the background as it was built for the board.
  const QRect area = Canvas().rect();
  EXPECT_EQ(Shown(Canvas()), Canvas().Background().Image().copy(area).convertToFormat(QImage::Format_RGB32));
  // The keys move nothing over it.
  PressKey(&Canvas(), Qt::Key_Left);
  EXPECT_EQ(Shown(Canvas()), Canvas().Background().Image().copy(area).convertToFormat(QImage::Format_RGB32));

  // The next game draws its board.
  window->Action("mnuNew")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(game.Playing);
  EXPECT_NE(Shown(Canvas()), Canvas().Background().Image().copy(area).convertToFormat(QImage::Format_RGB32));
}

TEST_F(MainWindowTest, AfterGivingUpTheArrowKeysLeaveTheEmptyTableAlone) {
  StartWindow();
  TSudoku_Interface& game = Game();
  MoveSelection(game, 0, 4, 4);
  TModalCloser closer;  // a question before giving up is answered yes
  window->Action("mnuQuitGame")->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(game.Playing);

  const QImage emptyTable = Shown(Canvas());
  const QRect table(game.GridLeft, game.GridTop, Canvas().Renderer().TableImage().width(),
                    Canvas().Renderer().TableImage().height());
  EXPECT_EQ(emptyTable.copy(table), Canvas().Renderer().TableImage());
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_End, Qt::Key_PageUp}) {
    PressKey(&Canvas(), key);
    QApplication::processEvents();
    EXPECT_EQ(Shown(Canvas()), emptyTable) << key;
  }
}

TEST_F(MainGameEndTest, TheWinningAnimationRunsUntilAKeyThenTheDialogFollows) {
  Prefs().Write(Pref::Show_Game_Won_Dialog_Box, true);
  Prefs().Write(Pref::Winning_Animations, std::string("Festoons"));
  Prefs().Write(Pref::Winning_Animations_Time, 30);
  StartWindow();
  TSudoku_Interface& game = Game();
  TModalCloser closer;
  size_t tiles = 0;
  Animation().OnTile = [&tiles](const TAnimationTile&) { ++tiles; };
  const QImage board = Shown(Canvas());

  WinWithTheLastNumber();
  // The win returns to the event loop at once; the animation goes on from it.
  EXPECT_FALSE(game.Playing);
  EXPECT_TRUE(game.AnimationRunning);
  EXPECT_TRUE(Animation().Running());
  ASSERT_TRUE(WaitUntil([&] { return tiles >= 20; }));
  EXPECT_FALSE(Closed(closer, "game won"));
  EXPECT_NE(Shown(Canvas()), board);  // the tiles reach the window

  // A key press ends it; the game won dialog follows.
  PressKey(&Canvas(), Qt::Key_A);
  EXPECT_FALSE(game.AnimationRunning);
  ASSERT_TRUE(WaitUntil([&] { return Closed(closer, "game won"); }));
  EXPECT_FALSE(Animation().Running());
  // The filter is gone: keys reach the window again.
  game.AnimationRunning = true;
  PressKey(&Canvas(), Qt::Key_A);
  EXPECT_TRUE(game.AnimationRunning);
  game.AnimationRunning = false;
}

TEST_F(MainGameEndTest, AWindowClosedDuringTheAnimationClosesWhenItEnds) {
  Prefs().Write(Pref::Show_Game_Won_Dialog_Box, true);
  Prefs().Write(Pref::ConfirmQuit, true);
  Prefs().Write(Pref::Winning_Animations, std::string("Lines"));
  Prefs().Write(Pref::Winning_Animations_Time, 30);
  StartWindow();
  TSudoku_Interface& game = Game();
  TModalCloser closer;
  WinWithTheLastNumber();
  ASSERT_TRUE(game.AnimationRunning);

  // Refused for now: the animation is told to stop.
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(game.AnimationRunning);
  EXPECT_EQ(game.CloseAfterGame, 1);
  // Once it has stopped the window closes, with no question and no dialog.
  ASSERT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
  EXPECT_FALSE(Animation().Running());
  EXPECT_EQ(closer.Closed, std::vector<std::string>{"message 祝贺你赢得了游戏!"});
}
