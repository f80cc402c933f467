#pragma once
// Names of the statistics files in the data folder, one spelling each, and
// the widths and columns by which a player's name stands in them.
#include <cstddef>

inline constexpr const char* kStatFileName = "Stat.dat";              // records per level and player
inline constexpr const char* kStatLogFileName = "Stat_log.dat";       // one line per recorded game
inline constexpr const char* kStatScoresFileName = "Stat_scr.dat";    // hi-score tables
inline constexpr const char* kSeriesScoresFileName = "Series_scr.dat";  // older hi-score tables
inline constexpr const char* kStatOverallFileName = "Stat_glo.dat";   // overall scores
inline constexpr const char* kStatUniFileName = "Stat_uni.dat";       // no longer written
// "Stat_prg_" + player + ".dat": one four-byte record per game of a player.
inline constexpr const char* kProgressionFilePrefix = "Stat_prg_";
inline constexpr const char* kProgressionFileSuffix = ".dat";

// Player names in fixed-width records: the log line's name field (columns 83
// to 112) and the hi-score entry's (columns 39 to 68, which is column 45 of
// the key line "01-01=" + entry).
inline constexpr size_t kRecordNameWidth = 30;
inline constexpr int kLogNameColumn = 83;
inline constexpr int kScoreLineNameColumn = 45;
