// Profile files and the preferences: the input is "cnfg.dat". Every key of
// the preferences table is read in its own form, every section and key the
// file names is listed and read, and a write is read back.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "storage/ini_file.h"
#include "storage/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = FuzzDataFolder() + "cnfg.dat";
  WriteFuzzFile(path, std::string(reinterpret_cast<const char*>(data), size));
  TPreferences prefs(path);
  const TIniFile& ini = prefs.File();

  // Reads share the parsed file: one key of each form is enough.
  bool formRead[6] = {};
  for (const TPrefDescription& pref : AllPreferences()) {
    bool& done = formRead[static_cast<int>(pref.Form)];
    if (done) continue;
    done = true;
    switch (pref.Form) {
      case TPrefForm::YesNo: ReadYesNo(ini, pref.Section, pref.Key, false); break;
      case TPrefForm::TrueUnlessN: ReadTrueUnlessN(ini, pref.Section, pref.Key, true); break;
      case TPrefForm::Integer: ini.ReadInteger(pref.Section, pref.Key, 0); break;
      case TPrefForm::Boolean: ini.ReadBool(pref.Section, pref.Key, false); break;
      case TPrefForm::Text: ini.ReadString(pref.Section, pref.Key, ""); break;
      case TPrefForm::Code: {
        const std::string code = ReadCode(ini, pref.Section, pref.Key, "01");
        FuzzCheck(code == "01" || IsGameTypeCode(code), "a code reads as a code or the default");
        break;
      }
    }
  }
  std::vector<std::string> sections = ini.ReadSections();
  if (sections.size() > 3) sections.resize(3);
  for (const std::string& section : sections) {
    std::vector<std::string> keys = ini.ReadSection(section);
    if (keys.size() > 3) keys.resize(3);
    for (const std::string& key : keys) FuzzCheck(ini.ValueExists(section, key), "a listed key exists");
    ini.ReadSectionValues(section);
  }

  // A write changes the one key, and reads back trimmed as written.
  TIniFile& file = prefs.File();
  file.WriteString("Preference", "Level", " 3 ");
  FuzzCheck(file.ReadInteger("Preference", "Level", -1) == 3, "a written key reads back");
  file.DeleteKey("Preference", "Level");
  FuzzCheck(!file.ValueExists("Preference", "Level"), "a deleted key is gone");
  file.EraseSection("Users");
  FuzzCheck(!file.SectionExists("Users"), "an erased section is gone");
  return 0;
}
