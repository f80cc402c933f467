#include "mainwindow/toolbar_layout.h"

#include <sys/stat.h>

#include "mainwindow/action_table.h"
#include "storage/text_util.h"

namespace {

constexpr int kUseCount = 20;
// More links than any File menu holds: a count beyond it is damage.
constexpr int kMaxFileMenuLinks = 1000;

// A value that is already there is not written again (its line keeps its
// spelling), so a close with an unchanged layout writes nothing.
void WriteIfChanged(TMemIniFile& layout, const std::string& section, const std::string& key,
                    const std::string& value) {
  if (!layout.ValueExists(section, key) || layout.ReadString(section, key, "") != value)
    layout.WriteString(section, key, value);
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

const std::vector<TMenuLink>& DefaultFileMenuLinks() {
  static const std::vector<TMenuLink> links = [] {
    std::vector<TMenuLink> designed;
    for (const TMainAction& row : MainActions())
      if (row.Place == TActionPlace::FileMenu) designed.push_back({row.Name, row.GroupBefore});
    return designed;
  }();
  return links;
}

std::string FileMenuLinkSection(int n) { return std::string(kFileMenuSection) + ".ItemLink" + std::to_string(n); }

std::vector<TMenuLink> ReadFileMenuLinks(const TMemIniFile& layout) {
  const int count = layout.ReadInteger(kFileMenuSection, "ItemLinkCount", 0);
  if (count < 1 || count > kMaxFileMenuLinks) return {};
  std::vector<TMenuLink> links;
  for (int n = 0; n < count; ++n) {
    const std::string section = FileMenuLinkSection(n);
    TMenuLink link;
    link.ItemName = layout.ReadString(section, "ItemName", "");
    link.BeginGroup = layout.ReadInteger(section, "BeginGroup", 0) != 0;
    // A list shorter than its count was cut short: kept, it would become the
    // menu for good at the next close.
    if (link.ItemName.empty()) return {};
    links.push_back(link);
  }
  return links;
}

void WriteFileMenuLinks(TMemIniFile& layout, const std::vector<TMenuLink>& links) {
  const int count = static_cast<int>(links.size());
  WriteIfChanged(layout, kFileMenuSection, "ItemLinkCount", std::to_string(count));
  for (int n = 0; n < count; ++n) {
    const std::string section = FileMenuLinkSection(n);
    WriteIfChanged(layout, section, "ItemName", links[static_cast<size_t>(n)].ItemName);
    WriteIfChanged(layout, section, "BeginGroup", links[static_cast<size_t>(n)].BeginGroup ? "1" : "0");
    WriteIfChanged(layout, section, "UserDefine", "0");
    WriteIfChanged(layout, section, "UseCount", std::to_string(kUseCount));
    WriteIfChanged(layout, section, "RecentIndex", std::to_string(n));
  }
  // Links of a longer, older menu would come back as ghosts otherwise.
  const std::string linkPrefix = std::string(kFileMenuSection) + ".ItemLink";
  for (const std::string& section : layout.ReadSections()) {
    if (section.size() <= linkPrefix.size() || !SameText(section.substr(0, linkPrefix.size()), linkPrefix)) continue;
    const std::string number = section.substr(linkPrefix.size());
    if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6) continue;
    if (std::stoi(number) >= count) layout.EraseSection(section);
  }
}

bool UpgradeToolbarLayout(TPreferences& prefs, const std::string& layoutPath) {
  if (prefs.Read(Pref::TB_Vers).compare(kToolbarLayoutVersion) >= 0) return false;
  // The layout first, the version after: an upgrade cut short between them
  // runs again at the next start instead of being marked done.
  if (FileExists(layoutPath)) {
    TMemIniFile layout(layoutPath);
    WriteFileMenuLinks(layout, DefaultFileMenuLinks());
    layout.UpdateFile();
  }
  prefs.Write(Pref::TB_Vers, kToolbarLayoutVersion);
  return true;
}

QByteArray ReadBarState(const TMemIniFile& layout) {
  const std::string text = layout.ReadString(kBarStateSection, kBarStateKey, "");
  const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? *decoded : QByteArray();
}

void WriteBarState(TMemIniFile& layout, const QByteArray& state) {
  WriteIfChanged(layout, kBarStateSection, kBarStateKey, state.toBase64().toStdString());
}
