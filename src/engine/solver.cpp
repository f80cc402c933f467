#include "engine/solver.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Cells are numbered column * 9 + row, the layout of the [column][row] arrays.
constexpr int Cell(int column, int row) { return column * 9 + row; }
constexpr int BoxOf(int column, int row) { return (row / 3) * 3 + column / 3; }
constexpr int BoxCell(int box, int position) {
  return Cell(3 * (box % 3) + position % 3, 3 * (box / 3) + position / 3);
}

using Mask = uint16_t;  // bit d set: digit d is a candidate
constexpr Mask kAllDigits = 0x1FF;

// Digits in a 9-bit set, by table: portable and faster than the library's
// popcount on CPUs the build may not assume.
struct CountTable {
  uint8_t n[512];
  constexpr CountTable() : n() {
    for (int m = 1; m < 512; ++m) n[m] = static_cast<uint8_t>(n[m >> 1] + (m & 1));
  }
};
constexpr CountTable kCounts;
inline int Count(unsigned m) { return kCounts.n[m & 0x1FF]; }

struct Geometry {
  // Units 0..8 rows (cells by column), 9..17 columns (cells by row),
  // 18..26 boxes (cells by box position).
  std::array<std::array<uint8_t, 9>, 27> units{};
  uint8_t rowOf[81], columnOf[81], boxOf[81], boxPosition[81];
  uint8_t readingOrder[81];  // cells row by row, each row from column 0

  Geometry() {
    for (int i = 0; i < 81; ++i) {
      columnOf[i] = static_cast<uint8_t>(i / 9);
      rowOf[i] = static_cast<uint8_t>(i % 9);
      boxOf[i] = static_cast<uint8_t>(BoxOf(i / 9, i % 9));
      boxPosition[i] = static_cast<uint8_t>((i % 9) % 3 * 3 + (i / 9) % 3);
      readingOrder[i] = static_cast<uint8_t>(Cell(i % 9, i / 9));
    }
    for (int i = 0; i < 9; ++i)
      for (int j = 0; j < 9; ++j) {
        units[i][j] = Cell(j, i);
        units[9 + i][j] = Cell(i, j);
        units[18 + i][j] = BoxCell(i, j);
      }
  }
};

const Geometry geometry;

const std::vector<uint16_t>& SubsetMasks(int size);

class Grader {
public:
  Grader(TSudoku_Grid& game) : game_(game), work_(&game.Solution[0][0]) {}

  bool Run(int target, int& level);

private:
  bool Load();
  bool SinglePass();
  bool HiddenSingles();
  bool Pointing();
  bool Claiming();
  bool NakedSubsets();
  bool XWing();
  bool IdenticalGroups();
  bool RunTechniques(int tier);

  // Removes the digits of `digits` from cell i; true when any was there.
  bool Remove(int i, Mask digits) {
    if (!(cand_[i] & digits)) return false;
    cand_[i] &= static_cast<Mask>(~digits);
    return true;
  }

  TSudoku_Grid& game_;
  TCell* work_;  // game.Solution, flattened
  Mask cand_[81];
  int empty_ = 0;           // empty cells left
  uint8_t emptyCells_[81];  // the first empty_ of them are the empty cells, in reading order
  // Digits the single pass placed in each row, column and box. The pass
  // removes a placed digit from the peers through these (an open cell's
  // candidates are cand_ less its units' placed digits); ApplyPlacements
  // writes them into cand_ before any other technique reads it.
  Mask rowPlaced_[9], columnPlaced_[9], boxPlaced_[9];

  Mask Placed(int i) const {
    return rowPlaced_[geometry.rowOf[i]] | columnPlaced_[geometry.columnOf[i]] | boxPlaced_[geometry.boxOf[i]];
  }
  void ApplyPlacements() {
    for (int k = 0; k < empty_; ++k) cand_[emptyCells_[k]] &= static_cast<Mask>(~Placed(emptyCells_[k]));
  }
};

