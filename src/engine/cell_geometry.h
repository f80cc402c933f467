#pragma once
// Where the cells lie on the window and which cell lies under a point. Only
// the geometry fields of the record are read; the pictures live with the window.
#include "engine/sudoku_class.h"

struct TPoint {
  int X = 0, Y = 0;
};

// Top-left pixel of the cell's digit picture in the window.
TPoint CellPosition(const TSudoku_Graphic& game, int column, int row);

// The cell whose hit rectangle holds (x, y): one pixel left of and above the
// cell's picture, CellWidth + 1 by CellHeight + 1 pixels, so the cells of a
// box tile without a gap while the pixels between two boxes hit nothing.
// Returns false (column and row -1) when the point hits no cell.
bool CellAtPoint(const TSudoku_Graphic& game, int x, int y, int& column, int& row);

// The centre of a cell's picture, where the keyboard aims its moves.
TPoint CellCentre(const TSudoku_Graphic& game, int column, int row);
