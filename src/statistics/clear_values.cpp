/*
 * Clears stored statistics at three widths: one level, one player, or everything. ClearStatistics
 * zeroes level records in "Stat.dat" through the ini helpers and then trims or deletes the log.
 * ClearHiScores removes hi-score entries and the matching level bests of the overall scores.
 * ClearAllValues and DeletePlayerValues combine these calls. ShortenLog writes its own temporary
 * file, syncs it and renames it over the log, so its failures leave the old log in place; every
 * problem is gathered in a TFailures list that is returned or filled.
 */
#include "statistics/clear_values.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "shared/number_format.h"
#include "statistics/game_log.h"
#include "statistics/hi_scores.h"
#include "statistics/level_record.h"
#include "statistics/overall_score.h"
#include "statistics/stat_files.h"
#include "storage/file_util.h"
#include "storage/text_util.h"
#include "storage/util_ini.h"

namespace {

// A player's name as its fixed-width fields hold it, trailing blanks removed.
std::string NameField(const std::string& player) { return TrimRight(FitText(player, kRecordNameWidth)); }

// Both filters nullopt match every line. A line whose level field does not read as a number never
// matches a level filter. The player is compared on the fixed-width field with trailing blanks
// removed, so a name longer than kRecordNameWidth is compared by its first kRecordNameWidth
// characters.
bool LogLineMatches(const std::string& line, std::optional<int> level, const std::optional<std::string>& player) {
  if (level) {
    int64_t lineLevel = 0;
    if (!ReadNumber(RecordField(line, 26, kLevelIdWidth), lineLevel) || lineLevel != *level) return false;
  }
  if (player && TrimRight(RecordField(line, kLogNameColumn, kRecordNameWidth)) != NameField(*player)) return false;
  return true;
}

// Saves back the log lines that do not match, through a temporary file put
// in the log's place. A log without a matching line stays untouched.
void RemoveLogLines(std::optional<int> level, const std::optional<std::string>& player, TFailures& failures) {
  const std::string path = StatisticsPath(kStatLogFileName);
  bool any = false;
  // The first pass stops at the first matching line: the assignment leaves `any` true and the
  // visitor returns false. If the scan ends with no match, `any` is false and no temporary file is
  // made.
  ForEachLogLine(path, 0, [&](const std::string& line) { return !(any = LogLineMatches(line, level, player)); });
  if (!any) return;
  TReplacementFile out(path);
  if (!out.Ok()) {
    failures.push_back({kMsgErrorCreatingTempFile, TMsgIcon::Information});
    return;
  }
  bool ok = true;
  // In the second pass matching lines are dropped and each other line is written with CR LF,
  // whatever end it had; the first failed write returns false and stops the read.
  ForEachLogLine(path, 0, [&](const std::string& line) {
    if (!LogLineMatches(line, level, player)) ok = out.Write(line + "\r\n");
    return ok;
  });
  // After a failed write Commit is skipped.
  if (!ok) {
    failures.push_back({kMsgWriteErrorOnFile, TMsgIcon::Information});
    return;
  }
  // The temporary path is taken before Commit, for the rename message if Commit fails.
  const std::string tempPath = out.Path();
  if (!out.Commit()) failures.push_back({RenameErrorMessage(tempPath, path), TMsgIcon::Information});
}

// One record back to zero: in place when the key is stored.
void ZeroRecord(const std::string& section, const std::string& player, TFailures& failures) {
  WriteKeyValue(StatisticsPath(kStatFileName), section, player, kZeroLevelRecord, failures);
}

}  // namespace

