// An error that escapes a handler (a command, a key, a timer) is shown as an
// error message and the program goes on.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "dialogs_fixture.h"
#include "shared/sudoku_errors.h"

namespace {

// Presses OK on the next message box and keeps its title and text.
struct TShownError {
  std::string Title;
  std::string Text;
  void Expect() {
    WhenModal<QMessageBox>([this](QMessageBox& box) {
      Title = box.windowTitle().toStdString();
      Text = box.text().toStdString();
      box.button(QMessageBox::Ok)->click();
    });
  }
};

class ThrowingWidget : public QWidget {
protected:
  void keyPressEvent(QKeyEvent*) override { throw EVornixError("Error genexhaust"); }
};

}  // namespace

TEST(CommandErrors, AnErrorFromATimerIsShownAndTheLoopGoesOn) {
  TShownError shown;
  shown.Expect();
  bool after = false;
  QTimer::singleShot(0, [] { throw EVornixError("Error genexhaust"); });
  QTimer::singleShot(20, [&after] { after = true; });
  QTest::qWait(100);
  for (int i = 0; i < 100 && !after; ++i) QTest::qWait(20);
  EXPECT_EQ(shown.Title, "错误");
  EXPECT_EQ(shown.Text, "Error genexhaust");
  EXPECT_TRUE(after);
}

TEST(CommandErrors, AnErrorFromAKeyHandlerIsShown) {
  ThrowingWidget widget;
  widget.show();
  TShownError shown;
  shown.Expect();
  QTest::keyClick(&widget, Qt::Key_5);
  EXPECT_EQ(shown.Text, "Error genexhaust");
  // The widget still takes events afterwards.
  shown.Expect();
  shown.Text.clear();
  QTest::keyClick(&widget, Qt::Key_6);
  EXPECT_EQ(shown.Text, "Error genexhaust");
}
