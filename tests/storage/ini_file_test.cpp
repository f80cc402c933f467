// Profile files: case-insensitive names, trimmed values, defaults, writes
// that keep every other byte of the file.
#include "storage/ini_file.h"

#include <sys/stat.h>
#include <cstdio>
#include <unistd.h>

#include "storage_fixture.h"

namespace {

const std::string C = "\r\n";

class IniFileTest : public StorageTest {
protected:
  TIniFile ini{Path("cnfg.dat")};
};

TEST_F(IniFileTest, MissingFileGivesDefaultsAndTheFirstWriteCreatesIt) {
  EXPECT_EQ(ini.ReadString("Preference", "Level", "1"), "1");
  EXPECT_EQ(ini.ReadInteger("Preference", "Level", 3), 3);
  EXPECT_TRUE(ini.ReadSections().empty());
  EXPECT_FALSE(folder.Exists("cnfg.dat"));

  ini.WriteString("Preference", "Level", "2");
  EXPECT_EQ(Get("cnfg.dat"), "[Preference]" + C + "Level=2" + C);
  ini.WriteString("Users", "User001", "Player 1");
  EXPECT_EQ(Get("cnfg.dat"), "[Preference]" + C + "Level=2" + C + "[Users]" + C + "User001=Player 1" + C);
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(IniFileTest, NamesMatchWithoutCaseAndBlanksAroundKeysAndValuesAreDropped) {
  Put("cnfg.dat", "[ preference ]" + C + "  Show_Main_PopUp_Menu =  N  " + C + "Background_Def\t=\tY" + C);
  EXPECT_EQ(ini.ReadString("Preference", "Show_Main_Popup_Menu", "Y"), "N");
  EXPECT_EQ(ini.ReadString("PREFERENCE", "background_def", "N"), "Y");
  EXPECT_TRUE(ini.SectionExists("Preference"));
  EXPECT_TRUE(ini.ValueExists("preference", "BACKGROUND_DEF"));
  EXPECT_FALSE(ini.ValueExists("preference", "Level"));

  // A write under another capitalisation changes the stored key in place.
  ini.WriteString("Preference", "Show_Main_Popup_Menu", "Y");
  EXPECT_EQ(Get("cnfg.dat"), "[ preference ]" + C + "Show_Main_PopUp_Menu=Y" + C + "Background_Def\t=\tY" + C);
}

TEST_F(IniFileTest, AWriteKeepsEveryOtherLineAsItWas) {
  const std::string before = "; kept comment" + C + "[Preference]" + C + "Unknown_Key = something" + C +
                             "Level=1" + C + "  odd text without equals" + C + C + "[Users]\n" + "User001=Al\n" +
                             C + "[Other]" + C + "x=1";
  Put("cnfg.dat", before);
  ini.WriteString("Preference", "Level", "4");
  std::string expected = before;
  expected.replace(expected.find("Level=1"), 7, "Level=4");
  EXPECT_EQ(Get("cnfg.dat"), expected);

  // A new key goes after the section's last line, before its blank lines.
  ini.WriteString("Users", "User002", "Bo");
  expected.replace(expected.find("User001=Al\n") + 11, 0, "User002=Bo" + C);
  EXPECT_EQ(Get("cnfg.dat"), expected);

  // A section that ends the file without a line end.
  ini.WriteString("Other", "y", "2");
  EXPECT_EQ(Get("cnfg.dat"), expected + C + "y=2" + C);
}

TEST_F(IniFileTest, TheFirstOfDuplicateSectionsAndKeysCounts) {
  Put("cnfg.dat", "[A]" + C + "k=1" + C + "k=2" + C + "[a]" + C + "k=3" + C + "j=4" + C);
  EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
  EXPECT_EQ(ini.ReadString("A", "j", "none"), "none");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A"}));
  ini.WriteString("a", "K", "9");
  EXPECT_EQ(Get("cnfg.dat"), "[A]" + C + "k=9" + C + "k=2" + C + "[a]" + C + "k=3" + C + "j=4" + C);
}

TEST_F(IniFileTest, DamagedFilesReadWithoutCrashingAndWritesKeepTheDamage) {
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
  const std::string longLine(1 << 20, 'z');
  const std::string before = junk + C + "[Preference" + C + "Level=3" + C + "[Preference]" + C + longLine + C +
                             std::string("Le\0vel=2", 8) + C + "Grid_Set=5" + C + "Grid_Set=6";
  // The NUL byte in the middle of a key must survive as well.
  const std::string withNul = before;
  ASSERT_NE(withNul.find(std::string("Le\0vel", 6)), std::string::npos);
  Put("cnfg.dat", withNul);
  EXPECT_EQ(ini.ReadInteger("Preference", "Grid_Set", 1), 5);
  EXPECT_EQ(ini.ReadInteger("Preference", "Level", 1), 1);  // "[Preference" is no header
  ini.WriteInteger("Preference", "Grid_Set", 7);
  std::string expected = withNul;
  expected.replace(expected.find("Grid_Set=5"), 10, "Grid_Set=7");
  EXPECT_EQ(Get("cnfg.dat"), expected);
  ini.WriteInteger("Preference", "Undo_Enabled", 2);
  EXPECT_EQ(Get("cnfg.dat"), expected + C + "Undo_Enabled=2" + C);
}

TEST_F(IniFileTest, IntegersAndPlatformBooleansFallBackToTheDefault) {
  Put("cnfg.dat", "[S]" + C + "a=42" + C + "b=-7" + C + "c=12x" + C + "d=" + C + "e=99999999999" + C + "f=0" +
                      C + "g=2" + C + "h=true" + C);
  struct Case {
    const char* key;
    int integer;
    bool boolean;
  } cases[] = {{"a", 42, true},  {"b", -7, true}, {"c", -1, true}, {"d", -1, true}, {"e", -1, true},
               {"f", 0, false},  {"g", 2, true},  {"h", -1, true}, {"missing", -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ini.ReadInteger("S", c.key, -1), c.integer);
    EXPECT_EQ(ini.ReadBool("S", c.key, true), c.boolean);
  }
  ini.WriteBool("S", "f", true);
  ini.WriteBool("S", "new", false);
  EXPECT_EQ(ini.ReadString("S", "f", ""), "1");
  EXPECT_EQ(ini.ReadString("S", "new", ""), "0");
}

TEST_F(IniFileTest, ValuesCannotSplitTheirLine) {
  ini.WriteString("Users", "User001", "Eve\r\n[Preference]\r\nLevel=4");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Users"}));
  EXPECT_EQ(ini.ReadString("Users", "User001", ""), "Eve  [Preference]  Level=4");
}

TEST_F(IniFileTest, SectionListingsErasingAndDeletingKeys) {
  Put("cnfg.dat", "[A]" + C + "x=1" + C + "; note" + C + "Y = 2" + C + "x=3" + C + "[B]" + C + "z=1" + C + "[a]" +
                      C + "w=0" + C);
  EXPECT_EQ(ini.ReadSection("a"), (std::vector<std::string>{"x", "Y"}));
  const auto pairs = ini.ReadSectionValues("A");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"Y", "2"}));
  ini.DeleteKey("A", "y");
  EXPECT_EQ(Get("cnfg.dat"), "[A]" + C + "x=1" + C + "; note" + C + "x=3" + C + "[B]" + C + "z=1" + C + "[a]" + C +
                                 "w=0" + C);
  ini.EraseSection("A");
  EXPECT_EQ(Get("cnfg.dat"), "[B]" + C + "z=1" + C);
}

