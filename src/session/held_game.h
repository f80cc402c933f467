#pragma once
// Holding the game in progress when the program closes, and resuming it at
// the next start. The held game lives in "Stat_e01.dat" in the data folder;
// it is never recorded in the statistics until it ends in the resumed run.
#include <string>

#include "engine/sudoku_class.h"

inline constexpr const char* kHeldGameFileName = "Stat_e01.dat";

// "不能读取保留的游戏, 将开始新游戏." CR "损坏的文件保存为: " + where it is kept.
inline constexpr const char* kMsgHeldGameUnreadable = "不能读取保留的游戏, 将开始新游戏.";
inline constexpr const char* kMsgHeldGameKeptAs = "损坏的文件保存为: ";
// A damaged held game is kept as "Stat_e01.dat.damaged", or with a number
// after it when that name is taken.
inline constexpr const char* kDamagedHeldGameSuffix = ".damaged";

// The held-game file of the data folder.
std::string HeldGamePath();

// Writes the held game (over any older one) and leaves the game without
// recording it. A file that cannot be written shows its message and keeps
// the game in progress: false, so the window can stay open.
bool HoldGame(TSudoku_Interface& game);

// start true (once, at start-up): resumes the held game if there is one and
// says so; the caller starts a new game otherwise. A held game that cannot be
// read (damaged, cut, not a game file) is not resumed: it is renamed aside
// (HeldGameKeptPath), never deleted, the message says so, and the result is
// false. start false: whether a held game exists.
bool ResumeHeldGame(TSudoku_Interface& game, bool start);

// The hold-and-exit dialog of a closing window: Hold holds the game, Exit
// leaves it unheld and unrecorded, Cancel keeps the window open and clears
// the hold request. True when the window may close.
bool RunHoldAndExitDialog(TSudoku_Interface& game);
