#pragma once
// The tick of the game clock on the status bar, once a second from the main
// window's timer and once more whenever the status bar is filled.
#include "engine/sudoku_class.h"

// The one-second clock display: while the clock runs, ClockText gets the time
// since StartTime and panel 1 shows it ("时间: " + text) at once.
void Timer1Timer(TSudoku_Base& game);
