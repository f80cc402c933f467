#pragma once
// The stored layout of the menus and toolbars, "tb_data.dat" in the data
// folder: a profile file that keeps the File menu as a list of item links
// (the item names in order, a group line before some) and the toolbars'
// places and visibility as the window toolkit saves them. It is read once
// when the main window is set up and written once when it closes, the whole
// layout in one replacement of the file, so a kill leaves the old layout or
// the new one.
#include <QByteArray>
#include <string>
#include <vector>

#include "storage/ini_file.h"
#include "storage/preferences.h"

inline constexpr const char* kToolbarLayoutFileName = "tb_data.dat";
// The layout version kept in "TB_Vers"; an older (or no) version gets the
// File menu below written into its layout file once.
inline constexpr const char* kToolbarLayoutVersion = "01";
inline constexpr const char* kFileMenuSection = "frmKMain.dxBarManager1.SubItem_mnuFile";
// Where the toolbars' own state is kept (base64 of the toolkit's state).
inline constexpr const char* kBarStateSection = "frmKMain.dxBarManager1.Bars";
inline constexpr const char* kBarStateKey = "State";

// One entry of the File menu: an item by name, with or without a group line
// before it.
struct TMenuLink {
  std::string ItemName;
  bool BeginGroup = false;
  bool operator==(const TMenuLink& other) const {
    return ItemName == other.ItemName && BeginGroup == other.BeginGroup;
  }
};

// The File menu as the window designs it: the File menu rows of the action
// table in order (mnuNew, mnuRestart, mnuSelect, mnuSaveGame, mnuLoadGame,
// mnuPrint, mnuPlayers, mnuHoldAndExit, mnuExit), each with its group line.
const std::vector<TMenuLink>& DefaultFileMenuLinks();

// The section of link n ("...SubItem_mnuFile.ItemLink" + n).
std::string FileMenuLinkSection(int n);

// The File menu links of the file in order; empty when the file has none
// that can be trusted: no "ItemLinkCount" (or not a number from 1 to 1000),
// or fewer named links than it counts, as a write cut short leaves them. The
// window then shows the designed menu.
std::vector<TMenuLink> ReadFileMenuLinks(const TMemIniFile& layout);

// Writes the File menu section ("ItemLinkCount" and one section per link
// with "ItemName", "BeginGroup", "UserDefine" 0, "UseCount" 20 and
// "RecentIndex" n) and removes the sections of links beyond the list. Keys
// that already hold their value are left alone.
void WriteFileMenuLinks(TMemIniFile& layout, const std::vector<TMenuLink>& links);

// The upgrade of the stored layout: when "TB_Vers" compares below "01" as
// text (a missing key reads as ""), the default File menu is written into
// the layout file, when it exists, in one replacement of the file, and then
// "01" to the version. Returns whether it ran.
bool UpgradeToolbarLayout(TPreferences& prefs, const std::string& layoutPath);

// The toolbars' saved state; empty when the file holds none or it is damaged.
QByteArray ReadBarState(const TMemIniFile& layout);
void WriteBarState(TMemIniFile& layout, const QByteArray& state);
