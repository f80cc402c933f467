/*
 * Holds the main window's one table of commands and answers lookups on it. MainActions builds the
 * rows on its first call as a function-local static, so the reference it returns and the row
 * pointers FindMainAction hands out stay valid while the program runs. The helpers in the unnamed
 * namespace keep the rows short: Small and Large build icons, and Run fills the plain or the
 * tagged handler slot according to the member's signature. ItemCategories lists the categories of
 * the bars dialog, and ItemCategory maps a row to one of their ids by its kind and then its place.
 */
#include "mainwindow/action_table.h"

#include "engine/moves.h"
#include "engine/sudoku_class.h"
#include "engine/sudoku_constants.h"
#include "mainwindow/main_window.h"
#include "mainwindow/toolbar_images.h"

namespace {

// No list and both indexes -1: the row shows no picture.
constexpr TActionIcon kNoIcon{};
// Small icons never carry a disabled picture, so DisabledIndex stays -1.
constexpr TActionIcon Small(int index) { return {TImageList::Small, index, -1}; }
// Large icons may name their own disabled picture, as the undo and redo buttons do; the others
// leave it at -1.
constexpr TActionIcon Large(int index, int disabledIndex = -1) { return {TImageList::Large, index, disabledIndex}; }

// Both slots null; the levels submenu and the level button rows use it, since their kinds are not
// plain commands.
constexpr TActionHandler kNoHandler{};
// Overload resolution on the member-pointer type picks this one for a handler with no argument and
// fills only Plain.
constexpr TActionHandler Run(void (TfrmKMain::*handler)()) { return {handler, nullptr}; }
// A handler taking int goes into Tagged, and the window hands it the row's Tag.
constexpr TActionHandler Run(void (TfrmKMain::*handler)(int)) { return {nullptr, handler}; }

using P = TActionPlace;
using R = TActionRule;
using K = TActionKind;
using F = TfrmKMain;

}  // namespace

