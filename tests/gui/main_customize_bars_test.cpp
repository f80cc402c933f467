// The bars the player arranges: the main toolbar and the five menus built
// from their item links in "tb_data.dat", the fallback to the designed bar,
// the shortcuts of items taken off, the bar reset, and the bars dialog
// ("定制..." of the toolbars' menu) changing the live bars.
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <map>

#include "dialogs/customize_bars_dialog.h"
#include "main_fixture.h"
#include "mainwindow/toolbar_layout.h"
#include "support/data_folder_test.h"

namespace {

const std::string kLayoutFile = "xdg/Pellwood/Vornix/tb_data.dat";

// A bar's items by name, "|" for a group line, as the window shows them.
std::vector<std::string> Shown(QWidget* bar) {
  std::vector<std::string> names;
  for (QAction* item : bar->actions()) names.push_back(item->isSeparator() ? "|" : item->objectName().toStdString());
  return names;
}

std::vector<TItemLink> Designed(const std::string& bar) { return DesignedItemLinks(*FindCustomBar(bar)); }

// The arrangement of tests/data/gui/bars/arranged_tb_data.dat: a level and
// the pause on the toolbar, shorter menus, a submenu moved, a menu reordered.
const std::map<std::string, std::vector<TItemLink>> kArranged = {
    {"ToolbarMain",
     {{"tbNew_Large", false},
      {"mnuLevelsDifficult", true},
      {"mnuPause", true},
      {"tbUndo_Large", true},
      {"tbRedo_Large", false},
      {"tbExit_Large", true}}},
    {"mnuFile", {{"mnuNew", false}, {"mnuSaveGame", false}, {"mnuExit", true}}},
    {"mnuGame", {{"mnuUndo", false}, {"mnuRedo", false}, {"mnuLevels", true}, {"mnuHiScores", true}}},
    {"mnuStatisticsMenu", Designed("mnuStatisticsMenu")},
    {"mnuTools", {{"mnuComments", false}, {"mnuCustomize", true}}},
    {"mnuHelp", {{"mnuAbout", false}}},
};

}  // namespace

TEST_F(MainWindowTest, EveryArrangeableBarStartsAsDesigned) {
  StartWindow(false);
  EXPECT_EQ(Shown(window->Toolbar("ToolbarMain")),
            (std::vector<std::string>{"tbNew_Large", "tbLevels_Large", "|", "tbUndo_Large", "tbRedo_Large", "|",
                                      "tbStats_Large", "|", "tbHelp_Large", "|", "tbExit_Large"}));
  EXPECT_EQ(Shown(window->Menu("mnuGame")),
            (std::vector<std::string>{"mnuUndo", "mnuRedo", "|", "mnuInsertBookmark", "mnuGotoBookmark", "|", "mnuPause",
                                      "mnuQuitGame", "|", "mnuLevels", "|", "mnuSolve", "mnuTutorSuggestMove"}));
  EXPECT_EQ(Shown(window->Menu("mnuStatisticsMenu")),
            (std::vector<std::string>{"mnuStatistics", "mnuHiScores", "|", "mnuLogStatistics"}));
  EXPECT_EQ(Shown(window->Menu("mnuTools")), (std::vector<std::string>{"mnuCustomize", "|", "mnuComments"}));
  EXPECT_EQ(Shown(window->Menu("mnuHelp")), (std::vector<std::string>{"mnuHelpContents", "|", "mnuAbout"}));
  for (const TCustomBar& bar : CustomBars()) EXPECT_EQ(window->BarLinks(bar.Name), Designed(bar.Name)) << bar.Name;
}

TEST_F(MainWindowTest, AnArrangementIsStoredByteForByteAndComesBack) {
  // A first run stores the designed bars; the arrangement then shortens some
  // lists, whose links beyond the new end go.
  StartWindow(false);
  ASSERT_TRUE(CloseWindow());
  window.reset();
  StartWindow(false);
  for (const auto& [bar, links] : kArranged) window->BuildBar(bar, links);
  EXPECT_EQ(Shown(window->Menu("mnuGame")),
            (std::vector<std::string>{"mnuUndo", "mnuRedo", "|", "mnuLevels", "|", "mnuHiScores"}));
  ASSERT_TRUE(CloseWindow());
  EXPECT_EQ(WithBarStatePlaceholder(folder.Read(kLayoutFile)), ReadTestData("gui/bars/arranged_tb_data.dat"));
  window.reset();

  StartWindow(false);
  for (const auto& [bar, links] : kArranged) EXPECT_EQ(window->BarLinks(bar), links) << bar;
  // The level submenu works from its new place; the level on the toolbar is
  // the level item itself, checked with the level in play.
  EXPECT_EQ(window->Menu("mnuLevels")->actions().size(), kLevelCount);
  EXPECT_TRUE(window->Toolbar("ToolbarMain")->actions().contains(window->Action("mnuLevelsDifficult")));
}

