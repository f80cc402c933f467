// The stored layout of menus and toolbars, "tb_data.dat": the version
// upgrade, the File menu read and written, the bars kept between runs and
// the bar reset.
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <cstdio>
#include <functional>
#include <utility>

#include "main_fixture.h"
#include "mainwindow/toolbar_layout.h"
#include "support/data_folder_test.h"
#include "support/killed_child.h"

namespace {

std::vector<std::string> MenuTexts(QMenu* menu) {
  std::vector<std::string> texts;
  for (QAction* item : menu->actions()) texts.push_back(item->isSeparator() ? "|" : item->objectName().toStdString());
  return texts;
}

const std::vector<std::string> kDesignedFileMenu = {"mnuNew",      "|",          "mnuRestart", "mnuSelect",
                                                    "|",           "mnuSaveGame", "mnuLoadGame", "|",
                                                    "mnuPrint",    "|",          "mnuPlayers", "|",
                                                    "mnuHoldAndExit", "mnuExit"};

std::vector<TItemLink> DesignedFileMenu() { return DesignedItemLinks(*FindCustomBar("mnuFile")); }
std::vector<TItemLink> ReadFileMenu(const TMemIniFile& layout) { return ReadItemLinks(layout, kFileMenuSection); }

// Counts the replacements of "tb_data.dat" while it lives.
struct TLayoutReplacementCounter {
  TLayoutReplacementCounter() {
    counter = this;
    SetReplacementRenameForTests([](const char* from, const char* to) {
      const std::string target = to;
      const std::string name = kToolbarLayoutFileName;
      if (target.size() >= name.size() && target.compare(target.size() - name.size(), name.size(), name) == 0)
        ++counter->Count;
      return ::rename(from, to);
    });
  }
  ~TLayoutReplacementCounter() {
    SetReplacementRenameForTests(nullptr);
    counter = nullptr;
  }
  TLayoutReplacementCounter(const TLayoutReplacementCounter&) = delete;
  TLayoutReplacementCounter& operator=(const TLayoutReplacementCounter&) = delete;
  int Count = 0;
  static inline TLayoutReplacementCounter* counter = nullptr;
};

}  // namespace

TEST_F(MainWindowTest, AFirstStartWritesTheVersionAndCreatesTheLayoutFileOnlyAtClose) {
  StartWindow(false);
  EXPECT_EQ(Prefs().Read(Pref::TB_Vers), "01");
  EXPECT_FALSE(DataExists(kToolbarLayoutFileName));
  EXPECT_EQ(MenuTexts(window->Menu("mnuFile")), kDesignedFileMenu);

  ASSERT_TRUE(CloseWindow());
  ASSERT_TRUE(DataExists(kToolbarLayoutFileName));
  const TMemIniFile layout(DataPath(kToolbarLayoutFileName));
  EXPECT_EQ(ReadFileMenu(layout), DesignedFileMenu());
  EXPECT_EQ(layout.ReadString(ItemLinkSection(kFileMenuSection, 8), "ItemName", ""), "mnuExit");
  EXPECT_EQ(layout.ReadString(ItemLinkSection(kFileMenuSection, 8), "RecentIndex", ""), "8");
  EXPECT_EQ(layout.ReadString(ItemLinkSection(kFileMenuSection, 3), "UseCount", ""), "20");
  EXPECT_FALSE(ReadBarState(layout).isEmpty());
}

TEST_F(MainWindowTest, ALayoutFromAnOlderVersionGetsTheDesignedFileMenuAndKeepsTheRest) {
  folder.Write("xdg/Pellwood/Vornix/tb_data.dat",
               "[Other]\r\nKeep=me\r\n"
               "[frmKMain.dxBarManager1.SubItem_mnuFile]\r\nItemLinkCount=11\r\n"
               "[frmKMain.dxBarManager1.SubItem_mnuFile.ItemLink0]\r\nItemName=mnuExit\r\n"
               "[frmKMain.dxBarManager1.SubItem_mnuFile.ItemLink10]\r\nItemName=mnuNew\r\n");
  StartWindow(false);
  EXPECT_EQ(Prefs().Read(Pref::TB_Vers), "01");
  const TMemIniFile layout(DataPath(kToolbarLayoutFileName));
  EXPECT_EQ(ReadFileMenu(layout), DesignedFileMenu());
  EXPECT_EQ(layout.ReadString("Other", "Keep", ""), "me");
  EXPECT_FALSE(layout.SectionExists(ItemLinkSection(kFileMenuSection, 10)));
  EXPECT_EQ(MenuTexts(window->Menu("mnuFile")), kDesignedFileMenu);
}

