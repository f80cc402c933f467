#pragma once
// Points and penalties. Everything derives from one unit of 10 points; a won
// game adds a level bonus and a time bonus, both rounded half to even.
#include <cstdint>

#include "engine/sudoku_class.h"

constexpr int kPointsPerNumber = 10;      // a number placed in an empty cell
constexpr int kErrorPenalty = 2;          // a refused number, or a number replaced
constexpr int kClearPenalty = 12;         // a placed number taken back: 10 + 2
constexpr int kUndoPenalty = 5;
constexpr int kRedoPenalty = 5;
constexpr int kSuggestPenalty = 10;
constexpr int kBookmarkPenalty = 10;      // setting a bookmark
constexpr int kBookmarkMovePenalty = 5;   // each move undone by going back to it

// Points less every penalty; may be negative.
int32_t NetScore(const TSudoku_Base& game);

// |Round(NetScore x level factor)|: 0.10 at Very Easy up to 0.30 at Very Difficult.
int32_t LevelBonus(const TSudoku_Base& game);

// |Round(NetScore x 0.25 x pct / 100)|: pct is 100 up to half the level's time
// limit, falls in a straight line to 0 at the limit and is 0 beyond it.
int32_t TimeBonus(const TSudoku_Base& game, int64_t elapsedSeconds);

// Time limit of a level in seconds (1200 at Very Easy, 600 more per level);
// a level outside 0..4 has none and its time bonus is 0.
int32_t LevelTimeLimit(int level);

// Both bonuses of a won game, worked out from the net score before either is
// added, then added to Points.
void AddWinningBonuses(TSudoku_Base& game, int64_t elapsedSeconds);

// n / d rounded to the nearest integer, halves to the even one (d > 0).
int64_t RoundHalfEven(int64_t n, int64_t d);
