#pragma once
// The overall score of each player in "Stat_glo.dat": the sum over the levels
// of the player's best score in the level's hi-score results, and the sum of
// the elapsed times of those best results.
//
// Sections: "[Version]" with "VOvS=0300", then one section per player named
// by the player's name. Keys, each value disguised (below):
//   T01 (28) overall score: 2 random digits, then each of the score's 12
//       digits followed by a random digit, then 2 random digits;
//   T02 (28) overall time: 1 random digit, then each of the time's 12 digits
//       followed by a random digit, then 3 random digits;
//   T03 (12) the tag, then an 8-digit check over the tag, T01 and T02;
//   "GS-" + level (25) best score of the level: a random digit, the score's
//       12 digits in six pairs each followed by a random digit, then a
//       6-digit check over those 19 characters;
//   "GT-" + level (16) time of that best result: 2 random digits, the time's
//       6 digits in three pairs, the first two followed by a random digit,
//       then a 6-digit check over those 10 characters.
// Disguise: the key's bytes are added to the plain text byte by byte, modulo
// 256, the key repeating from its start; reading subtracts them. A missing
// key reads as thirty "0" disguised (T03: the tag and thirty "0"), which is
// zero; a zero value is not checked. The random digits are new at every
// write. The disguise hides nothing secret: it keeps casual edits out and
// the checks catch them.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/sudoku_class.h"
#include "shared/failure.h"

// Format constants of "Stat_glo.dat". The tag also stands in every line of
// "Stat_log.dat". The disguise turns the digits into letters.
inline constexpr const char* kOverallScoreTag = "VNXS";
inline constexpr std::array<uint8_t, 5> kOverallDisguiseKey = {17, 33, 24, 29, 20};
// Check values: the sum over the checked characters of code x weight, the
// weight of the character at position i (from 0) being i x step + 1, taken
// modulo 10^digits.
inline constexpr int kOverallCheckWeightStep = 7;

inline constexpr const char* kMsgOverallScoresReset =
    "It appears as if the Overall Score Values are incorrect or corrupted.\r"
    "The Overall Score Values will be deleted and reset to zero.";
inline constexpr int kOverallResetBusyMilliseconds = 2000;

// The disguise and the check, as the file uses them.
std::string DisguiseOverallValue(const std::string& plain);
std::string UndisguiseOverallValue(const std::string& stored);
int64_t OverallCheckValue(const std::string& text, int digits);

struct TOverallScore {
  std::string Player;
  int64_t Score = 0;  // the sum of the player's level bests
  int64_t Time = 0;   // the sum of their elapsed seconds
  // T01, T02 and T03 as stored.
  std::string StoredScore, StoredTime, StoredCheck;
};

// The players with an overall score above 0, highest first; equal scores by
// the shorter time, then in file order. Empty when the file is missing; a
// damaged file is reset (ResetOverallScores) and gives an empty result.
std::vector<TOverallScore> ReadOverallScores(const TSudoku_Base& game, TFailures& failures);

struct TLevelBestSums {
  int64_t Score = 0;
  int64_t Time = 0;
  bool Damaged = false;  // the file was found damaged and has been reset
};
// The sums of the player's level bests over the levels of the game list;
// 0 when the file is missing. A best whose digits or check do not read as
// numbers resets the file.
TLevelBestSums SumLevelBests(const TSudoku_Base& game, const std::string& player, TFailures& failures);

// Offers a result to the player's best of the level. Nothing happens for a
// level outside 0..9999, a negative score or while recording is off. A
// damaged stored value resets the file and drops the update. The new result
// becomes the best when forced, or when the score is positive and higher
// than the best, or equal with a shorter time; then the totals follow and the
// five keys are written in one replacement of the file. Forced with a score
// of 0, the best of the level goes back to zero.
void UpdateOverallScore(const TSudoku_Base& game, int level, const std::string& player, int64_t score,
                        int64_t elapsedSeconds, bool force, TFailures& failures);

// UpdateOverallScore forced with a score of 0 for each (level, player) in
// turn: the same final bytes, but the players' sections reach the file in
// one replacement, so a kill leaves every player's scores old or new.
void ZeroOverallBests(const TSudoku_Base& game, const std::vector<std::pair<int, std::string>>& bests,
                      TFailures& failures);

// Deletes "Stat_glo.dat" after a failed check; the message joins `failures`
// with the busy pointer kept up for two seconds after it. The next
// EnsureStatisticsFiles creates the file anew.
void ResetOverallScores(TFailures& failures);
