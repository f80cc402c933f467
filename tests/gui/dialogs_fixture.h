#pragma once
// Shared set-up of the dialog tests: a data folder of its own (the
// configuration started on a temporary $XDG_DATA_HOME), the scripted view, a
// fixed clock, the built resource module, a game record of "Player 1" at
// Easy, and a way to answer a modal dialog once it is up.
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/game_clock.h"
#include "engine/random_source.h"
#include "engine/sudoku_class.h"
#include "platform/resource_module.h"
#include "storage/app_config.h"
#include "support/data_folder_test.h"

// Texts of the window side in test messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Input as the player gives it, sent through the application (its event
// filters included).
inline void KeyClick(QWidget* widget, int key, const QString& text = QString(),
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}
inline void MouseClick(QWidget* widget, QPoint at = QPoint(-1, -1)) {
  if (at == QPoint(-1, -1)) at = widget->rect().center();
  const QPointF local(at), global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}
// Handles events until `done` holds or the time is up; returns `done`.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 2000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return done();
}
inline void Pause(int milliseconds) {
  WaitUntil([] { return false; }, milliseconds);
}

// Runs `answer` on the modal dialog of type T as soon as it is up (from the
// event loop of its exec), so the test can press its buttons.
template <typename T>
void WhenModal(std::function<void(T&)> answer) {
  // Each try hands a copy of the answer to the next one; nothing refers to
  // itself, so nothing is left behind once the dialog has been answered.
  struct TAttempt {
    std::function<void(T&)> answer;
    void operator()() const {
      if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
        answer(*dialog);
        return;
      }
      QTimer::singleShot(5, TAttempt{answer});
    }
  };
  QTimer::singleShot(0, TAttempt{std::move(answer)});
}

class DialogTest : public TDataFolderTest {
protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TDataFolderTest::SetUp();
    clock.Set(EncodeDateTime({2008, 3, 15, 21, 5, 9, 0}));
    RandomSeed = 12345;
    SetupGrid(game);
    game.PlayerName = "Player 1";
    game.GameIndex = 1;
    game.Level = 1;
    game.GameName = "9x9 Easy";
    game.ScoreType = "01";
    game.GameNumber = "123456789";
    game.ConfirmEnterHiScores = true;
    ASSERT_TRUE(module.Open(QStringLiteral(VORNIX_BIN_DIR "/Vornix.rgf"))) << "the resource module is built";
  }

  void TearDown() override {
    TDataFolderTest::TearDown();
    QLocale::setDefault(QLocale::system());
  }

  TResourceModule module;
};
