#pragma once
// What the players dialog asks of the game: choosing another player (which
// ends the game in progress for the player who played it) and keeping the
// list and the current player when the dialog closes.
#include <string>
#include <vector>

#include "engine/sudoku_class.h"

class TGameQuestions;
class TWindowShell;

// Whether `selected` may become the current player in place of `starting`
// (names compared with trailing blanks removed). Another player ends an
// unfinished game: with "ConfirmQuitGame" on, "Start a new game for player
// <name>?" (OK and Cancel) is asked first, and Cancel keeps everything.
// When allowed, the game in progress ends as given up and is recorded for
// the starting player, and the session counts go back to 0.
bool ChoosePlayer(TSudoku_Interface& game, const std::string& starting, const std::string& selected);

// Keeps the players dialog's outcome: the busy pointer for a moment, the
// player made current in the record and in "UserDefault", the list written
// to User001..User020 when `changedList` is given, and the status bar.
void SavePlayerChoice(TSudoku_Interface& game, TWindowShell& shell, const std::string& player,
                      const std::vector<std::string>* changedList);