// A list that cannot be trusted gives that bar its designed items; the other
// bars keep theirs. A file of an older version, which keeps only the File
// menu, leaves the other bars as designed.
TEST_F(MainWindowTest, AShortOrDamagedListGivesThatBarItsDesignedItems) {
  auto link = [](const std::string& section, int n, const std::string& name) {
    return "[" + section + ".ItemLink" + std::to_string(n) + "]\r\nItemName=" + name + "\r\nBeginGroup=0\r\n";
  };
  const std::string file = kFileMenuSection;
  const std::string storedFile = "[" + file + "]\r\nItemLinkCount=2\r\n" + link(file, 0, "mnuExit") + link(file, 1, "mnuNew");
  const std::vector<TItemLink> storedFileLinks = {{"mnuExit", false}, {"mnuNew", false}};
  const struct {
    const char* What;
    std::string Bar;
    std::string List;  // the bar's list in the file
  } cases[] = {
      {"a toolbar cut short", "ToolbarMain",
       "[frmKMain.dxBarManager1.ToolbarMain]\r\nItemLinkCount=5\r\n" +
           link("frmKMain.dxBarManager1.ToolbarMain", 0, "tbExit_Large")},
      {"a menu with a link missing", "mnuGame",
       "[frmKMain.dxBarManager1.SubItem_mnuGame]\r\nItemLinkCount=3\r\n" +
           link("frmKMain.dxBarManager1.SubItem_mnuGame", 0, "mnuSolve") +
           link("frmKMain.dxBarManager1.SubItem_mnuGame", 2, "mnuUndo")},
      {"a count that is no number", "mnuHelp",
       "[frmKMain.dxBarManager1.SubItem_mnuHelp]\r\nItemLinkCount=x1\r\n" +
           link("frmKMain.dxBarManager1.SubItem_mnuHelp", 0, "mnuAbout")},
      {"only names unknown or not for a menu", "mnuTools",
       "[frmKMain.dxBarManager1.SubItem_mnuTools]\r\nItemLinkCount=2\r\n" +
           link("frmKMain.dxBarManager1.SubItem_mnuTools", 0, "mnuNoSuchItem") +
           link("frmKMain.dxBarManager1.SubItem_mnuTools", 1, "tbLevels_Large")},
      {"no list (an older file)", "mnuStatisticsMenu", ""},
  };
  Prefs().Write(Pref::TB_Vers, "01");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    folder.Write(kLayoutFile, storedFile + c.List);
    StartWindow(false);
    EXPECT_EQ(window->BarLinks(c.Bar), Designed(c.Bar));
    EXPECT_EQ(window->BarLinks("mnuFile"), storedFileLinks);
    ASSERT_TRUE(CloseWindow());
    // The close stores the designed bar whole.
    EXPECT_EQ(ReadItemLinks(TMemIniFile(DataPath(kToolbarLayoutFileName)), FindCustomBar(c.Bar)->Section),
              Designed(c.Bar));
    window.reset();
  }
}

