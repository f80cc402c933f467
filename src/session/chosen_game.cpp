/*
 * Turns typed text into a nine-digit game number, finds a game-list index by its type name, and
 * starts a chosen game, but only after the player agrees to abandon the game in progress and that
 * game is ended.
 */
#include "session/chosen_game.h"

#include "engine/sudoku_constants.h"
#include "session/game_session.h"
#include "shared/number_format.h"
#include "storage/text_util.h"

namespace {

constexpr size_t kGameNumberDigits = 9;

}  // namespace

TChosenNumber ChosenGameNumber(const std::string& typed) {
  TChosenNumber result;
  // The digit check comes before the empty check, so a blank or a sign gives NotDigits rather than
  // Refused.
  if (typed.find_first_not_of("0123456789") != std::string::npos) {
    result.Problem = TChosenNumberProblem::NotDigits;
    return result;
  }
  if (typed.empty() || typed.find_first_not_of('0') == std::string::npos) {
    result.Problem = TChosenNumberProblem::Refused;
    return result;
  }
  // Thirteen zeros in front make even a single digit long enough to cut nine from: "12" pads to
  // fifteen characters, whose last nine are "000000012".
  const std::string padded = std::string(13, '0') + typed;
  result.Number = padded.substr(padded.size() - kGameNumberDigits);
  // The last nine digits of a longer number may all be zeros.
  if (result.Number.find_first_not_of('0') == std::string::npos) {
    result.Problem = TChosenNumberProblem::Refused;
    result.Number.clear();
  }
  return result;
}

int GameIndexOfName(const TSudoku_Base& game, const std::string& name) {
  const std::string wanted = TrimRight(name);
  for (const std::string& entry : game.GameList) {
    // An entry holds the name in its first kGameListNameWidth characters and the index in the next
    // kGameListIndexWidth; an entry whose index cannot be read is skipped, and the search goes on.
    if (TrimRight(entry.substr(0, kGameListNameWidth)) != wanted) continue;
    int64_t index = -1;
    if (ReadNumber(entry.substr(kGameListNameWidth, kGameListIndexWidth), index)) return static_cast<int>(index);
  }
  return -1;
}

bool StartChosenGame(TSudoku_Interface& game, const std::string& number, int index) {
  if (!ConfirmAbandon(game)) return false;
  if (!EndGame(game)) return false;
  game.GameNumber = number;
  return StartGame(game, kStartChosenNumber, index, std::string(), false, game.PlayerName);
}
