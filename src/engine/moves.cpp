/*
 * Carries out the player's actions on the board held in the game record, reporting through the
 * game's view and handing a finished board to the end handler. KeyEntry turns keys into MakeMove
 * calls aimed at a cell's centre, or into selection moves. MakeMove picks a branch by mode and
 * digit, records undo with the points before and after, and updates penalties and counts. It then
 * redraws, refreshes the status bar and tests for a complete board. Two separate busy flags stop
 * re-entry into key handling and into moves.
 */
#include "engine/moves.h"

#include "engine/cell_geometry.h"
#include "engine/event_sounds.h"
#include "engine/game_end.h"
#include "engine/score.h"
#include "engine/status_bar.h"
#include "engine/undo.h"
#include "shared/game_view.h"

namespace {

// Holds a re-entry guard set for one scope, clearing it on every way out.
class TBusyFlag {
public:
  // Sets the flag on entry; the destructor clears it again on any exit, exceptions included.
  explicit TBusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~TBusyFlag() { flag_ = false; }
  TBusyFlag(const TBusyFlag&) = delete;
  TBusyFlag& operator=(const TBusyFlag&) = delete;

private:
  bool& flag_;
};

// Negative command digits such as kDigitClear fall outside this range.
bool IsDigit(int digit) { return digit >= 0 && digit < kGridSize; }

// Only Givens decides this, so a number the player placed never counts as a given.
bool IsGiven(const TSudoku_Base& game, int column, int row) { return game.Givens[column][row] != kEmptyCell; }

// Key 0 matches no navigation key, so MoveSelection goes straight to (column, row).
void SelectCell(TSudoku_Base& game, int column, int row) { MoveSelection(game, 0, column, row); }

// Visits the cells that share the row, the column or the box of (column,
// row), the cell itself excluded; stops when `found` says so.
template <typename TFound>
bool AnyPeer(const TSudoku_Base& game, int column, int row, TFound found) {
  for (int c = 0; c <= game.LastColumn; ++c)
    if (c != column && found(game.Board[c][row])) return true;
  for (int r = 0; r <= game.LastRow; ++r)
    if (r != row && found(game.Board[column][r])) return true;
  // This is the box's first column; with 3-column boxes, column 7 gives 7/3*3 = 6.
  const int left = column / game.BoxColumns * game.BoxColumns;
  const int top = row / game.BoxRows * game.BoxRows;
  for (int c = left; c < left + game.BoxColumns; ++c)
    for (int r = top; r < top + game.BoxRows; ++r)
      if ((c != column || r != row) && found(game.Board[c][r])) return true;
  return false;
}

// Wraps one step past an edge to the other edge: -1 becomes last, and last+1 becomes 0.
int Wrap(int value, int last) {
  if (value > last) return 0;
  if (value < 0) return last;
  return value;
}

}  // namespace

bool IsCellSelected(const TSudoku_Base& game) {
  return game.SelectedColumn >= 0 && game.SelectedColumn <= game.LastColumn && game.SelectedRow >= 0 &&
         game.SelectedRow <= game.LastRow;
}

bool IsSuggestMoveEnabled(const TSudoku_Base& game) {
  return IsCellSelected(game) && !IsGiven(game, game.SelectedColumn, game.SelectedRow);
}

bool HasConflict(const TSudoku_Base& game, int digit, int column, int row) {
  // The cell's own value is skipped, so retyping the number already in a cell is no conflict.
  return AnyPeer(game, column, row, [digit](TCell value) { return value == digit; });
}

bool IsBoardComplete(const TSudoku_Base& game) {
  for (int column = 0; column <= game.LastColumn; ++column)
    for (int row = 0; row <= game.LastRow; ++row)
      if (game.Board[column][row] == kEmptyCell) return false;
  return true;
}