TEST_F(IniFileTest, SeveralKeysInOneWriteMatchWritesOneByOne) {
  const std::string start = "; list" + C + "[Game_Numbers]" + C + "game02 = 7" + C + C + "[Other]" + C + "x=1";
  Put("cnfg.dat", start);
  ini.WriteString("Game_Numbers", "Game01", "000000001");
  ini.WriteString("Game_Numbers", "Game02", "000000002");
  ini.WriteString("Game_Numbers", "Game03", "");
  ini.WriteString("New", "A", "b");
  const std::string oneByOne = Get("cnfg.dat");

  Put("cnfg.dat", start);
  ini.WriteStrings("Game_Numbers", {{"Game01", "000000001"}, {"Game02", "000000002"}, {"Game03", ""}});
  ini.WriteStrings("New", {{"A", "b"}});
  EXPECT_EQ(Get("cnfg.dat"), oneByOne);
}

// The layout file's many keys go to disk together; the bytes must be those
// of the same writes made one by one.
TEST_F(IniFileTest, WritesMadeInMemoryGiveTheBytesOfWritesOneByOne) {
  const std::string start = "; kept" + C + "[Menu]" + C + " Count = 3 " + C + "[Menu.Link0]" + C + "Name=a" + C + C +
                            "[menu.link2]" + C + "Name=c" + C + "[Other]" + C + "x=1" + C + "[Menu.Link2]" + C +
                            "Name=d";
  auto edit = [](auto& ini) {
    ini.WriteString("Menu", "Count", "2");
    ini.WriteString("Menu.Link0", "Name", "b");
    ini.WriteString("Menu.Link0", "Group", "1");
    ini.WriteString("Menu.Link1", "Name", "e\r\nf");
    ini.EraseSection("Menu.Link2");
    ini.WriteString("Other", "x", "1");
  };
  Put("cnfg.dat", start);
  edit(ini);
  const std::string oneByOne = Get("cnfg.dat");

  Put("cnfg.dat", start);
  TMemIniFile memory(Path("cnfg.dat"));
  edit(memory);
  EXPECT_EQ(Get("cnfg.dat"), start);  // nothing on disk before UpdateFile
  EXPECT_EQ(memory.ReadString("menu.LINK1", "name", ""), "e  f");
  EXPECT_FALSE(memory.SectionExists("Menu.Link2"));
  memory.UpdateFile();
  EXPECT_EQ(Get("cnfg.dat"), oneByOne);

  // Edits that leave the text as it was do not touch the file; a missing file
  // is created by the first write.
  struct stat before {};
  ASSERT_EQ(::stat(Path("cnfg.dat").c_str(), &before), 0);
  TMemIniFile again(Path("cnfg.dat"));
  again.EraseSection("No such section");
  again.UpdateFile();
  struct stat after {};
  ASSERT_EQ(::stat(Path("cnfg.dat").c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);
  TMemIniFile fresh(Path("new.dat"));
  fresh.WriteString("A", "k", "v");
  fresh.UpdateFile();
  EXPECT_EQ(Get("new.dat"), "[A]" + C + "k=v" + C);
  EXPECT_TRUE(TempFiles().empty());

  TMemIniFile lost(Path("no such folder/tb_data.dat"));
  lost.WriteString("A", "k", "v");
  EXPECT_THROW(lost.UpdateFile(), EIniFileError);
}

// A batch keeps the writes in memory, where every read sees them, and puts
// each file on disk once, with the bytes the writes one by one leave.
TEST_F(IniFileTest, ABatchWritesEachFileOnceWithTheBytesOfWritesOneByOne) {
  const std::string start = "; kept" + C + "[Preference]" + C + "Level = 1" + C + C + "[Other]" + C + "x=1";
  auto edit = [this] {
    ini.WriteString("Preference", "Level", "3");
    ini.WriteInteger("Preference", "MainClientWidth", 796);
    ini.DeleteKey("Other", "x");
    ini.WriteString("Forms", "info_legend_Visible", "N");
    TIniFile(Path("Rnd_cfg.dat")).WriteString("Backgrounds", "Leaves", "y 416");
  };
  Put("cnfg.dat", start);
  edit();
  const std::string oneByOne = Get("cnfg.dat");
  const std::string otherFile = Get("Rnd_cfg.dat");
  ASSERT_EQ(std::remove(Path("Rnd_cfg.dat").c_str()), 0);

  Put("cnfg.dat", start);
  struct stat before {};
  ASSERT_EQ(::stat(Path("cnfg.dat").c_str(), &before), 0);
  {
    TIniWriteBatch writes;
    edit();
    {
      TIniWriteBatch inner;  // a nested batch leaves the writing to the outer one
      ini.WriteString("Preference", "Level", "4");
      inner.Commit();
    }
    ini.WriteString("Preference", "Level", "3");
    EXPECT_EQ(ini.ReadString("preference", "LEVEL", ""), "3");
    EXPECT_EQ(ini.ReadInteger("Preference", "MainClientWidth", 0), 796);
    EXPECT_FALSE(ini.ValueExists("Other", "x"));
    EXPECT_EQ(Get("cnfg.dat"), start);  // nothing on disk yet
    EXPECT_FALSE(folder.Exists("Rnd_cfg.dat"));
    writes.Commit();
  }
  EXPECT_EQ(Get("cnfg.dat"), oneByOne);
  EXPECT_EQ(Get("Rnd_cfg.dat"), otherFile);
  struct stat after {};
  ASSERT_EQ(::stat(Path("cnfg.dat").c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);  // replaced, as a write replaces it
  EXPECT_TRUE(TempFiles().empty());

  // A batch left without Commit (an error on the way) still writes its files.
  {
    TIniWriteBatch writes;
    ini.WriteString("Preference", "Level", "0");
  }
  EXPECT_EQ(TIniFile(Path("cnfg.dat")).ReadString("Preference", "Level", ""), "0");
  EXPECT_NE(Get("cnfg.dat").find("Level=0"), std::string::npos);
}

TEST_F(IniFileTest, ABatchThatCannotReachTheDiskThrowsAtCommitAndWritesTheOtherFiles) {
  TIniFile lost(Path("no such folder/cnfg.dat"));
  TIniWriteBatch writes;
  EXPECT_NO_THROW(lost.WriteString("Preference", "Level", "2"));
  ini.WriteString("Preference", "Level", "3");
  try {
    writes.Commit();
    ADD_FAILURE() << "the commit did not throw";
  } catch (const EIniFileError& e) {
    EXPECT_EQ(std::string(e.what()), "无法写入文件: " + Path("no such folder/cnfg.dat"));
  }
  // The write that failed is gone; the other file is on disk.
  EXPECT_EQ(lost.ReadString("Preference", "Level", "1"), "1");
  EXPECT_EQ(Get("cnfg.dat"), "[Preference]" + C + "Level=3" + C);
}

TEST_F(IniFileTest, AWriteThatChangesNothingLeavesTheFileAlone) {
  Put("cnfg.dat", "[Preference]" + C + "Level=2" + C);
  struct stat before {};
  ASSERT_EQ(::stat(Path("cnfg.dat").c_str(), &before), 0);
  ini.WriteString("preference", "Level", " 2 ");
  struct stat after {};
  ASSERT_EQ(::stat(Path("cnfg.dat").c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);  // not replaced
  EXPECT_EQ(Get("cnfg.dat"), "[Preference]" + C + "Level=2" + C);
}

TEST_F(IniFileTest, AWriteThatCannotReachTheDiskThrowsAndChangesNothing) {
  TIniFile lost(Path("no such folder/cnfg.dat"));
  EXPECT_THROW(lost.WriteString("Preference", "Level", "2"), EIniFileError);
  try {
    lost.WriteString("Preference", "Level", "2");
  } catch (const EIniFileError& e) {
    EXPECT_EQ(std::string(e.what()), "无法写入文件: " + Path("no such folder/cnfg.dat"));
  }
  EXPECT_EQ(lost.ReadString("Preference", "Level", "1"), "1");
}

}  // namespace

namespace {

TEST_F(IniFileTest, AFileFarTooLargeIsRefusedWithAMessageAndKeptWhole) {
  // A profile file the game never writes so large: it is not parsed (and
  // not parsed again at every read), and never replaced.
  const std::string huge = "[Preference]" + C + "Level=3" + C + std::string(kMaxProfileFileBytes, 'x') + C;
  Put("cnfg.dat", huge);
  EXPECT_EQ(ini.ReadInteger("Preference", "Level", 1), 1);
  EXPECT_FALSE(ini.SectionExists("Preference"));
  // The warning waits for the window's side, which shows it.
  failures = TakeProfileFileFailures();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"文件太大, 不能使用: " + Path("cnfg.dat")}));
  EXPECT_EQ(Shown()[0].Icon, TMsgIcon::Warning);
  EXPECT_THROW(ini.WriteInteger("Preference", "Level", 2), EIniFileError);
  TMemIniFile layout(Path("cnfg.dat"));
  layout.WriteString("Preference", "Level", "2");
  EXPECT_THROW(layout.UpdateFile(), EIniFileError);
  EXPECT_EQ(Get("cnfg.dat"), huge);
  EXPECT_TRUE(TempFiles().empty());
  failures = TakeProfileFileFailures();
  EXPECT_EQ(Shown().size(), 1u);  // once a run, not at every read

  // Cut back to a size the game writes, the file is used again.
  Put("cnfg.dat", "[Preference]" + C + "Level=3" + C);
  EXPECT_EQ(ini.ReadInteger("Preference", "Level", 1), 3);
}

