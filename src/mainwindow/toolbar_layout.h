#pragma once
// The stored layout of the menus and toolbars, "tb_data.dat" in the data
// folder: a profile file that keeps every bar the player may arrange (the
// main toolbar and the five menus) as a list of item links (the item names
// in order, a group line before some) and the toolbars' places and
// visibility as the window toolkit saves them. It is read once when the main
// window is set up and written once when it closes, the whole layout in one
// replacement of the file, so a kill leaves the old layout or the new one.
#include <QByteArray>
#include <string>
#include <vector>

#include "mainwindow/action_table.h"
#include "storage/ini_file.h"
#include "storage/preferences.h"

inline constexpr const char* kToolbarLayoutFileName = "tb_data.dat";
// The layout version kept in "TB_Vers"; an older (or no) version gets the
// designed File menu written into its layout file once.
inline constexpr const char* kToolbarLayoutVersion = "01";
inline constexpr const char* kFileMenuSection = "frmKMain.dxBarManager1.SubItem_mnuFile";
// Where the toolbars' own state is kept (base64 of the toolkit's state).
inline constexpr const char* kBarStateSection = "frmKMain.dxBarManager1.Bars";
inline constexpr const char* kBarStateKey = "State";

// One entry of a bar: an item by name, with or without a group line before
// it.
struct TItemLink {
  std::string ItemName;
  bool BeginGroup = false;
  bool operator==(const TItemLink& other) const {
    return ItemName == other.ItemName && BeginGroup == other.BeginGroup;
  }
};

// A bar the player may arrange. The number toolbar is not one: its digits
// stay as they are.
struct TCustomBar {
  const char* Name;     // the object name of the toolbar or menu ("ToolbarMain", "mnuGame")
  const char* Section;  // its item links in "tb_data.dat"
  const char* Caption;  // what the player sees in the bars dialog (UTF-8)
  TActionPlace Place;   // the action table rows that make its designed layout
  bool IsMenu;
};

// The main toolbar, then the menus left to right.
const std::vector<TCustomBar>& CustomBars();
// The bar of a name; nullptr for a bar the player cannot arrange.
const TCustomBar* FindCustomBar(const std::string& name);

// A bar as the window designs it: its rows of the action table in order,
// each with its group line. The File menu is mnuNew, mnuRestart, mnuSelect,
// mnuSaveGame, mnuLoadGame, mnuPrint, mnuPlayers, mnuHoldAndExit, mnuExit.
std::vector<TItemLink> DesignedItemLinks(const TCustomBar& bar);

// Whether an item may stand on a bar: any command, level or the level
// submenu anywhere; the level drop-down button only on the toolbar (it is a
// button, not a command a menu can hold). Unknown names fit nowhere.
bool ItemFitsBar(const std::string& item, const TCustomBar& bar);

// The section of link n of a bar (its section + ".ItemLink" + n).
std::string ItemLinkSection(const std::string& barSection, int n);

// The item links of a bar's section in order; empty when the file has none
// that can be trusted: no "ItemLinkCount" (or not a number from 1 to 1000),
// or fewer named links than it counts, as a write cut short leaves them. The
// window then shows the designed bar.
std::vector<TItemLink> ReadItemLinks(const TMemIniFile& layout, const std::string& barSection);

// Writes a bar's section ("ItemLinkCount" and one section per link with
// "ItemName", "BeginGroup", "UserDefine" 0, "UseCount" 20 and "RecentIndex"
// n) and removes the sections of links beyond the list. Keys that already
// hold their value are left alone.
void WriteItemLinks(TMemIniFile& layout, const std::string& barSection, const std::vector<TItemLink>& links);

// The upgrade of the stored layout: when "TB_Vers" compares below "01" as
// text (a missing key reads as ""), the designed File menu is written into
// the layout file, when it exists, in one replacement of the file, and then
// "01" to the version. Returns whether it ran.
bool UpgradeToolbarLayout(TPreferences& prefs, const std::string& layoutPath);

// The toolbars' saved state; empty when the file holds none or it is damaged.
QByteArray ReadBarState(const TMemIniFile& layout);
void WriteBarState(TMemIniFile& layout, const QByteArray& state);