// Without "Stat.dat" only the log is handled; the log part below runs in every case.
TFailures ClearStatistics(const TSudoku_Base& game, std::optional<int> level,
                          const std::optional<std::string>& player) {
  TFailures failures;
  const std::string statPath = StatisticsPath(kStatFileName);
  if (FileExists(statPath)) {
    if (level && player) {
      ZeroRecord(LevelSection(*level), *player, failures);
    } else if (player) {
      // The player's record in every level section, in one replacement.
      std::vector<TSectionPairs> zeroed;
      // Every section except the version section gets the player's key set to the zero record; a
      // section name listed twice is queued once.
      for (const std::string& section : ListSections(statPath)) {
        if (SameText(section, kStatVersionSection)) continue;
        const bool listed = std::any_of(zeroed.begin(), zeroed.end(),
                                        [&](const TSectionPairs& pairs) { return pairs.Section == section; });
        if (!listed) zeroed.push_back({section, {*player}, {kZeroLevelRecord}});
      }
      WriteSectionsKeyValues(statPath, zeroed, failures);
    } else if (level) {
      // Every record of the level, in one replacement.
      const std::string section = LevelSection(*level);
      // Only keys already in the level section are zeroed; players absent from it get no record.
      const std::vector<std::string> keys = ListSectionKeys(statPath, section);
      WriteKeyValues(statPath, section, keys, std::vector<std::string>(keys.size(), kZeroLevelRecord), failures);
    } else {
      // One replacement: a kill never leaves the file missing or half made.
      if (!RenewStatisticsFile(kStatFileName)) failures.push_back({kMsgWriteErrorOnFile, TMsgIcon::Information});
      // After the renewal the uniform file is deleted, and only then is EnsureStatisticsFiles
      // called.
      DeleteStatisticsFile(StatisticsPath(kStatUniFileName));
      EnsureStatisticsFiles(game);
    }
  }
  const std::string logPath = StatisticsPath(kStatLogFileName);
  if (FileExists(logPath)) {
    // Only the all-and-all case deletes the log; any filter keeps the file and removes just the
    // matching lines.
    if (!level && !player) {
      DeleteStatisticsFile(logPath);
    } else {
      RemoveLogLines(level, player, failures);
    }
  }
  return failures;
}

TFailures ClearHiScores(const TSudoku_Base& game, std::optional<int> level, const std::optional<std::string>& player) {
  TFailures failures;
  const std::string path = StatisticsPath(kStatScoresFileName);
  if (!FileExists(path)) return failures;
  if (!level && !player) {
    // The emptied tables and the mark that they were cleared, in one
    // replacement of the file.
    const std::string cleared =
        std::string("\r\n[") + kHiScoresClearedSection + "]\r\n" + kHiScoresClearedKey + "=Y\r\n";
    // The rewritten file holds only the cleared marker; FillDefaultHiScores reads "Y" there and
    // leaves the emptied tables blank instead of filling defaults.
    if (!RenewStatisticsFile(kStatScoresFileName, cleared))
      failures.push_back({kMsgWriteErrorOnFile, TMsgIcon::Information});
    EnsureStatisticsFiles(game);
    DeleteStatisticsFile(StatisticsPath(kStatOverallFileName));
    return failures;
  }
  // The overall ranking is read once, before any file changes, and supplies the stored spelling of
  // each player whose best is zeroed.
  const std::vector<TOverallScore> ranking = ReadOverallScores(game, failures);
  const std::vector<int> levels = level ? std::vector<int>{*level} : GameListLevels(game);
  const std::vector<std::string> keys = HiScoreKeys(kHiScoreKeyPrefix);
  // Each file changes once: the tables in one replacement, the overall
  // scores in another.
  std::vector<TSectionPairs> tables;
  std::vector<std::pair<int, std::string>> zeroedBests;
  for (int tableLevel : levels) {
    const std::string section = LevelSection(tableLevel);
    const std::vector<std::string> table =
        ReadSectionValues(path, section, keys, std::vector<std::string>(kHiScoreRanks, EmptyHiScoreSlot())).Values;
    std::vector<std::string> kept;
    bool held = false, removed = false;
    for (const std::string& entry : table) {
      const THiScoreEntry parsed = ParseHiScoreEntry(entry);
      if (parsed.Empty) {
        kept.push_back(entry);
        continue;
      }
      // `held` marks a table with at least one real entry, `removed` one that lost an entry; only
      // a table with both is rewritten.
      held = true;
      const std::string entryPlayer = TrimRight(parsed.Player);
      // With a player filter, entries of other players stay in their order.
      if (player && entryPlayer != NameField(*player)) {
        kept.push_back(entry);
        continue;
      }
      // The player's best of the level leaves the overall score with it.
      for (const TOverallScore& ranked : ranking)
        if (NameField(ranked.Player) == entryPlayer) zeroedBests.emplace_back(tableLevel, ranked.Player);
      removed = true;
    }
    if (!held || !removed) continue;
    // Padding at the end closes the gaps: a table that loses its third and seventh entries keeps
    // the others in order and gains two empty slots at the bottom.
    kept.resize(kHiScoreRanks, EmptyHiScoreSlot());
    // A level appearing twice in `levels` is queued once.
    if (std::none_of(tables.begin(), tables.end(), [&](const TSectionPairs& t) { return t.Section == section; }))
      tables.push_back({section, keys, kept});
  }
  ZeroOverallBests(game, zeroedBests, failures);
  // The overall scores are handled before the tables; when nothing was removed, "Stat_scr.dat" is
  // not rewritten.
  if (!tables.empty()) OverwriteSectionsValues(path, tables, failures);
  return failures;
}