std::vector<int> AcceptableNumbers(const TSudoku_Base& game, int column, int row) {
  bool taken[kGridSize] = {};
  // The lambda only marks digits and returns false, so AnyPeer visits every peer instead of
  // stopping early.
  AnyPeer(game, column, row, [&taken](TCell value) {
    if (IsDigit(value)) taken[value] = true;
    return false;
  });
  std::vector<int> digits;
  for (int d = 0; d < kGridSize; ++d)
    if (!taken[d]) digits.push_back(d);
  return digits;
}

void MoveSelection(TSudoku_Base& game, int key, int column, int row) {
  switch (key) {
    case kKeyPageUp: row = 0; break;
    case kKeyPageDown: row = game.LastRow; break;
    case kKeyHome: column = 0; break;
    case kKeyEnd: column = game.LastColumn; break;
    case kKeyLeft: column -= 1; break;
    case kKeyUp: row -= 1; break;
    case kKeyRight: column += 1; break;
    case kKeyDown: row += 1; break;
    default: break;
  }
  // For example, Right from the last column lands on column 0.
  game.SelectedColumn = Wrap(column, game.LastColumn);
  game.SelectedRow = Wrap(row, game.LastRow);
  game.View().ShowSelection(game.SelectedColumn, game.SelectedRow);
}

void MakeMove(TSudoku_Interface& game, bool pencil, bool popup, TShiftState shift, int x, int y, int digit) {
  // The pointer is stored before the guards, so it updates even when the move is refused.
  game.PointerX = x;
  game.PointerY = y;
  // MoveBusy drops a nested call made while an earlier move is still running.
  if (!game.Playing || game.MoveBusy) return;
  TBusyFlag busy(game.MoveBusy);
  TGameView& view = game.View();

  // Ctrl with Clear turns the clear into clearing the cell's pencil marks.
  if (digit == kDigitClear && (shift & kShiftCtrl)) pencil = true;
  int column = -1, row = -1;
  if (!CellAtPoint(game, x, y, column, row)) return;
  // prev is kept because the conflict display below overwrites the cell and then puts prev back.
  const TCell prev = game.Board[column][row];
  const bool given = IsGiven(game, column, row);
  TCell& cell = game.Board[column][row];
  bool made = false, placement = false, error = false;

  // The pop-up opens only on a cell that is not a given; a given is just selected.
  if (popup) {
    SelectCell(game, column, row);
    if (!given) view.ShowNumberPopUp(x, y);
  } else if (pencil) {
    if (given) {
      // a given takes no pencil marks
    } else if (IsDigit(digit)) {
      // Pencil marks cost nothing, so undo records the same points before and after.
      RecordUndo(game, kUndoKindMove, game.Points, game.Points);
      // Toggles the mark: the same digit twice removes it.
      game.Marks[column][row][digit] ^= 1;
      view.RedrawCell(column, row);
      made = true;
    } else if (digit == kDigitClear) {
      RecordUndo(game, kUndoKindMove, game.Points, game.Points);
      for (uint8_t& mark : game.Marks[column][row]) mark = 0;
      view.RedrawCell(column, row);
      made = true;
    } else {
      SelectCell(game, column, row);
    }
  } else if (digit == kDigitClear) {
    if (given) {
      SelectCell(game, column, row);
    } else {
      // Clearing an already empty cell costs nothing, but it still counts as made, so the redo
      // list is cleared.
      if (prev != kEmptyCell) {
        // Taking a number back costs the 10 it earned and 2 more; the cost
        // shows as a penalty, Points itself keeps what was earned.
        RecordUndo(game, kUndoKindMove, game.Points, int64_t{game.Points} - kClearPenalty);
        game.ErrorPenalty += kClearPenalty;
        game.ErrorCount += 1;
        cell = kEmptyCell;
        game.PlacedCount -= 1;
        game.Moves += 1;
      }
      made = true;
      view.RedrawCell(column, row);
    }
  } else if (IsDigit(digit)) {
    if (given) {
      SelectCell(game, column, row);
    } else if (HasConflict(game, digit, column, row)) {
      error = true;
    } else {
      const bool replacing = prev != kEmptyCell;
      // Replacing a number earns nothing and costs kErrorPenalty; only a number put into an empty
      // cell adds kPointsPerNumber and counts as a placement.
      if (replacing) {
        RecordUndo(game, kUndoKindMove, game.Points, int64_t{game.Points} - kErrorPenalty);
        game.ErrorPenalty += kErrorPenalty;
        game.ErrorCount += 1;
      } else {
        RecordUndo(game, kUndoKindMove, game.Points, int64_t{game.Points} + kPointsPerNumber);
        game.Points += kPointsPerNumber;
        placement = true;
      }
      // Only the peers were checked, never Solution, so a wrong number without a conflict is
      // accepted.
      cell = static_cast<TCell>(digit);
      game.Moves += 1;
      made = true;
      view.RedrawCell(column, row);
      PlayEventSound(game, kSoundPlaceNumber, game.SoundsPlaceNumber);
    }
  } else {
    SelectCell(game, column, row);
  }

  ShowMoveCounts(game);
  if (error) {
    // Show the refused number where it was typed, say why, then take it back.
    cell = static_cast<TCell>(digit);
    view.RedrawCell(column, row);
    view.ShowBoard();
    view.ShowMessage("  填入数字 " + std::to_string(digit + 1) + " " + "在这个单元格不正确.", TMsgIcon::Information,
                     TMsgButtons::OK);
    game.ErrorPenalty += kErrorPenalty;
    game.ErrorCount += 1;
    // Restoring prev brings the cell back exactly, whether it was empty or held an earlier number.
    cell = prev;
    view.RedrawCell(column, row);
    view.ShowSelection(game.SelectedColumn, game.SelectedRow);
  }
  if (made) {
    // Any new move ends the redo history.
    game.RedoList.clear();
    SelectCell(game, column, row);
    view.ShowBoard();
    if (placement) game.PlacedCount += 1;
  }
  RefreshStatusBar(game);
  // This runs on every call that got past the board test, a bare selection included; the handler's
  // result is ignored.
  if (IsBoardComplete(game)) {
    view.ShowMessage("祝贺你赢得了游戏!", TMsgIcon::Information, TMsgButtons::OK);
    EndGameInProgress(game);
  }
}