// Copies Board into the working grid and builds the candidates. Returns
// whether the working grid it replaced (the previous call's) was sparse: a box
// with fewer than two numbers.
bool Grader::Load() {
  const TCell* board = &game_.Board[0][0];
  Mask rows[9] = {}, columns[9] = {}, boxes[9] = {};
  int filled[9] = {};
  for (int i = 0; i < 81; ++i) {
    filled[geometry.boxOf[i]] += work_[i] != kEmptyCell;
    const TCell v = board[i];
    work_[i] = v;
    if (v >= 0 && v <= 8) {
      const Mask bit = static_cast<Mask>(1u << v);
      rows[geometry.rowOf[i]] |= bit;
      columns[geometry.columnOf[i]] |= bit;
      boxes[geometry.boxOf[i]] |= bit;
    }
  }
  empty_ = 0;
  for (int u = 0; u < 9; ++u) rowPlaced_[u] = columnPlaced_[u] = boxPlaced_[u] = 0;
  for (uint8_t i : geometry.readingOrder) {
    if (board[i] == kEmptyCell) {
      emptyCells_[empty_++] = i;
      cand_[i] = static_cast<Mask>(
          kAllDigits & ~(rows[geometry.rowOf[i]] | columns[geometry.columnOf[i]] | boxes[geometry.boxOf[i]]));
    } else {
      cand_[i] = 0;
    }
  }
  for (int box = 0; box < 9; ++box)
    if (filled[box] < 2) return true;
  return false;
}

// Fills every empty cell with one candidate, row by row; later cells see the
// removals of earlier ones. Filled cells leave the list of empty ones and
// keep their one candidate.
bool Grader::SinglePass() {
  const int before = empty_;
  int kept = 0;
  for (int k = 0; k < before; ++k) {
    const uint8_t i = emptyCells_[k];
    const Mask m = static_cast<Mask>(cand_[i] & ~Placed(i));
    if (m == 0 || (m & (m - 1))) {
      emptyCells_[kept++] = i;
      continue;
    }
    work_[i] = static_cast<TCell>(__builtin_ctz(m));
    cand_[i] = m;
    rowPlaced_[geometry.rowOf[i]] |= m;
    columnPlaced_[geometry.columnOf[i]] |= m;
    boxPlaced_[geometry.boxOf[i]] |= m;
  }
  empty_ = kept;
  return kept != before;
}

// A digit with one place in a unit: that cell keeps only the digit. The
// places of every digit in every unit are gathered once and kept up to date
// as digits leave cells, so each digit sees the removals of the digits
// before it.
bool Grader::HiddenSingles() {
  unsigned inRow[9][9] = {}, inColumn[9][9] = {}, inBox[9][9] = {};  // [digit][unit]: positions
  for (int i = 0; i < 81; ++i)
    for (unsigned m = cand_[i]; m; m &= m - 1) {
      const int d = __builtin_ctz(m);
      inRow[d][geometry.rowOf[i]] |= 1u << geometry.columnOf[i];
      inColumn[d][geometry.columnOf[i]] |= 1u << geometry.rowOf[i];
      inBox[d][geometry.boxOf[i]] |= 1u << geometry.boxPosition[i];
    }
  bool changed = false;
  auto keepOnly = [&](int i, int d) {
    const unsigned removed = cand_[i] & ~(1u << d);
    if (!removed) return;
    cand_[i] = static_cast<Mask>(1u << d);
    changed = true;
    for (unsigned m = removed; m; m &= m - 1) {
      const int e = __builtin_ctz(m);
      inRow[e][geometry.rowOf[i]] &= ~(1u << geometry.columnOf[i]);
      inColumn[e][geometry.columnOf[i]] &= ~(1u << geometry.rowOf[i]);
      inBox[e][geometry.boxOf[i]] &= ~(1u << geometry.boxPosition[i]);
    }
  };
  for (int d = 0; d < 9; ++d) {
    for (int r = 0; r < 9; ++r)
      if (Count(inRow[d][r]) == 1) keepOnly(Cell(__builtin_ctz(inRow[d][r]), r), d);
    for (int c = 0; c < 9; ++c)
      if (Count(inColumn[d][c]) == 1) keepOnly(Cell(c, __builtin_ctz(inColumn[d][c])), d);
    for (int b = 0; b < 9; ++b)
      if (Count(inBox[d][b]) == 1) keepOnly(BoxCell(b, __builtin_ctz(inBox[d][b])), d);
  }
  return changed;
}

