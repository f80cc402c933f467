/*
 * Runs the clearing commands of the statistics dialogs. A declined question returns false before
 * anything is touched. The clearings return their write failures, which are shown only once the
 * busy pointer is gone, and the success message follows them.
 */
#include "session/clear_commands.h"

#include "shared/failure.h"
#include "statistics/clear_values.h"

namespace {

void ShowInformation(const TSudoku_Base& game, const std::string& text) {
  game.View().ShowMessage(text, TMsgIcon::Information, TMsgButtons::OK);
}

// Runs a clearing under the busy pointer; what it could not write is shown
// once the pointer is back.
template <typename TClearing>
TFailures UnderBusyPointer(const TSudoku_Base& game, TClearing clearing) {
  TBusyCursor busy(game.View());
  return clearing();
}

}  // namespace

bool ClearAllValuesCommand(TSudoku_Base& game, const std::vector<std::string>& players) {
  if (game.View().ShowMessage(kMsgConfirmClearAll, TMsgIcon::Confirmation, TMsgButtons::YesNo) != TMsgAnswer::Yes)
    return false;
  ShowFailures(game.View(), UnderBusyPointer(game, [&] { return ClearAllValues(game, players); }));
  ShowInformation(game, kMsgAllValuesCleared);
  return true;
}

bool ClearByPlayerAndLevelCommand(TSudoku_Base& game, TClearMode mode, std::optional<int> level,
                                  const std::optional<std::string>& player, const std::string& playerEntry,
                                  const std::string& levelEntry) {
  // The chosen player and game entries go into the question just as the dialog shows them, on two
  // lines split by a carriage return.
  const std::string question = std::string(mode == TClearMode::Statistics
                                               ? "Are you sure you want to clear the statistics"
                                               : "Are you sure you want to clear the Hi-Scores?") +
                               " for player: " + playerEntry + "\r" + "for game: " + levelEntry + "?";
  if (game.View().ShowMessage(question, TMsgIcon::Warning, TMsgButtons::YesNo) != TMsgAnswer::Yes) return false;
  ShowFailures(game.View(), UnderBusyPointer(game, [&] {
                 return mode == TClearMode::Statistics ? ClearStatistics(game, level, player)
                                                       : ClearHiScores(game, level, player);
               }));
  // An empty level stands for all levels and an empty player for all players. If either is empty,
  // or the level in play was cleared, this session's won and lost counts may no longer match the
  // records, so both restart from zero.
  if (!level || *level == game.GameIndex || !player) {
    game.SessionWon = 0;
    game.SessionLost = 0;
  }
  ShowInformation(game, mode == TClearMode::Statistics ? kMsgStatisticsCleared : kMsgHiScoresCleared);
  return true;
}

bool ShortenLogCommand(const TSudoku_Base& game, int64_t keep) {
  TFailures failures;
  bool shortened = false;
  {
    TBusyCursor busy(game.View());
    shortened = ShortenLog(game, keep, failures);
  }
  ShowFailures(game.View(), failures);
  // Failures are shown even when nothing was shortened; only a shortened log gets the message and
  // true.
  if (!shortened) return false;
  ShowInformation(game, kMsgLogCleared);
  return true;
}

bool ClearLogCommand(const TSudoku_Base& game) {
  if (game.View().ShowMessage(kMsgConfirmClearLog, TMsgIcon::Confirmation, TMsgButtons::YesNo) != TMsgAnswer::Yes)
    return false;
  ClearLog(game);
  ShowInformation(game, kMsgLogCleared);
  return true;
}
