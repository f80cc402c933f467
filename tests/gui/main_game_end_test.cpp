// What the board shows once a game has ended in the main window: giving up
// leaves the empty table, which the keys no longer touch; a won game's dialog,
// once closed, leaves the background alone until the next game.
#include <QDialog>
#include <algorithm>
#include <QPushButton>

#include "dialogs/game_won_dialog.h"
#include "engine/moves.h"
#include "main_fixture.h"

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

}  // namespace

TEST_F(MainWindowTest, ClosingTheGameWonDialogLeavesOnlyTheBackground) {
  Prefs().Write(Pref::Show_Game_Won_Dialog_Box, true);
  StartWindow();
  TSudoku_Interface& game = Game();
  ASSERT_TRUE(game.Playing);
  // Every cell but the last empty one solved: the next number wins.
  int column = 0, row = 0;
  ASSERT_TRUE(FirstEmptyCell(column, row));
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r)
      if (c != column || r != row) game.Board[c][r] = game.Solution[c][r];
  MoveSelection(game, 0, column, row);

  TModalCloser closer;
  PressKey(&Canvas(), Qt::Key_1 + game.Solution[column][row]);
  ASSERT_FALSE(game.Playing);
  EXPECT_NE(std::find(closer.Closed.begin(), closer.Closed.end(), "game won"), closer.Closed.end());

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
