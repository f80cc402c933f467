#pragma once
// The game clock: its text "h:nn:ss" and the seconds read back from that
// text. The clock runs from StartTime; a pause (engine/pause.h) moves
// StartTime on by its length, so paused time never counts.
#include <cstdint>
#include <string>

#include "engine/game_clock.h"
#include "engine/sudoku_class.h"

// The clock text of a game started at `start`, seen at `now`: the time of day
// of the difference, hours without a leading zero. When now's time of day is
// earlier than the start's (the game crossed midnight) the time is
// (23:59:59 - start) + (now - 00:00:00), a second short. A game longer than a
// day starts again at 0:00:00.
std::string ClockTextAt(TDateTime start, TDateTime now);

// Whole seconds as "h:nn:ss" (the hours of a day, taken modulo 24).
std::string FormatClock(int64_t seconds);

// The game time read back from the last seven characters of ClockText:
// 0 when they are empty, are the bare label "时间:" or are no time. A clock
// of ten hours or more loses the tens of its hours here.
int32_t ElapsedSeconds(const TSudoku_Base& game);