TEST_F(IniFileTest, TheKeptFileFollowsOurWritesAndEditsByOthers) {
  Put("cnfg.dat", "[Preference]" + C + "Level=3" + C);
  const TIniFile other(Path("cnfg.dat"));
  EXPECT_EQ(other.ReadInteger("Preference", "Level", 1), 3);
  ini.WriteInteger("Preference", "Level", 4);
  EXPECT_EQ(other.ReadInteger("Preference", "Level", 1), 4);
  TMemIniFile layout(Path("cnfg.dat"));
  layout.WriteString("Preference", "Level", "0");
  layout.UpdateFile();
  EXPECT_EQ(other.ReadInteger("Preference", "Level", 1), 0);
  // Another program's edit, in place or by a new file, is seen too.
  Put("cnfg.dat", "[Preference]" + C + "Level=2" + C + "Grid_Set=9" + C);
  EXPECT_EQ(other.ReadInteger("Preference", "Grid_Set", 1), 9);
  // ... even edits of the same size at once after each other, within one
  // tick of the file's clock.
  for (const char* value : {"1", "2", "3"}) {
    Put("cnfg.dat", "[Preference]" + C + "Level=" + value + C);
    EXPECT_EQ(other.ReadString("Preference", "Level", ""), value);
  }
  ::unlink(Path("cnfg.dat").c_str());
  EXPECT_EQ(other.ReadInteger("Preference", "Level", 1), 1);
}

}  // namespace
