/*
 * Keeps the per-level hi-score tables of "Stat_scr.dat", each a section of rank keys holding
 * fixed-column text entries. ReadTable loads a section with empty slots for missing keys, and
 * FillDefaultHiScores may replace a blank table with default players. EnterHiScore ranks a new
 * result, inserts it, fits every entry to the record length, writes the section back and then
 * updates the overall score. ParseHiScoreEntry reads the columns FormatHiScoreRecord writes, and a
 * table is written only while recording is on.
 */
#include "statistics/hi_scores.h"

#include <algorithm>

#include "shared/number_format.h"
#include "statistics/overall_score.h"
#include "statistics/stat_files.h"
#include "storage/text_util.h"
#include "storage/util_ini.h"

namespace {

// The default entries, in rank order: 200 points for the first, then 8 fewer
// from 192 on; the seconds are five times the score.
const char* const kDefaultPlayers[kHiScoreRanks] = {
    "* Marie", "* Charlie", "* Jim",   "* Karen",  "* Anne",    "* Cliff",    "* Marilyn",
    "* Bill",  "* Steve",   "* Peggy", "* Mark",   "* Sue",     "* Barbara",  "* Thomas",
    "* Chris", "* Kevin",   "* Michelle", "* Peter", "* Sara", "* Michael"};

// Rank 1 gets 200, rank 2 192, rank 3 184, rank 10 192 − 64 = 128.
int64_t DefaultScore(int rank) { return rank == 1 ? 200 : 192 - 8 * (rank - 2); }

// An entry whose score does not read, a blank one included, ranks with this score and time, so any
// real score above it takes its place.
const int64_t kEmptyScore = -999999999;  // the score of an empty entry in the ranking
const int64_t kEmptyTime = 999999;

// Score and time of an entry as the ranking sees them. Columns that do not
// read as a number rank like empty ones, so a damaged entry never blocks a
// real result.
int64_t RankingScore(const std::string& entry) {
  int64_t score = 0;
  return ReadNumber(RecordField(entry, 1, 12), score) ? score : kEmptyScore;
}

int64_t RankingTime(const std::string& entry) {
  int64_t time = 0;
  return ReadNumber(RecordField(entry, 14, 6), time) ? time : kEmptyTime;
}

// Cuts or pads to kHiScoreRecordLength, then appends kHiScoreEntryEnd, so every stored entry has
// the same length whatever it held.
std::string FitEntry(const std::string& entry) {
  std::string record = entry.substr(0, std::min(entry.size(), kHiScoreRecordLength));
  record.resize(kHiScoreRecordLength, ' ');
  return record + kHiScoreEntryEnd;
}

std::vector<std::string> ReadTable(int level, const std::string& prefix) {
  // Keys missing from the section read as empty slots.
  return ReadSectionValues(StatisticsPath(kStatScoresFileName), LevelSection(level), HiScoreKeys(prefix),
                           std::vector<std::string>(kHiScoreRanks, EmptyHiScoreSlot()))
      .Values;
}

}  // namespace

// One blank more than the record length, then "x"; its score columns are blank, so
// ParseHiScoreEntry reports it Empty.
std::string EmptyHiScoreSlot() { return std::string(kHiScoreRecordLength + 1, ' ') + "x"; }

// Rank 3 gives the prefix followed by "-03".
std::string HiScoreKey(const std::string& prefix, int rank) { return prefix + "-" + FormatNumber(rank, 2); }

std::vector<std::string> HiScoreKeys(const std::string& prefix) {
  std::vector<std::string> keys;
  for (int rank = 1; rank <= kHiScoreRanks; ++rank) keys.push_back(HiScoreKey(prefix, rank));
  return keys;
}

std::string FormatHiScoreRecord(const THiScoreResult& r) {
  // Columns: score 1–12, seconds 14–19, date from 21, time of day from 30, player 39–68, game
  // number from 70, "Won "/"Lost" from 86, a fixed "000000", then suggest, undo and redo counts
  // and the two-character code, with one blank between fields.
  return FormatNumber(r.Score, 12) + " " + FormatNumber(r.ElapsedSeconds, 6) + " " + DateText(r.Date) + " " +
         TimeOfDayText(r.TimeOfDay) + " " + FitText(r.Player, 30) + " " + FitText(r.GameNumber, 15) + " " +
         (r.Won ? "Won " : "Lost") + " " + "000000" + " " + FormatNumber(r.SuggestCount, 6) + " " +
         FormatNumber(r.UndoCount, 6) + " " + FormatNumber(r.RedoCount, 6) + " " + FitText(r.Code, 2);
}

