// Fixed-width text fields and whole-number parsing.
#include "storage/text_util.h"

#include <gtest/gtest.h>

namespace {

// Width counts bytes. "玩家" is 6 bytes of UTF-8, so at width 5 家 would be split; it goes whole and
// two spaces pad the result. "é" is 2 bytes, so width 1 gives one space.
TEST(TextUtilTest, FitTextCutsToBytesWithoutSplittingACharacter) {
  struct Case {
    std::string text;
    size_t width;
    std::string fitted;
  } cases[] = {
      {"Al", 5, "Al   "},
      {"Alexander", 4, "Alex"},
      {"", 3, "   "},
      {"玩家", 6, "玩家"},
      {"玩家", 5, "玩  "},   // the second character does not fit whole
      {"a玩家", 3, "a  "},
      {"a玩家", 4, "a玩"},
      {"é", 1, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + "/" + std::to_string(c.width));
    EXPECT_EQ(FitText(c.text, c.width), c.fitted);
    EXPECT_EQ(FitText(c.text, c.width).size(), c.width);
  }
}

TEST(TextUtilTest, TryParseInt32AcceptsOnlyWholeDecimalNumbers) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"0", true, 0},           {"-17", true, -17},   {"+5", true, 5},
               {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
               {"2147483648", false, 9}, {"", false, 9},       {"-", false, 9},
               {" 1", false, 9},         {"1 ", false, 9},     {"0x10", false, 9},
               {"12a", false, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The value is preset to 9 so the failing cases show that a failed parse leaves the output
    // untouched. -2147483647 - 1 writes the lowest int without a literal beyond int's range.
    int value = 9;
    EXPECT_EQ(TryParseInt32(c.text, value), c.ok);
    EXPECT_EQ(value, c.value);
  }
}

TEST(TextUtilTest, CaseRulesFoldAsciiOnly) {
  EXPECT_TRUE(SameText("Show_Main_PopUp_Menu", "show_main_popup_menu"));
  EXPECT_FALSE(SameText("Ä", "ä"));
  // Case is ignored here: a plain byte compare would put "Bob" first, since 'B' is 0x42 and 'a'
  // 0x61.
  EXPECT_LT(CompareText("al", "Bob"), 0);
  EXPECT_EQ(TrimRight("ab \t\r"), "ab");
  EXPECT_EQ(TrimSpaces(" \ta b\t "), "a b");
}

}  // namespace