// The vector's order is the build order, and within one place it is the order of the items in
// their menu or bar.
const std::vector<TMainAction>& MainActions() {
  // One tagged handler serves all nine digit buttons and the clear button: the Tag tells it the
  // digit (0 for 1 up to 8 for 9) or kDigitClear.
  constexpr TActionHandler kPlaceDigit = Run(&F::tbNumberClick);
  // Built once on first call and shared afterwards. GroupBefore true puts a line before that row.
  // The level rows take their captions from kLevels with tags 0 to 4, so the menu always matches
  // the level table; the level toolbar button starts with the Easy caption. Toolbar rows give a
  // tool tip that repeats the shortcut in brackets, and rows without one fall back to the caption.
  // The digit button captions are padded with spaces on both sides.
  static const std::vector<TMainAction> rows = {
      // place, group line, name, caption, shortcut, icon, handler, rule [, tool tip, kind, tag]
      {P::FileMenu, false, "mnuNew", "新游戏", "F2", Small(SmallImage::New), Run(&F::mnuNewClick), R::Always},
      {P::FileMenu, true, "mnuRestart", "重新开始", "Ctrl+F2", kNoIcon, Run(&F::mnuRestartGameClick), R::Always},
      {P::FileMenu, false, "mnuSelect", "选择游戏编号(&E)...", "F3", Small(SmallImage::Select),
       Run(&F::mnuSelectClick), R::Always},
      {P::FileMenu, true, "mnuSaveGame", "保存(&S)", "Ctrl+Shift+F12", Small(SmallImage::Save),
       Run(&F::mnuSaveGameClick), R::Always},
      {P::FileMenu, false, "mnuLoadGame", "打开保存的游戏...", "", kNoIcon, Run(&F::mnuLoadGameClick), R::Always},
      {P::FileMenu, true, "mnuPrint", "打印游戏...", "", Small(SmallImage::Printer), Run(&F::mnuPrintClick),
       R::Always},
      {P::FileMenu, true, "mnuPlayers", "玩家(&P)...", "Ctrl+L", Small(SmallImage::Players),
       Run(&F::mnuPlayersClick), R::Always},
      {P::FileMenu, true, "mnuHoldAndExit", "保留并退出(&H)...", "", kNoIcon, Run(&F::mnuHoldAndExitClick), R::Always},
      {P::FileMenu, false, "mnuExit", "退出(&X)", "", kNoIcon, Run(&F::mnuEsciClick), R::Always},

      {P::GameMenu, false, "mnuUndo", "撤销(&U)", "Ctrl+Z", Small(SmallImage::Undo), Run(&F::mnuUndoClick), R::Always},
      {P::GameMenu, false, "mnuRedo", "重做(&R)", "Ctrl+Y", Small(SmallImage::Redo), Run(&F::mnuRedoClick), R::Always},
      {P::GameMenu, true, "mnuInsertBookmark", "插入书签(&B)", "", Small(SmallImage::Bookmark),
       Run(&F::mnuInsertBookMarkClick), R::Bookmark},
      {P::GameMenu, false, "mnuGotoBookmark", "去到书签(&T)", "", kNoIcon, Run(&F::mnuGotoBookMarkClick), R::Bookmark},
      {P::GameMenu, true, "mnuPause", "暂停(&P)", "Ctrl+P", Small(SmallImage::Pause), Run(&F::mnuPauseClick),
       R::GameCommand, nullptr, K::Toggle},
      {P::GameMenu, false, "mnuQuitGame", "放弃游戏(&X)", "Ctrl+Q", kNoIcon, Run(&F::mnuQuitGameClick), R::GameCommand},
      {P::GameMenu, true, "mnuLevels", "级别", "", kNoIcon, kNoHandler, R::Always, nullptr, K::LevelsSubmenu},
      {P::LevelsMenu, false, "mnuLevelsVeryEasy", kLevels[0].MenuCaption, "", kNoIcon, Run(&F::mnuLevelsClick),
       R::Always, nullptr, K::LevelChoice, 0},
      {P::LevelsMenu, false, "mnuLevelsEasy", kLevels[1].MenuCaption, "", kNoIcon, Run(&F::mnuLevelsClick), R::Always,
       nullptr, K::LevelChoice, 1},
      {P::LevelsMenu, false, "mnuLevelsMedium", kLevels[2].MenuCaption, "", kNoIcon, Run(&F::mnuLevelsClick),
       R::Always, nullptr, K::LevelChoice, 2},
      {P::LevelsMenu, false, "mnuLevelsDifficult", kLevels[3].MenuCaption, "", kNoIcon, Run(&F::mnuLevelsClick),
       R::Always, nullptr, K::LevelChoice, 3},
      {P::LevelsMenu, false, "mnuLevelsVeryDifficult", kLevels[4].MenuCaption, "", kNoIcon, Run(&F::mnuLevelsClick),
       R::Always, nullptr, K::LevelChoice, 4},
      {P::GameMenu, true, "mnuSolve", "显示解答", "", kNoIcon, Run(&F::mnuSolveClick), R::Always},
      {P::GameMenu, false, "mnuTutorSuggestMove", "显示正确的策略(&M)", "M", kNoIcon, Run(&F::mnuTutorSuggestMoveClick),
       R::SuggestMove},

      {P::StatisticsMenu, false, "mnuStatistics", "游戏统计(&G)...", "F4", Small(SmallImage::Stats),
       Run(&F::mnuStatisticsClick), R::Always},
      {P::StatisticsMenu, false, "mnuHiScores", "高分榜(&H)...", "F9", kNoIcon, Run(&F::mnuHiScoresClick), R::Always},
      {P::StatisticsMenu, true, "mnuLogStatistics", "统计记录(&L)...", "", kNoIcon,
       Run(&F::mnuLogStatisticsClick), R::Always},

      {P::ToolsMenu, false, "mnuCustomize", "定制(&U)...", "Ctrl+U", Small(SmallImage::OptionsLayout),
       Run(&F::mnuCustomizeClick), R::Always},
      {P::ToolsMenu, true, "mnuComments", "注释(&M)...", "", kNoIcon, Run(&F::mnuCommentsClick), R::Always},

      {P::HelpMenu, false, "mnuHelpContents", "内容(&C)", "F1", Small(SmallImage::Help), Run(&F::mnuHelpContentsClick),
       R::Always},
      {P::HelpMenu, true, "mnuAbout", "关于游戏(&B)...", "", kNoIcon, Run(&F::mnuAboutClick), R::Always},

      // The main toolbar: the commands again, with shorter captions and large icons.
      {P::MainToolbar, false, "tbNew_Large", "新建", "", Large(LargeImage::New), Run(&F::mnuNewClick), R::Always,
       "新游戏 (F2)"},
      {P::MainToolbar, false, "tbLevels_Large", kLevels[1].MenuCaption, "", Large(LargeImage::Levels), kNoHandler,
       R::Always, "级别", K::LevelButton},
      {P::MainToolbar, true, "tbUndo_Large", "撤销", "", Large(LargeImage::Undo, LargeImage::UndoDisabled),
       Run(&F::mnuUndoClick), R::Always, "撤销 (Ctrl+Z)"},
      {P::MainToolbar, false, "tbRedo_Large", "重做", "", Large(LargeImage::Redo, LargeImage::RedoDisabled),
       Run(&F::mnuRedoClick), R::Always, "重做 (Ctrl+Y)"},
      {P::MainToolbar, true, "tbStats_Large", "统计", "", Large(LargeImage::Stats), Run(&F::mnuStatisticsClick),
       R::Always, "游戏统计 (F4)"},
      {P::MainToolbar, true, "tbHelp_Large", "帮助", "", Large(LargeImage::Help), Run(&F::mnuHelpContentsClick),
       R::Always, "帮助 (F1)"},
      {P::MainToolbar, true, "tbExit_Large", "退出", "", Large(LargeImage::Exit), Run(&F::mnuEsciClick), R::Always,
       "退出"},

      // The number toolbar: a button a digit (the tag), the two entry modes, the clear button.
      {P::NumberToolbar, false, "tbNumber1", "  1  ", "", kNoIcon, kPlaceDigit, R::Always, "1", K::Command, 0},
      {P::NumberToolbar, false, "tbNumber2", "  2  ", "", kNoIcon, kPlaceDigit, R::Always, "2", K::Command, 1},
      {P::NumberToolbar, false, "tbNumber3", "  3  ", "", kNoIcon, kPlaceDigit, R::Always, "3", K::Command, 2},
      {P::NumberToolbar, false, "tbNumber4", "  4  ", "", kNoIcon, kPlaceDigit, R::Always, "4", K::Command, 3},
      {P::NumberToolbar, false, "tbNumber5", "  5  ", "", kNoIcon, kPlaceDigit, R::Always, "5", K::Command, 4},
      {P::NumberToolbar, false, "tbNumber6", "  6  ", "", kNoIcon, kPlaceDigit, R::Always, "6", K::Command, 5},
      {P::NumberToolbar, false, "tbNumber7", "  7  ", "", kNoIcon, kPlaceDigit, R::Always, "7", K::Command, 6},
      {P::NumberToolbar, false, "tbNumber8", "  8  ", "", kNoIcon, kPlaceDigit, R::Always, "8", K::Command, 7},
      {P::NumberToolbar, false, "tbNumber9", "  9  ", "", kNoIcon, kPlaceDigit, R::Always, "9", K::Command, 8},
      {P::NumberToolbar, true, "mnuNumberLarge", "数字", "", Small(SmallImage::NumberLarge), Run(&F::mnuNumberLargeClick),
       R::Always, "数字", K::NumberModeChoice},
      {P::NumberToolbar, false, "mnuNumberSmall", "铅笔标记", "", Small(SmallImage::NumberSmall),
       Run(&F::mnuNumberSmallClick), R::Always, "铅笔标记", K::NumberModeChoice},
      {P::NumberToolbar, true, "tbNumberClear", "", "", Small(SmallImage::Delete), kPlaceDigit, R::Always, "清除",
       K::Command, kDigitClear},
  };
  return rows;
}

