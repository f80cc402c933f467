/*
 * Keeps each player's overall score in the overall statistics file. Per level it stores a best
 * score and a best time, and it also stores running totals of those bests with a check value over
 * them. Each stored value is a digit string whose meaningful digits sit among random ones,
 * followed by a position-weighted check, with every byte then shifted by a repeating key. Readers
 * undo the shift, pick the digits by position and test the check. A value found unreadable or
 * wrongly checked deletes the whole file through ResetOverallScores. UpdateOverallScore and
 * ZeroOverallBests replace a level's best, move the totals by the difference and write all five
 * keys together.
 */
#include "statistics/overall_score.h"

#include <algorithm>

#include "engine/random_source.h"
#include "shared/number_format.h"
#include "statistics/stat_files.h"
#include "storage/file_util.h"
#include "storage/util_ini.h"

namespace {

const char kKeyTotalScore[] = "T01";
const char kKeyTotalTime[] = "T02";
const char kKeyCheck[] = "T03";
// Length of the tag that opens the plain check. The eight check digits start at this position.
const size_t kTagLength = 4;
const size_t kMissingDigits = 30;  // a missing key reads as this many "0"

std::string BestScoreKey(int level) { return "GS-" + LevelSection(level); }
std::string BestTimeKey(int level) { return "GT-" + LevelSection(level); }

// Every plain read ends by character 25, the end of a best score (19 characters and 6 check
// digits). So 30 zeros read as the value 0 with check 0, which the readers accept without a check.
std::string MissingValue() { return DisguiseOverallValue(std::string(kMissingDigits, '0')); }
// When the tag is kTagLength characters long, the eight check digits read from this default fall
// on zeros.
std::string MissingCheck() {
  return DisguiseOverallValue(kOverallScoreTag + std::string(kMissingDigits, '0'));
}

// Random digits come from the program's one generator.
char RandomDigit() { return static_cast<char>('0' + NextRandom(10)); }
std::string RandomDigits(int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += RandomDigit();
  return digits;
}

// A run of decimal digits, nothing else.
bool ReadDigits(const std::string& text, int64_t& value) {
  // Only decimal digits pass. A sign, a blank or any other byte at a read position makes the value
  // unreadable.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  return ReadNumber(text, value);
}

// The characters at the given positions (from 0), taken `run` at a time.
bool ReadDigitsAt(const std::string& plain, const std::vector<size_t>& positions, size_t run, int64_t& value) {
  std::string digits;
  for (size_t position : positions) {
    // A plain form too short for one of the positions is unreadable rather than read in part.
    if (position + run > plain.size()) return false;
    digits += plain.substr(position, run);
  }
  return ReadDigits(digits, value);
}

// Positions(1, 3, 6) gives 1, 4, 7, 10, 13, 16: the pair starts of a best score.
std::vector<size_t> Positions(size_t first, size_t step, size_t count) {
  std::vector<size_t> positions;
  for (size_t i = 0; i < count; ++i) positions.push_back(first + i * step);
  return positions;
}

// --- The plain forms -------------------------------------------------------

std::string PlainTotalScore(int64_t score) {
  // 28 characters: two random digits, then each of the 12 score digits followed by a random one
  // (score digits at 2, 4, ..., 24), then two more random digits.
  std::string plain = RandomDigits(2);
  for (char digit : FormatNumber(score, 12)) plain += std::string(1, digit) + RandomDigit();
  return plain + RandomDigits(2);
}

// Also 28 characters, shifted by one place: one random digit, the time digits at 1, 3, ..., 23
// each followed by a random one, then three random digits.
std::string PlainTotalTime(int64_t time) {
  std::string plain = RandomDigits(1);
  for (char digit : FormatNumber(time, 12)) plain += std::string(1, digit) + RandomDigit();
  return plain + RandomDigits(3);
}

// The check covers the tag and both plain totals, random digits included. It therefore matches
// only texts that were written together.
std::string PlainCheck(const std::string& tag, const std::string& plainScore, const std::string& plainTime) {
  return tag + FormatNumber(OverallCheckValue(tag + plainScore + plainTime, 8), 8);
}

// 19 characters and then a 6-digit check over them, 25 in all. The 19 are a random digit and six
// score pairs, each followed by a random digit; the pairs start at 1, 4, ..., 16.
std::string PlainBestScore(int64_t score) {
  const std::string digits = FormatNumber(score, 12);
  std::string plain = RandomDigits(1);
  for (size_t pair = 0; pair < 6; ++pair) plain += digits.substr(pair * 2, 2) + RandomDigit();
  return plain + FormatNumber(OverallCheckValue(plain, 6), 6);
}

// 10 characters and then a 6-digit check, 16 in all. The 10 are two random digits and pairs at 2,
// 5, 8, with random digits only between the pairs.
std::string PlainBestTime(int64_t time) {
  const std::string digits = FormatNumber(time, 6);
  std::string plain = RandomDigits(2);
  for (size_t pair = 0; pair < 3; ++pair) plain += digits.substr(pair * 2, 2) + (pair < 2 ? RandomDigits(1) : "");
  return plain + FormatNumber(OverallCheckValue(plain, 6), 6);
}

// --- Reading the plain forms -----------------------------------------------

struct TTotals {
  int64_t Score = 0, Time = 0, Check = 0;
  std::string PlainScore, PlainTime, PlainCheck;
  bool Readable = false;
  bool Valid = false;  // readable, and zero or correctly checked
};

TTotals ReadTotals(const std::string& storedScore, const std::string& storedTime, const std::string& storedCheck) {
  TTotals totals;
  totals.PlainScore = UndisguiseOverallValue(storedScore);
  totals.PlainTime = UndisguiseOverallValue(storedTime);
  totals.PlainCheck = UndisguiseOverallValue(storedCheck);
  totals.Readable = ReadDigitsAt(totals.PlainScore, Positions(2, 2, 12), 1, totals.Score) &&
                    ReadDigitsAt(totals.PlainTime, Positions(1, 2, 12), 1, totals.Time) &&
                    ReadDigitsAt(totals.PlainCheck, {kTagLength}, 8, totals.Check);
  if (!totals.Readable) return totals;
  // All three zero is accepted without a check. This is the state a player without keys reads as,
  // through MissingValue and MissingCheck.
  if (totals.Score == 0 && totals.Time == 0 && totals.Check == 0) {
    totals.Valid = true;
    return totals;
  }
  // The tag is taken from the stored check itself and is fed into the recomputed check.
  const std::string tag = totals.PlainCheck.substr(0, kTagLength);
  totals.Valid = OverallCheckValue(tag + totals.PlainScore + totals.PlainTime, 8) == totals.Check;
  return totals;
}

struct TBest {
  int64_t Value = 0;
  bool Readable = false;
  bool Valid = false;
};

// A best score (19 checked characters, pairs at 1, 4, ..., 16) or a best time
// (10 checked characters, pairs at 2, 5, 8), with its 6-digit check.
TBest ReadBest(const std::string& stored, size_t checkedLength, size_t firstPair, size_t pairs) {
  TBest best;
  const std::string plain = UndisguiseOverallValue(stored);
  int64_t check = 0;
  best.Readable = ReadDigitsAt(plain, Positions(firstPair, 3, pairs), 2, best.Value) &&
                  ReadDigitsAt(plain, {checkedLength}, 6, check);
  if (!best.Readable) return best;
  // A zero value with a zero check passes unchecked. Otherwise the check must match the first
  // checkedLength plain characters, random digits included.
  best.Valid = (best.Value == 0 && check == 0) || OverallCheckValue(plain.substr(0, checkedLength), 6) == check;
  return best;
}

TBest ReadBestScore(const std::string& stored) { return ReadBest(stored, 19, 1, 6); }
TBest ReadBestTime(const std::string& stored) { return ReadBest(stored, 10, 2, 3); }

}  // namespace

