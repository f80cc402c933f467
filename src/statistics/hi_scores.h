#pragma once
// The hi-score tables of "Stat_scr.dat": one section per level (its five
// digits) with the keys code "-" rank, "01-01" to "01-20". Each value is a
// 120-character record followed by " x":
//   score(12) elapsed seconds(6) date(8) time of day(8) player(30)
//   game number(15) "Won "/"Lost"(4) reserved "000000"(6) suggested moves(6)
//   undos(6) redos(6) game-type code(2)
// one blank between fields. An empty slot is 121 blanks and "x"; a slot whose
// score columns are empty or blank counts as empty.
//
// A table not yet in use is filled with 20 default entries the first time it
// is read or offered a result, unless the user cleared every table (the
// section "清除得分" with "Cleared=Y").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/sudoku_class.h"
#include "shared/failure.h"

inline constexpr int kHiScoreRanks = 20;
inline constexpr size_t kHiScoreRecordLength = 120;
inline constexpr const char* kHiScoreEntryEnd = " x";
inline constexpr const char* kHiScoreKeyPrefix = "01";  // the game-type code of every table
inline constexpr const char* kHiScoresClearedSection = "清除得分";
inline constexpr const char* kHiScoresClearedKey = "Cleared";

// 121 blanks and "x".
std::string EmptyHiScoreSlot();
// Prefix "-" rank in two digits; rank from 1.
std::string HiScoreKey(const std::string& prefix, int rank);
// The 20 keys of a table, ranks 1 to 20.
std::vector<std::string> HiScoreKeys(const std::string& prefix);

struct THiScoreResult {
  int64_t Score = 0;
  int64_t ElapsedSeconds = 0;
  TDateTime Date = 0;
  TDateTime TimeOfDay = 0;
  std::string Player;
  std::string GameNumber;
  bool Won = false;
  int64_t SuggestCount = 0;
  int64_t UndoCount = 0;
  int64_t RedoCount = 0;
  std::string Code = kHiScoreKeyPrefix;
};
// The 120-character record of a result.
std::string FormatHiScoreRecord(const THiScoreResult& result);

// An entry as the hi-score dialog shows it.
struct THiScoreEntry {
  bool Empty = true;         // score columns empty or blank
  bool Readable = false;     // score and time read as numbers
  int64_t Score = 0;
  int64_t ElapsedSeconds = 0;
  std::string Time;          // h:mm:ss; "0" when the entry does not read; "" when empty
  std::string Date;          // "yyyymmdd" as stored
  std::string TimeOfDay;
  std::string Player;        // columns 39 to 68 as stored
  std::string GameNumber;    // columns 70 to 82
  std::string Outcome;       // columns 86 to 89
};
THiScoreEntry ParseHiScoreEntry(const std::string& entry);

// The 20 entries of the level's table in rank order; missing keys give empty
// slots. A table not yet in use gets the defaults; while recording is on the
// table is written back; what could not be written joins `failures`.
std::vector<std::string> ReadHiScoreTable(const TSudoku_Base& game, int level, TFailures& failures,
                                          const std::string& prefix = kHiScoreKeyPrefix);

// Fills the table with the default entries (dated now) when recording is on,
// the first entry's score columns are empty or blank, and the tables were not
// cleared. Returns whether it did.
bool FillDefaultHiScores(const TSudoku_Base& game, const std::string& firstEntry, std::vector<std::string>& table);

// Offers a finished game to the level's table. The result takes the rank of
// the first entry with a lower score, or an equal score and a longer time;
// the entry pushed to the 21st place drops out. The player's overall score is
// offered the result in any case. Returns the rank (0 for the first place),
// or -1 (also while recording is off); the session then offers the dialog
// (OfferNewHiScore). What could not be written joins `failures`.
int EnterHiScore(const TSudoku_Base& game, int level, TDateTime date, TDateTime timeOfDay, int64_t elapsedSeconds,
                 int64_t score, const std::string& gameNumber, bool won, int64_t redoCount, int64_t undoCount,
                 int64_t suggestCount, const std::string& prefix, const std::string& player, TFailures& failures);

// "Congratulations! Your score has made the "<level>" Hi-Scores list!"
std::string NewHiScoreCaption(const std::string& levelName);

