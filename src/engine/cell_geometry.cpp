/*
 * Maps cell coordinates to window pixels and back, using only the grid geometry fields of the
 * record; CellAtPoint and CellCentre both build on CellPosition.
 */
#include "engine/cell_geometry.h"

TPoint CellPosition(const TSudoku_Graphic& game, int column, int row) {
  TPoint p;
  // Each earlier column adds one cell width plus one grid line, and each completed box adds
  // BoxGap. For example, with BoxColumns 3, column 4 has one finished box before it, since 4 / 3 =
  // 1.
  p.X = game.GridLeft + game.GridOriginX + game.CellLine + column * (game.CellWidth + game.CellLine) +
        column / game.BoxColumns * game.BoxGap;
  p.Y = game.GridTop + game.GridOriginY + game.CellLine + row * (game.CellHeight + game.CellLine) +
        row / game.BoxRows * game.BoxGap;
  return p;
}

bool CellAtPoint(const TSudoku_Graphic& game, int x, int y, int& column, int& row) {
  for (int r = 0; r <= game.LastRow; ++r)
    for (int c = 0; c <= game.LastColumn; ++c) {
      const TPoint p = CellPosition(game, c, r);
      if (x >= p.X - 1 && x <= p.X - 1 + game.CellWidth && y >= p.Y - 1 && y <= p.Y - 1 + game.CellHeight) {
        column = c;
        row = r;
        return true;
      }
    }
  column = -1;
  row = -1;
  return false;
}

TPoint CellCentre(const TSudoku_Graphic& game, int column, int row) {
  TPoint p = CellPosition(game, column, row);
  p.X += game.CellWidth / 2;
  p.Y += game.CellHeight / 2;
  return p;
}
