#pragma once
// The main window's commands as one table: every menu item and toolbar
// button with its name, caption, shortcut, icon, handler and enabling rule,
// and where it shows. The window makes its actions, menus and toolbars from
// the rows (main_window_bars.cpp); nothing else lists them.
//
// A new dialog is one row in MainActions() (action_table.cpp) and a handler
// in TfrmKMain (main_window_commands.cpp): give the row the handler and the
// rule it is enabled by; its place and group line put it into its menu or
// toolbar. A command whose dialog is not there yet keeps the rule
// NotYetAvailable and no handler: shown, not usable.
#include <string>
#include <vector>

class TfrmKMain;
class TSudoku_Base;

// Where a row shows as the window designs it. Rows of one place keep the
// table's order. The main toolbar and the menus are then built from the
// stored layout ("tb_data.dat"), where the player may have arranged them
// otherwise (DesignedItemLinks gives the designed order).
enum class TActionPlace { FileMenu, GameMenu, LevelsMenu, StatisticsMenu, ToolsMenu, HelpMenu, MainToolbar,
                          NumberToolbar };

// When a row's command is enabled. Each rule is decided in one place,
// TfrmKMain::RuleHolds.
enum class TActionRule {
  Always,
  NotYetAvailable,  // the dialog is not part of the game yet
  GameCommand,      // while a game is in progress (enabled until the first game starts or ends)
  Bookmark,         // while a game is in progress; waits for the first game
  SuggestMove,      // SuggestMoveEnabled: a cell to fill is selected
};

// What kind of thing a row makes.
enum class TActionKind {
  Command,           // a plain item or button
  Toggle,            // stays down while on (the pause)
  LevelChoice,       // one of the five exclusive level items; the tag is the level
  NumberModeChoice,  // numbers or pencil marks, exclusive
  LevelsSubmenu,     // the level submenu of the Game menu (not an action)
  LevelButton,       // the level drop-down button of the main toolbar (not an action)
};

enum class TImageList { None, Small, Large };

// An icon of the toolbar image lists, with the picture of its disabled state
// where the list has one.
struct TActionIcon {
  TImageList List = TImageList::None;
  int Index = -1;
  int DisabledIndex = -1;
};

// A handler: a command of the window, or one that takes the row's tag (the
// level or the digit).
struct TActionHandler {
  void (TfrmKMain::*Plain)() = nullptr;
  void (TfrmKMain::*Tagged)(int) = nullptr;
};

struct TMainAction {
  TActionPlace Place;
  bool GroupBefore;         // a group line before it (none at the top of a menu)
  const char* Name;         // the object name; the layout file and the tests know a command by it
  const char* Caption;      // UTF-8
  const char* Shortcut;     // portable key text ("Ctrl+F2"); "" for none
  TActionIcon Icon;
  TActionHandler Handler;   // none: the command waits for its dialog
  TActionRule Rule;
  const char* ToolTip = nullptr;  // none: the caption
  TActionKind Kind = TActionKind::Command;
  int Tag = 0;              // the action's data, handed to a tagged handler
};

// The rows in the order the window makes them.
const std::vector<TMainAction>& MainActions();
// The row of a name; nullptr for an unknown name.
const TMainAction* FindMainAction(const std::string& name);

// The item categories of the bars dialog, in its order: the id the program
// knows a category by and the caption the player sees (UTF-8).
struct TItemCategory {
  const char* Id;
  const char* Caption;
};
const std::vector<TItemCategory>& ItemCategories();
// The category id of a row: the menu it is designed in ("File", "Game",
// "Statistics", "Tools", "Help"); "Favorites" for the five levels, so a
// player can put a favourite level on a bar of its own; "Menus" for the level
// submenu; "Default" for the buttons of the two toolbars.
const char* ItemCategory(const TMainAction& row);

// The suggest-move rule: a cell is selected and it is not a given.
bool SuggestMoveEnabled(const TSudoku_Base& game);
