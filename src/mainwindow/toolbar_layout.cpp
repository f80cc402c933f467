/*
 * Reads and writes the stored menu and toolbar layout held in a TMemIniFile. It covers the fixed
 * list of bars the player may arrange, each bar's designed item links taken from the action table,
 * the links kept per bar section, and the toolkit's bar state stored as base64. Every write goes
 * through WriteIfChanged and only changes the file in memory; the caller saves it.
 * UpgradeToolbarLayout is the one function here that opens and saves the file itself.
 */
#include "mainwindow/toolbar_layout.h"

#include <sys/stat.h>

#include "mainwindow/action_table.h"
#include "storage/text_util.h"

namespace {

// Written as "UseCount" on every link.
constexpr int kUseCount = 20;
// More links than any bar holds: a count beyond it is damage.
constexpr int kMaxItemLinks = 1000;

// A value that is already there is not written again (its line keeps its
// spelling), so a close with an unchanged layout writes nothing.
void WriteIfChanged(TMemIniFile& layout, const std::string& section, const std::string& key,
                    const std::string& value) {
  // The comparison is exact, so a value that differs only in case is written again.
  if (!layout.ValueExists(section, key) || layout.ReadString(section, key, "") != value)
    layout.WriteString(section, key, value);
}

bool FileExists(const std::string& path) {
  struct stat info {};
  // Only a regular file counts; a folder of that name does not.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

const std::vector<TCustomBar>& CustomBars() {
  static const std::vector<TCustomBar> bars = {
      {"ToolbarMain", "frmKMain.dxBarManager1.ToolbarMain", "主工具栏", TActionPlace::MainToolbar, false},
      {"mnuFile", kFileMenuSection, "文件菜单", TActionPlace::FileMenu, true},
      {"mnuGame", "frmKMain.dxBarManager1.SubItem_mnuGame", "游戏菜单", TActionPlace::GameMenu, true},
      {"mnuStatisticsMenu", "frmKMain.dxBarManager1.SubItem_mnuStatisticsMenu", "统计菜单",
       TActionPlace::StatisticsMenu, true},
      {"mnuTools", "frmKMain.dxBarManager1.SubItem_mnuTools", "工具菜单", TActionPlace::ToolsMenu, true},
      {"mnuHelp", "frmKMain.dxBarManager1.SubItem_mnuHelp", "帮助菜单", TActionPlace::HelpMenu, true},
  };
  return bars;
}

const TCustomBar* FindCustomBar(const std::string& name) {
  for (const TCustomBar& bar : CustomBars())
    if (name == bar.Name) return &bar;
  return nullptr;
}

std::vector<TItemLink> DesignedItemLinks(const TCustomBar& bar) {
  std::vector<TItemLink> designed;
  for (const TMainAction& row : MainActions())
    if (row.Place == bar.Place) designed.push_back({row.Name, row.GroupBefore});
  return designed;
}

bool ItemFitsBar(const std::string& item, const TCustomBar& bar) {
  const TMainAction* row = FindMainAction(item);
  if (!row) return false;
  // Only a level drop-down button is kept off the menus; every other known row fits every bar.
  return row->Kind != TActionKind::LevelButton || !bar.IsMenu;
}

std::string ItemLinkSection(const std::string& barSection, int n) {
  return barSection + ".ItemLink" + std::to_string(n);
}

std::vector<TItemLink> ReadItemLinks(const TMemIniFile& layout, const std::string& barSection) {
  const int count = layout.ReadInteger(barSection, "ItemLinkCount", 0);
  // A missing key reads as 0, so a bar with no stored links, or a negative or oversized count,
  // gives an empty list and the designed bar.
  if (count < 1 || count > kMaxItemLinks) return {};
  std::vector<TItemLink> links;
  for (int n = 0; n < count; ++n) {
    const std::string section = ItemLinkSection(barSection, n);
    TItemLink link;
    link.ItemName = layout.ReadString(section, "ItemName", "");
    link.BeginGroup = layout.ReadInteger(section, "BeginGroup", 0) != 0;
    // A list shorter than its count was cut short: kept, it would become the
    // bar for good at the next close.
    if (link.ItemName.empty()) return {};
    links.push_back(link);
  }
  return links;
}

void WriteItemLinks(TMemIniFile& layout, const std::string& barSection, const std::vector<TItemLink>& links) {
  const int count = static_cast<int>(links.size());
  WriteIfChanged(layout, barSection, "ItemLinkCount", std::to_string(count));
  for (int n = 0; n < count; ++n) {
    const std::string section = ItemLinkSection(barSection, n);
    WriteIfChanged(layout, section, "ItemName", links[static_cast<size_t>(n)].ItemName);
    WriteIfChanged(layout, section, "BeginGroup", links[static_cast<size_t>(n)].BeginGroup ? "1" : "0");
    WriteIfChanged(layout, section, "UserDefine", "0");
    WriteIfChanged(layout, section, "UseCount", std::to_string(kUseCount));
    WriteIfChanged(layout, section, "RecentIndex", std::to_string(n));
  }
  // Links of a longer, older list would come back as ghosts otherwise.
  const std::string linkPrefix = barSection + ".ItemLink";
  for (const std::string& section : layout.ReadSections()) {
    // The bar's prefix is matched without regard to case, and a section that is exactly the
    // prefix, with no number, is skipped.
    if (section.size() <= linkPrefix.size() || !SameText(section.substr(0, linkPrefix.size()), linkPrefix)) continue;
    const std::string number = section.substr(linkPrefix.size());
    // Only suffixes of one to six digits are taken, which keeps std::stoi within int range. With
    // count 3, ".ItemLink3" and ".ItemLink10" are erased, while ".ItemLink2" and ".ItemLinkX"
    // stay.
    if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6) continue;
    if (std::stoi(number) >= count) layout.EraseSection(section);
  }
}

bool UpgradeToolbarLayout(TPreferences& prefs, const std::string& layoutPath) {
  // The versions compare as text, so "01" or any text that sorts after it counts as done.
  if (prefs.Read(Pref::TB_Vers).compare(kToolbarLayoutVersion) >= 0) return false;
  // The layout first, the version after: an upgrade cut short between them
  // runs again at the next start instead of being marked done.
  if (FileExists(layoutPath)) {
    TMemIniFile layout(layoutPath);
    // Only the File menu is rewritten; the other bars keep their stored links.
    WriteItemLinks(layout, kFileMenuSection, DesignedItemLinks(*FindCustomBar("mnuFile")));
    layout.UpdateFile();
  }
  // The version is written even when no layout file exists, so a first start is also marked as
  // done.
  prefs.Write(Pref::TB_Vers, kToolbarLayoutVersion);
  return true;
}

QByteArray ReadBarState(const TMemIniFile& layout) {
  const std::string text = layout.ReadString(kBarStateSection, kBarStateKey, "");
  const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  // With AbortOnBase64DecodingErrors, text that is not valid base64 gives an empty array rather
  // than partly decoded bytes.
  return decoded ? *decoded : QByteArray();
}

void WriteBarState(TMemIniFile& layout, const QByteArray& state) {
  WriteIfChanged(layout, kBarStateSection, kBarStateKey, state.toBase64().toStdString());
}
