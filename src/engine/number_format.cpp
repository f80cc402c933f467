/*
 * Writes an integer in exactly width characters, minus sign first and zero-padded; a number too
 * long for them becomes all asterisks.
 */
#include "engine/number_format.h"

std::string FormatNumber(int64_t n, int width) {
  if (width <= 0) return std::string();
  const bool negative = n < 0;
  // Work on the magnitude as unsigned so INT64_MIN is safe.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  std::string digits = std::to_string(magnitude);
  const size_t room = static_cast<size_t>(width) - (negative ? 1 : 0);
  if (digits.size() > room || (negative && width < 2)) return std::string(width, '*');
  // For example, -42 at width 4 leaves room 3, giving "-042".
  return (negative ? "-" : "") + std::string(room - digits.size(), '0') + digits;
}
