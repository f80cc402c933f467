// The sectioned statistics files (util_ini): the input is a file. Every
// section and key it names is found and read, then the writes run on it:
// in-place and replacing value writes, section rewrites, appends and the
// column replacement of a rename.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "storage/util_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = FuzzDataFolder() + "Stat.dat";
  WriteFuzzFile(path, std::string(reinterpret_cast<const char*>(data), size));

  std::vector<std::string> sections = ListSections(path);
  if (sections.size() > 8) sections.resize(8);  // enough to reach every routine
  for (const std::string& section : sections) {
    FindSection(path, "[" + section + "]");
    std::vector<std::string> keys = ListSectionKeys(path, section);
    if (keys.size() > 8) keys.resize(8);
    for (const std::string& key : keys) ReadKeyValue(path, section, "", key);
    ReadSectionValues(path, section, keys, std::vector<std::string>(keys.size()));
  }

  const std::string section = sections.empty() ? "00001" : sections.front();
  const std::vector<std::string> keys = ListSectionKeys(path, section);
  const std::string key = keys.empty() ? "Player 1" : keys.front();
  const TKeyValue stored = ReadKeyValue(path, section, "", key);
  TFailures failures;  // what went wrong is not the target's concern
  WriteKeyValue(path, section, key, std::string(stored.Value.size(), '0'), failures);
  WriteKeyValue(path, section, key, stored.Value + "1", failures);
  OverwriteSectionValues(path, section, {"T01", "T02"}, {"000000000001", "000000000002"}, failures);
  RewriteSection(path, section, {key}, {"rewritten"}, failures);
  ReplaceColumnText(path, 3, key, nullptr, "Player 9", failures);

  // A section the file does not hold is added and reads back.
  if (!FindSection(path, "[Fuzz]").Found) {
    AppendSection(path, "Fuzz", {"A"}, {"1"});
    WriteKeyValue(path, "Fuzz", "B", "22", failures);
    FuzzCheck(ReadKeyValue(path, "Fuzz", "", "B").Value == "22", "a key of a new section reads back");
  }
  return 0;
}