bool NextEmptyCell(TSudoku_Base& game) {
  // With no hint yet, both values are raised to 0 and the column then steps to 1, so the first
  // search starts at (1, 0) and (0, 0) is checked last.
  if (game.HintRow < 0) game.HintRow = 0;
  if (game.HintColumn < 0) game.HintColumn = 0;
  game.HintColumn += 1;
  if (game.HintColumn > game.LastColumn) {
    game.HintColumn = 0;
    game.HintRow += 1;
    if (game.HintRow > game.LastRow) game.HintRow = 0;
  }
  const int columns = game.LastColumn + 1;
  const int cells = columns * (game.LastRow + 1);
  // A hint beyond the board (from a damaged file) starts from the top.
  const int start = game.HintColumn <= game.LastColumn && game.HintRow <= game.LastRow
                        ? game.HintRow * columns + game.HintColumn
                        : 0;
  // Scans each cell once in reading order from start, wrapping at the end; with 9 columns, at = 10
  // is column 1, row 1.
  for (int i = 0; i < cells; ++i) {
    const int at = (start + i) % cells;
    if (game.Board[at % columns][at / columns] == kEmptyCell) {
      game.HintColumn = at % columns;
      game.HintRow = at / columns;
      return true;
    }
  }
  return false;
}

TValidMovesHintText ValidMovesHintText(const std::vector<int>& digits) {
  // An empty list gets its own title and a prompt instead of an empty list of digits.
  if (digits.empty()) return {"没有可接受的数字", "请检查和解决一个先前错误的数字放置."};
  std::string list;
  // Digits are shown as 1..9 separated by commas, so {0, 4, 8} gives "1, 5, 9".
  for (int d : digits) list += (list.empty() ? "" : ", ") + std::to_string(d + 1);
  return {"可接受的数字:", list};
}

