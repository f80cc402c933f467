/*
 * Keeps the random-choice lists in step with what the customize dialog offers. The Offered
 * functions build the table and background entries, each marked 'y'. ApplyStoredMarks then
 * replaces those marks with the ones already in the file. WriteRandomChoiceLists erases and
 * rewrites both sections and touches the marker. RandomCandidates, RandomChoiceCode and
 * CustomizedKeyToPath read the stored lists back for the random pick.
 */
#include "board/random_choice_lists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "board/pack_lists.h"
#include "shared/number_format.h"
#include "storage/ini_file.h"
#include "storage/preferences.h"

namespace {

std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

// The display names of the pack lists of a kind, in list order.
std::vector<std::string> PackDisplayNames(const std::string& gpFolder, const std::string& kind) {
  std::vector<std::string> names;
  // Failures from reading the pack list are collected here and then ignored.
  TFailures none;  // both kinds asked for here are known
  // A line without '=' yields the whole line, since npos + 1 wraps to 0.
  for (const std::string& line : ReadPackList(gpFolder, kind, none)) names.push_back(line.substr(line.find('=') + 1));
  return names;
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

const std::vector<TBuiltInBackground>& BuiltInBackgrounds() {
  // Built once, on the first call, and shared by every caller.
  static const std::vector<TBuiltInBackground> pictures = {
      {"Abstract", 418},           {"Digital Flower", 414},     {"Four Hearts", 423},
      {"Heavenly Peace", 419},     {"Leaves", 416},             {"Neutral Earth Tones", 425},
      {"Peach and Yellow Petals", 412}, {"Pink Flowers", 413},  {"Sky and Grass", 426},
      {"Stars and Flowers", 422},  {"Sunflower and Sky", 417},  {"Surreal Frog", 415},
      {"Symbols of America", 424}, {"Transparent Lights", 420},
  };
  return pictures;
}

std::string RandomBackgroundValue(const TRandomChoiceEntry& entry) {
  // Mark 'y' with Kind 418 gives "y 418".
  return std::string(1, entry.Mark) + " " + std::to_string(entry.Kind);
}

std::string RandomTableValue(const TRandomChoiceEntry& entry) {
  std::string value(1, entry.Mark);
  // The size letter comes from the heading the set is listed under.
  const std::string& h = entry.Heading;
  // The order matters: "normal" is tested first, and "extra" before "large", so a heading holding
  // both "extra" and "large" gets X. A heading with none of the words adds no letter.
  if (Contains(h, "normal")) value += "B";
  else if (Contains(h, "small")) value += "M";
  else if (Contains(h, "extra")) value += "X";
  else if (Contains(h, "large")) value += "L";
  static const char* const kCodes[] = {"001B", "002B", "003B", "001S", "005B", "003M", "003N"};
  // Kind 3 under a "small" heading with mark 'y' gives "yM003B". Other kinds, such as -103, are
  // appended as decimal numbers.
  if (entry.Kind >= 1 && entry.Kind <= 7) value += kCodes[entry.Kind - 1];
  else value += std::to_string(entry.Kind);
  return value;
}

std::vector<TRandomChoiceEntry> OfferedBackgrounds(const std::string& preferencesPath, const std::string& gpFolder) {
  std::vector<TRandomChoiceEntry> entries;
  const TPreferences prefs(preferencesPath);
  for (const std::string& picture : prefs.ReadSlotList(Pref::Customized_Backgrounds))
    entries.push_back({picture, kKindCustomizedPicture, 'y', "定制"});
  for (const TBuiltInBackground& picture : BuiltInBackgrounds())
    entries.push_back({picture.Name, picture.Number, 'y', std::string()});
  for (const std::string& name : PackDisplayNames(gpFolder, kPackKindBackgrounds))
    entries.push_back({name, kKindPackPicture, 'y', std::string()});
  return entries;
}

std::vector<TRandomChoiceEntry> OfferedTables(const std::string& gpFolder) {
  std::vector<TRandomChoiceEntry> entries = {{"Plain", 1, 'y', std::string()}, {"3D Font", 2, 'y', std::string()}};
  for (const std::string& name : PackDisplayNames(gpFolder, kPackKindTables))
    entries.push_back({name, kKindPackPicture, 'y', std::string()});
  return entries;
}

void ApplyStoredMarks(std::vector<TRandomChoiceEntry>& entries, const std::string& dataFolder,
                      const std::string& section) {
  const TIniFile lists(dataFolder + kRandomListsFileName);
  for (TRandomChoiceEntry& entry : entries) {
    // A key missing from the file counts as "y", so newly offered entries start out included.
    const std::string value = lists.ReadString(section, entry.Text, "y");
    // An empty value, or one starting with any other letter, becomes 'n'.
    entry.Mark = !value.empty() && (value[0] == 'y' || value[0] == 'Y') ? 'y' : 'n';
  }
}

void WriteRandomChoiceLists(const std::string& dataFolder, const std::vector<TRandomChoiceEntry>& tables,
                            const std::vector<TRandomChoiceEntry>& backgrounds) {
  TIniFile lists(dataFolder + kRandomListsFileName);
  // Erasing both sections first drops the keys of entries that are no longer offered.
  lists.EraseSection(kRandomSectionTables);
  lists.EraseSection(kRandomSectionBackgrounds);
  for (const TRandomChoiceEntry& entry : tables)
    lists.WriteString(kRandomSectionTables, entry.Text, RandomTableValue(entry));
  for (const TRandomChoiceEntry& entry : backgrounds)
    lists.WriteString(kRandomSectionBackgrounds, entry.Text, RandomBackgroundValue(entry));
  const std::string marker = dataFolder + kRandomListsMarkerName;
  // O_CREAT without O_TRUNC leaves an existing marker untouched. A failure to create it is
  // ignored.
  const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd >= 0) ::close(fd);
}

void RefreshRandomChoiceLists(const std::string& dataFolder, const std::string& preferencesPath,
                              const std::string& gpFolder) {
  std::vector<TRandomChoiceEntry> tables = OfferedTables(gpFolder);
  std::vector<TRandomChoiceEntry> backgrounds = OfferedBackgrounds(preferencesPath, gpFolder);
  ApplyStoredMarks(tables, dataFolder, kRandomSectionTables);
  ApplyStoredMarks(backgrounds, dataFolder, kRandomSectionBackgrounds);
  WriteRandomChoiceLists(dataFolder, tables, backgrounds);
}

std::vector<std::pair<std::string, std::string>> RandomCandidates(const std::string& dataFolder) {
  std::vector<std::pair<std::string, std::string>> candidates;
  const TIniFile lists(dataFolder + kRandomListsFileName);
  for (const auto& entry : lists.ReadSectionValues(kRandomSectionBackgrounds))
    if (entry.second.empty() || (entry.second[0] != 'n' && entry.second[0] != 'N')) candidates.push_back(entry);
  return candidates;
}

int RandomChoiceCode(const std::string& value) {
  size_t at = 0;
  // The mark letter, then the blank that follows it.
  if (at < value.size() && value[at] != '-' && (value[at] < '0' || value[at] > '9')) ++at;
  while (at < value.size() && value[at] == ' ') ++at;
  int64_t code = 0;
  // Numbers outside the int range give 0, the same as non-numbers.
  if (!ReadNumber(value.substr(at), code) || code < INT32_MIN || code > INT32_MAX) return 0;
  return static_cast<int>(code);
}

std::string CustomizedKeyToPath(const std::string& key) {
  std::string text = TrimRight(key);
  // The last character is dropped whatever it is.
  if (!text.empty()) text.pop_back();  // the closing parenthesis
  const auto split = [&text](size_t open) {
    const std::string name = text.substr(0, open);
    // The + 2 skips the " (" itself.
    std::string folder = text.substr(open + 2);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + name;
  };
  const size_t first = text.find(" (");
  // Without " (" the key, minus its last character, is returned as the path.
  if (first == std::string::npos) return text;
  // The name itself may hold " (" ("photo (1).jpg"): the split that names an
  // existing file wins, else the first one.
  for (size_t open = first; open != std::string::npos; open = text.find(" (", open + 1)) {
    struct stat info {};
    const std::string path = split(open);
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return path;
  }
  return split(first);
}
