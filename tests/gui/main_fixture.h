#pragma once
// Shared set-up of the main window tests: a data folder of its own (the
// configuration started on a temporary $XDG_DATA_HOME, the program folder
// being the build's bin folder with the real resource module), and the real
// main window on the offscreen platform, set up as the start-up sets it up.
// Message boxes are answered by a watcher that clicks the chosen button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "board/board_canvas.h"
#include "mainwindow/main_window.h"
#include "platform/resource_module.h"
#include "storage/app_config.h"
#include "storage/file_util.h"
#include "storage/preferences.h"
#include "support/temp_folder.h"

// Clicks a button of each message box that opens, in order, and keeps the
// texts seen. With no answer left the box gets its escape button.
class TMessageBoxAnswers : public QObject {
public:
  TMessageBoxAnswers() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  std::vector<QMessageBox::StandardButton> Answers;
  std::vector<std::string> Texts;

private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    Texts.push_back(box->text().toStdString());
    QAbstractButton* button = nullptr;
    if (!Answers.empty()) {
      button = box->button(Answers.front());
      Answers.erase(Answers.begin());
    }
    if (!button) button = box->escapeButton();
    if (button) button->click();
    else box->reject();
  }
  QTimer timer_;
};

// A key press and release sent to a widget, as the keyboard sends them.
inline void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(widget, &release);
}

// A click (press and release) of one mouse button at a point of a widget.
inline void ClickMouse(QWidget* widget, Qt::MouseButton button, const QPoint& at) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// "tb_data.dat" as a test compares it with an expected file: the value of
// the toolkit's own bar state (bytes of the toolkit, not ours) reads
// "<state>".
inline std::string WithBarStatePlaceholder(std::string layout) {
  const std::string key = "\r\nState=";
  const size_t at = layout.find(key);
  if (at == std::string::npos) return layout;
  const size_t from = at + key.size();
  const size_t end = layout.find("\r\n", from);
  return layout.replace(from, (end == std::string::npos ? layout.size() : end) - from, "<state>");
}

class MainWindowTest : public ::testing::Test {
protected:
  MainWindowTest() : xdg_("XDG_DATA_HOME", folder.Path() + "xdg"), home_("HOME", folder.Path() + "home") {}

  void SetUp() override {
    StartApplicationConfig(kProductFolderName, VORNIX_BIN_DIR);
    ASSERT_TRUE(module.Open(QString::fromStdString(ApplicationConfig().ResourceModulePath())));
  }

  void TearDown() override {
    window.reset();
    ShutdownApplicationConfig();
  }

  // The start-up of the window, up to the first game, which starts when the
  // window first comes to the foreground (or, on this platform, once it has
  // been shown). Without `show` the window stays as start-up leaves it.
  void StartWindow(bool firstGame = true, bool show = true) {
    window = std::make_unique<TfrmKMain>(module);
    window->SetupGameObject();
    window->RestoreWindowState();
    window->CreateLongLivedWindows();
    window->resize(1000, 800);
    if (show) window->show();
    if (firstGame) window->m_AppActivate();
    QApplication::processEvents();
  }

  // Closes the window as the player would; true when it closed.
  bool CloseWindow() {
    window->close();
    QApplication::processEvents();
    return !window->isVisible();
  }

  TSudoku_Interface& Game() { return window->Game(); }
  TBoardCanvas& Canvas() { return window->Canvas(); }
  std::string DataPath(const std::string& name) const { return ApplicationConfig().DataFolderPath + name; }
  bool DataExists(const std::string& name) const { return FileExists(DataPath(name)); }
  TPreferences Prefs() const { return Preferences(); }

  // The first empty cell in reading order; false when none.
  bool FirstEmptyCell(int& column, int& row) {
    for (row = 0; row < 9; ++row)
      for (column = 0; column < 9; ++column)
        if (Game().Board[column][row] == kEmptyCell) return true;
    return false;
  }
  // The centre of a cell on the canvas.
  QPoint CellCentreOnCanvas(int column, int row) {
    const TPoint at = CellCentre(Game(), column, row);
    return QPoint(at.X, at.Y);
  }

  TTempFolder folder;
  TResourceModule module;
  std::unique_ptr<TfrmKMain> window;

private:
  TScopedEnv xdg_;
  TScopedEnv home_;
};
