#pragma once
// The one entry through which a finished game reaches the statistics: the
// game log, the player's progression file, the level record, the hi-score
// table and the overall score, in that order. The session calls it once per
// finished game, after the final score (winning bonus included) is added up;
// the print layout calls it on its own record for printed solutions.
#include <cstdint>

#include "engine/game_clock.h"
#include "engine/sudoku_class.h"
#include "shared/failure.h"

// `timeOfDay` and `date` are the end of the game as date-times (the session
// passes the same moment for both). Does nothing beyond creating missing
// statistics files while StatisticsDisabled is 1. Each step opens and closes
// its own file; a file that cannot be written stops its step, the later steps
// still run and the earlier ones stay done. The caller shows the failures,
// then offers the new hi-score (OfferNewHiScore).
struct TGameRecorded {
  TFailures Failures;   // what could not be written, in order
  int HiScoreRank = -1;  // the rank the game took in its level's table; -1 none
};
TGameRecorded RecordFinishedGame(TSudoku_Base& game, bool won, int32_t elapsedSeconds, TDateTime timeOfDay,
                        TDateTime date);