const TMainAction* FindMainAction(const std::string& name) {
  // A linear search in table order, comparing std::string to the row's C string; the first match
  // wins and an unknown name gives nullptr.
  for (const TMainAction& row : MainActions())
    if (name == row.Name) return &row;
  return nullptr;
}

const std::vector<TItemCategory>& ItemCategories() {
  // This order is the dialog's order, and each id ItemCategory returns is one of these eight.
  static const std::vector<TItemCategory> categories = {
      {"Default", "默认"}, {"Game", "游戏"}, {"Statistics", "统计"}, {"Favorites", "收藏"},
      {"Tools", "工具"},   {"Help", "帮助"}, {"File", "文件"},       {"Menus", "菜单"},
  };
  return categories;
}

const char* ItemCategory(const TMainAction& row) {
  // The kind is checked before the place, so the levels submenu, placed in the Game menu, goes to
  // Menus and not to Game.
  if (row.Kind == K::LevelsSubmenu) return "Menus";
  switch (row.Place) {
    case P::FileMenu: return "File";
    case P::GameMenu: return "Game";
    // The five level choices go to Favorites rather than Game.
    case P::LevelsMenu: return "Favorites";
    case P::StatisticsMenu: return "Statistics";
    case P::ToolsMenu: return "Tools";
    case P::HelpMenu: return "Help";
    case P::MainToolbar:
    // Buttons of both toolbars share the Default category.
    case P::NumberToolbar: return "Default";
  }
  // Reached only for a place value outside the enum's named values.
  return "Default";
}

// Forwards to IsSuggestMoveEnabled; the SuggestMove rule asks this function.
bool SuggestMoveEnabled(const TSudoku_Base& game) {
  return IsSuggestMoveEnabled(game);
}
