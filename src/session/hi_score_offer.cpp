/*
 * Opens the new-entry hi-score dialog for a ranked result, and turns that offer off for good once
 * the player confirms.
 */
#include "session/hi_score_offer.h"

#include "statistics/hi_scores.h"
#include "statistics/stat_files.h"
#include "storage/preferences.h"
#include "storage/text_util.h"

void OfferNewHiScore(const TSudoku_Base& game, int level, int rank) {
  // Any negative rank, not only -1, shows nothing.
  if (rank < 0 || !game.ConfirmEnterHiScores) return;
  std::string levelName = GameListName(game, level);
  if (levelName.empty()) levelName = TrimRight(game.GameName);
  game.View().ShowHiScoreDialog(THiScoreDialogMode::NewEntry, rank, level, NewHiScoreCaption(levelName));
}

bool StopOfferingHiScoreDialog(TSudoku_Base& game) {
  // Cancel leaves both the preference and the flag as they were.
  if (game.View().ShowMessage(kMsgStopOfferingHiScores, TMsgIcon::Information, TMsgButtons::OKCancel) !=
      TMsgAnswer::OK)
    return false;
  TPreferences prefs = Preferences();
  prefs.Write(Pref::ConfirmEnterHiScores, false);
  game.ConfirmEnterHiScores = false;
  return true;
}