// A digit confined to one column (row) of a box leaves the rest of that
// column (row).
bool Grader::Pointing() {
  bool changed = false;
  for (int box = 0; box < 9; ++box) {
    const int left = 3 * (box % 3), top = 3 * (box / 3);
    for (int d = 0; d < 9; ++d) {
      const Mask bit = static_cast<Mask>(1u << d);
      unsigned columns = 0, rows = 0;
      for (int p = 0; p < 9; ++p) {
        const int c = left + p % 3, r = top + p / 3;
        if (cand_[Cell(c, r)] & bit) {
          columns |= 1u << c;
          rows |= 1u << r;
        }
      }
      const int nColumns = Count(columns), nRows = Count(rows);
      if (nColumns == 1 && nRows > 1) {
        const int c = __builtin_ctz(columns);
        for (int r = 0; r < 9; ++r)
          if (r < top || r > top + 2) changed |= Remove(Cell(c, r), bit);
      }
      if (nRows == 1 && nColumns > 1) {
        const int r = __builtin_ctz(rows);
        for (int c = 0; c < 9; ++c)
          if (c < left || c > left + 2) changed |= Remove(Cell(c, r), bit);
      }
    }
  }
  return changed;
}

// Two or three places of a digit in a column (row), all in one box: the digit
// leaves the rest of that box.
bool Grader::Claiming() {
  bool changed = false;
  for (int d = 0; d < 9; ++d) {
    const Mask bit = static_cast<Mask>(1u << d);
    for (int c = 0; c < 9; ++c) {
      int first = -1, last = -1, n = 0;
      for (int r = 0; r < 9; ++r)
        if (cand_[Cell(c, r)] & bit) {
          if (first < 0) first = r;
          last = r;
          ++n;
        }
      if ((n == 2 || n == 3) && first / 3 == last / 3) {
        const int left = 3 * (c / 3), top = 3 * (first / 3);
        for (int c2 = left; c2 < left + 3; ++c2)
          if (c2 != c)
            for (int r = top; r < top + 3; ++r) changed |= Remove(Cell(c2, r), bit);
      }
    }
    for (int r = 0; r < 9; ++r) {
      int first = -1, last = -1, n = 0;
      for (int c = 0; c < 9; ++c)
        if (cand_[Cell(c, r)] & bit) {
          if (first < 0) first = c;
          last = c;
          ++n;
        }
      if ((n == 2 || n == 3) && first / 3 == last / 3) {
        const int left = 3 * (first / 3), top = 3 * (r / 3);
        for (int r2 = top; r2 < top + 3; ++r2)
          if (r2 != r)
            for (int c = left; c < left + 3; ++c) changed |= Remove(Cell(c, r2), bit);
      }
    }
  }
  return changed;
}

// n empty cells of a unit whose candidates together are n digits: those
// digits leave the other cells of the unit. Sizes 6 down to 3, each only
// when the unit has few enough filled cells; subsets in ascending text order.
bool Grader::NakedSubsets() {
  bool changed = false;
  for (const auto& unit : geometry.units) {
    unsigned filledPositions = 0;
    for (int p = 0; p < 9; ++p)
      if (work_[unit[p]] != kEmptyCell) filledPositions |= 1u << p;
    const int filled = Count(filledPositions);
    for (int t = 0; t < 4; ++t) {
      const int n = 6 - t;
      if (filled > t + 1) continue;  // size 6 needs f <= 1, ... size 3 f <= 4
      for (uint16_t members : SubsetMasks(n)) {
        if (members & filledPositions) continue;
        unsigned digits = 0;
        for (unsigned m = members; m; m &= m - 1) digits |= cand_[unit[__builtin_ctz(m)]];
        if (Count(digits) != n) continue;
        for (int p = 0; p < 9; ++p)
          if (!(members & (1u << p))) changed |= Remove(unit[p], static_cast<Mask>(digits));
      }
    }
  }
  return changed;
}

