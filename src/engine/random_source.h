#pragma once
// The one pseudo-random generator of the program. Every puzzle is a function
// of the game number through this generator, so it is fixed bit for bit.
#include <cstdint>
#include <string>

class TSudoku_Base;

// Shared by every game record of the process: the live game, the print
// layout's private game, the background choice and the winning animations.
extern uint32_t RandomSeed;

// RandomSeed := low 32 bits of the high-resolution clock.
void SeedFromClock();

// Advances the state (linear congruential, multiplier 0x08088405, plus 1) and
// returns the high 32 bits of n * state: a number from 0 to n - 1
// (0 for n = 0, which still advances the state).
uint32_t NextRandom(uint32_t n);

// Seeds from the last nine characters of the game number read as a decimal
// integer. A text that is not a valid integer leaves the state as it was.
void SeedFromGameNumber(const std::string& gameNumber);

// Nine-digit game number from two draws: (a * b) mod 10^9 with a from
// NextRandom(9999999) and then b from NextRandom(999999).
std::string MakeGameNumber();
// The last nine decimal digits of a product of the two draws, zero-padded.
std::string GameNumberFromProduct(uint64_t product);
void DrawGameNumber(TSudoku_Base& game);