// The shortcuts belong to the window: an item taken off every bar still
// answers its keys.
TEST_F(MainWindowTest, AnItemTakenOffItsBarsKeepsItsShortcut) {
  StartWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->BuildBar("mnuGame", {{"mnuSolve", false}});
  window->BuildBar("ToolbarMain", {{"tbNew_Large", false}});
  ASSERT_FALSE(window->Menu("mnuGame")->actions().contains(window->Action("mnuPause")));
  ASSERT_FALSE(window->Menu("mnuGame")->actions().contains(window->Action("mnuUndo")));

  // Ctrl+P pauses.
  ASSERT_TRUE(Game().ClockRunning);
  QTest::keyClick(&Canvas(), Qt::Key_P, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(window->Action("mnuPause")->isChecked());
  EXPECT_FALSE(Game().ClockRunning);
  window->Action("mnuPause")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(Game().ClockRunning);

  // Ctrl+Z takes back a pencil mark.
  int column = 0, row = 0;
  ASSERT_TRUE(FirstEmptyCell(column, row));
  ClickMouse(&Canvas(), Qt::LeftButton, CellCentreOnCanvas(column, row));
  PressKey(&Canvas(), Qt::Key_5, Qt::ControlModifier);
  ASSERT_EQ(Game().Marks[column][row][4], 1);
  QTest::keyClick(&Canvas(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Game().Marks[column][row][4], 0);
}

TEST_F(MainWindowTest, TheBarResetGivesEveryBarItsDesignedItems) {
  StartWindow(false);
  for (const auto& [bar, links] : kArranged) window->BuildBar(bar, links);
  window->ResetBars();
  for (const TCustomBar& bar : CustomBars()) EXPECT_EQ(window->BarLinks(bar.Name), Designed(bar.Name)) << bar.Name;
  ASSERT_TRUE(CloseWindow());
  EXPECT_EQ(WithBarStatePlaceholder(folder.Read(kLayoutFile)), ReadTestData("gui/bars/designed_tb_data.dat"));
}

namespace {

// Runs `work` on the bars dialog once it is open, then closes it.
void WithBarsDialog(TfrmKMain& window, const std::function<void(TfrmKCustomizeBars&)>& work) {
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfrmKCustomizeBars*>(QApplication::activeModalWidget());
    opened = dialog != nullptr;
    if (!dialog) return;
    work(*dialog);
    dialog->btnClose->click();
  });
  window.CustomizeBars();
  EXPECT_TRUE(opened);
}

void ChooseBar(TfrmKCustomizeBars& dialog, const std::string& bar) {
  dialog.cboBars->setCurrentIndex(dialog.cboBars->findData(QString::fromStdString(bar)));
}

void ChooseCommand(TfrmKCustomizeBars& dialog, const char* categoryId, const std::string& item) {
  for (int i = 0; i < dialog.lstCategories->count(); ++i)
    if (dialog.lstCategories->item(i)->data(Qt::UserRole).toString() == QLatin1String(categoryId))
      dialog.lstCategories->setCurrentRow(i);
  for (int i = 0; i < dialog.lstCommands->count(); ++i)
    if (dialog.lstCommands->item(i)->data(Qt::UserRole).toString().toStdString() == item)
      dialog.lstCommands->setCurrentRow(i);
}

}  // namespace

// "定制..." ends the toolbars' menu and opens the dialog.
TEST_F(MainWindowTest, TheToolbarsMenuOpensTheBarsDialog) {
  StartWindow(false);
  QToolBar* main = window->Toolbar("ToolbarMain");
  const QPoint at = main->mapTo(window.get(), QPoint(main->width() - 3, main->height() / 2));
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
  QApplication::sendEvent(window.get(), &rightClick);
  QApplication::processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* customize = menu->actions().last();
  EXPECT_EQ(customize->text().toStdString(), "定制...");
  // The dialog opens once the menu has gone.
  bool opened = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<TfrmKCustomizeBars*>(QApplication::activeModalWidget());
    if (!dialog) return;
    opened = true;
    dialog->btnClose->click();
  });
  closer.start(5);
  customize->trigger();
  menu->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 2000));
}

