#include "mainwindow/toolbar_layout.h"

#include <sys/stat.h>

namespace {

constexpr int kUseCount = 20;

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

const std::vector<TMenuLink>& DefaultFileMenuLinks() {
  static const std::vector<TMenuLink> links = {
      {"mnuNew", false},      {"mnuRestart", true}, {"mnuSelect", false},
      {"mnuSaveGame", true},  {"mnuLoadGame", false}, {"mnuPrint", true},
      {"mnuPlayers", true},   {"mnuHoldAndExit", true}, {"mnuExit", false},
  };
  return links;
}

std::string FileMenuLinkSection(int n) { return std::string(kFileMenuSection) + ".ItemLink" + std::to_string(n); }

std::vector<TMenuLink> ReadFileMenuLinks(const TIniFile& layout) {
  std::vector<TMenuLink> links;
  const int count = layout.ReadInteger(kFileMenuSection, "ItemLinkCount", 0);
  for (int n = 0; n < count && n < 1000; ++n) {
    const std::string section = FileMenuLinkSection(n);
    TMenuLink link;
    link.ItemName = layout.ReadString(section, "ItemName", "");
    link.BeginGroup = layout.ReadInteger(section, "BeginGroup", 0) != 0;
    if (!link.ItemName.empty()) links.push_back(link);
  }
  return links;
}

void WriteFileMenuLinks(TIniFile& layout, const std::vector<TMenuLink>& links) {
  const int count = static_cast<int>(links.size());
  layout.WriteInteger(kFileMenuSection, "ItemLinkCount", count);
  for (int n = 0; n < count; ++n) {
    const std::string section = FileMenuLinkSection(n);
    layout.WriteString(section, "ItemName", links[static_cast<size_t>(n)].ItemName);
    layout.WriteInteger(section, "BeginGroup", links[static_cast<size_t>(n)].BeginGroup ? 1 : 0);
    layout.WriteInteger(section, "UserDefine", 0);
    layout.WriteInteger(section, "UseCount", kUseCount);
    layout.WriteInteger(section, "RecentIndex", n);
  }
  // Links of a longer, older menu would come back as ghosts otherwise.
  for (int n = count; layout.SectionExists(FileMenuLinkSection(n)); ++n) layout.EraseSection(FileMenuLinkSection(n));
}

bool UpgradeToolbarLayout(TPreferences& prefs, const std::string& layoutPath) {
  if (prefs.Read(Pref::TB_Vers).compare(kToolbarLayoutVersion) >= 0) return false;
  prefs.Write(Pref::TB_Vers, kToolbarLayoutVersion);
  if (FileExists(layoutPath)) {
    TIniFile layout(layoutPath);
    WriteFileMenuLinks(layout, DefaultFileMenuLinks());
  }
  return true;
}

QByteArray ReadBarState(const TIniFile& layout) {
  const std::string text = layout.ReadString(kBarStateSection, kBarStateKey, "");
  const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? *decoded : QByteArray();
}

void WriteBarState(TIniFile& layout, const QByteArray& state) {
  layout.WriteString(kBarStateSection, kBarStateKey, state.toBase64().toStdString());
}
