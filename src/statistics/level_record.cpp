/*
 * Converts a player's per-level record between TLevelRecord and its fixed-column text in
 * "Stat.dat", and looks the record up for a level and player. One layout table of column, width
 * and member pointer drives both formatting and parsing, so the two always agree on field order
 * and widths. Reading adds the game's own session counts. AddGameToRecord changes the record in
 * memory only and leaves the write to its caller.
 */
#include "statistics/level_record.h"

#include "shared/number_format.h"
#include "statistics/stat_files.h"
#include "storage/text_util.h"

namespace {

// A field's column counted from 1, its width, and the TLevelRecord member it holds.
struct TFieldLayout {
  int Column;
  int Width;
  int64_t TLevelRecord::*Field;
};

// Columns 7, 14, 21, 28, 35, 42 and 55 are the blanks between them.
const TFieldLayout kLayout[] = {
    {1, 6, &TLevelRecord::Won},
    {8, 6, &TLevelRecord::Lost},
    {15, 6, &TLevelRecord::LongestWinning},
    {22, 6, &TLevelRecord::LongestLosing},
    {29, 6, &TLevelRecord::CurrentWinning},
    {36, 6, &TLevelRecord::CurrentLosing},
    {43, 12, &TLevelRecord::TotalScore},
    {56, 12, &TLevelRecord::Reserved},
};

bool SamePlayer(const std::string& a, const std::string& b) { return TrimLeft(a) == TrimLeft(b); }

}  // namespace

std::string FormatLevelRecord(const TLevelRecord& record) {
  std::string text;
  for (const TFieldLayout& field : kLayout) {
    // Six fields of width 6, two of width 12 and seven blanks between them give
    // kLevelRecordLength, 67.
    if (!text.empty()) text += ' ';
    text += FormatNumber(record.*field.Field, field.Width);
  }
  return text;
}

TLevelRecord ParseLevelRecord(const std::string& value) {
  TLevelRecord record;
  for (const TFieldLayout& field : kLayout) {
    int64_t n = 0;
    // Stops at the first field that fails to read, so that field and every later one keep their 0.
    // A record whose third field is damaged keeps only Won and Lost.
    if (!ReadNumber(RecordField(value, field.Column, field.Width), n)) break;
    record.*field.Field = n;
  }
  return record;
}

TLevelStatistics ReadLevelRecord(const TSudoku_Base& game, int level, const std::string& player) {
  const TSectionedFileReader file(StatisticsPath(kStatFileName));
  return ReadLevelRecord(file, game, level, player);
}

TLevelStatistics ReadLevelRecord(const TSectionedFileReader& statFile, const TSudoku_Base& game, int level,
                                 const std::string& player) {
  TLevelStatistics result;
  // The key lookup takes the name exactly as given. Only the session check below ignores leading
  // blanks.
  result.Record = ParseLevelRecord(ReadKeyValue(statFile, LevelSection(level), kZeroLevelRecord, player).Value);
  if (level == game.GameIndex && SamePlayer(player, game.PlayerName)) {
    result.SessionWon = game.SessionWon;
    result.SessionLost = game.SessionLost;
  }
  return result;
}

void AddGameToRecord(TLevelRecord& record, bool won, int64_t score) {
  if (won) {
    ++record.Won;
    ++record.CurrentWinning;
    record.CurrentLosing = 0;
  } else {
    ++record.Lost;
    ++record.CurrentLosing;
    record.CurrentWinning = 0;
  }
  // Checked after the current streaks move. With a longest and current winning streak of 3, a win
  // makes both 4.
  if (record.CurrentWinning > record.LongestWinning) record.LongestWinning = record.CurrentWinning;
  if (record.CurrentLosing > record.LongestLosing) record.LongestLosing = record.CurrentLosing;
  record.TotalScore += score;
}
