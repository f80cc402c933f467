#pragma once
// The progression file "Stat_prg_" + player + ".dat": four bytes per finished
// game of the player, in the order the games ended, without separators:
//   1: chr(first three digits of the level identifier + 33)
//   2: chr(last two digits of the level identifier + 33)
//   3: chr(two-digit year + 33)
//   4: chr(month + 100) for a won game, chr(month + 50) for a lost one
// and the progression chart drawn from it: the cumulative won percentage
// over the games, at one level or over all.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/sudoku_class.h"
#include "shared/failure.h"

inline constexpr size_t kProgressionRecordSize = 4;
// Points of the small charts and the fitted zoom view, and of the wide view.
inline constexpr int kFittedProgressionPoints = 30;
inline constexpr int kWideProgressionPoints = 150;

std::string ProgressionRecord(int level, TDateTime date, bool won);

struct TProgressionRecord {
  std::string LevelCode;  // the first two bytes
  int Year = 0;           // 1991..2090
  int Month = 0;
  bool Won = false;       // byte 4 above "d"
  int MonthCode() const { return Year * 100 + Month; }  // yyyymm
};
// Years 91 to 99 are 1991 to 1999, the others 2000 onwards.
TProgressionRecord DecodeProgressionRecord(const char* bytes);
// The two level bytes of a level identifier.
std::string ProgressionLevelCode(int level);

// Appends a record to the player's file, creating it when missing. A file
// that cannot be opened is skipped (false) with "Open error: " + path in
// `failures`; a failed write leaves its message there too.
bool AppendProgressionRecord(const std::string& player, const std::string& record, TFailures& failures);

// A point of the chart: the month of a game and the won percentage so far
// ("000.0").
struct TProgressionPoint {
  int Month = 0;  // yyyymm
  std::string Value;
};
struct TProgression {
  std::vector<TProgressionPoint> Points;
  int FirstMonth = 0;  // yyyymm of the first and the last record used; 0 with none
  int LastMonth = 0;
};
struct TMonthRange {
  int First = 0;  // yyyymm, both ends included
  int Last = 0;
};

// The chart of a player at one level (nullopt: all levels) with about
// `points` points, within a range of months when given. At one level only the
// records of that level in the range count; a point is taken at the first
// record and every step-th one (step = n / points when n records exceed the
// points, else 1), all but the last, and a final point for the last record
// with the counts of all. Over all levels every record of the file counts and
// points are taken at every step-th record of the file that lies in the range;
// the final point is the last record in the range, unless it gave a point.
// A missing file is created first.
TProgression BuildProgression(const std::string& player, std::optional<int> level, int points,
                               std::optional<TMonthRange> range = std::nullopt);

// won x 100 / (won + lost) to one decimal as "000.0"; "000.0" with no games.
std::string WonPercentText(int64_t won, int64_t lost);

// "mmm yy" of a yyyymm month with the given short month names.
std::string ProgressionLabel(int month, const std::array<std::string, 12>& shortMonthNames);
