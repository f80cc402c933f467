// The byte-exact routines of the sectioned statistics files.
#include "storage/util_ini.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "storage/file_util.h"
#include "storage_fixture.h"

namespace {

// The CR LF line end the sectioned files are written with.
const std::string C = "\r\n";

// Returns the file's inode number, or 0 where stat fails, since st starts zeroed. The same number
// before and after a write means the file was written in place; a new one means it was replaced by
// rename.
ino_t Inode(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_ino;
}

class UtilIniTest : public StorageTest {
protected:
  // Not created here, so a test that puts nothing sees a missing file.
  std::string file = Path("Stat.dat");
};

// --- Missing files ----------------------------------------------------------

TEST_F(UtilIniTest, MissingFileReadsGiveDefaultsAndWritesFailWithOpenError) {
  // A missing file is no error for the readers: each gives its defaults with the found flags
  // clear, and the lists are empty.
  EXPECT_FALSE(FindSection(file, "[00001]").Found);
  const TKeyValue value = ReadKeyValue(file, "00001", "dflt", "Al");
  EXPECT_EQ(value.Value, "dflt");
  EXPECT_FALSE(value.Found);
  const TSectionValues values = ReadSectionValues(file, "00001", {"A", "B"}, {"1", "2"});
  EXPECT_EQ(values.Values, (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(values.AllFound);
  EXPECT_TRUE(ListSections(file).empty());
  EXPECT_TRUE(ListSectionKeys(file, "00001").empty());

  // Writers that change an existing file throw EFOpenError, whose text is checked below;
  // RewriteSection and ReplaceColumnText return false instead.
  EXPECT_THROW(WriteKeyValue(file, "00001", "Al", "x", failures), EFOpenError);
  EXPECT_THROW(AppendSection(file, "00001", {"Al"}, {"x"}), EFOpenError);
  EXPECT_THROW(OverwriteSectionValues(file, "00001", {"Al"}, {"x"}, failures), EFOpenError);
  try {
    AppendSection(file, "00001", {"Al"}, {"x"});
  } catch (const EFOpenError& e) {
    EXPECT_STREQ(e.what(), "Open error");
  }
  EXPECT_FALSE(RewriteSection(file, "00001", {"Al"}, {"x"}, failures));
  EXPECT_FALSE(ReplaceColumnText(file, 1, "Al", nullptr, "Bo", failures));
  // None of these calls creates the file, leaves a temp file or shows a message.
  EXPECT_FALSE(folder.Exists("Stat.dat"));
  EXPECT_TRUE(TempFiles().empty());
  EXPECT_TRUE(Shown().empty());
}

// --- Finding sections -------------------------------------------------------

TEST_F(UtilIniTest, SectionsAreFoundOnlyByWholeHeaderLines) {
  // A name in a line's text, a record line keyed "[Player 1]" and a header
  // "[[Player 1]]" (a player named with brackets) never stand for the
  // section "Player 1".
  const std::string text = "[Version]" + C + "note [Player 1] here" + C + "[00001]" + C + "[Player 1]=7" + C + C +
                           "[[Player 1]]" + C + "T01=other" + C + C + "[Player 1]" + C + "T01=mine" + C;
  Put("Stat_glo.dat", text);
  const std::string path = Path("Stat_glo.dat");
  // FindSection takes the header with its brackets; the readers and writers below take the bare
  // name.
  const TSectionPosition position = FindSection(path, "[Player 1]");
  ASSERT_TRUE(position.Found);
  // The offset is the header's first byte: the "+ 2" steps over the CR LF before the only line
  // that is exactly "[Player 1]".
  EXPECT_EQ(position.Offset, static_cast<int64_t>(text.find(C + "[Player 1]" + C) + 2));
  EXPECT_EQ(FindSection(path, "[Version]").Offset, 0);
  EXPECT_FALSE(FindSection(path, "[0000]").Found);
  EXPECT_EQ(ReadKeyValue(path, "Player 1", "-", "T01").Value, "mine");
  EXPECT_EQ(ReadSectionValues(path, "Player 1", {"T01"}, {"-"}).Values, (std::vector<std::string>{"mine"}));
  EXPECT_EQ(ListSectionKeys(path, "Player 1"), (std::vector<std::string>{"T01"}));
  WriteKeyValue(path, "Player 1", "T01", "MINE", failures);
  WriteKeyValues(path, "Player 1", {"T01", "T02"}, {"MINE", "x"}, failures);
  // text.size() - 6 drops "mine" and its CR LF. "MINE" has the same width and goes in place; the
  // missing T02 is added as the section's last pair, and an empty line then ends the file.
  EXPECT_EQ(Get("Stat_glo.dat"), text.substr(0, text.size() - 6) + "MINE" + C + "T02=x" + C + C);

  // A header line may end with a lone CR or LF, or with the file.
  for (const std::string& end : {std::string("\r"), std::string("\n"), std::string()}) {
    Put("Stat.dat", "[00001]x" + C + "[00001]" + end);
    // "[00001]x" plus CR LF is 10 bytes, so offset 10 is the second, whole header; the first line
    // is no header because of its x.
    EXPECT_EQ(FindSection(file, "[00001]").Offset, 10);
  }
}

TEST_F(UtilIniTest, SectionNameSplitAcrossTheBlockBoundaryIsFound) {
  const std::string name = "[Player Name]";
  // Every split of the header line over the first 8192-byte block (the line
  // end before it and after it too), and the names that end exactly at the
  // boundary or start right after it.
  for (size_t before = 1; before <= name.size() + 3; ++before) {
    SCOPED_TRACE(before);
    // start - 2 x's and a CR LF put the header at byte start = 8193 - before. before = 1 starts it
    // at 8192, the first byte of the second block. before = 14 ends the 13-byte name at 8191, the
    // last byte of the first block.
    const size_t start = kSectionBlockSize - before + 1;
    std::string text(start - 2, 'x');
    text += C + name + C + "Key=Value   " + C;
    Put("Stat.dat", text);
    const TSectionPosition position = FindSection(file, name);
    ASSERT_TRUE(position.Found);
    EXPECT_EQ(position.Offset, static_cast<int64_t>(start));
    EXPECT_EQ(ReadKeyValue(file, "Player Name", "", "Key").Value, "Value");
  }
}

TEST_F(UtilIniTest, ASharedOpenFileServesASeriesOfReads) {
  PutFixture("Stat.dat", "sections.dat");
  // The reader opens the file once, and the overloads that take it serve several lookups from that
  // one open file.
  TSectionedFileReader reader(file);
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(ReadKeyValue(reader, "00001", "", "Al").Value, "000001 000002");
  EXPECT_EQ(ReadKeyValue(reader, "00002", "", "Bob").Value, "000009 000009");
  EXPECT_EQ(FindSection(reader, "[00002]").Offset, 77);
}

// --- Reading keys -----------------------------------------------------------

TEST_F(UtilIniTest, ReadKeyValueFindsKeysAtTheLineStartDirectlyBeforeTheEqualsSign) {
  Put("Stat.dat", "[00001]" + C + "Alice=first   " + C + "Al =spaced" + C + "AB=1" + C + "Zed=last" + C + C +
                      "[00002]" + C + "A=other" + C + "Tail=end");
  struct Case {
    std::string section, key, value;
    bool found;
  } cases[] = {
      {"00001", "Alice", "first", true},  // trailing blanks removed
      {"00001", "Al", "-", false},        // "Al =" is not "Al="
      {"00001", "A", "-", false},         // "AB=1" does not hold A
      {"00001", "AB", "1", true},
      {"00001", "Zed", "last", true},
      {"00002", "A", "other", true},      // the key right at the body start
      {"00002", "Tail", "end", true},     // the last line without a line end
      {"00002", "Alice", "-", false},     // keys of other sections do not count
      {"00003", "A", "-", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + " " + c.key);
    // The default "-" and Found false come back wherever no line of that section starts with the
    // key directly followed by "=".
    const TKeyValue value = ReadKeyValue(file, c.section, "-", c.key);
    EXPECT_EQ(value.Value, c.value);
    EXPECT_EQ(value.Found, c.found);
  }
}

TEST_F(UtilIniTest, AnEmptySectionDoesNotReadTheNextSectionsKeys) {
  Put("Stat.dat", "[00001]" + C + "[00002]" + C + "Al=next" + C);
  // The key search stops at the next header even when it follows right after this one, so 00001
  // does not see 00002's Al.
  EXPECT_FALSE(ReadKeyValue(file, "00001", "-", "Al").Found);
  EXPECT_EQ(ReadKeyValue(file, "00002", "-", "Al").Value, "next");
}

TEST_F(UtilIniTest, ReadSectionValuesTakesEachLineForTheFirstKeyThatFitsAndKeepsValuesAsStored) {
  Put("Stat.dat", "[00000]" + C + "A=wrong" + C + "[00001]" + C + "AB=1" + C + "A = 2 " + C + "C=x=y" + C +
                      "[00002]" + C + "D=late" + C);
  const TSectionValues values = ReadSectionValues(file, "00001", {"A", "AB", "C"}, {"a", "ab", "c"});
  // Unlike ReadKeyValue, this gives A the line "A = 2 " with its value " 2 " kept as stored.
  // "C=x=y" splits at the first "=", and "A=wrong" of 00000 is not read.
  EXPECT_EQ(values.Values, (std::vector<std::string>{" 2 ", "1", "x=y"}));
  EXPECT_TRUE(values.AllFound);

  // The section ends at the next header: D keeps its default, flag clear.
  const TSectionValues partial = ReadSectionValues(file, "00001", {"AB", "D"}, {"ab", "d"});
  EXPECT_EQ(partial.Values, (std::vector<std::string>{"1", "d"}));
  EXPECT_FALSE(partial.AllFound);
}

TEST_F(UtilIniTest, ListsGiveSectionsAndKeysInFileOrder) {
  Put("Stat.dat", "[Version]" + C + "Version=0300" + C + C + "[00001]" + C + "Bob=1" + C + C + "Al  =2" + C +
                      "odd line" + C + "[清除得分]" + C + "Cleared=Y" + C + "[bad" + C);
  // Sections come in file order with the brackets taken off, and the unclosed "[bad" lists as
  // "ba".
  EXPECT_EQ(ListSections(file), (std::vector<std::string>{"Version", "00001", "清除得分", "ba"}));
  // Keys drop the blanks before "=" ("Al  =2" gives Al), a line without "=" counts whole as a key,
  // and empty lines give none.
  EXPECT_EQ(ListSectionKeys(file, "00001"), (std::vector<std::string>{"Bob", "Al", "odd line"}));
  EXPECT_EQ(ListSectionKeys(file, "清除得分"), (std::vector<std::string>{"Cleared"}));
}

// --- Writing keys -----------------------------------------------------------

TEST_F(UtilIniTest, WriteKeyValueOfAnExistingKeyWritesOnlyTheValueBytesInPlace) {
  PutFixture("Stat.dat", "sections.dat");
  const ino_t before = Inode(file);
  // "000010 000000" has the 13-byte width of the stored value, so only those bytes change.
  WriteKeyValue(file, "00002", "Bob", "000010 000000", failures);
  EXPECT_EQ(Get("Stat.dat"), ReadFixture("sections_in_place.dat"));
  EXPECT_EQ(Inode(file), before);  // the same file, not a replacement
}

TEST_F(UtilIniTest, WriteKeyValueOfANewKeyRewritesTheSectionWithTheNewPairLast) {
  PutFixture("Stat.dat", "sections.dat");
  // A key the section lacks makes the section be rewritten with the new pair last, and no temp
  // file may remain afterwards.
  WriteKeyValue(file, "00001", "Carol", "000000 000000", failures);
  EXPECT_EQ(Get("Stat.dat"), ReadFixture("sections_new_key.dat"));
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(UtilIniTest, WriteKeyValueOfANewSectionAppendsIt) {
  PutFixture("Stat.dat", "sections.dat");
  WriteKeyValue(file, "00003", "Eve", "000005 000005", failures);
  // The new section comes after one CR LF, then its header and the pair, each line ending in CR
  // LF.
  EXPECT_EQ(Get("Stat.dat"), ReadFixture("sections.dat") + C + "[00003]" + C + "Eve=000005 000005" + C);
}

TEST_F(UtilIniTest, WriteKeyValueOfAnotherLengthReplacesExactlyTheStoredValue) {
  // A value of another width would overrun the next line or leave stale
  // bytes if written in place; it replaces the stored value instead.
  const std::string start = "[00001]" + C + "Al=12345" + C + "Bob=6" + C;
  struct Case {
    std::string value, line;
  } cases[] = {{"12", "Al=12"}, {"1234567890", "Al=1234567890"}, {"", "Al="}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Put("Stat.dat", start);
    WriteKeyValue(file, "00001", "Al", c.value, failures);
    // Each width, shorter, longer or empty, takes exactly the old value's place, and the Bob line
    // stays as it was.
    EXPECT_EQ(Get("Stat.dat"), "[00001]" + C + c.line + C + "Bob=6" + C);
  }
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(UtilIniTest, WriteKeyValueKeepsOtherValuesExactlyWhenAddingAKey) {
  // Hi-score slots begin with blanks; a rewrite must not touch them.
  const std::string empty = std::string(121, ' ') + "x";
  Put("Stat.dat", "[00001]" + C + "01-01=" + empty + C + "odd" + C + C + C + "[00002]" + C + "k=v" + C);
  WriteKeyValue(file, "00001", "02-01", "new", failures);
  // The new pair goes after "odd", the section's last non-empty line. The three line ends after it
  // shrink to the pair's own line end and one empty line before [00002].
  EXPECT_EQ(Get("Stat.dat"),
            "[00001]" + C + "01-01=" + empty + C + "odd" + C + "02-01=new" + C + C + "[00002]" + C + "k=v" + C);
}

TEST_F(UtilIniTest, WriteKeyValuesLeavesTheBytesOfTheWritesOneByOneInOneReplacement) {
  // Each start is edited both ways; the pairs mix keys that are stored (same
  // and other widths) and keys that are missing, in a first, a middle, a last
  // and an absent section, an empty one, and a header cut at the file's end.
  const std::string starts[] = {
      "[Version]" + C + "V=1" + C + C + "[Al]" + C + "T01=aaaa" + C + "GS-1=bb" + C + C + "[Bo]" + C + "T01=x" + C,
      "[Al]" + C + "T01=aaaa" + C + "odd line" + C + "GS-1=bb" + C,
      "[Al]" + C + "[Bo]" + C + "T01=x" + C,
      "[Bo]" + C + "T01=x" + C,
      "[Bo]" + C + "T01=x" + C + "[Al]",
      "[Bo]" + C + "T01=x" + C + "[Al]\r",
  };
  const std::vector<std::string> keys = {"T01", "T02", "GS-1", "GT-1"};
  const std::vector<std::string> values = {"AAAA", "cc", "b", "ddd"};
  // The last two starts end with the header [Al] cut at the file's end, once bare and once with a
  // lone CR, so the pairs must follow a header that lacks its CR LF.
  for (const std::string& start : starts) {
    SCOPED_TRACE(start);
    Put("one_by_one.dat", start);
    // The reference bytes: the four writes one at a time, in key order, on a second file.
    for (size_t i = 0; i < keys.size(); ++i) WriteKeyValue(Path("one_by_one.dat"), "Al", keys[i], values[i], failures);
    Put("Stat.dat", start);
    const ino_t before = Inode(file);
    // After SetFileChangeLimitForTests(0), FileChangeCount must read 1. The four pairs change the
    // file once, and by replacement even where each alone could be written in place.
    SetFileChangeLimitForTests(0);
    EXPECT_TRUE(WriteKeyValues(file, "Al", keys, values, failures));
    EXPECT_EQ(FileChangeCount(), 1);
    EXPECT_NE(Inode(file), before);  // a replacement, never a write in place
    EXPECT_EQ(Get("Stat.dat"), Get("one_by_one.dat"));
  }
  EXPECT_TRUE(TempFiles().empty());
  // A missing file throws here too, like the single-key writers.
  EXPECT_THROW(WriteKeyValues(Path("missing.dat"), "Al", keys, values, failures), EFOpenError);
}

TEST_F(UtilIniTest, InPlaceWriteInALargeFileChangesOnlyTheValue) {
  std::string text = "[Version]" + C + "Version=0300" + C;
  for (int s = 0; s < 40; ++s) {
    text += C + "[" + std::to_string(10000 + s) + "]" + C;
    for (int k = 0; k < 30; ++k) text += "Player" + std::to_string(k) + "=" + std::string(67, 'a' + s % 26) + C;
  }
  Put("Stat.dat", text);
  // 40 sections of 30 lines of about 77 bytes make more than eight 8192-byte blocks, so section
  // 10037, the 38th, lies far past the first block.
  ASSERT_GT(text.size(), 8 * kSectionBlockSize);
  const std::string value(67, '#');
  WriteKeyValue(file, "10037", "Player29", value, failures);
  const std::string key = "[10037]";
  const size_t line = text.find("Player29=", text.find(key));
  std::string expected = text;
  // line + 9 steps over "Player29=", so only the 67 value bytes of that one line change.
  expected.replace(line + 9, 67, value);
  EXPECT_EQ(Get("Stat.dat"), expected);
  EXPECT_EQ(ReadKeyValue(file, "10037", "", "Player29").Value, value);
}

// --- Whole sections ---------------------------------------------------------

TEST_F(UtilIniTest, RewriteSectionOfTheLastSectionEndsWithThePairsAndOneEmptyLine) {
  PutFixture("Stat.dat", "sections.dat");
  EXPECT_TRUE(RewriteSection(file, "00002", {"Bob", "Dan"}, {"000001 000001", "000002 000002"}, failures));
  EXPECT_EQ(Get("Stat.dat"), ReadFixture("sections_rewrite_last.dat"));
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(UtilIniTest, RewriteSectionKeepsTheSectionsAroundIt) {
  Put("Stat.dat", "[A]" + C + "a=1" + C + "[B]" + C + "b=1" + C + "b2=2" + C + C + C + "[C]" + C + "c=1");
  EXPECT_TRUE(RewriteSection(file, "B", {"x"}, {"9"}, failures));
  // The old body, with its two empty lines, becomes x=9 and one empty line before [C]; the last
  // section's c=1 keeps its missing line end.
  EXPECT_EQ(Get("Stat.dat"), "[A]" + C + "a=1" + C + "[B]" + C + "x=9" + C + C + "[C]" + C + "c=1");

  // A section whose header is followed directly by the next one.
  Put("Stat.dat", "[A]" + C + "[B]" + C + "b=1" + C);
  EXPECT_TRUE(RewriteSection(file, "A", {"a"}, {"1"}, failures));
  EXPECT_EQ(Get("Stat.dat"), "[A]" + C + "a=1" + C + C + "[B]" + C + "b=1" + C);

  // A header at the very end of the file, without its line end.
  Put("Stat.dat", "[A]" + C + "a=1" + C + "[B]");
  EXPECT_TRUE(RewriteSection(file, "B", {"b"}, {"2"}, failures));
  // The bare header gains its CR LF before the pair, and one empty line ends the file.
  EXPECT_EQ(Get("Stat.dat"), "[A]" + C + "a=1" + C + "[B]" + C + "b=2" + C + C);
}

TEST_F(UtilIniTest, RewriteSectionOfAnAbsentSectionChangesNothing) {
  PutFixture("Stat.dat", "sections.dat");
  // An absent section is not appended: the call returns false and leaves the same bytes, no temp
  // file and no message.
  EXPECT_FALSE(RewriteSection(file, "00009", {"a"}, {"1"}, failures));
  EXPECT_EQ(Get("Stat.dat"), ReadFixture("sections.dat"));
  EXPECT_TRUE(TempFiles().empty());
  EXPECT_TRUE(Shown().empty());
}

TEST_F(UtilIniTest, AppendSectionAddsALineEndTheHeaderAndThePairs) {
  PutFixture("Stat.dat", "sections.dat");
  EXPECT_TRUE(AppendSection(file, "00003", {"Eve", "Fay"}, {"000005 000005", "000006 000006"}));
  EXPECT_EQ(Get("Stat.dat"), ReadFixture("sections_append.dat"));
}

TEST_F(UtilIniTest, OverwriteSectionValuesWritesOverTheStoredLinesInPlace) {
  PutFixture("Stat.dat", "sections.dat");
  const ino_t before = Inode(file);
  OverwriteSectionValues(file, "00001", {"Alice", "Al"}, {"999999 999999", "888888 888888"}, failures);
  std::string expected = ReadFixture("sections.dat");
  // 6 and 3 are the lengths of "Alice=" and "Al=". Each 13-byte value goes over the stored one,
  // and the inode stays.
  expected.replace(expected.find("Alice=") + 6, 13, "999999 999999");
  expected.replace(expected.find("Al=") + 3, 13, "888888 888888");
  EXPECT_EQ(Get("Stat.dat"), expected);
  EXPECT_EQ(Inode(file), before);
}

TEST_F(UtilIniTest, OverwriteSectionValuesOfOtherLengthsReplacesOnlyTheLinesTheyCover) {
  PutFixture("Stat.dat", "sections.dat");
  OverwriteSectionValues(file, "00001", {"Zed", "Al"}, {"000007 000007", "000008 000008"}, failures);
  EXPECT_EQ(Get("Stat.dat"), ReadFixture("sections_overwrite.dat"));

  // More pairs than the section has lines: the whole body is replaced and
  // the next section stays whole.
  Put("Stat.dat", "[T]" + C + "01-01=a" + C + "[U]" + C + "u=1" + C);
  // T has one body line for two pairs: its body becomes both pairs, and [U] follows at once with
  // no empty line added.
  OverwriteSectionValues(file, "T", {"01-01", "01-02"}, {"b", "c"}, failures);
  EXPECT_EQ(Get("Stat.dat"), "[T]" + C + "01-01=b" + C + "01-02=c" + C + "[U]" + C + "u=1" + C);

  // A missing section is appended.
  OverwriteSectionValues(file, "V", {"v"}, {"1"}, failures);
  // V is absent, so it is appended after an empty line.
  EXPECT_EQ(Get("Stat.dat"), "[T]" + C + "01-01=b" + C + "01-02=c" + C + "[U]" + C + "u=1" + C + C + "[V]" + C +
                                 "v=1" + C);
}

TEST_F(UtilIniTest, SeveralSectionsChangeInOneReplacementWithTheBytesOfOneAtATime) {
  // Sections out of file order, a longer value, a missing key, a missing
  // section and one at the end of the file.
  const std::vector<TSectionPairs> writes = {{"00002", {"Bob", "Dan"}, {"1", "000004 000004"}},
                                             {"00001", {"Al"}, {"000007 000007"}},
                                             {"Added", {"x", "y"}, {"1", "2"}}};
  // Each mode pairs a one-section writer with its many-section form. Both run on fresh copies of
  // the same file and must give the same bytes.
  struct TMode {
    const char* Name;
    std::function<void(const TSectionPairs&)> OneAtATime;
    std::function<bool(const std::vector<TSectionPairs>&)> AllAtOnce;
  };
  const TMode modes[] = {
      {"key values", [&](const TSectionPairs& w) { WriteKeyValues(file, w.Section, w.Keys, w.Values, failures); },
       [&](const std::vector<TSectionPairs>& all) { return WriteSectionsKeyValues(file, all, failures); }},
      {"first lines",
       [&](const TSectionPairs& w) { OverwriteSectionValues(file, w.Section, w.Keys, w.Values, failures); },
       [&](const std::vector<TSectionPairs>& all) { return OverwriteSectionsValues(file, all, failures); }},
  };
  for (const TMode& mode : modes) {
    SCOPED_TRACE(mode.Name);
    PutFixture("Stat.dat", "sections.dat");
    for (const TSectionPairs& w : writes) mode.OneAtATime(w);
    const std::string oneAtATime = Get("Stat.dat");
    PutFixture("Stat.dat", "sections.dat");
    SetFileChangeLimitForTests(0);
    EXPECT_TRUE(mode.AllAtOnce(writes));
    // The batch must change the file once, whatever the order and kind of its sections.
    EXPECT_EQ(FileChangeCount(), 1);
    EXPECT_EQ(Get("Stat.dat"), oneAtATime);
    EXPECT_TRUE(TempFiles().empty());
  }
  // No mode shows a message at any step.
  EXPECT_TRUE(MessageTexts().empty());
}

// --- Replacing column text --------------------------------------------------

TEST_F(UtilIniTest, ReplaceColumnTextReplacesTheSpanAndWritesEveryLineWithCrLf) {
  Put("Stat.dat", "xxAl=1" + C + "xxAlice=2\n" + "xxBob=3\r" + "Al=4" + C + "xxAl" + C + "xxA" + C + C +
                      "xxAl=end");
  // Column 3 is the third byte, after "xx". Lines whose text there starts with "Al" get "Alan",
  // while "Al=4" at column 1 and "xxA" stay. Every line end, whether CR LF, a lone LF, a lone CR
  // or none at the end, is written as CR LF.
  EXPECT_TRUE(ReplaceColumnText(file, 3, "Al", nullptr, "Alan", failures));
  // The old text at the beginning of a longer text is replaced as well.
  EXPECT_EQ(Get("Stat.dat"), "xxAlan=1" + C + "xxAlanice=2" + C + "xxBob=3" + C + "Al=4" + C + "xxAlan" + C +
                                 "xxA" + C + C + "xxAlan=end" + C);
  EXPECT_TRUE(TempFiles().empty());
  EXPECT_TRUE(failures.empty());
  // The busy pointer of a rename: tests/gui/dialogs_players_test.cpp.
}

TEST_F(UtilIniTest, ReplaceColumnTextCountsLinesOnTheProgressLabel) {
  std::string text;
  for (int i = 0; i < 25; ++i) text += "line" + C;
  Put("Stat.dat", text);
  std::vector<int64_t> shown;
  TProgressLabel label;
  label.Value = 5;  // a series goes on counting
  label.Show = [&shown](int64_t value) { shown.push_back(value); };
  // No line holds "none", so the bytes stay the same while every line is still counted.
  EXPECT_TRUE(ReplaceColumnText(file, 1, "none", &label, "x", failures));
  EXPECT_EQ(label.Value, 30);
  // 5 + 10 = 15 and 5 + 20 = 25 are shown after the 10th and 20th lines, and 5 + 25 = 30 once all
  // 25 lines are read.
  EXPECT_EQ(shown, (std::vector<int64_t>{15, 25, 30}));
  EXPECT_EQ(Get("Stat.dat"), text);
}

TEST_F(UtilIniTest, ReplaceColumnTextKeepsTheFilesPermissions) {
  Put("Stat.dat", "Al=1" + C);
  ::chmod(file.c_str(), 0640);
  EXPECT_TRUE(ReplaceColumnText(file, 1, "Al=", nullptr, "Bo=", failures));
  struct stat st {};
  ::stat(file.c_str(), &st);
  // The replacement keeps the 0640 mode of the file it replaces.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Get("Stat.dat"), "Bo=1" + C);
}

// --- Failures while replacing a file ----------------------------------------

int FailingRename(const char*, const char*) {
  // Fails every call, setting errno to EACCES as a refused rename would.
  errno = EACCES;
  return -1;
}

class FailingRenameTest : public UtilIniTest {
protected:
  // Installed for each test and reset with nullptr when the test ends, so other tests do not get
  // it.
  FailingRenameTest() { SetReplacementRenameForTests(FailingRename); }
  ~FailingRenameTest() override { SetReplacementRenameForTests(nullptr); }
};

TEST_F(FailingRenameTest, AFailedRenameIsShownAndLeavesTheOldFileWhole) {
  PutFixture("Stat.dat", "sections.dat");
  const std::string original = ReadFixture("sections.dat");
  EXPECT_FALSE(RewriteSection(file, "00002", {"Bob"}, {"1"}, failures));
  EXPECT_FALSE(ReplaceColumnText(file, 1, "Bob", nullptr, "Rob", failures));
  // Adding the new key Carol goes through a replacement too; its failed rename shows a message but
  // throws nothing.
  WriteKeyValue(file, "00001", "Carol", "1", failures);
  EXPECT_EQ(Get("Stat.dat"), original);
  EXPECT_TRUE(TempFiles().empty());
  ASSERT_EQ(Shown().size(), 3u);
  for (const TShownMessage& message : Shown()) {
    const std::string prefix = "Error in renaming the file: " + folder.Path() + "rpl";
    // Each message names the temp file in the folder, starting with "rpl" and ending in ".tmp",
    // then a CR, "to: " and the target path.
    EXPECT_EQ(message.Text.substr(0, prefix.size()), prefix);
    const std::string suffix = ".tmp\rto: " + file;
    ASSERT_GT(message.Text.size(), suffix.size());
    EXPECT_EQ(message.Text.substr(message.Text.size() - suffix.size()), suffix);
    EXPECT_EQ(message.Icon, TMsgIcon::Information);
    EXPECT_EQ(message.Buttons, TMsgButtons::OK);
  }
}

TEST_F(UtilIniTest, AFullDiskShowsTheWriteErrorAndKeepsTheOldFile) {
  // A file-size limit stands for a full disk: writes past it fail.
  std::string text = "[00001]" + C;
  // About 2000 lines of some 70 bytes make around 140 KB, so the rewritten copy cannot fit under
  // the 64 KiB limit.
  for (int i = 0; i < 2000; ++i) text += "Player" + std::to_string(i) + "=" + std::string(60, '0') + C;
  Put("Stat.dat", text);
  rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
  // process.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The lower limit holds only around this one call; the old limit and handler come back before
  // any check, so a failing check does not leave them set.
  const bool rewritten = ReplaceColumnText(file, 1, "Player", nullptr, "Gamer", failures);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(rewritten);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Write error on file"}));
  EXPECT_EQ(Get("Stat.dat"), text);
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(UtilIniTest, ATempFileThatCannotBeCreatedIsShown) {
  // The file lies in a folder that does not exist, so the temp file beside it cannot be created.
  // RewriteSection returns false and shows one message.
  const std::string missing = Path("no such folder/Stat.dat");
  EXPECT_FALSE(RewriteSection(missing, "00001", {"a"}, {"1"}, failures));
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error creating temp file."}));
  EXPECT_EQ(Shown()[0].Icon, TMsgIcon::Information);
}

}  // namespace
