#pragma once
// The player comparison: one value per player at one level, from the
// players' records in "Stat.dat", and the five bars of the chart.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sudoku_class.h"

enum class TComparisonValue {
  WinRate,       // won x 100 / (won + lost), rounded half up; 0 without games
  GamesWon,
  AverageScore,  // total score / (won + lost), truncated; 0 without games
};

struct TPlayerValue {
  std::string Player;
  int64_t Value = 0;
};

// Every listed player's value, ascending; players with equal values keep the
// order of the list.
std::vector<TPlayerValue> ComparePlayers(const TSudoku_Base& game, const std::vector<std::string>& players, int level,
                                         TComparisonValue kind);

inline constexpr size_t kComparisonBars = 5;
inline constexpr size_t kComparisonLabelCharacters = 10;
// Bar colours from the highest value down, as RGB.
struct TRgb {
  uint8_t R, G, B;
};
inline constexpr std::array<TRgb, kComparisonBars> kComparisonBarColours = {
    {{204, 255, 204}, {255, 219, 157}, {222, 255, 255}, {255, 204, 255}, {255, 255, 153}}};

struct TComparisonBar {
  std::string Label;  // the first 10 characters of the name
  int64_t Value = 0;
  TRgb Colour;
};
// The bars of the five highest values, highest first.
std::vector<TComparisonBar> ComparisonBars(const std::vector<TPlayerValue>& ascending);
