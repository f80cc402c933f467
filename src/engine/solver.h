#pragma once
// The logic solver that grades a puzzle. It never guesses: it places a number
// only where the candidates force it and removes candidates by a fixed set of
// techniques in tiers. The lowest tier that solves the puzzle is its level.
// Every order and threshold here decides which puzzle a game number yields.
#include <string>
#include <vector>

#include "engine/sudoku_class.h"

// Fills Subsets3..Subsets6 with every 3-, 4-, 5- and 6-position subset of
// 0..8 as ascending digit text, sorted and without duplicates.
void BuildSubsetTables(TSudoku_Grid& game);
std::vector<std::string> SubsetTexts(int size);

// Grades the puzzle in Board up to tier `target`, overwriting Solution with
// the givens and every number the solver placed. Returns whether it solved
// the puzzle; `level` is then the tier it needed (0..target). Solution as the
// previous call left it decides whether the puzzle counts as sparse (a box
// with fewer than two numbers), which starts grading at tier 3.
bool Solve(TSudoku_Grid& game, int target, int& level);