// Adds the key byte for position i modulo the key length, wrapping to a char.
// UndisguiseOverallValue subtracts the same bytes, so each function undoes the other for any text.
std::string DisguiseOverallValue(const std::string& plain) {
  std::string stored = plain;
  for (size_t i = 0; i < stored.size(); ++i)
    stored[i] = static_cast<char>(static_cast<uint8_t>(stored[i]) + kOverallDisguiseKey[i % kOverallDisguiseKey.size()]);
  return stored;
}

std::string UndisguiseOverallValue(const std::string& stored) {
  std::string plain = stored;
  for (size_t i = 0; i < plain.size(); ++i)
    plain[i] = static_cast<char>(static_cast<uint8_t>(plain[i]) - kOverallDisguiseKey[i % kOverallDisguiseKey.size()]);
  return plain;
}

// Each byte is weighted by i times kOverallCheckWeightStep plus 1. The sum is reduced modulo 10 to
// the power `digits` after every term, so it stays below the modulus. For "12" with 6 digits the
// result is 49 + 50 × (kOverallCheckWeightStep + 1), modulo 1000000.
int64_t OverallCheckValue(const std::string& text, int digits) {
  int64_t modulus = 1;
  for (int i = 0; i < digits; ++i) modulus *= 10;
  int64_t sum = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const int64_t weight = static_cast<int64_t>(i) * kOverallCheckWeightStep + 1;
    sum = (sum + static_cast<uint8_t>(text[i]) * weight) % modulus;
  }
  return sum;
}

