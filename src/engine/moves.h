#pragma once
// Everything the player does to the board: placing, replacing and clearing
// numbers, pencil marks, selecting a cell, the number pop-up, the conflict
// test, the completed board, the suggested move, showing the solution and
// the keys of the board.
#include <string>
#include <vector>

#include "engine/sudoku_class.h"

// Keyboard modifiers of an event; the moves look at Ctrl only.
using TShiftState = unsigned;
constexpr TShiftState kShiftNone = 0;
constexpr TShiftState kShiftShift = 1;
constexpr TShiftState kShiftAlt = 2;
constexpr TShiftState kShiftCtrl = 4;

// The digit of a move: 0..8 for the numbers 1..9, or one of these.
constexpr int kDigitClear = -2;
constexpr int kDigitSelect = -3;  // any other negative value selects too

// Key codes of the board, the Windows virtual-key values; the window maps
// its own key events to them.
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyDelete = 46;
constexpr int kKey1 = 49;      // "1".."9": 49..57
constexpr int kKeyPad1 = 97;   // numeric pad 1..9: 97..105

// The one move operation. (x, y) is a window point, turned into a cell by
// CellAtPoint; pencil acts on pencil marks; popup opens the number pop-up
// instead of moving. Does nothing without a game in progress, while another
// move is being handled (MoveBusy), or off the board.
void MakeMove(TSudoku_Interface& game, bool pencil, bool popup, TShiftState shift, int x, int y, int digit);

// A cell is selected: the selection lies on the board.
bool IsCellSelected(const TSudoku_Base& game);

// The suggest-move command is enabled: a selected cell that holds no given.
bool IsSuggestMoveEnabled(const TSudoku_Base& game);

// The digit stands elsewhere in the cell's row, column or box on Board.
bool HasConflict(const TSudoku_Base& game, int digit, int column, int row);

// No cell of Board is empty.
bool IsBoardComplete(const TSudoku_Base& game);

// The digits (0..8, ascending) that stand nowhere in the cell's row, column
// and box, the cell itself not counted.
std::vector<int> AcceptableNumbers(const TSudoku_Base& game, int column, int row);

// Moves (HintColumn, HintRow) on to the next empty cell in reading order,
// starting one cell after the last hint and wrapping round. Returns false,
// finding nothing, when the board has no empty cell.
bool NextEmptyCell(TSudoku_Base& game);

// The suggest-move command: shows the acceptable numbers of the selected cell
// (or, with none selected, of the next empty cell) and costs 10 points, also
// when the selected cell is a given and nothing is shown. With nothing
// selected on a full board there is nothing to suggest: no hint, no cost.
// The caller refreshes the status bar.
void SuggestMove(TSudoku_Interface& game);

// Texts of the valid-move balloon for acceptable digits (0..8).
struct TValidMovesHintText {
  std::string Title;
  std::string Text;
};
TValidMovesHintText ValidMovesHintText(const std::vector<int>& digits);

// The show-solution command: asks first; then every cell the player had not
// filled correctly is marked revealed, the solution fills the board and the
// game ends as lost.
void ShowSolution(TSudoku_Interface& game);

// Moves the selection by a navigation key (PageUp, PageDown, Home, End, the
// arrows) or, for any other key, to (column, row); wraps at the edges and
// shows the halo there.
void MoveSelection(TSudoku_Base& game, int key, int column, int row);

// Keyboard entry on the board: digits act on the selected cell (pencil marks
// with Ctrl or in pencil-mark mode), the navigation keys move the selection,
// Delete clears the selected cell (Ctrl+Delete its marks only). A key that
// arrives while the previous one is still handled (KeyBusy) is dropped.
void KeyEntry(TSudoku_Interface& game, int key, TShiftState shift);
