#include "engine/generator.h"

#include <cstring>
#include <vector>

#include "engine/game_view.h"
#include "engine/random_source.h"
#include "engine/solver.h"
#include "engine/sudoku_errors.h"

namespace {

// One entry of a removal list: a cell and, in the search lists, the level
// the solver measured with that cell emptied.
struct CellEntry {
  uint8_t Column, Row;
  int8_t Level;
};
using CellList = std::vector<CellEntry>;

// Fills a complete grid at random, using Marks as the candidate table and
// starting over from the current random state at a dead end.
void FillGrid(TSudoku_Grid& game) {
  for (;;) {
    ResetBoard(game, 1);
    bool deadEnd = false;
    for (int c = 0; c < 9 && !deadEnd; ++c)
      for (int r = 0; r < 9; ++r) {
        uint8_t digits[9];
        uint32_t count = 0;
        for (uint8_t d = 0; d < 9; ++d)
          if (game.Marks[c][r][d] == 1) digits[count++] = d;
        if (count == 0) {
          deadEnd = true;
          break;
        }
        const uint8_t d = digits[NextRandom(count)];
        std::memset(game.Marks[c][r], 0, 9);
        for (int k = 0; k < 9; ++k) {
          game.Marks[c][k][d] = 0;
          game.Marks[k][r][d] = 0;
        }
        const int left = c / 3 * 3, top = r / 3 * 3;
        for (int c2 = left; c2 < left + 3; ++c2)
          for (int r2 = top; r2 < top + 3; ++r2) game.Marks[c2][r2][d] = 0;
        game.Board[c][r] = static_cast<TCell>(d);
      }
    if (!deadEnd) return;
  }
}

// The bounded depth-first removal search. Sets `level` to `target` when it
// found a chain of removals, starting from the list s0 at depth `depth`,
// after which the solver grades the puzzle at exactly the target level.
void RemoveCells(TSudoku_Grid& game, const CellList& s0, int depth, int& level, int target,
                 int emptyTarget) {
  ++game.Attempts;
  if (depth == emptyTarget) return;

  CellList s;
  s.reserve(s0.size());
  bool sawTarget = false;
  for (const CellEntry& e : s0) {
    TCell& cell = game.Board[e.Column][e.Row];
    const TCell number = cell;
    cell = kEmptyCell;
    int l = 0;
    if (Solve(game, target, l)) {
      s.push_back({e.Column, e.Row, static_cast<int8_t>(l)});
      if (l == target) sawTarget = true;
    }
    cell = number;
  }

  size_t k = s.size();
  if (sawTarget) {
    // Entries of the target level move to the front, each in turn, so they
    // end up first in reverse order of their places before.
    k = 0;
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i].Level == target) {
        const CellEntry e = s[i];
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(i));
        s.insert(s.begin(), e);
        ++k;
      }
  }

  bool found = false;
  while (game.Attempts < kMaxRemoveCalls && !found && k > 0) {
    const uint32_t i = NextRandom(static_cast<uint32_t>(k));
    const CellEntry e = s[i];
    int l = e.Level;
    TCell& cell = game.Board[e.Column][e.Row];
    const TCell number = cell;
    cell = kEmptyCell;
    s.erase(s.begin() + i);
    if (!s.empty()) RemoveCells(game, s, depth + 1, l, target, emptyTarget);
    found = l == target;
    if (!found) cell = number;
    --k;
  }
  if (found) level = target;
}

}  // namespace

void GeneratePuzzle(TSudoku_Grid& game) {
  SeedFromGameNumber(game.GameNumber);
  if (game.Level < 0 || game.Level >= kLevelCount) throw EVornixError("Error invdiff");
  const int target = game.Level;
  const int emptyTarget = kLevels[target].EmptyTarget;
  TBusyCursor busy;

  FillGrid(game);
  std::memcpy(game.FullGrid, game.Board, sizeof game.Board);

  // One cell of each row goes at once; column 8 is never drawn here.
  for (int r = 0; r < 9; ++r) game.Board[NextRandom(8)][r] = kEmptyCell;

  CellList cells;
  for (uint8_t c = 0; c < 9; ++c)
    for (uint8_t r = 0; r < 9; ++r)
      if (game.Board[c][r] != kEmptyCell) cells.push_back({c, r, 0});
  const uint32_t n = static_cast<uint32_t>(cells.size());
  for (uint32_t t = 0; t <= n; ++t) {
    const uint32_t i = NextRandom(n);
    const CellEntry e = cells[i];
    cells.erase(cells.begin() + i);
    cells.insert(cells.begin(), e);
  }

  int level = -1;  // no level yet
  bool found = false;
  while (!found) {
    if (cells.empty())
      throw EVornixError("Error genexhaust: no cell left to remove for game " + game.GameNumber);
    const uint32_t i = NextRandom(static_cast<uint32_t>(cells.size()));
    const CellEntry e = cells[i];
    cells.erase(cells.begin() + i);
    TCell& cell = game.Board[e.Column][e.Row];
    const TCell number = cell;
    cell = kEmptyCell;
    game.Attempts = 0;
    RemoveCells(game, cells, 81 - static_cast<int>(cells.size()), level, target, emptyTarget);
    found = level == target;
    if (!found) cell = number;
  }

  std::memcpy(game.Givens, game.Board, sizeof game.Board);
  std::memcpy(game.Solution, game.FullGrid, sizeof game.FullGrid);
}
