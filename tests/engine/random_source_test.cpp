#include <gtest/gtest.h>

#include "engine/random_source.h"
#include "engine/sudoku_class.h"

TEST(RandomSource, NextRandomSequenceFromZero) {
  RandomSeed = 0;
  EXPECT_EQ(NextRandom(8), 0u);
  EXPECT_EQ(RandomSeed, 1u);
  EXPECT_EQ(NextRandom(8), 0u);
  EXPECT_EQ(RandomSeed, 134775814u);
  EXPECT_EQ(NextRandom(8), 6u);
  EXPECT_EQ(RandomSeed, 3698175007u);
}

TEST(RandomSource, NextRandomOfZeroStillAdvances) {
  RandomSeed = 77;
  EXPECT_EQ(NextRandom(0), 0u);
  EXPECT_EQ(RandomSeed, 77u * 134775813u + 1u);
}

TEST(RandomSource, SeedFromGameNumber) {
  struct Case { const char* number; uint32_t seed; };
  for (const Case& c : {Case{"000012345", 12345u}, Case{"1234567890123", 567890123u}, Case{"12", 12u},
                        Case{"999999999", 999999999u}, Case{"x000000042", 42u}}) {
    RandomSeed = 4242;
    SeedFromGameNumber(c.number);
    EXPECT_EQ(RandomSeed, c.seed) << c.number;
  }
  // Texts that are not a number leave the state alone.
  for (const char* bad : {"12345678a", "", "12 34", "abc", "-", "1234567-8"}) {
    RandomSeed = 4242;
    SeedFromGameNumber(bad);
    EXPECT_EQ(RandomSeed, 4242u) << '"' << bad << '"';
  }
}

namespace {
// The multiplicative inverse of the generator's multiplier modulo 2^32, so a
// test can choose the state a draw will see.
uint32_t InverseMultiplier() {
  uint32_t x = 1;
  for (int i = 0; i < 5; ++i) x *= 2 - 134775813u * x;  // Newton steps
  return x;
}
uint32_t SeedBefore(uint32_t state) { return (state - 1u) * InverseMultiplier(); }
}  // namespace

TEST(RandomSource, DrawGameNumberExamples) {
  TSudoku_Interface game;

  // a = 0: the state after the first draw is 1.
  RandomSeed = SeedBefore(1);
  DrawGameNumber(game);
  EXPECT_EQ(game.GameNumber, "000000000");

  // The largest product of the two draws, 9999998 x 999998.
  EXPECT_EQ(GameNumberFromProduct(9999978000004ull), "978000004");
  EXPECT_EQ(GameNumberFromProduct(1000000000ull), "000000000");
  EXPECT_EQ(GameNumberFromProduct(123ull), "000000123");

  // The first draw is a, the second b: from state 0 the product is 0 * b;
  // from state 0xFFFFFFFF - 1 the first draw is large.
  RandomSeed = SeedBefore(0xFFFFFFFFu);
  const uint32_t s2 = 0xFFFFFFFFu * 134775813u + 1u;
  const uint64_t b = (999999ull * s2) >> 32;
  DrawGameNumber(game);
  EXPECT_EQ(game.GameNumber, GameNumberFromProduct(9999998ull * b));

}

TEST(RandomSource, GameNumbersHaveNineDigits) {
  TSudoku_Interface game;
  RandomSeed = 2008;
  for (int i = 0; i < 200; ++i) {
    DrawGameNumber(game);
    ASSERT_EQ(game.GameNumber.size(), 9u);
    ASSERT_EQ(game.GameNumber.find_first_not_of("0123456789"), std::string::npos);
  }
}
