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

inline int Count(Mask m) { return __builtin_popcount(m); }

struct Geometry {
  // Units 0..8 rows (cells by column), 9..17 columns (cells by row),
  // 18..26 boxes (cells by box position).
  std::array<std::array<uint8_t, 9>, 27> units{};
  std::array<std::array<uint8_t, 20>, 81> peers{};

  Geometry() {
    for (int i = 0; i < 9; ++i)
      for (int j = 0; j < 9; ++j) {
        units[i][j] = Cell(j, i);
        units[9 + i][j] = Cell(i, j);
        units[18 + i][j] = BoxCell(i, j);
      }
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) {
        int n = 0;
        for (int c2 = 0; c2 < 9; ++c2)
          for (int r2 = 0; r2 < 9; ++r2) {
            if (c2 == c && r2 == r) continue;
            if (c2 == c || r2 == r || BoxOf(c2, r2) == BoxOf(c, r)) peers[Cell(c, r)][n++] = Cell(c2, r2);
          }
      }
  }
};

const Geometry geometry;

class Grader {
public:
  Grader(TSudoku_Grid& game) : game_(game), work_(&game.Solution[0][0]) {}

  bool Run(int target, int& level);

private:
  bool IsSparse() const;
  void Load();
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
  int empty_ = 0;
};

bool Grader::IsSparse() const {
  for (int box = 0; box < 9; ++box) {
    int filled = 0;
    for (int p = 0; p < 9; ++p) filled += work_[BoxCell(box, p)] != kEmptyCell;
    if (filled < 2) return true;
  }
  return false;
}

void Grader::Load() {
  const TCell* board = &game_.Board[0][0];
  Mask rows[9] = {}, columns[9] = {}, boxes[9] = {};
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) {
      const TCell v = board[Cell(c, r)];
      if (v >= 0 && v <= 8) {
        const Mask bit = static_cast<Mask>(1u << v);
        rows[r] |= bit;
        columns[c] |= bit;
        boxes[BoxOf(c, r)] |= bit;
      }
    }
  empty_ = 0;
  for (int i = 0; i < 81; ++i) {
    const int c = i / 9, r = i % 9;
    work_[i] = board[i];
    if (board[i] == kEmptyCell) {
      ++empty_;
      cand_[i] = static_cast<Mask>(kAllDigits & ~(rows[r] | columns[c] | boxes[BoxOf(c, r)]));
    } else {
      cand_[i] = 0;
    }
  }
}

// Fills every empty cell with one candidate, row by row; later cells see the
// removals of earlier ones.
bool Grader::SinglePass() {
  bool progress = false;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const int i = Cell(c, r);
      const Mask m = cand_[i];
      if (work_[i] != kEmptyCell || m == 0 || (m & (m - 1))) continue;
      work_[i] = static_cast<TCell>(__builtin_ctz(m));
      --empty_;
      for (uint8_t p : geometry.peers[i]) cand_[p] &= static_cast<Mask>(~m);
      progress = true;
    }
  return progress;
}

// A digit with one place in a unit: that cell keeps only the digit.
bool Grader::HiddenSingles() {
  bool changed = false;
  for (int d = 0; d < 9; ++d) {
    const Mask bit = static_cast<Mask>(1u << d);
    for (const auto& unit : geometry.units) {
      int found = -1, count = 0;
      for (uint8_t i : unit)
        if (cand_[i] & bit) {
          found = i;
          ++count;
        }
      if (count == 1) changed |= Remove(found, static_cast<Mask>(kAllDigits & ~bit));
    }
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
      const int nColumns = Count(static_cast<Mask>(columns)), nRows = Count(static_cast<Mask>(rows));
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
// when the unit has few enough filled cells.
bool Grader::NakedSubsets() {
  const std::vector<std::string>* tables[] = {&game_.Subsets6, &game_.Subsets5, &game_.Subsets4,
                                              &game_.Subsets3};
  bool changed = false;
  for (const auto& unit : geometry.units) {
    int filled = 0;
    for (uint8_t i : unit) filled += work_[i] != kEmptyCell;
    for (int t = 0; t < 4; ++t) {
      const int n = 6 - t;
      if (filled > t + 1) continue;  // size 6 needs f <= 1, ... size 3 f <= 4
      for (const std::string& subset : *tables[t]) {
        Mask digits = 0;
        unsigned members = 0;
        bool skip = false;
        for (char ch : subset) {
          const int i = unit[ch - '0'];
          if (work_[i] != kEmptyCell) {
            skip = true;
            break;
          }
          digits |= cand_[i];
          members |= 1u << (ch - '0');
        }
        if (skip || Count(digits) != n) continue;
        for (int p = 0; p < 9; ++p)
          if (!(members & (1u << p))) changed |= Remove(unit[p], digits);
      }
    }
  }
  return changed;
}

// Two columns (rows) holding a digit in the same two rows (columns) only:
// the digit leaves those rows (columns) elsewhere.
bool Grader::XWing() {
  bool changed = false;
  for (int d = 0; d < 9; ++d) {
    const Mask bit = static_cast<Mask>(1u << d);
    auto places = [&](bool byColumn, int line) {
      unsigned m = 0;
      for (int k = 0; k < 9; ++k)
        if (cand_[byColumn ? Cell(line, k) : Cell(k, line)] & bit) m |= 1u << k;
      return m;
    };
    for (int pass = 0; pass < 2; ++pass) {
      const bool byColumn = pass == 0;
      for (int j = 0; j < 9; ++j)
        for (int k = 0; k < 9; ++k) {
          if (k == j) continue;
          const unsigned pj = places(byColumn, j);
          if (Count(static_cast<Mask>(pj)) != 2 || places(byColumn, k) != pj) continue;
          const int a = __builtin_ctz(pj), b = 31 - __builtin_clz(pj);
          for (int line : {a, b})
            for (int other = 0; other < 9; ++other)
              if (other != j && other != k)
                changed |= Remove(byColumn ? Cell(other, line) : Cell(line, other), bit);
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
  const bool sparse = IsSparse();  // before Load refreshes Solution
  Load();
  if (sparse) level = 3;
  if (level == 0 && empty_ > 40) level = 1;
  bool solved = empty_ == 0;
  while (!solved && level <= target && level != 5) {
    bool progress;
    do {
      progress = SinglePass();
      if (empty_ == 0) break;
      if (!progress) progress = RunTechniques(level);
    } while (progress);
    solved = empty_ == 0;
    if (!solved) ++level;
  }
  return solved;
}

void AddSubsets(std::vector<std::string>& table, int size) {
  table.clear();
  for (unsigned m = 0; m < 512; ++m) {
    if (Count(static_cast<Mask>(m)) != size) continue;
    std::string text;
    for (int p = 0; p < 9; ++p)
      if (m & (1u << p)) text += static_cast<char>('0' + p);
    table.push_back(text);
  }
  std::sort(table.begin(), table.end());
  table.erase(std::unique(table.begin(), table.end()), table.end());
}

}  // namespace

void BuildSubsetTables(TSudoku_Grid& game) {
  AddSubsets(game.Subsets3, 3);
  AddSubsets(game.Subsets4, 4);
  AddSubsets(game.Subsets5, 5);
  AddSubsets(game.Subsets6, 6);
}

bool Solve(TSudoku_Grid& game, int target, int& level) {
  Grader grader(game);
  return grader.Run(target, level);
}
