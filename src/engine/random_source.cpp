/*
 * Keeps the program's single linear congruential generator state and derives game numbers from it.
 * The state is seeded from the clock or from an existing game number. MakeGameNumber draws two
 * numbers and keeps the last nine digits of their product. Because the state is global, every draw
 * made anywhere shifts the game numbers that follow.
 */
#include "engine/random_source.h"

#include <chrono>

#include "engine/sudoku_class.h"

uint32_t RandomSeed = 0;

void SeedFromClock() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
  RandomSeed = static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(ticks).count());
}

uint32_t NextRandom(uint32_t n) {
  RandomSeed = RandomSeed * 134775813u + 1u;
  // The 64-bit product scales the state into 0..n-1 by keeping its top half; for example, state
  // 2^31 with n 10 gives 5.
  return static_cast<uint32_t>((static_cast<uint64_t>(n) * RandomSeed) >> 32);
}

namespace {

// A decimal integer as the game's number reader takes it: an optional sign
// and at least one digit, nothing else. Nine characters always fit 32 bits.
bool ParseDecimal(const std::string& text, int64_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Empty text or a lone sign fails.
  if (i == text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

}  // namespace

void SeedFromGameNumber(const std::string& gameNumber) {
  // Only the last nine characters count, so earlier digits of a longer number never affect the
  // seed.
  const std::string tail =
      gameNumber.size() > 9 ? gameNumber.substr(gameNumber.size() - 9) : gameNumber;
  int64_t value = 0;
  if (ParseDecimal(tail, value)) RandomSeed = static_cast<uint32_t>(value);
}

std::string GameNumberFromProduct(uint64_t product) {
  const std::string p = std::to_string(product % 1000000000ull);
  // For example, product 1234 gives "000001234".
  return std::string(9 - p.size(), '0') + p;
}

std::string MakeGameNumber() {
  const uint64_t a = NextRandom(9999999);
  const uint64_t b = NextRandom(999999);  // drawn second
  return GameNumberFromProduct(a * b);
}

void DrawGameNumber(TSudoku_Base& game) { game.GameNumber = MakeGameNumber(); }