// Deletes the whole file, so every player's scores go, and queues an information message with its
// busy time into `failures`.
void ResetOverallScores(TFailures& failures) {
  DeleteStatisticsFile(StatisticsPath(kStatOverallFileName));
  failures.push_back({kMsgOverallScoresReset, TMsgIcon::Information, kOverallResetBusyMilliseconds});
}

// Sums the player's best scores and times over the game-list levels, reading all keys in one call
// with missing keys as zeros. No file gives zero sums. Only readability is tested here, not the
// checks: an unreadable value resets the file and returns Damaged.
TLevelBestSums SumLevelBests(const TSudoku_Base& game, const std::string& player, TFailures& failures) {
  TLevelBestSums sums;
  const std::string path = StatisticsPath(kStatOverallFileName);
  if (!FileExists(path)) return sums;
  const std::vector<int> levels = GameListLevels(game);
  std::vector<std::string> keys;
  for (int level : levels) {
    keys.push_back(BestScoreKey(level));
    keys.push_back(BestTimeKey(level));
  }
  const std::vector<std::string> values =
      ReadSectionValues(path, player, keys, std::vector<std::string>(keys.size(), MissingValue())).Values;
  // The values alternate best score and best time, in the order the keys were pushed.
  for (size_t i = 0; i + 1 < values.size(); i += 2) {
    const TBest score = ReadBestScore(values[i]);
    const TBest time = ReadBestTime(values[i + 1]);
    if (!score.Readable || !time.Readable) {
      ResetOverallScores(failures);
      return TLevelBestSums{0, 0, true};
    }
    sums.Score += score.Value;
    sums.Time += time.Value;
  }
  return sums;
}

std::vector<TOverallScore> ReadOverallScores(const TSudoku_Base& game, TFailures& failures) {
  std::vector<TOverallScore> ranking;
  const std::string path = StatisticsPath(kStatOverallFileName);
  if (!FileExists(path)) return ranking;
  const std::vector<std::string> keys = {kKeyTotalScore, kKeyTotalTime, kKeyCheck};
  const std::vector<std::string> defaults = {MissingValue(), MissingValue(), MissingCheck()};
  // Each section is named after one player.
  for (const std::string& section : ListSections(path)) {
    const std::vector<std::string> values = ReadSectionValues(path, section, keys, defaults).Values;
    // One player's totals failing their check resets the file and empties the ranking.
    if (!ReadTotals(values[0], values[1], values[2]).Valid) {
      ResetOverallScores(failures);
      return {};
    }
    TOverallScore entry;
    entry.Player = section;
    entry.StoredScore = values[0];
    entry.StoredTime = values[1];
    entry.StoredCheck = values[2];
    ranking.push_back(entry);
  }
  // The ranking is built from the level bests of the current game list, not from the stored
  // totals.
  for (TOverallScore& entry : ranking) {
    const TLevelBestSums sums = SumLevelBests(game, entry.Player, failures);
    // SumLevelBests has already reset the file at this point.
    if (sums.Damaged) return {};
    entry.Score = sums.Score;
    entry.Time = sums.Time;
  }
  ranking.erase(std::remove_if(ranking.begin(), ranking.end(), [](const TOverallScore& e) { return e.Score == 0; }),
                ranking.end());
  // Higher score first, and on equal scores the shorter time. stable_sort keeps file order for
  // full ties.
  std::stable_sort(ranking.begin(), ranking.end(), [](const TOverallScore& a, const TOverallScore& b) {
    return a.Score != b.Score ? a.Score > b.Score : a.Time < b.Time;
  });
  return ranking;
}

namespace {

// The five values an update of a level's best writes, under these keys.
std::vector<std::string> UpdateKeys(int level) {
  return {kKeyTotalScore, kKeyTotalTime, kKeyCheck, BestScoreKey(level), BestTimeKey(level)};
}

std::vector<std::string> ReadUpdateValues(const std::string& path, const std::string& player, int level) {
  return ReadSectionValues(path, player, UpdateKeys(level),
                           {MissingValue(), MissingValue(), MissingCheck(), MissingValue(), MissingValue()})
      .Values;
}

enum class TUpdate { Unchanged, Changed, Damaged };

// Offers the result to the five stored values (totals, check, the level's
// best score and time), which take the new ones when it counts.
TUpdate OfferResult(std::vector<std::string>& values, int64_t score, int64_t elapsedSeconds, bool force) {
  // All five values must pass their checks before anything changes. One failure marks the whole
  // update Damaged.
  const TTotals totals = ReadTotals(values[0], values[1], values[2]);
  const TBest bestScore = ReadBestScore(values[3]);
  const TBest bestTime = ReadBestTime(values[4]);
  if (!totals.Valid || !bestScore.Valid || !bestTime.Valid) return TUpdate::Damaged;
  // A positive score beats the stored best if it is higher, or equal with a shorter time. With
  // force, even a worse or zero result is written.
  const bool better = score > 0 && (score > bestScore.Value ||
                                    (score == bestScore.Value && elapsedSeconds < bestTime.Value));
  if (!force && !better) return TUpdate::Unchanged;

  // The totals swap the old best for the new one. With a total of 5000 and a best of 1200, a score
  // of 1500 makes the total 5300. The time total moves the same way by the best time.
  const std::string plainScore = PlainTotalScore(totals.Score + score - bestScore.Value);
  const std::string plainTime = PlainTotalTime(totals.Time + elapsedSeconds - bestTime.Value);
  // Fresh random digits are drawn on every write, so the stored texts change each time.
  values = {DisguiseOverallValue(plainScore), DisguiseOverallValue(plainTime),
            DisguiseOverallValue(PlainCheck(kOverallScoreTag, plainScore, plainTime)),
            DisguiseOverallValue(PlainBestScore(score)), DisguiseOverallValue(PlainBestTime(elapsedSeconds))};
  return TUpdate::Changed;
}

}  // namespace

