#pragma once
// The questions around the hi-score tables: the dialog offered for a new
// entry, and the hi-score dialog's command that stops offering it.
#include "engine/sudoku_class.h"

inline constexpr const char* kMsgStopOfferingHiScores =
    "The enter Hi-Scores dialog box will not open again.\r"
    "If you want, you can change this option in the \"Customize\" dialog box.";

// The hi-score dialog for a new entry of the level's table at `rank`, through
// the game's view, while the game's ConfirmEnterHiScores is set; nothing for
// a rank of -1. The caller opens it once what went wrong in the writing has
// been shown.
void OfferNewHiScore(const TSudoku_Base& game, int level, int rank);

// The do-not-show command of the hi-score dialog: asks, and on OK writes
// ConfirmEnterHiScores = "N" and clears the game's flag. Returns the answer.
bool StopOfferingHiScoreDialog(TSudoku_Base& game);