THiScoreEntry ParseHiScoreEntry(const std::string& entry) {
  THiScoreEntry parsed;
  // Empty means blank score columns; the player is read even then.
  parsed.Empty = IsBlankField(RecordField(entry, 1, 12));
  parsed.Player = RecordField(entry, 39, 30);
  if (parsed.Empty) return parsed;
  // Readable needs both score and seconds; otherwise the seconds become 0 and Time "0".
  parsed.Readable = ReadNumber(RecordField(entry, 1, 12), parsed.Score) &&
                    ReadNumber(RecordField(entry, 14, 6), parsed.ElapsedSeconds);
  if (!parsed.Readable) parsed.ElapsedSeconds = 0;
  parsed.Time = parsed.Readable ? ElapsedTimeText(parsed.ElapsedSeconds) : "0";
  parsed.Date = RecordField(entry, 21, 8);
  parsed.TimeOfDay = RecordField(entry, 30, 8);
  parsed.GameNumber = RecordField(entry, 70, 13);
  parsed.Outcome = RecordField(entry, 86, 4);
  return parsed;
}

bool FillDefaultHiScores(const TSudoku_Base& game, const std::string& firstEntry, std::vector<std::string>& table) {
  // Defaults are filled only when recording is on, the first slot's score is blank, and the
  // cleared marker, "N" when missing, is not "Y".
  if (!RecordingOn(game)) return false;
  if (!IsBlankField(RecordField(firstEntry, 1, 12))) return false;
  const std::string cleared =
      ReadKeyValue(StatisticsPath(kStatScoresFileName), kHiScoresClearedSection, "N", kHiScoresClearedKey).Value;
  if (cleared == "Y") return false;
  const TDateTime now = Now();
  // The whole table is replaced, not just the blank slots.
  table.clear();
  for (int rank = 1; rank <= kHiScoreRanks; ++rank) {
    THiScoreResult entry;
    entry.Score = DefaultScore(rank);
    entry.ElapsedSeconds = entry.Score * 5;
    entry.Date = now;
    entry.TimeOfDay = now;
    entry.Player = kDefaultPlayers[rank - 1];
    entry.GameNumber = "000000000000000";
    entry.Won = true;
    table.push_back(FormatHiScoreRecord(entry) + kHiScoreEntryEnd);
  }
  return true;
}

std::vector<std::string> ReadHiScoreTable(const TSudoku_Base& game, int level, TFailures& failures,
                                          const std::string& prefix) {
  EnsureStatisticsFiles(game);
  std::vector<std::string> table = ReadTable(level, prefix);
  FillDefaultHiScores(game, table.front(), table);
  // With recording on the section is rewritten on every read, filled defaults included.
  if (RecordingOn(game))
    OverwriteSectionValues(StatisticsPath(kStatScoresFileName), LevelSection(level), HiScoreKeys(prefix), table,
                           failures);
  return table;
}

int EnterHiScore(const TSudoku_Base& game, int level, TDateTime date, TDateTime timeOfDay, int64_t elapsedSeconds,
                 int64_t score, const std::string& gameNumber, bool won, int64_t redoCount, int64_t undoCount,
                 int64_t suggestCount, const std::string& prefix, const std::string& player, TFailures& failures) {
  EnsureStatisticsFiles(game);
  if (!RecordingOn(game)) return -1;
  std::vector<std::string> table = ReadTable(level, prefix);
  bool changed = FillDefaultHiScores(game, table.front(), table);

  THiScoreResult result;
  result.Score = score;
  result.ElapsedSeconds = elapsedSeconds;
  result.Date = date;
  result.TimeOfDay = timeOfDay;
  result.Player = player;
  result.GameNumber = gameNumber;
  result.Won = won;
  result.SuggestCount = suggestCount;
  result.UndoCount = undoCount;
  result.RedoCount = redoCount;
  result.Code = GameTypeCode(game);
  const std::string record = FormatHiScoreRecord(result);

  // Ties go to the shorter time; on equal score and time the older entry
  // keeps the higher rank.
  int rank = -1;
  // The first slot with a lower score, or an equal score and longer time, takes the result. Scores
  // 200, 192, 192 with times 1000, 960, 900 and a new 192 in 930 seconds: slot 1 (960 > 930) is
  // chosen. At 960 seconds neither slot 1 nor slot 2 (900) yields, so the result goes lower.
  for (int i = 0; i < kHiScoreRanks; ++i) {
    const int64_t entryScore = RankingScore(table[i]);
    if (entryScore < score || (entryScore == score && RankingTime(table[i]) > elapsedSeconds)) {
      rank = i;
      break;
    }
  }
  if (rank >= 0) {
    // Inserting pushes the rest down and resize drops the former last entry; `rank` is the 0-based
    // slot index, -1 when no slot yielded.
    table.insert(table.begin() + rank, record);
    table.resize(kHiScoreRanks);
    changed = true;
  }
  // Every entry is brought to the fitted length, but the section is written only when defaults
  // were filled or the result entered.
  for (std::string& entry : table) entry = FitEntry(entry);
  if (changed)
    OverwriteSectionValues(StatisticsPath(kStatScoresFileName), LevelSection(level), HiScoreKeys(prefix), table,
                           failures);

  // The overall score is updated whether or not the result made the table.
  UpdateOverallScore(game, level, player, score, elapsedSeconds, false, failures);
  return rank;
}

std::string NewHiScoreCaption(const std::string& levelName) {
  // The level name appears in double quotes.
  return std::string("Congratulations! Your score has made the ") + '"' + levelName + '"' + " " +
         "Hi-Scores list!";
}

