#pragma once
// Undo and redo. Every move that changes the board first records the
// position before it as one text in UndoList; undo moves the newest entry
// back onto the board and keeps the present position in RedoList, redo does
// the reverse. The entries are plain texts because saved games carry them.
//
// An entry: kind (2 digits, "01"), "00000000", the board text, the marks
// text, then the score before and the score after the move (12 digits each).
#include <cstdint>
#include <string>

#include "engine/sudoku_class.h"

constexpr int kUndoKindMove = 1;  // the only kind written
constexpr int kUndoHeadLength = 10;
constexpr int kUndoScoreWidth = 12;

// Undo mode, preference "Undo_Enabled".
constexpr int kUndoUnlimited = 0;
constexpr int kUndoOnce = 1;  // one undo and one redo per game
constexpr int kUndoOff = 2;

// The board as 243 characters: cells in reading order, FormatNumber(value, 3)
// each ("-01" empty, "000".."008" for 1..9).
std::string BoardText(const TSudoku_Base& game);
// Any grid of the record (Givens, Solution) in the same layout.
std::string GridText(const TSudoku_Base& game, const TGrid& grid);
// The pencil marks as 729 "Y"/"N": reading order, digits 0..8 within a cell.
std::string MarksText(const TSudoku_Base& game);

// Writes board and marks texts back. The board text is read in 3-character
// pieces; each piece that is not all blanks fills the next cell in reading
// order, and one that is no cell value (-1..8) leaves its cell as it was.
// The marks take "Y" or "y" as a mark, anything else as none. Short texts
// fill what they hold.
void RestorePosition(TSudoku_Base& game, const std::string& boardText, const std::string& marksText);
// The two halves of RestorePosition; ReadGridText fills any grid of the record.
void ReadGridText(const TSudoku_Base& game, TGrid& grid, const std::string& boardText);
void ReadMarksText(TSudoku_Base& game, const std::string& marksText);

// Appends an undo entry for the present position with the given scores.
void RecordUndo(TSudoku_Base& game, int kind, int64_t scoreBefore, int64_t scoreAfter);

// Takes the newest entry back (redo: brings it forward again). A refusal (no
// game, no entry, undo off, or the one undo of "once" mode already used) only
// beeps and returns false. Each undo or redo costs 5 points, sets Points to
// the score stored in the entry and redraws the board.
bool Undo(TSudoku_Base& game);
bool Redo(TSudoku_Base& game);
