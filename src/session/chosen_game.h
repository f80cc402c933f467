#pragma once
// A game started by its number: the rules of a typed number, and the start
// itself (the select-game-number dialog and the game log's play).
#include <string>

#include "engine/sudoku_class.h"

inline constexpr const char* kMsgSelectCorrectGameNumber = "Select a correct game number.";
inline constexpr const char* kMsgNumbersOnly = "Numbers only are required.";

enum class TChosenNumberProblem {
  None,
  NotDigits,  // anything but "0".."9", a blank included: "Numbers only are required."
  Refused,    // empty, or of value 0: refused without a message
};

struct TChosenNumber {
  TChosenNumberProblem Problem = TChosenNumberProblem::None;
  std::string Number;  // nine digits when there is no problem
};

// A typed number becomes nine digits: zeros in front of a shorter one, the
// last nine of a longer one ("12" is "000000012", "1234567890123" is
// "567890123").
TChosenNumber ChosenGameNumber(const std::string& typed);

// The game-list index of a game-type name ("9x9 Easy"), trailing blanks of
// both ignored; -1 for any other text.
int GameIndexOfName(const TSudoku_Base& game, const std::string& name);

// Starts game `number` (nine digits) of the game-list entry `index` for the
// record's player, once the player agreed to abandon the game in progress
// and it was ended (recorded). False when nothing was started.
bool StartChosenGame(TSudoku_Interface& game, const std::string& number, int index);
