// The game file (saved games, the held game, the bookmark): the input is a
// file, read with one of the three reading kinds into a fresh record; what
// was read is then written and read again.
#include <string>

#include "engine/sudoku_class.h"
#include "fuzz_support.h"
#include "session/game_state_file.h"

namespace {

void CheckRecord(const TSudoku_Base& game) {
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      FuzzCheck(game.Board[c][r] >= -1 && game.Board[c][r] < kGridSize, "board cells hold -1..8");
      FuzzCheck(game.Givens[c][r] >= -1 && game.Givens[c][r] < kGridSize, "givens hold -1..8");
    }
  FuzzCheck(game.LastColumn == kGridSize - 1 && game.LastRow == kGridSize - 1, "the board stays 9 x 9");
  FuzzCheck(game.SelectedColumn >= -1 && game.SelectedColumn < kGridSize, "the selection is a column or none");
  FuzzCheck(game.SelectedRow >= -1 && game.SelectedRow < kGridSize, "the selection is a row or none");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = FuzzDataFolder() + "game.skg";
  const std::string input(reinterpret_cast<const char*>(data), size);
  // One reading kind a run, by the input's length, so every kind gets its turn.
  const int kinds[] = {kReadSavedGame, kReadHeldGame, kReadBookmark};
  const int kind = kinds[size % 3];
  WriteFuzzFile(path, input);
  TSudoku_Interface game = FuzzGameRecord();
  LoadGameState(game, kind, path, 1);
  CheckRecord(game);
  const std::string again = FuzzDataFolder() + "again.skg";
  if (SaveGameState(game, kWriteSavedGame, again)) {
    TSudoku_Interface reread = FuzzGameRecord();
    FuzzCheck(LoadGameState(reread, kReadSavedGame, again, 1), "a written game reads back");
    CheckRecord(reread);
  }
  return 0;
}