TFailures ClearAllValues(TSudoku_Base& game, const std::vector<std::string>& players) {
  // Statistics and log first, then the session counters, then the hi-scores; the failures keep
  // that order.
  TFailures failures = ClearStatistics(game, std::nullopt, std::nullopt);
  game.SessionWon = 0;
  game.SessionLost = 0;
  const TFailures hiScores = ClearHiScores(game, std::nullopt, std::nullopt);
  failures.insert(failures.end(), hiScores.begin(), hiScores.end());
  // Only the listed players' progression files are deleted.
  for (const std::string& player : players) DeleteStatisticsFile(ProgressionFilePath(player));
  return failures;
}

TFailures DeletePlayerValues(const TSudoku_Base& game, const std::string& player) {
  return ClearStatistics(game, std::nullopt, player);
}

bool ShortenLog(const TSudoku_Base& game, int64_t keep, TFailures& failures) {
  const std::string logPath = StatisticsPath(kStatLogFileName);
  if (!FileExists(logPath)) return false;
  const int64_t skipped = CountLogRecords() - keep;
  const std::string tempPath = StatisticsPath(kLogTempFileName);
  // O_TRUNC empties any temporary file already at that path.
  const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    failures.push_back({kMsgErrorCreatingTempFile, TMsgIcon::Information});
    return false;
  }
  // The lines are gathered into large writes.
  std::string buffer;
  bool ok = true;
  auto flush = [&] {
    // Writes until the buffer is out, continuing after a partial write and retrying one
    // interrupted by a signal; a negative or zero result sets `ok` false and ends the loop, and
    // later flushes then only empty the buffer.
    for (size_t done = 0; ok && done < buffer.size();) {
      const ssize_t n = ::write(fd, buffer.data() + done, buffer.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok = false;
      else done += static_cast<size_t>(n);
    }
    buffer.clear();
  };
  int64_t position = 0;
  ForEachLogLine(logPath, 0, [&](const std::string& line) {
    if (++position > skipped) buffer += line + "\r\n";
    // The buffer is flushed at 64 KiB; `ok` returned to the reader stops the copy at the first
    // failed write.
    if (buffer.size() >= 64 * 1024) flush();
    return ok;
  });
  flush();
  // fsync and close sit left of &&, so both run even after a failed write and the descriptor is
  // always closed; the data is synced before the rename can put it in the log's place.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(tempPath.c_str());
    failures.push_back({kMsgWriteErrorOnFile, TMsgIcon::Information});
    return false;
  }
  NoteFileChange();
  // rename puts the temporary file in the log's place in one step; on failure the temporary file
  // is removed and the old log stays.
  if (::rename(tempPath.c_str(), logPath.c_str()) != 0) {
    ::unlink(tempPath.c_str());
    failures.push_back({RenameErrorMessage(tempPath, logPath), TMsgIcon::Information});
    return false;
  }
  // Reached only after the log was replaced.
  DeleteStatisticsFile(ProgressionFilePath(game.PlayerName));
  return true;
}

void ClearLog(const TSudoku_Base& game) {
  // No failures are collected here.
  DeleteStatisticsFile(StatisticsPath(kStatLogFileName));
  DeleteStatisticsFile(ProgressionFilePath(game.PlayerName));
}
