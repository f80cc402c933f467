#pragma once
// A player's record of one level in "Stat.dat": section = the level's five
// digits, key = the player's name, value = 67 characters:
//   won(6) lost(6) longest winning streak(6) longest losing streak(6)
//   current winning streak(6) current losing streak(6) total score(12)
//   reserved(12)
// one blank between fields. The total score sums every recorded game, won or
// lost. The reserved field is written back as read.
#include <cstdint>
#include <string>

#include "engine/sudoku_class.h"
#include "storage/util_ini.h"

struct TLevelRecord {
  int64_t Won = 0;
  int64_t Lost = 0;
  int64_t LongestWinning = 0;
  int64_t LongestLosing = 0;
  int64_t CurrentWinning = 0;
  int64_t CurrentLosing = 0;
  int64_t TotalScore = 0;
  int64_t Reserved = 0;
};

inline constexpr size_t kLevelRecordLength = 67;
// The record of a player without a key, and of a cleared one.
inline constexpr const char* kZeroLevelRecord =
    "000000 000000 000000 000000 000000 000000 000000000000 000000000000";

std::string FormatLevelRecord(const TLevelRecord& record);
// Cut by the columns and read field by field; the first field that does not
// read as a number, and every later one, count as 0.
TLevelRecord ParseLevelRecord(const std::string& value);

// The player's record and the session counts. The session counts are the
// game's own for the current level and player (names compared without their
// leading blanks), and 0 for any other pair.
struct TLevelStatistics {
  TLevelRecord Record;
  int32_t SessionWon = 0;
  int32_t SessionLost = 0;
};

// The record under the player name exactly as given; the all-zero record when
// the file, the level's section or the key is missing.
TLevelStatistics ReadLevelRecord(const TSudoku_Base& game, int level, const std::string& player);
// The same on a "Stat.dat" the caller opened once for a pass over the levels.
TLevelStatistics ReadLevelRecord(const TSectionedFileReader& statFile, const TSudoku_Base& game, int level,
                                 const std::string& player);

// The record a finished game leaves: the counts and streaks moved on and the
// score added.
void AddGameToRecord(TLevelRecord& record, bool won, int64_t score);
