#pragma once
// The statistics files of the data folder and what every statistics routine
// shares: their paths, the fixed-width field texts, the creation of missing
// files, and the size of the game log.
//
// Common rules of the records:
//  - a number field of width w is FormatNumber(n, w): zeros on the left, a
//    minus sign first, w "*" when it does not fit (such a field no longer
//    reads as a number);
//  - a text field of width w is FitText(text, w);
//  - fields of one record are separated by one blank;
//  - a date is "yyyymmdd", a time of day "hh:mm:ss";
//  - a level is its identifier (the game-list index) in five digits, the
//    section name of its records ("00002" for Medium);
//  - every line ends with CR LF.
//
// The files are opened and closed within each operation; nothing is cached.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/sudoku_class.h"
#include "storage/data_files.h"

// The version sections written when a file is created.
inline constexpr const char* kStatVersionSection = "Version";
inline constexpr const char* kStatVersionKey = "Version";    // "Stat.dat", "Stat_scr.dat"
inline constexpr const char* kOverallVersionKey = "VOvS";    // "Stat_glo.dat"
inline constexpr const char* kStatVersionValue = "0300";

// The width of a level identifier, and the highest one the files can hold.
inline constexpr int kLevelIdWidth = 5;
inline constexpr int kMaxLevelId = 9999;

// Data folder (of the running configuration) + name.
std::string StatisticsPath(const std::string& fileName);
// The progression file of a player in the data folder; empty when the name
// cannot be part of a file name (see ProgressionFileName).
std::string ProgressionFilePath(const std::string& player);

// The section of a level's records: its identifier in five digits.
std::string LevelSection(int level);
// The level identifiers of the game list, in its order (the index columns of
// each entry).
std::vector<int> GameListLevels(const TSudoku_Base& game);

// Recording is off while the statistics switch (Disable_Statistics) is set.
inline bool RecordingOn(const TSudoku_Base& game) { return game.StatisticsDisabled != 1; }

// The game-type code that the log lines and hi-score entries carry: the
// game's ScoreType, "01" for a game that has none.
std::string GameTypeCode(const TSudoku_Base& game);

// Creates each missing file: "Stat.dat" and "Stat_scr.dat" with "[Version]"
// and "Version=0300", "Stat_glo.dat" with "[Version]" and "VOvS=0300", and the
// player's progression file empty. "Stat_log.dat" is created by its first
// line. A file that cannot be created is left to the write that needs it.
void EnsureStatisticsFiles(const std::string& player);
// The same for the game's current player.
void EnsureStatisticsFiles(const TSudoku_Base& game);

// Replaces "Stat.dat" or "Stat_scr.dat" by a new file holding its version
// header and then `extra`, in one replacement: a kill leaves the old file or
// the new one. False when it could not be written.
bool RenewStatisticsFile(const std::string& fileName, const std::string& extra = std::string());

// Deletes a file; a file that does not exist is no failure.
bool DeleteStatisticsFile(const std::string& path);

// The part of a record from `column` (counted from 1) for `width` bytes, as
// far as the record reaches; "" beyond its end.
std::string RecordField(const std::string& record, int column, int width);
// A field that holds only blanks, or nothing.
bool IsBlankField(const std::string& field);

// "yyyymmdd" and "hh:mm:ss" of a date-time.
std::string DateText(TDateTime value);
std::string TimeOfDayText(TDateTime value);
// Elapsed seconds as the dialogs show them: hours without a leading zero,
// minutes and seconds in two digits, ":" between; ten hours or more show "*"
// in the hours place.
std::string ElapsedTimeText(int64_t seconds);
