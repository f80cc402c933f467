#pragma once
// Fixed facts of the 9 x 9 game: the levels and their names, the game list
// layout, and the empty-cell targets of the generator.
#include <array>
#include <cstdint>

using TCell = int8_t;          // -1 empty, 0..8 for the numbers 1..9
constexpr TCell kEmptyCell = -1;
constexpr int kGridSize = 9;

constexpr int kLevelCount = 5;  // codes 0..4; code 5 exists only in files
constexpr int kLevelNone = 5;   // stored as 99
constexpr int kStoredLevelNone = 99;

struct TLevelInfo {
  const char* EnglishName;   // "Very Easy"
  const char* MenuCaption;   // shown in the level menu
  const char* GameListName;  // "9x9 Very Easy"
  int EmptyTarget;           // generator stops at this many empty cells
};

inline constexpr std::array<TLevelInfo, kLevelCount> kLevels = {{
    {"Very Easy", "很容易的", "9x9 Very Easy", 40},
    {"Easy", "容易的", "9x9 Easy", 45},
    {"Medium", "中等的", "9x9 Medium", 50},
    {"Difficult", "困难的", "9x9 Difficult", 55},
    // Never reached: removal goes on while it stays possible.
    {"Very Difficult", "很困难的", "9x9 Very Difficult", 81},
}};

// Game list entries: name in 50 columns, index in 5, then three kind fields.
constexpr int kGameListNameWidth = 50;
constexpr int kGameListIndexWidth = 5;
constexpr const char* kGameListKindFields = "001001003";

// The generator's bound on removal-search calls within one pass.
constexpr int kMaxRemoveCalls = 250;
