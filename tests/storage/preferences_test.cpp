// The preferences table, the readers of each form and the advisory switch
// (shown by tests/session/advisory_message_test.cpp).
#include "storage/preferences.h"

#include <set>

#include "storage/text_util.h"
#include "storage_fixture.h"

namespace {

// Tests the preferences table and its readers against a cnfg.dat in the fixture folder. Each test
// writes raw file text with Put, reads through TPreferences or the free readers, and checks either
// the values or the exact file text with Get. The single prefs object is built once from the path,
// so each Read is expected to see the file as the last Put left it. C is the line ending every
// expected file text is built with.
const std::string C = "\r\n";

class PreferencesTest : public StorageTest {
protected:
  TPreferences prefs{Path("cnfg.dat")};
};

TEST_F(PreferencesTest, EveryKeyOfTheTableReadsItsDefaultFromAMissingFile) {
  for (const TPrefDescription& d : AllPreferences()) {
    SCOPED_TRACE(d.Section + "/" + d.Key);
    const TIniFile& ini = prefs.File();
    switch (d.Form) {
      // The default handed to the reader is derived from the table's text, so the expected value
      // is the same boolean.
      case TPrefForm::YesNo: EXPECT_EQ(ReadYesNo(ini, d.Section, d.Key, d.Default == "Y"), d.Default == "Y"); break;
      case TPrefForm::TrueUnlessN:
        EXPECT_EQ(ReadTrueUnlessN(ini, d.Section, d.Key, d.Default != "N"), d.Default != "N");
        break;
      default: EXPECT_EQ(ini.ReadString(d.Section, d.Key, d.Default), d.Default); break;
    }
  }
  // A sample of the typed readers, with the defaults users see first.
  EXPECT_EQ(prefs.Read(Pref::Level), 1);
  EXPECT_EQ(prefs.Read(Pref::Score_Type), "01");
  EXPECT_EQ(prefs.Read(Pref::Background_bmp), 418);
  EXPECT_EQ(prefs.Read(Pref::Winning_Animations), "(Random)");
  EXPECT_EQ(prefs.Read(Pref::MainClientWidth), -1);
  EXPECT_EQ(prefs.Read(Pref::Random_Game_Type), 2);
  EXPECT_TRUE(prefs.Read(Pref::ToolBarNumberLarge));
  EXPECT_TRUE(prefs.Read(Pref::ConfirmEnterHiScores));
  EXPECT_FALSE(prefs.Read(Pref::ConfirmQuit));
  EXPECT_FALSE(prefs.Read(Pref::Sounds_NewGame));
  EXPECT_TRUE(ReadToolbarLarge(prefs));
  EXPECT_TRUE(ReadStatusbarChoice(prefs));
  // Reading every key with no file present must not create the file.
  EXPECT_FALSE(folder.Exists("cnfg.dat"));
}

TEST_F(PreferencesTest, TheTableHoldsEachKeyOnce) {
  std::set<std::string> seen;
  for (const TPrefDescription& d : AllPreferences())
    EXPECT_TRUE(seen.insert(AsciiLowerCase(d.Section + "/" + d.Key)).second) << d.Key;
}

TEST_F(PreferencesTest, YesNoFormsAndTrueUnlessN) {
  // The same text is stored under a YesNo key and a TrueUnlessN key. YesNo is true only for "Y"
  // after trimming, so " Y " is true and "y" is false. TrueUnlessN is false only for "N".
  struct Case {
    const char* stored;
    bool yesNo, trueUnlessN;
  } cases[] = {{"Y", true, true}, {"N", false, false}, {"y", false, true}, {"n", false, true},
               {"", false, true}, {"Yes", false, true}, {" Y ", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Put("cnfg.dat", "[Preference]" + C + "Disable_Statistics=" + c.stored + C + "ConfirmQuit=" + c.stored + C);
    EXPECT_EQ(prefs.Read(Pref::Disable_Statistics), c.yesNo);
    EXPECT_EQ(prefs.Read(Pref::ConfirmQuit), c.trueUnlessN);
  }
  prefs.Write(Pref::ConfirmQuit, false);
  prefs.Write(Pref::Disable_Statistics, true);
  // Both writes replace values in place, keeping the key order the last Put left.
  EXPECT_EQ(Get("cnfg.dat"), "[Preference]" + C + "Disable_Statistics=Y" + C + "ConfirmQuit=N" + C);
}

TEST_F(PreferencesTest, IntegersOutsideTheirRangeOrMalformedGiveTheDefault) {
  // The expected values are Level, Undo_Enabled and Cursor. "7" is outside Level's range and
  // malformed or empty text gives the defaults 1, 0 and 10. Cursor keeps both 7 and -1.
  // Undo_Enabled is given "1" in the first case so that its expected value is 1.
  struct Case {
    const char* stored;
    int level, undo, cursor;
  } cases[] = {{"3", 3, 1, 3}, {"7", 1, 0, 7}, {"-1", 1, 0, -1}, {"2x", 1, 0, 10}, {"", 1, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::string v = c.stored;
    Put("cnfg.dat", "[Preference]" + C + "Level=" + v + C + "Undo_Enabled=" + (v == "3" ? "1" : v) + C +
                        "Cursor=" + v + C);
    EXPECT_EQ(prefs.Read(Pref::Level), c.level);
    EXPECT_EQ(prefs.Read(Pref::Undo_Enabled), c.undo);
    EXPECT_EQ(prefs.Read(Pref::Cursor), c.cursor);
  }
}

TEST_F(PreferencesTest, TheGameTypeCodeIsTwoLettersOrDigits) {
  for (const char* stored : {"02", "A7", "1", "001", "0-", "0=", "中"}) {
    SCOPED_TRACE(stored);
    Put("cnfg.dat", "[Preference]" + C + "Score_Type=" + stored + C);
    const std::string code = stored;
    // Only exactly two ASCII letters or digits are kept. "1", "001", "0-", "0=" and a multibyte
    // character all fall back to "01".
    EXPECT_EQ(prefs.Read(Pref::Score_Type), code == "02" || code == "A7" ? code : "01");
  }
  prefs.Write(Pref::Score_Type, "0=");
  // A malformed code is stored as the default, not as given.
  EXPECT_EQ(prefs.File().ReadString("Preference", "Score_Type", ""), "01");
}

TEST_F(PreferencesTest, KeysWhoseDefaultDependsOnTheScreenNeedTheCallersDefault) {
  // These keys have no usable table default, so reading them without a caller's default throws
  // EVornixError.
  EXPECT_THROW(prefs.Read(Pref::MainWindowState_Width), EVornixError);
  EXPECT_THROW(prefs.Read(Pref::Dir_Save), EVornixError);
  EXPECT_EQ(prefs.Read(Pref::MainWindowState_Width, 1770), 1770);
  EXPECT_EQ(prefs.Read(Pref::Dir_Save, "/home/me/Documents"), "/home/me/Documents");
  EXPECT_EQ(ReadBackgroundColour(prefs, 0xF0F0F0), 0xF0F0F0);
  prefs.Write(Pref::Background_Col, 0);
  // A stored colour of 0 counts as unset and still gives the caller's default, while 255 is kept.
  EXPECT_EQ(ReadBackgroundColour(prefs, 0xF0F0F0), 0xF0F0F0);
  prefs.Write(Pref::Background_Col, 255);
  EXPECT_EQ(ReadBackgroundColour(prefs, 0xF0F0F0), 255);
}

TEST_F(PreferencesTest, KeysReadUnderAnotherCapitalisationAreTheWrittenKeys) {
  Put("cnfg.dat", "[Preference]" + C + "Show_Main_PopUp_Menu=N" + C + "Background_Def=Y" + C);
  // Key lookup ignores case, so the file's Show_Main_PopUp_Menu answers a read of
  // Show_Main_Popup_Menu.
  EXPECT_FALSE(ReadYesNo(prefs.File(), "Preference", "Show_Main_Popup_Menu", true));
  EXPECT_TRUE(ReadYesNo(prefs.File(), "Preference", "Background_def", false));
  EXPECT_FALSE(prefs.Read(Pref::Show_Main_PopUp_Menu));
  EXPECT_TRUE(prefs.Read(Pref::Background_Def));
}

TEST_F(PreferencesTest, SlotListsSkipEmptySlotsAndStoreAtMostTheirCount) {
  Put("cnfg.dat", "[Last Played Games]" + C + "Game001=00002" + C + "Game002=" + C + "Game005=00004" + C);
  // The empty Game002 is skipped, and the missing slots 003 and 004 do not stop the read from
  // reaching Game005.
  EXPECT_EQ(prefs.ReadSlotList(Pref::Last_Played_Games), (std::vector<std::string>{"00002", "00004"}));

  std::vector<std::string> numbers;
  for (int i = 0; i < 22; ++i) numbers.push_back(std::to_string(100000000 + i));
  prefs.WriteSlotList(Pref::Game_Numbers, numbers);
  const std::vector<std::string> stored = prefs.ReadSlotList(Pref::Game_Numbers);
  // Twenty-two numbers are written but only the first twenty slots are stored.
  ASSERT_EQ(stored.size(), 20u);
  EXPECT_EQ(stored.front(), "100000000");
  EXPECT_EQ(stored.back(), "100000019");
  EXPECT_FALSE(prefs.File().ValueExists(kSectionGameNumbers, "Game021"));

  prefs.WriteSlotList(Pref::Game_Numbers, {"123456789"});
  EXPECT_EQ(prefs.ReadSlotList(Pref::Game_Numbers), (std::vector<std::string>{"123456789"}));
  // A shorter write leaves the later slots present but empty, so Game020 reads "" rather than the
  // "x" default.
  EXPECT_EQ(prefs.File().ReadString(kSectionGameNumbers, "Game020", "x"), "");

  // Open-ended slots: every numbered key, in number order.
  Put("cnfg.dat", "[Customized backgrounds]" + C + "Background002=c.jpg" + C + "Background000=a.bmp" + C +
                      "Background001=" + C + "Other=z" + C);
  // Background001 is empty and Other is not a numbered key, so neither appears. The result follows
  // the slot numbers, not the order of lines in the file.
  EXPECT_EQ(prefs.ReadSlotList(Pref::Customized_Backgrounds), (std::vector<std::string>{"a.bmp", "c.jpg"}));
  EXPECT_EQ(SlotKey(Pref::Customized_Backgrounds, 0), "Background000");
  EXPECT_EQ(SlotKey(Pref::Users, 20), "User020");
}

TEST_F(PreferencesTest, GameTypeCopiesTakeThePlainValues) {
  prefs.Write(Pref::Grid_Set, 3);
  prefs.Write(Pref::Grid_Set_Size, "L");
  prefs.Write(Pref::Automatic_Tile_Size, false);
  prefs.WriteGameTypeCopies();
  const TIniFile& ini = prefs.File();
  EXPECT_EQ(ini.ReadString("Preference", "01_Grid_Set", ""), "3");
  EXPECT_EQ(ini.ReadString("Preference", "01_Grid_Set_Size", ""), "L");
  // The copies go under the 01_ prefix, and a boolean is copied in its stored Y/N form.
  EXPECT_EQ(ini.ReadString("Preference", "01_Automatic_Tile_Size", ""), "N");
  // These two copies exist even though their source keys were never written in this test.
  EXPECT_TRUE(ini.ValueExists("Preference", "01_Customized_Grid_Set"));
  EXPECT_TRUE(ini.ValueExists("Preference", "01_Additional_Grid_Set"));
}

TEST_F(PreferencesTest, ADamagedFileGivesDefaultsWhereItCannotBeReadAndKeepsTheRest) {
  // The text is damaged in several ways. Binary bytes precede the first section, Level holds
  // control bytes, and Cursor has a doubled '='. A 100000-character line of '[' follows, then a
  // second [Preference] section.
  const std::string damaged = std::string("\x00\xff\xfe[Pref", 8) + C + "[Preference]" + C + "Level=\x01\x02" + C +
                              "Grid_Set=4" + C + "Cursor==5" + C + std::string(100000, '[') + C + "[Preference]" +
                              C + "Grid_Set=9" + C + "UserDefault=Al";
  Put("cnfg.dat", damaged);
  EXPECT_EQ(prefs.Read(Pref::Level), 1);
  EXPECT_EQ(prefs.Read(Pref::Grid_Set), 4);
  EXPECT_EQ(prefs.Read(Pref::Cursor), 10);
  // The second copy of the section is not read, so its Grid_Set=9 and UserDefault=Al are never
  // seen.
  EXPECT_EQ(prefs.Read(Pref::UserDefault), "");  // only in the second copy of the section
  prefs.Write(Pref::Level, 2);
  std::string expected = damaged;
  // Eight bytes are replaced: "Level=" plus its two control bytes, with the rest of the damaged
  // text kept byte for byte.
  expected.replace(expected.find("Level=\x01\x02"), 8, "Level=2");
  EXPECT_EQ(Get("cnfg.dat"), expected);
  EXPECT_EQ(prefs.Read(Pref::Level), 2);
}

}  // namespace