TEST_F(MainWindowTest, TheStoredFileMenuOrdersTheMenuOnceTheVersionIsCurrent) {
  Prefs().Write(Pref::TB_Vers, "01");
  folder.Write("xdg/Pellwood/Vornix/tb_data.dat", "");
  TMemIniFile layout(folder.Path() + "xdg/Pellwood/Vornix/tb_data.dat");
  WriteItemLinks(layout, kFileMenuSection, {{"mnuExit", false}, {"mnuNew", true}, {"mnuNoSuchItem", false}, {"mnuExit", false},
                              {"mnuLoadGame", true}});
  layout.UpdateFile();
  StartWindow(false);
  EXPECT_EQ(MenuTexts(window->Menu("mnuFile")),
            (std::vector<std::string>{"mnuExit", "|", "mnuNew", "|", "mnuLoadGame"}));
  // An item left out of the menu keeps its shortcut.
  EXPECT_TRUE(window->actions().contains(window->Action("mnuRestart")));

  window->ResetBars();
  EXPECT_EQ(MenuTexts(window->Menu("mnuFile")), kDesignedFileMenu);
}

TEST_F(MainWindowTest, TheBarsComeBackAsTheyWereLeft) {
  StartWindow(false);
  window->Toolbar("ToolbarMain")->hide();
  ASSERT_TRUE(CloseWindow());
  window.reset();

  StartWindow(false);
  EXPECT_TRUE(window->Toolbar("ToolbarMain")->isHidden());
  EXPECT_FALSE(window->Toolbar("ToolbarNumbers")->isHidden());

  // The bar reset shows both bars again, docked at the top.
  window->ResetBars();
  EXPECT_FALSE(window->Toolbar("ToolbarNumbers")->isHidden());
  EXPECT_EQ(window->toolBarArea(window->Toolbar("ToolbarNumbers")), Qt::TopToolBarArea);
  EXPECT_EQ(window->toolBarArea(window->Toolbar("ToolbarMain")), Qt::TopToolBarArea);
}

// A kill while the layout is written must leave the old file or the new one:
// the whole layout goes to disk in one replacement of "tb_data.dat".
TEST_F(MainWindowTest, TheLayoutReachesTheDiskInOneReplacement) {
  TLayoutReplacementCounter replacements;
  StartWindow(false);
  ASSERT_TRUE(CloseWindow());
  EXPECT_EQ(replacements.Count, 1);

  // Every bar the player may arrange, as designed, then the toolbars' state.
  EXPECT_EQ(WithBarStatePlaceholder(folder.Read("xdg/Pellwood/Vornix/tb_data.dat")),
            ReadTestData("gui/bars/designed_tb_data.dat"));
  EXPECT_FALSE(ReadBarState(TMemIniFile(DataPath(kToolbarLayoutFileName))).isEmpty());
  window.reset();

  // A run that leaves the layout as it was writes it at most once more.
  replacements.Count = 0;
  StartWindow(false);
  ASSERT_TRUE(CloseWindow());
  EXPECT_LE(replacements.Count, 1);
  window.reset();

  // The upgrade of an older layout is one replacement too.
  TMemIniFile older(DataPath(kToolbarLayoutFileName));
  WriteItemLinks(older, kFileMenuSection, {{"mnuExit", false}});
  older.UpdateFile();
  Prefs().Write(Pref::TB_Vers, "");
  replacements.Count = 0;
  StartWindow(false);
  EXPECT_EQ(replacements.Count, 1);
  EXPECT_EQ(MenuTexts(window->Menu("mnuFile")), kDesignedFileMenu);
}

