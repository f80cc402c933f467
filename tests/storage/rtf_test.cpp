// The RTF reader and writer of the comment files: a round trip keeps the
// formats and any text; files of other word processors open with their text;
// damaged, truncated and hostile input gives what can be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/rtf_reader.h"
#include "storage/rtf_writer.h"
#include "storage_fixture.h"

namespace {

// Builds one run, by default plain MS Sans Serif at 16 half-points (8 points). Every SampleNotes
// run but one keeps that font and size, so the round trip checks the default as well as the named
// formats.
TRtfRun Run(const std::string& text, bool bold = false, bool italic = false, bool underline = false,
            const std::string& font = "MS Sans Serif", int halfPoints = 16) {
  TRtfRun run;
  run.Text = text;
  run.Format.Bold = bold;
  run.Format.Italic = italic;
  run.Format.Underline = underline;
  run.Format.FontName = font;
  run.Format.HalfPoints = halfPoints;
  return run;
}

// Notes as the editor holds them: formats, Chinese text, a character beyond
// the Basic Multilingual Plane, RTF's own special characters, a tab, an
// empty line and a last empty line.
TRtfDocument SampleNotes() {
  // The two empty paragraphs have no runs at all. The round trip asserts run counts per paragraph,
  // so the reader must give them back as paragraphs of zero runs, neither dropping them nor adding
  // an empty run.
  TRtfDocument notes;
  notes.Paragraphs = {
      {{Run("[Player: "), Run("玩家一", true), Run("]")}},
      {{Run("bold", true), Run(" italic", false, true), Run(" underline", false, false, true),
        Run(" all three", true, true, true)}},
      {},
      {{Run("中文笔记 "), Run("宋体 12", false, false, false, "宋体", 24), Run(" 😀 𠀀")}},
      {{Run("{braces} \\ back\tslash; ~ ?")}},
      {},
  };
  return notes;
}

std::vector<std::string> Lines(const TRtfDocument& document) {
  std::vector<std::string> lines;
  for (const TRtfParagraph& paragraph : document.Paragraphs) lines.push_back(paragraph.Text());
  return lines;
}

// The run of a document that holds `text` (fails the test where none does).
TRtfCharFormat FormatOf(const TRtfDocument& document, const std::string& text) {
  // Paragraphs and runs are searched in order, and the first run whose text contains `text`
  // anywhere wins. Each probe in the tests must therefore be a piece found in one run only.
  for (const TRtfParagraph& paragraph : document.Paragraphs)
    for (const TRtfRun& run : paragraph.Runs)
      if (run.Text.find(text) != std::string::npos) return run.Format;
  ADD_FAILURE() << "no run holds " << text;
  return TRtfCharFormat();
}

TEST(RtfTest, RoundTripKeepsFormatsFontsSizesAndEveryCharacter) {
  const TRtfDocument notes = SampleNotes();
  const std::string bytes = WriteRtf(notes);
  // The writer's bytes must equal the stored comments_written.rtf exactly, so any change to its
  // output needs that file changed too.
  EXPECT_EQ(bytes, ReadFixture("comments_written.rtf"));
  // Pure ASCII, so no code page is needed to read it.
  for (char c : bytes) ASSERT_LT(static_cast<unsigned char>(c), 0x80u);

  // Reading back must give the same runs, neither merging neighbours of equal format nor splitting
  // one. Run counts are asserted before texts and formats are compared.
  const TRtfDocument back = ReadRtf(bytes);
  ASSERT_EQ(back.Paragraphs.size(), notes.Paragraphs.size());
  for (size_t p = 0; p < notes.Paragraphs.size(); ++p) {
    const auto& expected = notes.Paragraphs[p].Runs;
    const auto& actual = back.Paragraphs[p].Runs;
    ASSERT_EQ(actual.size(), expected.size()) << "paragraph " << p;
    for (size_t r = 0; r < expected.size(); ++r) {
      EXPECT_EQ(actual[r].Text, expected[r].Text);
      EXPECT_TRUE(actual[r].Format == expected[r].Format) << "run " << actual[r].Text;
    }
  }
  // Written again, the same bytes.
  EXPECT_EQ(WriteRtf(back), bytes);
}

TEST(RtfTest, AWordProcessorFileOpensWithItsTextAndFormats) {
  const TRtfDocument notes = ReadRtf(ReadFixture("comments_other_word.rtf"));
  const std::vector<std::string> expected = {
      "Before the picture after it.",
      "中文 bold and a smile 😀.",
      "binary []done  and shown",
      "link text end",
      "Cell A\tCell B",
      "After the table",
  };
  // Each expected string is one paragraph; the two cells of a table row come out as one line with
  // a tab between them.
  EXPECT_EQ(Lines(notes), expected);
  EXPECT_EQ(FormatOf(notes, "Before").FontName, "Times New Roman");
  EXPECT_EQ(FormatOf(notes, "中文").FontName, "宋体");
  EXPECT_TRUE(FormatOf(notes, "bold").Bold);
  // These pairs check that a format ends where it should: bold stops before "smile" and underline
  // before "end".
  EXPECT_FALSE(FormatOf(notes, "smile").Bold);
  EXPECT_TRUE(FormatOf(notes, "link text").Underline);
  EXPECT_FALSE(FormatOf(notes, "end").Underline);
}

TEST(RtfTest, AnOlderChineseFileInTheGbkCodePageOpensWithItsText) {
  const TRtfDocument notes = ReadRtf(ReadFixture("comments_other_gbk.rtf"));
  // "丂" has a trail byte in the ASCII range, written as a plain "@".
  const std::vector<std::string> expected = {"第一局: 很难 丂", "Time\t12:30 café", "1.\t笔记"};
  // The file's bytes are in the GBK code page, so the reader must decode them through it into
  // UTF-8.
  EXPECT_EQ(Lines(notes), expected);
  EXPECT_EQ(FormatOf(notes, "第一局").FontName, "宋体");
  EXPECT_EQ(FormatOf(notes, "第一局").HalfPoints, 18);
  EXPECT_TRUE(FormatOf(notes, "很难").Bold);
  EXPECT_EQ(FormatOf(notes, "Time").FontName, "Arial");
  EXPECT_TRUE(FormatOf(notes, "café").Italic);
}

TEST(RtfTest, SmallCasesOfWhatOtherProgramsWrite) {
  struct TCase {
    const char* name;
    std::string rtf;
    std::string text;  // paragraphs joined by "\n"
  };
  const std::vector<TCase> cases = {
      {"fall-back skipped by \\uc", "{\\rtf1\\uc2 a\\u20013\\'d6\\'d0b\\uc0\\u25991 c}", "a中b文c"},
      {"fall-back cut short by a group end", "{\\rtf1\\uc3 {\\u20013?}x}", "中x"},
      {"\\u above 32767 written negative", "{\\rtf1 \\u-3?}", "\xEF\xBF\xBD"},
      {"surrogate pair", "{\\rtf1 \\u55357?\\u56832?}", "😀"},
      {"lone surrogates", "{\\rtf1 a\\u-10179?b\\u-8704?c}", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c"},
      {"Windows-1252 by default", "{\\rtf1 na\\'efve \\'80}", "naïve €"},
      {"document code page 936", "{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'ce\\'c4}", "中文"},
      {"a double-byte character cut in half", "{\\rtf1\\ansicpg936 \\'d6}", "\xEF\xBF\xBD"},
      {"unknown code page read as 1252", "{\\rtf1\\ansicpg99999 \\'e9}", "é"},
      {"bad hex escape", "{\\rtf1 a\\'zzb}", "azzb"},
      {"control symbols", "{\\rtf1 \\{x\\}\\\\ a\\~b\\-c\\_d}", "{x}\\ a\xC2\xA0" "bc\xE2\x80\x91" "d"},
      {"a tab as it stands", "{\\rtf1 ab\tc\\'e9\td}", "ab\tcé\td"},
      {"special characters", "{\\rtf1 \\lquote x\\rquote \\emdash\\bullet}", "‘x’—•"},
      {"line break and section", "{\\rtf1 a\\line b\\sect c\\par}", "a\nb\nc"},
      {"\\bin skips its bytes whatever they are", "{\\rtf1 a{\\*\\x\\bin3 }{\\}b}", "ab"},
      {"\\bin longer than the file", "{\\rtf1 a\\bin999 xyz", "a"},
      {"unknown \\* destination", "{\\rtf1 a{\\*\\future {deep} text}b}", "ab"},
      {"unknown plain word is ignored", "{\\rtf1 a\\future b}", "ab"},
      {"\\upr keeps its Unicode half", "{\\rtf1 {\\upr{ansi}{\\*\\ud{uni \\u20013?}}}}", "uni 中"},
      {"hidden text", "{\\rtf1 a{\\v hidden}b\\v c\\v0 d}", "abd"},
      {"text after the document's end", "{\\rtf1 a}b{c}", "a"},
      {"a stray closing brace ends it", "{\\rtf1 a}}}", "a"},
      {"a word without end at the file's end", "{\\rtf1 a\\", "a"},
      {"huge parameters", "{\\rtf1 \\fs99999999999999999999 a\\u99999999999 b\\uc-5 c}", "a\xEF\xBF\xBD" "c"},
      {"a long control word", "{\\rtf1 \\" + std::string(10000, 'a') + " x}", "x"},
      {"not RTF: plain UTF-8 lines", "first\r\nsecond 中\nthird", "first\nsecond 中\nthird"},
      {"not RTF: invalid UTF-8 marked", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"empty file", "", ""},
      {"nothing but the header", "{\\rtf1", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(ReadRtf(c.rtf).PlainText(), c.text) << c.name;
}

TEST(RtfTest, ATruncatedFileOpensWithTheTextBeforeTheCut) {
  const std::string bytes = WriteRtf(SampleNotes());
  const std::string firstLine = SampleNotes().Paragraphs[0].Text();
  const size_t firstPar = bytes.find("\\par\r\n");
  ASSERT_NE(firstPar, std::string::npos);
  // Every cut, from the empty string to the whole file, must read and give at least one paragraph.
  for (size_t length = 0; length <= bytes.size(); ++length) {
    const TRtfDocument notes = ReadRtf(bytes.substr(0, length));
    ASSERT_FALSE(notes.Paragraphs.empty());
    // firstPar + 4 is just past the four characters of "\par". Once the cut keeps that whole word,
    // the first line must be complete, with or without the CR LF after it.
    if (length >= firstPar + 4) {
      EXPECT_EQ(notes.Paragraphs[0].Text(), firstLine) << "cut at " << length;
    }
  }
  // Cut before the smile of the fourth paragraph: the text before it stays.
  const size_t smile = bytes.find("\\u-10179?");
  // -10179 is 55357 - 65536, the smile's high half as a signed 16-bit value. Cutting just before
  // it keeps the fourth paragraph up to the space in front of the emoji.
  const std::string text = ReadRtf(bytes.substr(0, smile)).PlainText();
  EXPECT_EQ(text, "[Player: 玩家一]\nbold italic underline all three\n\n中文笔记 宋体 12 ");
}

TEST(RtfTest, DeepNestingIsBoundedAndTheTextAroundItKept) {
  // A depth of 100000 is far past what the reader follows: the text inside it is dropped, yet the
  // text around it is kept and reading must end normally.
  const int depth = 100000;
  const std::string rtf =
      "{\\rtf1 a{\\b b}" + std::string(depth, '{') + "deep" + std::string(depth, '}') + "c{\\i d}}";
  const TRtfDocument notes = ReadRtf(rtf);
  EXPECT_EQ(notes.PlainText(), "abcd");
  EXPECT_FALSE(FormatOf(notes, "c").Bold);
  EXPECT_TRUE(FormatOf(notes, "d").Italic);
  // Shallow enough, the text is kept.
  const std::string shallow = "{\\rtf1 " + std::string(50, '{') + "x" + std::string(50, '}') + "}";
  EXPECT_EQ(ReadRtf(shallow).PlainText(), "x");
  // Never closed at all.
  EXPECT_EQ(ReadRtf("{\\rtf1 y" + std::string(depth, '{')).PlainText(), "y");
}

TEST(RtfTest, EmptyNotesAreNoLineAtAll) {
  // Empty holds for no text at all and for a font table with one \par. Two \par make one empty
  // line, which counts as notes.
  EXPECT_TRUE(ReadRtf("").Empty());
  EXPECT_TRUE(ReadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\par}").Empty());
  EXPECT_FALSE(ReadRtf("{\\rtf1 \\par\\par}").Empty());  // one empty line is a line
  EXPECT_FALSE(ReadRtf("{\\rtf1 x}").Empty());
}

}  // namespace
