#pragma once
// Turns GameNumber and Level into a puzzle (Givens, Board) and its solution
// (Solution, FullGrid). Every random choice comes from RandomSeed after it was
// seeded from the game number, so a number and a level always give the same
// puzzle. Requires SetupGrid on the record. Throws EVornixError "Error
// invdiff" for a level outside 0..4.
#include "engine/sudoku_class.h"

void GeneratePuzzle(TSudoku_Grid& game);

// The first steps of a generation, exposed for tests: a complete random grid
// in Board (Marks, its candidate table, ends all 0), then one cell of each
// row emptied, never in the rightmost column.
void FillGrid(TSudoku_Grid& game);
void OpenOneCellPerRow(TSudoku_Grid& game);