// A File menu list cut short (a write that never finished) or damaged is not
// the player's menu: the designed one shows, and the close stores it again.
TEST_F(MainWindowTest, ACutOrDamagedFileMenuListGivesTheDesignedMenu) {
  const std::string menu = "[frmKMain.dxBarManager1.SubItem_mnuFile]\r\n";
  auto link = [](int n, const std::string& name) {
    return "[frmKMain.dxBarManager1.SubItem_mnuFile.ItemLink" + std::to_string(n) + "]\r\nItemName=" + name +
           "\r\nBeginGroup=0\r\n";
  };
  const struct {
    const char* What;
    std::string Layout;
  } cases[] = {
      {"two links of nine", menu + "ItemLinkCount=9\r\n" + link(0, "mnuExit") + link(1, "mnuNew")},
      {"a link without a name", menu + "ItemLinkCount=3\r\n" + link(0, "mnuExit") + link(1, "") + link(2, "mnuNew")},
      {"a link missing", menu + "ItemLinkCount=3\r\n" + link(0, "mnuExit") + link(2, "mnuNew")},
      {"a count that is no number", menu + "ItemLinkCount=2x\r\n" + link(0, "mnuExit") + link(1, "mnuNew")},
      {"no count", menu + link(0, "mnuExit") + link(1, "mnuNew")},
      {"a count of none", menu + "ItemLinkCount=0\r\n" + link(0, "mnuExit")},
      {"a count beyond any menu", menu + "ItemLinkCount=2000000000\r\n" + link(0, "mnuExit")},
      {"random bytes", std::string("\x91[\0\xffItemLinkCount=5\r\n]]=\x07", 25)},
  };
  Prefs().Write(Pref::TB_Vers, "01");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    folder.Write("xdg/Pellwood/Vornix/tb_data.dat", c.Layout);
    StartWindow(false);
    EXPECT_EQ(MenuTexts(window->Menu("mnuFile")), kDesignedFileMenu);
    ASSERT_TRUE(CloseWindow());
    EXPECT_EQ(ReadFileMenu(TMemIniFile(DataPath(kToolbarLayoutFileName))), DesignedFileMenu());
    window.reset();
  }
}

TEST(ToolbarLayoutFile, TheUpgradeRunsOnceAndOnlyBelowTheCurrentVersion) {
  TTempFolder folder;
  TPreferences prefs(folder.File("cnfg.dat"));
  const std::string layout = folder.File("tb_data.dat");
  folder.Write("tb_data.dat", "[Bars]\r\nState=x\r\n");
  EXPECT_TRUE(UpgradeToolbarLayout(prefs, layout));
  EXPECT_EQ(ReadFileMenu(TMemIniFile(layout)), DesignedFileMenu());
  folder.Write("tb_data.dat", "[Bars]\r\nState=x\r\n");
  EXPECT_FALSE(UpgradeToolbarLayout(prefs, layout));
  EXPECT_EQ(folder.Read("tb_data.dat"), "[Bars]\r\nState=x\r\n");

  prefs.Write(Pref::TB_Vers, "00");
  EXPECT_TRUE(UpgradeToolbarLayout(prefs, layout));
  prefs.Write(Pref::TB_Vers, "02");
  EXPECT_FALSE(UpgradeToolbarLayout(prefs, layout));
  EXPECT_EQ(prefs.Read(Pref::TB_Vers), "02");
}

// The designed File menu comes from the action table; the links it writes
// into "tb_data.dat" stay as they have always been.
TEST(ToolbarLayoutFile, TheDesignedFileMenuKeepsItsStoredOrderAndGroups) {
  const std::vector<TItemLink> designed = {
      {"mnuNew", false},   {"mnuRestart", true}, {"mnuSelect", false},      {"mnuSaveGame", true},
      {"mnuLoadGame", false}, {"mnuPrint", true}, {"mnuPlayers", true},    {"mnuHoldAndExit", true},
      {"mnuExit", false},
  };
  EXPECT_EQ(DesignedFileMenu(), designed);
}

TEST(ToolbarLayoutFile, ADamagedBarStateReadsAsNone) {
  TTempFolder folder;
  TMemIniFile layout(folder.File("tb_data.dat"));
  layout.WriteString(kBarStateSection, kBarStateKey, "***not base64***");
  EXPECT_TRUE(ReadBarState(layout).isEmpty());
  WriteBarState(layout, QByteArray("\x01\x02\xff", 3));
  EXPECT_EQ(ReadBarState(layout), QByteArray("\x01\x02\xff", 3));
}

