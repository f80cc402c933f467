/*
 * Sets up the game record and reads its game list. The constructor seeds the generator from the
 * clock and builds one fixed-width text entry per level: padded name, index and kind fields. The
 * lookups later cut these entries apart by column position. The file also resets the board and
 * maps level codes to and from their stored form.
 */
#include "engine/sudoku_class.h"

#include <cstring>

#include "engine/random_source.h"
#include "engine/solver.h"
#include "shared/game_view.h"
#include "shared/number_format.h"

TSudoku_Base::TSudoku_Base() {
  SeedFromClock();
  for (int level = 0; level < kLevelCount; ++level) {
    std::string entry = kLevels[level].GameListName;
    entry.resize(kGameListNameWidth, ' ');
    GameList.push_back(entry + FormatNumber(level, kGameListIndexWidth) + kGameListKindFields);
  }
}

TGameView& TSudoku_Base::View() const { return view_ ? *view_ : SilentView(); }

void SetupGrid(TSudoku_Grid& game) {
  BuildSubsetTables(game);
  ResetBoard(game, 0);
}

void ResetBoard(TSudoku_Base& game, uint8_t markValue) {
  std::memset(game.Board, kEmptyCell, sizeof game.Board);
  std::memset(game.Marks, markValue, sizeof game.Marks);
}

std::string LevelName(int level) {
  return level >= 0 && level < kLevelCount ? kLevels[level].EnglishName : "";
}

int LevelToStored(int level) {
  if (level >= 0 && level < kLevelCount) return level;
  // Any other code passes through unchanged.
  return level == kLevelNone ? kStoredLevelNone : level;
}

void StoredToLevel(int stored, int8_t& level) {
  if (stored >= 0 && stored < kLevelCount) level = static_cast<int8_t>(stored);
  else if (stored == kStoredLevelNone) level = kLevelNone;
}

namespace {

// The entry whose index columns read as gameIndex, or nullptr.
const std::string* FindGameListEntry(const TSudoku_Base& game, int gameIndex) {
  for (const std::string& entry : game.GameList) {
    const std::string index = entry.substr(kGameListNameWidth, kGameListIndexWidth);
    // The match is done on text, so the index must be formatted exactly as when the list was
    // built.
    if (index == FormatNumber(gameIndex, kGameListIndexWidth)) return &entry;
  }
  return nullptr;
}

}  // namespace

std::string GameListName(const TSudoku_Base& game, int gameIndex) {
  const std::string* entry = FindGameListEntry(game, gameIndex);
  if (!entry) return "";
  std::string name = entry->substr(0, kGameListNameWidth);
  // Trims the padding blanks; an all-blank name gives npos + 1, which is 0, and empties it.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

int GameListKind(const TSudoku_Base& game, int gameIndex) {
  const std::string* entry = FindGameListEntry(game, gameIndex);
  if (!entry) return -1;
  // The kind is the three characters after the index; std::stoi throws if they hold no number.
  return std::stoi(entry->substr(kGameListNameWidth + kGameListIndexWidth, 3));
}
