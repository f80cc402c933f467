/*
 * Turns a game-file line into its scrambled bytes and back, adding or subtracting the key digit of
 * each position and escaping scrambled bytes that would break the line.
 */
#include "session/scrambled_lines.h"

namespace {

// Minus one for the terminating NUL of the string literal.
constexpr size_t kKeyLength = sizeof kGameFileKey - 1;
static_assert(kKeyLength == 10, "the key has ten digits");

unsigned char KeyAt(size_t i) { return static_cast<unsigned char>(kGameFileKey[i % kKeyLength]); }

// The escape that stands at position i: the scrambled line feed.
char EscapeAt(size_t i) { return static_cast<char>((static_cast<unsigned>('\n') + KeyAt(i)) & 0xFF); }

// The byte after an escape names the scrambled byte it stands for, in caret
// notation: NUL "@", LF "J", CR "M".
constexpr unsigned char kCaretOffset = 0x40;

bool NeedsEscape(unsigned char scrambled) { return scrambled == '\0' || scrambled == '\n' || scrambled == '\r'; }

}  // namespace

std::string ScrambleLine(const std::string& line) {
  std::string out;
  // A little extra room for two-byte escapes.
  out.reserve(line.size() + 8);
  for (size_t i = 0; i < line.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c == '\r' || c == '\n') c = ' ';
    const unsigned char scrambled = static_cast<unsigned char>((c + KeyAt(i)) & 0xFF);
    if (NeedsEscape(scrambled)) {
      out += EscapeAt(i);
      // NUL, LF and CR plus 0x40 give '@', 'J' and 'M'.
      out += static_cast<char>(scrambled + kCaretOffset);
    } else {
      out += static_cast<char>(scrambled);
    }
  }
  return out;
}

std::string UnscrambleLine(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  // at walks the file bytes and i the text positions; an escape moves at by two and i by one,
  // keeping the key aligned.
  for (size_t at = 0, i = 0; at < bytes.size(); ++i) {
    unsigned char scrambled = static_cast<unsigned char>(bytes[at]);
    // Only this position's escape followed by one of the three caret bytes counts; anything else
    // is taken as the byte it is.
    if (bytes[at] == EscapeAt(i) && at + 1 < bytes.size() &&
        NeedsEscape(static_cast<unsigned char>(bytes[at + 1] - kCaretOffset))) {
      scrambled = static_cast<unsigned char>(bytes[at + 1] - kCaretOffset);
      at += 2;
    } else {
      at += 1;
    }
    out += static_cast<char>((scrambled - KeyAt(i)) & 0xFF);
  }
  return out;
}