// A layout kept by an older version, in which the player could still hide or
// move the number toolbar, brings it back to its row; the rest stays.
TEST_F(MainWindowTest, AStoredLayoutCannotHideOrMoveTheNumberToolbar) {
  const std::vector<std::pair<const char*, std::function<void(QMainWindow&, QToolBar&)>>> olderLayouts = {
      {"hidden", [](QMainWindow&, QToolBar& numbers) { numbers.hide(); }},
      {"on the left",
       [](QMainWindow& window, QToolBar& numbers) { window.addToolBar(Qt::LeftToolBarArea, &numbers); }},
  };
  for (const auto& [name, leave] : olderLayouts) {
    SCOPED_TRACE(name);
    StartWindow(false);
    window->Toolbar("ToolbarMain")->hide();
    leave(*window, *window->Toolbar("ToolbarNumbers"));
    ASSERT_TRUE(CloseWindow());
    window.reset();

    StartWindow(false);
    QToolBar* numbers = window->Toolbar("ToolbarNumbers");
    EXPECT_FALSE(numbers->isHidden());
    EXPECT_FALSE(numbers->isFloating());
    EXPECT_EQ(window->toolBarArea(numbers), Qt::TopToolBarArea);
    EXPECT_TRUE(window->Toolbar("ToolbarMain")->isHidden());
    window.reset();
  }
}

namespace {

// Closed in a child process that a kill stops before each of its file
// changes in turn, the window leaves "tb_data.dat" as it was or as the whole
// close writes it, and the next start shows the File menu.
TEST_F(MainWindowTest, AKillWhileClosingLeavesTheOldOrTheNewLayout) {
  const std::string layoutFile = "xdg/Pellwood/Vornix/tb_data.dat";
  // A first run closes whole: the layout it writes.
  StartWindow(false);
  ASSERT_FALSE(RunKilledBeforeFileChange(1000000, [&] { CloseWindow(); }));
  window.reset();  // the parent's window goes without a close of its own
  ASSERT_TRUE(DataExists(kToolbarLayoutFileName));
  const std::string whole = folder.Read(layoutFile);
  int change = 1;
  for (;; ++change) {
    SCOPED_TRACE(change);
    ::unlink(DataPath(kToolbarLayoutFileName).c_str());
    StartWindow(false);
    const bool killed = RunKilledBeforeFileChange(change, [&] { CloseWindow(); });
    window.reset();
    if (!killed) break;
    if (DataExists(kToolbarLayoutFileName)) {
      EXPECT_EQ(folder.Read(layoutFile), whole);
    }
    StartWindow(false);
    EXPECT_EQ(MenuTexts(window->Menu("mnuFile")), kDesignedFileMenu);
    window.reset();
  }
  EXPECT_GT(change, 2);
  EXPECT_EQ(folder.Read(layoutFile), whole);
}

// An older layout brought up to date at start-up, cut short by a kill before
// each of its file changes in turn: the next start still finishes it, so the
// designed File menu is never lost behind a version already marked current.
TEST_F(MainWindowTest, AKillWhileTheLayoutIsUpgradedLeavesTheUpgradeToTheNextStart) {
  const std::string layoutPath = DataPath(kToolbarLayoutFileName);
  auto upgrade = [&] {
    TPreferences prefs = Prefs();
    UpgradeToolbarLayout(prefs, layoutPath);
  };
  int change = 1;
  for (;; ++change) {
    SCOPED_TRACE(change);
    // The layout and the version an older release left.
    TMemIniFile older(layoutPath);
    WriteItemLinks(older, kFileMenuSection, {{"mnuExit", false}});
    older.UpdateFile();
    Prefs().Write(Pref::TB_Vers, "");
    if (!RunKilledBeforeFileChange(change, upgrade)) break;
    upgrade();  // the next start
    EXPECT_EQ(Prefs().Read(Pref::TB_Vers), kToolbarLayoutVersion);
    EXPECT_EQ(ReadFileMenu(TMemIniFile(layoutPath)), DesignedFileMenu());
  }
  EXPECT_EQ(change, 3);  // the layout and the version
}

}  // namespace
