#include "statistics/game_recording.h"

#include <functional>

#include "engine/score.h"
#include "shared/sudoku_errors.h"
#include "statistics/game_log.h"
#include "statistics/hi_scores.h"
#include "statistics/level_record.h"
#include "statistics/progression.h"
#include "statistics/stat_files.h"
#include "storage/util_ini.h"

namespace {

// One step of the recording; an error that stops it joins the failures.
void RunStep(TFailures& failures, const std::function<void()>& step) {
  try {
    step();
  } catch (const EVornixError& error) {
    failures.push_back({error.what(), TMsgIcon::Error});
  }
}

void RecordLevel(TSudoku_Base& game, bool won, int64_t score, TFailures& failures) {
  const std::string path = StatisticsPath(kStatFileName);
  const std::string section = LevelSection(game.GameIndex);
  TLevelRecord record = ParseLevelRecord(ReadKeyValue(path, section, kZeroLevelRecord, game.PlayerName).Value);
  AddGameToRecord(record, won, score);
  if (won) {
    ++game.SessionWon;
  } else {
    ++game.SessionLost;
  }
  // In place when the key exists; a value that read badly is rewritten whole.
  WriteKeyValue(path, section, game.PlayerName, FormatLevelRecord(record), failures);
}

}  // namespace

TGameRecorded RecordFinishedGame(TSudoku_Base& game, bool won, int32_t elapsedSeconds, TDateTime timeOfDay,
                                 TDateTime date) {
  TGameRecorded recorded;
  TFailures& failures = recorded.Failures;
  RunStep(failures, [&] { EnsureStatisticsFiles(game); });
  if (!RecordingOn(game)) return recorded;
  // A game without a level of the game list has no place in the files.
  if (game.GameIndex < 0 || game.GameIndex > kMaxLevelId) return recorded;
  const int64_t score = NetScore(game);

  RunStep(failures,
          [&] { AppendLogLine(BuildLogLine(game, won, elapsedSeconds, score, timeOfDay, date), failures); });
  RunStep(failures, [&] {
    AppendProgressionRecord(game.PlayerName, ProgressionRecord(game.GameIndex, date, won), failures);
  });
  RunStep(failures, [&] { RecordLevel(game, won, score, failures); });
  RunStep(failures, [&] {
    recorded.HiScoreRank =
        EnterHiScore(game, game.GameIndex, date, timeOfDay, elapsedSeconds, score, game.GameNumber, won,
                     game.RedoCount, game.UndoCount, game.SuggestCount, kHiScoreKeyPrefix, game.PlayerName, failures);
  });
  return recorded;
}
