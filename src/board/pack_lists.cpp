/*
 * Reads a kind's two pack lists from the gp folder, either as flat entry lines or grouped under
 * section headings, and maps between resource and display names by scanning those lines. Each
 * reader opens the "01" file, then the "02" file, and silently skips one that cannot be opened.
 * Only a trailing carriage return is stripped from a line; nothing else is trimmed.
 */
#include "board/pack_lists.h"

#include <fstream>

#include "shared/game_view.h"
#include "storage/app_config.h"

namespace {

// Lowercases ASCII letters only, which is enough for comparing against the two kind names.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void AppendEntries(const std::string& path, std::vector<std::string>& list) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::string line;
  while (std::getline(in, line)) {
    // A CRLF file read in binary mode keeps the "\r". Dropping it keeps it out of display names
    // and suffix matches.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Section lines and blank lines carry no entry.
    if (line.find('=') == std::string::npos) continue;
    list.push_back(line);
  }
}

}  // namespace

std::string GpFolder() { return ApplicationConfig().ProgramFolder() + "gp/"; }

std::vector<std::string> ReadPackList(const std::string& gpFolder, const std::string& kind, TFailures& failures) {
  std::vector<std::string> list;
  const std::string k = Lower(kind);
  std::string prefix;
  if (k == kPackKindTables) prefix = "t";
  else if (k == kPackKindBackgrounds) prefix = "b";
  else {
    // An unknown kind gives an empty list and one warning, and no file is opened.
    failures.push_back({"File not found:", TMsgIcon::Warning});
    return list;
  }
  AppendEntries(gpFolder + prefix + "01.dat", list);
  AppendEntries(gpFolder + prefix + "02.dat", list);
  return list;
}

std::vector<std::string> ReadPackList(const std::string& kind, TFailures& failures) {
  return ReadPackList(GpFolder(), kind, failures);
}

std::string PackResourceName(const std::vector<std::string>& list, const std::string& displayName) {
  for (const std::string& line : list)
    if (EndsWith(line, "=" + displayName)) return line.substr(0, line.find('='));
  return std::string();
}

std::string PackDisplayName(const std::vector<std::string>& list, const std::string& resourceName) {
  for (const std::string& line : list)
    if (line.compare(0, resourceName.size(), resourceName) == 0) return line.substr(line.find('=') + 1);
  return std::string();
}

std::vector<TPackSection> ReadPackSections(const std::string& gpFolder, const std::string& kind) {
  std::vector<TPackSection> sections;
  const std::string k = Lower(kind);
  const std::string prefix = k == kPackKindTables ? "t" : k == kPackKindBackgrounds ? "b" : "";
  if (prefix.empty()) return sections;
  for (const char* number : {"01", "02"}) {
    std::ifstream in(gpFolder + prefix + number + ".dat", std::ios::binary);
    if (!in) continue;
    bool open = false;  // a section of this file is open
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        sections.push_back({line.substr(1, line.size() - 2), {}});
        open = true;
        continue;
      }
      if (line.find('=') == std::string::npos) continue;
      // Entries before any heading go into a section with an empty heading. Because open starts
      // false for each file, a second file's headless entries get a new section of their own.
      if (!open) {
        sections.push_back({std::string(), {}});
        open = true;
      }
      sections.back().Entries.push_back(line);
    }
  }
  return sections;
}

std::vector<std::string> BackgroundPackFiles(const std::string& gpFolder) {
  return {gpFolder + "b01.rgf", gpFolder + "b02.rgf"};
}
