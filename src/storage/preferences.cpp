/*
 * Implements the preference forms on top of TIniFile. Each typed Read passes the descriptor's
 * section, key and default to a form helper that turns missing or invalid text into a default, and
 * each Write stores only the form's own texts. Slot lists map numbered keys to vectors:
 * fixed-count lists by reading each key, open-ended lists by scanning the whole section.
 * AllPreferences builds its descriptor table from the Pref constants once, on first call.
 */
#include "storage/preferences.h"

#include <algorithm>
#include <utility>

#include "shared/number_format.h"
#include "shared/sudoku_errors.h"
#include "storage/app_config.h"
#include "storage/text_util.h"

namespace {

// Serves both as the written value and as the default handed to ReadString, so a missing key reads
// back as the descriptor's default under either read rule.
const char* YesNoText(bool value) { return value ? "Y" : "N"; }

// Keys whose real default depends on the screen or platform must be read with the two-argument
// overload; the one-argument read throws, so a placeholder Default such as 0 never reaches a
// caller.
void RequireOwnDefault(bool callerDefault, const char* key) {
  if (callerDefault) throw EVornixError(std::string("Error no default for ") + key);
}

// Tests by character ranges, so only ASCII letters and digits pass.
bool IsCodeCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string GameTypeCopyKey(const std::string& code, const std::string& key) { return code + "_" + key; }

std::string SlotKey(const TSlotPref& slots, int number) { return slots.Prefix + FormatNumber(number, 3); }

bool ReadYesNo(const TIniFile& ini, const std::string& section, const std::string& key, bool defaultValue) {
  return ini.ReadString(section, key, YesNoText(defaultValue)) == "Y";
}

// Unlike ReadYesNo, the test is exact and case-sensitive: a stored "n" or "Yes" reads as true
// here.
bool ReadTrueUnlessN(const TIniFile& ini, const std::string& section, const std::string& key, bool defaultValue) {
  return ini.ReadString(section, key, YesNoText(defaultValue)) != "N";
}

void WriteYesNo(TIniFile& ini, const std::string& section, const std::string& key, bool value) {
  ini.WriteString(section, key, YesNoText(value));
}

bool IsGameTypeCode(const std::string& code) {
  return code.size() == 2 && IsCodeCharacter(code[0]) && IsCodeCharacter(code[1]);
}

std::string ReadCode(const TIniFile& ini, const std::string& section, const std::string& key,
                     const std::string& defaultCode) {
  // A stored "1" or "012" is not two characters, so defaultCode is returned; defaultCode itself is
  // not checked.
  const std::string code = ini.ReadString(section, key, defaultCode);
  return IsGameTypeCode(code) ? code : defaultCode;
}

bool TPreferences::Read(const TYesNoPref& pref) const {
  return pref.TrueUnlessN ? ReadTrueUnlessN(ini_, pref.Section, pref.Key, pref.Default)
                          : ReadYesNo(ini_, pref.Section, pref.Key, pref.Default);
}

int TPreferences::Read(const TIntegerPref& pref) const {
  RequireOwnDefault(pref.CallerDefault, pref.Key);
  return Read(pref, pref.Default);
}

// Out-of-range values are not clamped: a stored 5 for Level (0..4) returns callerDefault, not 4.
// The fallback itself is returned as given, even when it lies outside Min..Max.
int TPreferences::Read(const TIntegerPref& pref, int callerDefault) const {
  const int value = ini_.ReadInteger(pref.Section, pref.Key, callerDefault);
  return value < pref.Min || value > pref.Max ? callerDefault : value;
}

bool TPreferences::Read(const TBooleanPref& pref) const { return ini_.ReadBool(pref.Section, pref.Key, pref.Default); }

std::string TPreferences::Read(const TTextPref& pref) const {
  RequireOwnDefault(pref.CallerDefault, pref.Key);
  return Read(pref, pref.Default);
}

// Text keys take no check: whatever ReadString gives is returned.
std::string TPreferences::Read(const TTextPref& pref, const std::string& callerDefault) const {
  return ini_.ReadString(pref.Section, pref.Key, callerDefault);
}

std::string TPreferences::Read(const TCodePref& pref) const {
  return ReadCode(ini_, pref.Section, pref.Key, pref.Default);
}

void TPreferences::Write(const TYesNoPref& pref, bool value) { WriteYesNo(ini_, pref.Section, pref.Key, value); }

void TPreferences::Write(const TIntegerPref& pref, int value) { ini_.WriteInteger(pref.Section, pref.Key, value); }

void TPreferences::Write(const TBooleanPref& pref, bool value) { ini_.WriteBool(pref.Section, pref.Key, value); }

void TPreferences::Write(const TTextPref& pref, const std::string& value) {
  ini_.WriteString(pref.Section, pref.Key, value);
}

// A value such as "1" or "ABC" is not a code, so the descriptor's default is written in its place.
void TPreferences::Write(const TCodePref& pref, const std::string& value) {
  ini_.WriteString(pref.Section, pref.Key, IsGameTypeCode(value) ? value : pref.Default);
}

std::string TPreferences::ReadSlot(const TSlotPref& slots, int number) const {
  return ini_.ReadString(slots.Section, SlotKey(slots, number), "");
}

void TPreferences::WriteSlot(const TSlotPref& slots, int number, const std::string& value) {
  ini_.WriteString(slots.Section, SlotKey(slots, number), value);
}

std::vector<std::string> TPreferences::ReadSlotList(const TSlotPref& slots) const {
  std::vector<std::string> values;
  // Fixed count: slots First..First+Count-1 are read and empty ones skipped, so gaps close up:
  // User001 "A", User002 empty, User003 "B" gives {"A", "B"}.
  if (slots.Count > 0) {
    for (int i = 0; i < slots.Count; ++i) {
      const std::string value = ReadSlot(slots, slots.First + i);
      if (!value.empty()) values.push_back(value);
    }
    return values;
  }
  // Open-ended slots: every numbered key the section holds, in number order.
  std::vector<std::pair<int, std::string>> numbered;
  for (const auto& pair : ini_.ReadSectionValues(slots.Section)) {
    const std::string prefix = slots.Prefix;
    // Only keys exactly three characters longer than the prefix are taken, so "Background01" and
    // "Background0001" are ignored; empty values are skipped too.
    if (pair.second.empty() || pair.first.size() != prefix.size() + 3) continue;
    int number = 0;
    // The tail must parse as a number not below First; any other key in the section is passed
    // over.
    if (!SameText(pair.first.substr(0, prefix.size()), prefix) ||
        !TryParseInt32(pair.first.substr(prefix.size()), number) || number < slots.First)
      continue;
    numbered.emplace_back(number, pair.second);
  }
  // Sorting by number gives slot order whatever order the section lists its keys in; stable_sort
  // keeps the section order for two keys with the same number.
  std::stable_sort(numbered.begin(), numbered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& pair : numbered) values.push_back(std::move(pair.second));
  return values;
}

void TPreferences::WriteSlotList(const TSlotPref& slots, const std::vector<std::string>& values) {
  // With a fixed Count every slot is written and those past the values are emptied: Users with two
  // names writes User001 and User002, then User003..User020 as "". Open-ended lists write only as
  // many keys as there are values, so higher-numbered keys already in the file are not touched.
  const int count = slots.Count > 0 ? slots.Count : static_cast<int>(values.size());
  std::vector<std::pair<std::string, std::string>> keyValues;
  for (int i = 0; i < count; ++i)
    keyValues.emplace_back(SlotKey(slots, slots.First + i),
                           i < static_cast<int>(values.size()) ? values[i] : std::string());
  ini_.WriteStrings(slots.Section, keyValues);
}

bool TPreferences::ShowsMessage(const std::string& messageKey) const {
  // Default true: a message shows unless its key holds exactly "N".
  return ReadTrueUnlessN(ini_, kSectionShowMessages, messageKey, true);
}

void TPreferences::SetShowsMessage(const std::string& messageKey, bool shows) {
  WriteYesNo(ini_, kSectionShowMessages, messageKey, shows);
}

void TPreferences::WriteGameTypeCopies() {
  // The code comes through ReadCode, so it is always a valid two-character code; a missing plain
  // key is copied as "".
  const std::string code = Read(Pref::Score_Type);
  for (const char* key : kGameTypeCopiedKeys)
    ini_.WriteString(kSectionPreference, GameTypeCopyKey(code, key), ini_.ReadString(kSectionPreference, key, ""));
}

const std::vector<TPrefDescription>& AllPreferences() {
  // The lambda runs once, at the first call; later calls return the same table.
  static const std::vector<TPrefDescription> table = [] {
    std::vector<TPrefDescription> t;
    auto yn = [&t](const TYesNoPref& p) {
      // Each helper turns a descriptor into its file form: Y/N defaults become "Y" or "N",
      // integers decimal text, booleans "1" or "0".
      t.push_back({p.Section, p.Key, p.TrueUnlessN ? TPrefForm::TrueUnlessN : TPrefForm::YesNo,
                   YesNoText(p.Default), false});
    };
    auto integer = [&t](const TIntegerPref& p) {
      // A caller-default integer lists "" instead of its placeholder Default, whose real value is
      // known only at run time.
      t.push_back({p.Section, p.Key, TPrefForm::Integer, p.CallerDefault ? "" : std::to_string(p.Default),
                   p.CallerDefault});
    };
    auto boolean = [&t](const TBooleanPref& p) {
      t.push_back({p.Section, p.Key, TPrefForm::Boolean, p.Default ? "1" : "0", false});
    };
    auto text = [&t](const TTextPref& p) {
      t.push_back({p.Section, p.Key, TPrefForm::Text, p.Default, p.CallerDefault});
    };
    auto code = [&t](const TCodePref& p) { t.push_back({p.Section, p.Key, TPrefForm::Code, p.Default, false}); };
    using namespace Pref;
    // The order of these calls is the order of the table; a descriptor appears in the table only
    // once it is added here.
    text(UserDefault), integer(Level), integer(Game), code(Score_Type);
    yn(ConfirmQuit), yn(ConfirmQuitGame), yn(ConfirmSaveAndExit), integer(ConfirmSaveAndExitType);
    yn(ConfirmEnterHiScores), yn(Show_Game_Won_Dialog_Box), yn(Disable_Statistics), yn(Show_Stat_Progression);
    yn(Tips_StartUp), yn(Show_Total_Moves);
    integer(Grid_Set), text(Grid_Set_Size), yn(Automatic_Grid_Size), yn(Automatic_Tile_Size);
    text(Customized_Grid_Set), text(Additional_Grid_Set), yn(Random_Tile_Set);
    integer(Background_bmp), integer(Background_Col), integer(Background_Fixed_Col), yn(Background_Def);
    yn(Fade_Background), text(Customized_Background), text(Additional_Background), yn(Random_Background);
    text(Winning_Animations), integer(Winning_Animations_Time), yn(Winning_Animation);
    yn(Show_Partial_Hidden_Tile), integer(Cursor), yn(Show_ToolTips), yn(Show_Main_PopUp_Menu);
    text(Skin_name), yn(Use_Skins), integer(Undo_Enabled);
    yn(Sounds_Enabled), yn(Sounds_About), yn(Sounds_NewHiScores), yn(Sounds_GameWon), yn(Sounds_HiScores);
    yn(Sounds_NewGame), yn(Sounds_Place_a_Number), yn(Sounds_Redo), yn(Sounds_Restart), yn(Sounds_Undo);
    integer(MainWindowState_Left), integer(MainWindowState_Top), integer(MainWindowState_Width);
    integer(MainWindowState_Height), yn(MainWindowState_Maximized), yn(Full_Screen);
    integer(MainClientWidth), integer(MainClientHeight), integer(ScreenWidth), integer(ScreenHeight);
    yn(ToolBar_Large), yn(ToolBar_Flat), yn(Statusbar), boolean(ToolBarNumberLarge), integer(ToolBarNumber);
    integer(Random_Game_Type), text(Dir_Save), text(TB_Vers);
    integer(info_legend_Left), integer(info_legend_Top), yn(info_legend_Visible);
    return t;
  }();
  return table;
}

// A new TPreferences is made from the configured path on each call; nothing is kept between calls.
TPreferences Preferences() { return TPreferences(ApplicationConfig().PreferencesPath()); }

bool ReadToolbarLarge(const TPreferences& prefs) { return prefs.Read(Pref::ToolBar_Large); }

bool ReadStatusbarChoice(const TPreferences& prefs) { return prefs.Read(Pref::Statusbar); }

int ReadBackgroundColour(const TPreferences& prefs, int buttonFaceColour) {
  // The button-face colour is both the default and the meaning of a stored 0: stored 0 or none
  // gives the button face, stored 255 gives 255.
  const int colour = prefs.Read(Pref::Background_Col, buttonFaceColour);
  return colour == 0 ? buttonFaceColour : colour;
}

