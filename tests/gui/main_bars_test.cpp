// The bars as the player meets them: the status panels in a narrow window,
// the toolbars' own menu and the number toolbar that stays where it is.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <tuple>
#include <vector>

#include "main_fixture.h"

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

QWidget* StatusPanel(TfrmKMain& window, int panel) {
  return window.findChild<QWidget*>(QStringLiteral("StatusPanel%1").arg(panel));
}

// The panels shown, left to right, must lie inside the status bar side by
// side, each with its icon and text whole.
void ExpectPanelsReadable(TfrmKMain& window) {
  const QStatusBar* bar = window.statusBar();
  std::vector<QWidget*> shown;
  for (int panel = 0; panel < kStatusPanelCount; ++panel)
    if (StatusPanel(window, panel)->isVisible()) shown.push_back(StatusPanel(window, panel));
  std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  int rightOfPrevious = -1;
  for (QWidget* panel : shown) {
    const QRect place = panel->geometry();
    EXPECT_GT(place.left(), rightOfPrevious) << Text(panel->objectName()) << " overlaps the panel before it";
    EXPECT_LE(place.right(), bar->width() - 1) << Text(panel->objectName()) << " runs out of the status bar";
    rightOfPrevious = place.right();
    for (QLabel* label : panel->findChildren<QLabel*>()) {
      if (!label->isVisible()) continue;
      EXPECT_GE(label->width(), label->sizeHint().width())
          << Text(panel->objectName()) << " cuts \"" << Text(label->text()) << "\"";
      EXPECT_TRUE(panel->rect().contains(label->geometry())) << Text(panel->objectName());
    }
  }
}

}  // namespace

TEST_F(MainWindowTest, NarrowWindowsShrinkThenDropTheLeastNeededStatusPanelsAndNeverCutAText) {
  StartWindow();
  window->SetStatusPanel(kPanelClock, QStringLiteral("时间: 0:04:15"));
  window->SetStatusPanel(kPanelPlayer, QStringLiteral("Player with a long name"));
  for (const int width : {1000, 800, 700, 640, 600, 520, 440, 360, 280, 200}) {
    SCOPED_TRACE(width);
    window->resize(width, 700);
    QApplication::processEvents();
    ExpectPanelsReadable(*window);
    // A panel gives way only after every panel less needed than it.
    bool shownBefore = false;
    for (const int panel : kStatusPanelsLeastNeededFirst) {
      const bool shown = StatusPanel(*window, panel)->isVisible();
      EXPECT_TRUE(shown || !shownBefore) << "panel " << panel << " hidden while a less needed one shows";
      shownBefore = shownBefore || shown;
    }
    if (window->statusBar()->width() >= 640) {
      EXPECT_TRUE(StatusPanel(*window, kPanelClock)->isVisible());
    }
  }

  // Back at a normal width every panel shows again at its designed width.
  window->resize(1000, 700);
  QApplication::processEvents();
  for (int panel = 0; panel < kStatusPanelCount; ++panel) EXPECT_TRUE(StatusPanel(*window, panel)->isVisible());
  for (int panel = 0; panel < kStatusPanelCount - 1; ++panel)
    EXPECT_GE(window->StatusPanelWidth(panel), kStatusPanelWidths[static_cast<size_t>(panel)]) << panel;
  ExpectPanelsReadable(*window);
}

TEST_F(MainWindowTest, ALongerTextMakesRoomForItselfInANarrowWindow) {
  StartWindow();
  window->resize(640, 700);
  QApplication::processEvents();
  ExpectPanelsReadable(*window);
  window->SetStatusPanel(kPanelPlayer, QStringLiteral("玩家的名字很长很长很长很长很长"));
  window->SetStatusPanel(kPanelScore, QStringLiteral("得分: -1234567"));
  QApplication::processEvents();
  ExpectPanelsReadable(*window);
}

// What a right click on a toolbar opens, by caption: enabled, checked.
TEST_F(MainWindowTest, TheToolbarsMenuSpeaksChineseAndCannotHideTheNumberToolbar) {
  StartWindow(false);
  QToolBar* numbers = window->Toolbar("ToolbarNumbers");
  const QPoint at = numbers->mapTo(window.get(), numbers->rect().center());
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
  QApplication::sendEvent(window.get(), &rightClick);
  QApplication::processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  std::vector<std::tuple<std::string, bool, bool>> items;
  for (QAction* item : menu->actions())
    if (!item->isSeparator()) items.emplace_back(Text(item->text()), item->isEnabled(), item->isChecked());
  menu->close();
  EXPECT_EQ(items, (std::vector<std::tuple<std::string, bool, bool>>{
                       {"主工具栏", true, true}, {"数字工具栏", false, true}, {"定制...", true, false}}));

  // The number toolbar neither moves nor floats; the main toolbar may.
  EXPECT_FALSE(numbers->isMovable());
  EXPECT_FALSE(numbers->isFloatable());
  EXPECT_TRUE(window->Toolbar("ToolbarMain")->isMovable());
  EXPECT_EQ(Text(window->Toolbar("ToolbarMain")->windowTitle()), "主工具栏");
}
