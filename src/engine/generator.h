#pragma once
// Turns GameNumber and Level into a puzzle (Givens, Board) and its solution
// (Solution, FullGrid). Every random choice comes from RandomSeed after it was
// seeded from the game number, so a number and a level always give the same
// puzzle. Requires SetupGrid on the record. Throws EVornixError "Error
// invdiff" for a level outside 0..4.
#include "engine/sudoku_class.h"

void GeneratePuzzle(TSudoku_Grid& game);
