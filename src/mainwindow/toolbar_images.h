#pragma once
// The two image lists of the menus, toolbars and status bar: large icons of
// 24 by 24 pixels and small ones of 16 by 16, filled at start-up from the
// icon resources of the resource module. An item refers to its icon by its
// place in the list; the dialogs borrow the same icons (ToolbarImages()).
#include <QIcon>
#include <QString>
#include <vector>

class TResourceModule;
struct TActionIcon;

// Image indexes used by the main window.
namespace LargeImage {
enum : int { New = 0, Undo = 3, Redo = 4, Stats = 6, Help = 7, UndoDisabled = 18, RedoDisabled = 19, Exit = 20,
             Levels = 21 };
}
namespace SmallImage {
enum : int { New = 0, Undo = 3, Redo = 4, Stats = 6, Help = 7, Select = 8, Bookmark = 9, Pause = 10, Save = 11,
             Players = 16, OptionsLayout = 22, Score = 25, Time = 26, Delete = 29, NumberLarge = 30,
             NumberSmall = 31, Printer = 51 };
}

class TToolbarImages {
public:
  // The resource names of each list in list order ("" where the list keeps a
  // place no command uses): stem + "xp" + "_24x24" / "_16x16", or full names.
  static const std::vector<QString>& LargeNames();
  static const std::vector<QString>& SmallNames();

  // Empties both lists and fills them again from the module; a missing
  // resource leaves a null icon in its place.
  void Load(const TResourceModule& module);

  // The icon at an index; a null icon outside the list.
  QIcon Large(int index) const;
  QIcon Small(int index) const;
  int LargeCount() const { return static_cast<int>(large_.size()); }
  int SmallCount() const { return static_cast<int>(small_.size()); }

private:
  std::vector<QIcon> large_;
  std::vector<QIcon> small_;
};

// The lists of the running program, filled by the main window's creation.
TToolbarImages& ToolbarImages();

// The icon of an action table row from the lists, with its disabled picture
// where it has one; a null icon for none.
QIcon IconOf(const TActionIcon& icon);
