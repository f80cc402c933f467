#pragma once
// Clearing statistics values: the records of "Stat.dat" and the lines of the
// log, the hi-score entries, everything at once, and the shortening of the
// log. The session's clearing commands ask and show around them.
//
// A level or a player given as nullopt means all of them. The clearing
// routines return what they could not write; the commands show it. A long
// clearing wants the busy pointer, which the caller shows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sudoku_class.h"
#include "shared/failure.h"

// "Stat.dat": the all-zero record for the player at the level (one level, one
// player); for the player in every level section, added where missing (all
// levels); for every player of the level's section (all players); or the
// file deleted with "Stat_uni.dat" and created anew (all and all).
// "Stat_log.dat": the lines of that level and player go (each condition
// alone when the other is "all"), or the whole file (all and all).
TFailures ClearStatistics(const TSudoku_Base& game, std::optional<int> level,
                          const std::optional<std::string>& player);

// Nothing happens without "Stat_scr.dat". All and all: the file is made anew
// with the cleared marker, which keeps the default entries away, and
// "Stat_glo.dat" goes. Otherwise the player's entries (or every entry) leave
// the level's table (or every table of the game list), the players' level
// bests going back to zero in the overall scores, and the table is closed up
// with empty slots; such a table gets the defaults again when next read.
TFailures ClearHiScores(const TSudoku_Base& game, std::optional<int> level, const std::optional<std::string>& player);

// Statistics, hi-scores and log of every player and level; the session counts
// go to 0 and the progression files of the listed players are deleted.
TFailures ClearAllValues(TSudoku_Base& game, const std::vector<std::string>& players);

// A deleted player's values: the all-zero record at every level, and the
// player's log lines removed.
TFailures DeletePlayerValues(const TSudoku_Base& game, const std::string& player);

// Keeps the last `keep` lines of the log (those whose position, from 1, is
// above N - keep, N as CountLogRecords), through "_Stat_log.tmp" renamed over
// the log, and deletes the current player's progression file. A write or a
// rename that fails goes to `failures` and leaves the log as it was. False
// when nothing was done.
bool ShortenLog(const TSudoku_Base& game, int64_t keep, TFailures& failures);
// Deletes the log and the current player's progression file.
void ClearLog(const TSudoku_Base& game);
