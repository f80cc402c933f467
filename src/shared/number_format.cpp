/*
 * Writes integers into fixed-width zero-padded fields and reads them back with overflow checks.
 */
#include "shared/number_format.h"

std::string FormatNumber(int64_t n, int width) {
  if (width <= 0) return std::string();
  const bool negative = n < 0;
  // Work on the magnitude as unsigned so INT64_MIN is safe.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  std::string digits = std::to_string(magnitude);
  const size_t room = static_cast<size_t>(width) - (negative ? 1 : 0);
  // FormatNumber(-42, 5) gives "-0042"; FormatNumber(12345, 3) gives "***".
  if (digits.size() > room || (negative && width < 2)) return std::string(width, '*');
  return (negative ? "-" : "") + std::string(room - digits.size(), '0') + digits;
}

bool ReadNumber(const std::string& text, int64_t& value) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  const bool negative = text[i] == '-';
  // Leading blanks are skipped; a trailing blank or any non-digit fails.
  if (text[i] == '-' || text[i] == '+') ++i;
  if (i == text.size()) return false;
  uint64_t magnitude = 0;
  // The negative limit is one higher, so "-9223372036854775808" reads.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Checked before multiplying, so the magnitude never passes the limit.
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  // value is written only on success.
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}
