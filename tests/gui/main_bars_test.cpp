// The bars as the player meets them: the toolbars' own menu and the number
// toolbar that stays where it is.
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolBar>
#include <tuple>
#include <vector>

#include "main_fixture.h"

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

}  // namespace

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
  EXPECT_EQ(items, (std::vector<std::tuple<std::string, bool, bool>>{{"主工具栏", true, true},
                                                                    {"数字工具栏", false, true}}));

  // The number toolbar neither moves nor floats; the main toolbar may.
  EXPECT_FALSE(numbers->isMovable());
  EXPECT_FALSE(numbers->isFloatable());
  EXPECT_TRUE(window->Toolbar("ToolbarMain")->isMovable());
  EXPECT_EQ(Text(window->Toolbar("ToolbarMain")->windowTitle()), "主工具栏");
}