void UpdateOverallScore(const TSudoku_Base& game, int level, const std::string& player, int64_t score,
                        int64_t elapsedSeconds, bool force, TFailures& failures) {
  // A negative score, a level outside 0 to kMaxLevelId, or recording turned off leaves the file
  // untouched.
  if (level < 0 || level > kMaxLevelId || score < 0 || !RecordingOn(game)) return;
  // The time fields hold six digits; a game is never longer than a day.
  elapsedSeconds = std::clamp<int64_t>(elapsedSeconds, 0, 999999);
  EnsureStatisticsFiles(game);
  const std::string path = StatisticsPath(kStatOverallFileName);
  std::vector<std::string> values = ReadUpdateValues(path, player, level);
  switch (OfferResult(values, score, elapsedSeconds, force)) {
    case TUpdate::Damaged: ResetOverallScores(failures); return;
    case TUpdate::Unchanged: return;
    case TUpdate::Changed: break;
  }
  // One replacement of the file: a kill never leaves totals that disagree
  // with the bests, whose failed check would reset every player's scores.
  WriteKeyValues(path, player, UpdateKeys(level), values, failures);
}

// Sets the best score and time of each (level, player) pair to zero, as a forced zero result
// would, and writes every changed section in one call at the end.
void ZeroOverallBests(const TSudoku_Base& game, const std::vector<std::pair<int, std::string>>& bests,
                      TFailures& failures) {
  if (!RecordingOn(game)) return;
  EnsureStatisticsFiles(game);
  const std::string path = StatisticsPath(kStatOverallFileName);
  // The players' sections as the updates one by one would leave them.
  std::vector<TSectionPairs> writes;
  for (const auto& best : bests) {
    const int level = best.first;
    const std::string& player = best.second;  // a name a lambda can capture
    // Pairs with a level out of range are skipped.
    if (level < 0 || level > kMaxLevelId) continue;
    auto write = std::find_if(writes.begin(), writes.end(), [&](const TSectionPairs& w) { return w.Section == player; });
    if (write == writes.end()) write = writes.insert(writes.end(), TSectionPairs{player, {}, {}});
    const std::vector<std::string> keys = UpdateKeys(level);
    std::vector<std::string> values = ReadUpdateValues(path, player, level);
    // Nothing is written until the end. So values this batch has already computed for the player's
    // keys replace the ones just read. A second level of the same player must start from the
    // totals the first one already lowered.
    for (size_t i = 0; i < keys.size(); ++i) {
      const auto kept = std::find(write->Keys.begin(), write->Keys.end(), keys[i]);
      if (kept != write->Keys.end()) values[i] = write->Values[static_cast<size_t>(kept - write->Keys.begin())];
    }
    // A score and time of 0, forced: the level's best becomes 0 and the totals drop by the old
    // best.
    const TUpdate update = OfferResult(values, 0, 0, true);
    if (update == TUpdate::Damaged) {
      // As an update would: the file goes, and the rest start afresh.
      writes.clear();
      ResetOverallScores(failures);
      EnsureStatisticsFiles(game);
      // The damaged pair itself is dropped. Later pairs read the file as it stands after the
      // reset.
      continue;
    }
    // Merges into the player's pending section. Keys already there, such as the totals shared by
    // all levels, are replaced; the level's best keys are added.
    for (size_t i = 0; i < keys.size(); ++i) {
      const auto kept = std::find(write->Keys.begin(), write->Keys.end(), keys[i]);
      if (kept != write->Keys.end()) {
        write->Values[static_cast<size_t>(kept - write->Keys.begin())] = values[i];
      } else {
        write->Keys.push_back(keys[i]);
        write->Values.push_back(values[i]);
      }
    }
  }
  // One write for all players' sections together.
  if (!writes.empty()) WriteSectionsKeyValues(path, writes, failures);
}