TEST_F(MainWindowTest, TheBarsDialogChangesTheLiveBars) {
  StartWindow(false);
  WithBarsDialog(*window, [&](TfrmKCustomizeBars& dialog) {
    // The categories, in Chinese, each offering its commands.
    std::vector<std::string> categories;
    for (int i = 0; i < dialog.lstCategories->count(); ++i)
      categories.push_back(dialog.lstCategories->item(i)->text().toStdString());
    EXPECT_EQ(categories,
              (std::vector<std::string>{"默认", "游戏", "统计", "收藏", "工具", "帮助", "文件", "菜单"}));

    // The Help menu: add the level "困难的" below "内容", move it up, give
    // "内容" a group line, take "关于游戏" off.
    ChooseBar(dialog, "mnuHelp");
    ASSERT_EQ(dialog.lstBarItems->count(), 2);
    dialog.lstBarItems->setCurrentRow(0);
    ChooseCommand(dialog, "Favorites", "mnuLevelsDifficult");
    ASSERT_TRUE(dialog.btnAdd->isEnabled());
    dialog.btnAdd->click();
    EXPECT_EQ(Shown(window->Menu("mnuHelp")),
              (std::vector<std::string>{"mnuHelpContents", "mnuLevelsDifficult", "|", "mnuAbout"}));
    // Once on the bar it cannot be added again.
    EXPECT_FALSE(dialog.btnAdd->isEnabled());
    ASSERT_EQ(dialog.lstBarItems->currentRow(), 1);
    dialog.btnMoveUp->click();
    EXPECT_EQ(dialog.lstBarItems->currentRow(), 0);
    EXPECT_FALSE(dialog.chkBeginGroup->isEnabled());
    dialog.lstBarItems->setCurrentRow(1);
    dialog.chkBeginGroup->click();
    EXPECT_EQ(Shown(window->Menu("mnuHelp")),
              (std::vector<std::string>{"mnuLevelsDifficult", "|", "mnuHelpContents", "|", "mnuAbout"}));
    dialog.lstBarItems->setCurrentRow(2);
    dialog.btnRemove->click();
    EXPECT_EQ(Shown(window->Menu("mnuHelp")), (std::vector<std::string>{"mnuLevelsDifficult", "|", "mnuHelpContents"}));

    // The last item of a bar stays.
    dialog.btnRemove->click();
    EXPECT_EQ(dialog.lstBarItems->count(), 1);
    EXPECT_FALSE(dialog.btnRemove->isEnabled());
    EXPECT_EQ(Shown(window->Menu("mnuHelp")).size(), 1u);

    // The level button is offered to the toolbar only; the toolbar's own
    // buttons may go to a menu.
    ChooseCommand(dialog, "Default", "tbLevels_Large");
    const std::vector<std::string> forMenu = dialog.OfferedItems();
    EXPECT_EQ(std::count(forMenu.begin(), forMenu.end(), "tbLevels_Large"), 0);
    EXPECT_EQ(std::count(forMenu.begin(), forMenu.end(), "tbStats_Large"), 1);
    ChooseBar(dialog, "ToolbarMain");
    const std::vector<std::string> forToolbar = dialog.OfferedItems();
    EXPECT_EQ(std::count(forToolbar.begin(), forToolbar.end(), "tbLevels_Large"), 1);

    // The toolbar: move the exit button to the front, then reset the bar.
    dialog.lstBarItems->setCurrentRow(dialog.lstBarItems->count() - 1);
    while (dialog.btnMoveUp->isEnabled()) dialog.btnMoveUp->click();
    EXPECT_EQ(Shown(window->Toolbar("ToolbarMain")).front(), "tbExit_Large");
    dialog.btnResetBar->click();
    EXPECT_EQ(window->BarLinks("ToolbarMain"), Designed("ToolbarMain"));
  });
  // The dialog's changes are what the close stores.
  EXPECT_EQ(window->BarLinks("mnuHelp"), (std::vector<TItemLink>{{"mnuLevelsDifficult", false}}));
  ASSERT_TRUE(CloseWindow());
  EXPECT_EQ(ReadItemLinks(TMemIniFile(DataPath(kToolbarLayoutFileName)), FindCustomBar("mnuHelp")->Section),
            (std::vector<TItemLink>{{"mnuLevelsDifficult", false}}));
}

// The dialog offers the main toolbar and the five menus, never the number
// toolbar; across the categories every command of the window is offered to
// the toolbar once, and to a menu all but the level button.
TEST_F(MainWindowTest, TheBarsDialogOffersEveryCommandInOneCategory) {
  StartWindow(false);
  WithBarsDialog(*window, [&](TfrmKCustomizeBars& dialog) {
    std::vector<std::string> bars;
    for (int i = 0; i < dialog.cboBars->count(); ++i) bars.push_back(dialog.cboBars->itemData(i).toString().toStdString());
    EXPECT_EQ(bars, (std::vector<std::string>{"ToolbarMain", "mnuFile", "mnuGame", "mnuStatisticsMenu", "mnuTools",
                                              "mnuHelp"}));
    for (const char* bar : {"ToolbarMain", "mnuTools"}) {
      SCOPED_TRACE(bar);
      ChooseBar(dialog, bar);
      std::map<std::string, int> offered;
      for (int i = 0; i < dialog.lstCategories->count(); ++i) {
        dialog.lstCategories->setCurrentRow(i);
        for (const std::string& name : dialog.OfferedItems()) ++offered[name];
      }
      for (const TMainAction& row : MainActions()) {
        const bool fits = std::string(bar) == "ToolbarMain" || row.Kind != TActionKind::LevelButton;
        EXPECT_EQ(offered[row.Name], fits ? 1 : 0) << row.Name;
      }
      EXPECT_EQ(offered.size(), MainActions().size());
    }
    // The five levels are the favourites.
    ChooseCommand(dialog, "Favorites", "");
    EXPECT_EQ(dialog.OfferedItems(), (std::vector<std::string>{"mnuLevelsVeryEasy", "mnuLevelsEasy", "mnuLevelsMedium",
                                                               "mnuLevelsDifficult", "mnuLevelsVeryDifficult"}));
  });
}
