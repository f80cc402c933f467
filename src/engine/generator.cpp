#include "engine/generator.h"

#include <cstring>
#include <vector>

#include "engine/random_source.h"
#include "engine/solver.h"
#include "shared/game_view.h"
#include "shared/sudoku_errors.h"

namespace {

// One entry of a removal list: a cell and, in the search lists, the level
// the solver measured with that cell emptied.
struct CellEntry {
  uint8_t Column, Row;
  int8_t Level;
};
using CellList = std::vector<CellEntry>;

}  // namespace

// The candidate table (Marks in the record) is kept as the digits used in
// each column, row and box while filling: the candidates of an open cell are
// the digits none of them uses, listed in ascending order as before, and a
// finished fill leaves every flag 0, which Marks then holds. A dead end
// starts over from the current random state.
void FillGrid(TSudoku_Grid& game) {
  for (bool done = false; !done;) {
    ResetBoard(game, 1);
    unsigned columnUsed[9] = {}, rowUsed[9] = {}, boxUsed[9] = {};
    done = true;
    for (int c = 0; c < 9 && done; ++c)
      for (int r = 0; r < 9; ++r) {
        const int box = r / 3 * 3 + c / 3;
        unsigned free = 0x1FF & ~(columnUsed[c] | rowUsed[r] | boxUsed[box]);
        if (free == 0) {
          done = false;
          break;
        }
        // The digit at index NextRandom(count) of the ascending list.
        for (uint32_t skip = NextRandom(static_cast<uint32_t>(__builtin_popcount(free))); skip; --skip)
          free &= free - 1;
        const unsigned bit = free & (0u - free);
        columnUsed[c] |= bit;
        rowUsed[r] |= bit;
        boxUsed[box] |= bit;
        game.Board[c][r] = static_cast<TCell>(__builtin_ctz(bit));
      }
  }
  std::memset(game.Marks, 0, sizeof game.Marks);
}

// The bound is 8, not 9: the rightmost column keeps its numbers here.
void OpenOneCellPerRow(TSudoku_Grid& game) {
  for (int r = 0; r < 9; ++r) game.Board[NextRandom(8)][r] = kEmptyCell;
}

namespace {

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
  TBusyCursor busy(game.View());

  FillGrid(game);
  std::memcpy(game.FullGrid, game.Board, sizeof game.Board);

  OpenOneCellPerRow(game);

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
      throw EVornixError("Error genexhaust: 游戏编号 " + game.GameNumber + " 没有可以移去的单元格了.");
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