void SuggestMove(TSudoku_Interface& game) {
  if (!game.Playing) return;
  int column = game.SelectedColumn, row = game.SelectedRow;
  if (!IsCellSelected(game)) {
    if (IsBoardComplete(game)) return;  // a full board with nothing selected: nothing to suggest
    NextEmptyCell(game);
    column = game.HintColumn;
    row = game.HintRow;
  }
  if (!IsGiven(game, column, row)) {
    // The hint position follows the cell shown, so the next suggestion without a selection
    // continues after it.
    game.HintColumn = column;
    game.HintRow = row;
    game.View().ShowValidMovesHint(column, row, AcceptableNumbers(game, column, row));
  }
  game.SuggestCount += 1;
  game.SuggestPenalty += kSuggestPenalty;
}

void ShowSolution(TSudoku_Interface& game) {
  if (!game.Playing) return;
  TGameView& view = game.View();
  // Any answer but Yes leaves the game untouched; the silent default view answers Yes, so without
  // a window the solution is shown.
  if (view.ShowMessage(std::string("你想要继续吗?") + "\r" + "这个游戏会被认为是输掉了记录到统计.", TMsgIcon::Warning,
                       TMsgButtons::YesNo) != TMsgAnswer::Yes)
    return;
  game.SolutionShown = true;
  // The selection is moved off the board, so IsCellSelected is false afterwards.
  game.SelectedColumn = -1;
  game.SelectedRow = -1;
  for (int column = 0; column <= game.LastColumn; ++column)
    for (int row = 0; row <= game.LastRow; ++row) {
      // Compared before the overwrite: an empty or wrong cell gets 1, a correct one gets 0.
      game.RevealedCells[column][row] = game.Board[column][row] != game.Solution[column][row] ? 1 : 0;
      game.Board[column][row] = game.Solution[column][row];
    }
  view.RedrawBoard(true);
  // SolutionShown is already true when the handler runs.
  EndGameInProgress(game);
}

void KeyEntry(TSudoku_Interface& game, int key, TShiftState shift) {
  // KeyBusy is separate from MoveBusy because a digit key calls MakeMove, which sets its own flag.
  if (game.KeyBusy) return;
  TBusyFlag busy(game.KeyBusy);

  int digit = -1;
  // Top-row and pad digits both map to 0..8: key 53 and key 101 both give 4.
  if (key >= kKey1 && key < kKey1 + kGridSize) digit = key - kKey1;
  else if (key >= kKeyPad1 && key < kKeyPad1 + kGridSize) digit = key - kKeyPad1;

  if (digit >= 0) {
    if (!IsCellSelected(game)) return;
    if (!IsGiven(game, game.SelectedColumn, game.SelectedRow)) {
      // The move is aimed at the cell's centre so that CellAtPoint maps it back to the selected
      // cell.
      const TPoint centre = CellCentre(game, game.SelectedColumn, game.SelectedRow);
      const bool pencil = (shift & kShiftCtrl) || !game.NumberMode;
      // kShiftNone is passed because Ctrl has already been folded into pencil.
      MakeMove(game, pencil, false, kShiftNone, centre.X, centre.Y, digit);
    } else {
      // On a given the digit goes to the cell under the pointer.
      MakeMove(game, false, false, kShiftNone, game.MouseX, game.MouseY, digit);
    }
  } else if (key >= kKeyPageUp && key <= kKeyDown) {
    // Codes 33..40 are PageUp, PageDown, End, Home and the four arrows.
    MoveSelection(game, key, game.SelectedColumn, game.SelectedRow);
  } else if (key == kKeyDelete) {
    if (!IsCellSelected(game)) return;
    const TPoint centre = CellCentre(game, game.SelectedColumn, game.SelectedRow);
    // shift is passed on so that Ctrl+Delete becomes a pencil clear inside MakeMove.
    MakeMove(game, false, false, shift, centre.X, centre.Y, kDigitClear);
  }
}
