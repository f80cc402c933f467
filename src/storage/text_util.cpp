/*
 * Trims, folds, compares, pads or cuts UTF-8 fields and parses strict decimal integers, byte by
 * byte with ASCII-only case rules; every routine is stateless and returns a new string.
 */
#include "storage/text_util.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// The cast to unsigned char keeps UTF-8 bytes (0x80 and up) from counting as blanks, so a trim
// never removes part of a multi-byte character.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string TrimRight(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string TrimLeft(const std::string& text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return text.substr(start);
}

std::string Trim(const std::string& text) { return TrimLeft(TrimRight(text)); }

std::string TrimSpaces(const std::string& text) {
  size_t start = 0, end = text.size();
  while (start < end && IsSpace(text[start])) ++start;
  while (end > start && IsSpace(text[end - 1])) --end;
  return text.substr(start, end - start);
}

std::string AsciiLowerCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = AsciiLower(c);
  return result;
}

bool SameText(const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }

int CompareText(const std::string& a, const std::string& b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Bytes compare as unsigned, so non-ASCII bytes order after all ASCII; when one text is a
    // prefix of the other, the shorter orders first.
    const unsigned char x = static_cast<unsigned char>(AsciiLower(a[i]));
    const unsigned char y = static_cast<unsigned char>(AsciiLower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

std::string FitText(const std::string& text, size_t width) {
  if (text.size() <= width) return text + std::string(width - text.size(), ' ');
  // Example: "ab中" (5 bytes) at width 4 has a continuation byte at index 4; stepping back stops on
  // the lead byte at 2, giving "ab" and two blanks.
  size_t cut = width;
  // Step back over continuation bytes (10xxxxxx) to the start of the
  // character that straddles the cut, so it is dropped whole.
  if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  return text.substr(0, cut) + std::string(width - cut, ' ');
}

bool TryParseInt32(const std::string& text, int& value) {
  if (text.empty()) return false;
  size_t i = 0;
  if (text[0] == '+' || text[0] == '-') i = 1;
  if (i == text.size()) return false;
  // Checking every byte first keeps strtoll from skipping leading blanks or stopping early at
  // trailing junk.
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  // ERANGE catches values beyond long long; the bounds test catches those that fit long long but
  // not int.
  if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
  value = static_cast<int>(parsed);
  return true;
}
