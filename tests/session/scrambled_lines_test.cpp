/*
 * These tests check the line scrambling of game files. Each byte gets the key's character at
 * position i mod 10 added modulo 256, so the key starts over every ten bytes. A result that would
 * be NUL, LF or CR is written as two bytes, and line breaks inside a line come back as blanks.
 * Unscrambling any bytes stays within bounds. PlainScramble restates the rule without escapes and
 * is compared with ScrambleLine wherever no escape arises.
 */
#include <gtest/gtest.h>

#include <string>

#include "session/scrambled_lines.h"

namespace {

// The character code of the key character is added, not its digit value, as the 'A' +
// kGameFileKey[0] check below shows.
unsigned char Key(size_t i) { return static_cast<unsigned char>(kGameFileKey[i % 10]); }

// The plain rule: byte i gets key digit i mod 10 added, modulo 256.
std::string PlainScramble(const std::string& line) {
  std::string out = line;
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>((static_cast<unsigned char>(out[i]) + Key(i)) & 0xFF);
  return out;
}

}  // namespace

TEST(ScrambledLines, KeyIsTenDecimalDigits) {
  const std::string key = kGameFileKey;
  ASSERT_EQ(key.size(), 10u);
  EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos);
}

TEST(ScrambledLines, LinesFollowThePlainRuleAndStartAgainAtTheFirstDigit) {
  const std::string line = "[Un_St]01000000002-01ABCxyz~";
  EXPECT_EQ(ScrambleLine(line), PlainScramble(line));
  EXPECT_EQ(ScrambleLine("A")[0], static_cast<char>('A' + kGameFileKey[0]));
  EXPECT_EQ(ScrambleLine(""), "");
  EXPECT_EQ(UnscrambleLine(ScrambleLine(line)), line);
  // Eleven characters: the eleventh uses the first digit again.
  const std::string eleven = ScrambleLine("AAAAAAAAAAA");
  // Position 10 takes key position 10 mod 10 = 0, and 'A' plus any digit character lands between
  // 113 and 122, so no escape shifts it.
  EXPECT_EQ(eleven[10], eleven[0]);
}

TEST(ScrambledLines, EveryByteAtEveryKeyPositionComesBackAndNoLineBreakIsWritten) {
  for (size_t position = 0; position < 10; ++position) {
    for (int value = 0; value < 256; ++value) {
      // CR and LF in the input come back as blanks, so they would not round-trip.
      if (value == '\r' || value == '\n') continue;
      // The run of 'a' puts the tested byte at the wanted key position, and the trailing "z" shows
      // the byte after an escape still takes its own key position.
      const std::string line = std::string(position, 'a') + static_cast<char>(value) + "z";
      const std::string scrambled = ScrambleLine(line);
      // The explicit length of 3 keeps the NUL in the search set; a plain literal would end at it.
      EXPECT_EQ(scrambled.find_first_of(std::string("\r\n\0", 3)), std::string::npos)
          << "byte " << value << " at " << position;
      EXPECT_EQ(UnscrambleLine(scrambled), line) << "byte " << value << " at " << position;
      const unsigned char plain = static_cast<unsigned char>((value + Key(position)) & 0xFF);
      const bool escaped = plain == 0 || plain == '\n' || plain == '\r';
      // Only a byte that would make a line break takes two bytes.
      EXPECT_EQ(scrambled.size(), line.size() + (escaped ? 1 : 0)) << "byte " << value << " at " << position;
      if (!escaped) {
        EXPECT_EQ(scrambled, PlainScramble(line));
      }
    }
  }
}

TEST(ScrambledLines, EscapesStandAfterEachOtherAndPositionsStayAligned) {
  // A line where every byte becomes NUL, LF or CR in turn.
  std::string line;
  const unsigned char targets[] = {0, '\n', '\r'};
  // Subtracting the key picks the input byte that scrambles to the target, so all 30 bytes escape
  // and the result is 30 * 2 = 60 bytes.
  for (size_t i = 0; i < 30; ++i) line += static_cast<char>((targets[i % 3] - Key(i)) & 0xFF);
  const std::string scrambled = ScrambleLine(line);
  EXPECT_EQ(scrambled.size(), 60u);
  EXPECT_EQ(scrambled.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
  EXPECT_EQ(UnscrambleLine(scrambled), line);
}

TEST(ScrambledLines, LineBreaksInsideALineAreWrittenAsBlanks) {
  EXPECT_EQ(UnscrambleLine(ScrambleLine("a\rb\nc")), "a b c");
}

TEST(ScrambledLines, AnyBytesUnscrambleWithoutHarm) {
  // A cut-off escape at the end, and escape bytes followed by something else.
  const char escapeAt0 = static_cast<char>('\n' + Key(0));
  for (const std::string& bytes : {std::string(1, escapeAt0), std::string(1, escapeAt0) + "x",
                                   std::string(1, escapeAt0) + "@", std::string("\0\0\xff", 3)}) {
    const std::string text = UnscrambleLine(bytes);
    EXPECT_LE(text.size(), bytes.size());
    // Each output byte comes from one or two input bytes, so a single input byte still yields one
    // byte: (1 + 1) / 2 = 1.
    EXPECT_GE(text.size(), (bytes.size() + 1) / 2);
  }
  EXPECT_EQ(UnscrambleLine(std::string(1, escapeAt0) + "@"), std::string(1, static_cast<char>(0 - Key(0))));
}
