#include "statistics/game_recording.h"

#include <functional>

#include "engine/score.h"
#include "shared/game_view.h"
#include "shared/sudoku_errors.h"
#include "statistics/game_log.h"
#include "statistics/hi_scores.h"
#include "statistics/level_record.h"
#include "statistics/progression.h"
#include "statistics/stat_files.h"
#include "storage/util_ini.h"

namespace {

// Each step opens and closes its own file. A file that cannot be written
// stops its step with the error shown; the later steps still run, and the
// earlier ones stay done.
void RunStep(const std::function<void()>& step) {
  try {
    step();
  } catch (const EVornixError& error) {
    CurrentView().ShowMessage(error.what(), TMsgIcon::Error, TMsgButtons::OK);
  }
}

void RecordLevel(TSudoku_Base& game, bool won, int64_t score) {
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
  WriteKeyValue(path, section, game.PlayerName, FormatLevelRecord(record));
}

}  // namespace

void RecordFinishedGame(TSudoku_Base& game, bool won, int32_t elapsedSeconds, TDateTime timeOfDay,
                        TDateTime date) {
  RunStep([&] { EnsureStatisticsFiles(game); });
  if (!RecordingOn(game)) return;
  // A game without a level of the game list has no place in the files.
  if (game.GameIndex < 0 || game.GameIndex > kMaxLevelId) return;
  const int64_t score = NetScore(game);

  RunStep([&] { AppendLogLine(BuildLogLine(game, won, elapsedSeconds, score, timeOfDay, date)); });
  RunStep([&] { AppendProgressionRecord(game.PlayerName, ProgressionRecord(game.GameIndex, date, won)); });
  RunStep([&] { RecordLevel(game, won, score); });
  RunStep([&] {
    EnterHiScore(game, game.GameIndex, date, timeOfDay, elapsedSeconds, score, game.GameNumber, won, game.RedoCount,
                 game.UndoCount, game.SuggestCount, kHiScoreKeyPrefix, game.PlayerName);
  });
}