// Two columns (rows) holding a digit in the same two rows (columns) only:
// the digit leaves those rows (columns) elsewhere. The places of each line
// are kept up to date as removals happen, so later pairs see them.
bool Grader::XWing() {
  bool changed = false;
  for (int d = 0; d < 9; ++d) {
    const Mask bit = static_cast<Mask>(1u << d);
    for (int pass = 0; pass < 2; ++pass) {
      const bool byColumn = pass == 0;
      auto at = [byColumn](int line, int k) { return byColumn ? Cell(line, k) : Cell(k, line); };
      unsigned places[9] = {};
      for (int line = 0; line < 9; ++line)
        for (int k = 0; k < 9; ++k)
          if (cand_[at(line, k)] & bit) places[line] |= 1u << k;
      for (int j = 0; j < 9; ++j)
        for (int k = 0; k < 9; ++k) {
          const unsigned pj = places[j];
          if (k == j || Count(pj) != 2 || places[k] != pj) continue;
          const int a = __builtin_ctz(pj), b = 31 - __builtin_clz(pj);
          for (int cross : {a, b})
            for (int other = 0; other < 9; ++other)
              if (other != j && other != k && Remove(at(other, cross), bit)) {
                places[other] &= ~(1u << cross);
                changed = true;
              }
        }
    }
  }
  return changed;
}

// Cells sharing one candidate set, more of them than the set has digits. On a
// grid that has a solution this never fires; it still runs in its place.
bool Grader::IdenticalGroups() {
  bool changed = false;
  for (const auto& unit : geometry.units) {
    Mask sets[9];
    int counts[9];
    int groups = 0, singles = 0;
    for (uint8_t i : unit) {
      if (Count(cand_[i]) <= 1) {
        ++singles;
        continue;
      }
      int g = 0;
      while (g < groups && sets[g] != cand_[i]) ++g;
      if (g == groups) {
        sets[groups] = cand_[i];
        counts[groups++] = 0;
      } else {
        ++counts[g];
      }
    }
    for (int g = 0; g < groups; ++g) {
      if (counts[g] + singles >= 8 || Count(sets[g]) != counts[g]) continue;
      for (uint8_t i : unit)
        if (cand_[i] != sets[g]) changed |= Remove(i, sets[g]);
    }
  }
  return changed;
}

// The techniques a tier allows, in their fixed order; the first that removes
// anything ends the round.
bool Grader::RunTechniques(int tier) {
  if (tier >= 2 && HiddenSingles()) return true;
  if (tier >= 3 && Pointing()) return true;
  if (tier >= 3 && Claiming()) return true;
  if (tier >= 4 && NakedSubsets()) return true;
  if (tier >= 4 && XWing()) return true;
  if (tier >= 3 && IdenticalGroups()) return true;
  return false;
}

bool Grader::Run(int target, int& level) {
  level = 0;
  const bool sparse = Load();
  if (sparse) level = 3;
  if (level == 0 && empty_ > 40) level = 1;
  bool solved = empty_ == 0;
  while (!solved && level <= target && level != 5) {
    bool progress;
    do {
      progress = SinglePass();
      if (empty_ == 0) break;
      if (!progress) {
        ApplyPlacements();
        progress = RunTechniques(level);
      }
    } while (progress);
    solved = empty_ == 0;
    if (!solved) ++level;
  }
  return solved;
}

}  // namespace

// Every subset of `size` positions of 0..8 as ascending digit text, sorted
// and without duplicates.
std::vector<std::string> SubsetTexts(int size) {
  std::vector<std::string> table;
  for (unsigned m = 0; m < 512; ++m) {
    if (Count(m) != size) continue;
    std::string text;
    for (int p = 0; p < 9; ++p)
      if (m & (1u << p)) text += static_cast<char>('0' + p);
    table.push_back(text);
  }
  std::sort(table.begin(), table.end());
  table.erase(std::unique(table.begin(), table.end()), table.end());
  return table;
}

namespace {

// The subset tables as position masks, in the same order as their texts.
const std::vector<uint16_t>& SubsetMasks(int size) {
  static const auto tables = [] {
    std::array<std::vector<uint16_t>, 7> masks;
    for (int n = 3; n <= 6; ++n)
      for (const std::string& text : SubsetTexts(n)) {
        uint16_t m = 0;
        for (char ch : text) m = static_cast<uint16_t>(m | (1u << (ch - '0')));
        masks[n].push_back(m);
      }
    return masks;
  }();
  return tables[size];
}

}  // namespace

void BuildSubsetTables(TSudoku_Grid& game) {
  game.Subsets3 = SubsetTexts(3);
  game.Subsets4 = SubsetTexts(4);
  game.Subsets5 = SubsetTexts(5);
  game.Subsets6 = SubsetTexts(6);
}

bool Solve(TSudoku_Grid& game, int target, int& level) {
  Grader grader(game);
  return grader.Run(target, level);
}
