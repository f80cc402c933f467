#pragma once
// The game controller: one start operation for every way a game begins and
// one end operation for every way it finishes. Starting always ends the game
// in progress first (recorded as lost), so no game is replaced unrecorded.
#include <string>

#include "engine/sudoku_class.h"

// The ways a game starts.
constexpr int kStartNewGame = 1;       // a new number is drawn, the puzzle generated
constexpr int kStartRestart = 2;       // the same number, generated again
constexpr int kStartChosenNumber = 3;  // the caller set GameNumber first
constexpr int kStartSavedGame = 4;     // read from a saved game file
constexpr int kStartHeldGame = 5;      // read from the held game, which is then deleted

inline constexpr const char* kProgramTitle = "Vornix 2008";
inline constexpr const char* kAbandonQuestion = "放弃这个游戏?";

// May the game in progress be given up? False while a winning animation
// runs; true when "ConfirmQuitGame" is off or no unfinished game is in
// progress; otherwise the question (confirmation, OK and Cancel) decides.
bool ConfirmAbandon(TSudoku_Interface& game, const std::string& question = kAbandonQuestion);

// Starts a game of the given kind. `index` is the game-list entry (-1 for a
// file, whose own entry counts), `file` the game file of kinds 4 and 5,
// `keepBackground` skips the random background of a new game, `player` the
// current player. Returns false when nothing was started (the player kept
// the game in progress, or the window is closing). A generator error
// propagates with the fields already reset.
// `file` and `player` are copies: callers pass the record's own PlayerName,
// which reading a file changes.
bool StartGame(TSudoku_Interface& game, int kind, int index, std::string file, bool keepBackground,
               std::string player);

// Ends the game in progress: stops the clock, adds the winning bonuses to a
// won game, records the game (won only with a complete board and no shown
// solution), then for a won game starts the winning animation, after which
// the game won dialog follows. True with no game in progress. False when the
// main window was closed during the animation, and while the animation still
// runs from the event loop (the rest of the end follows it): in either case
// the caller goes no further.
bool EndGame(TSudoku_Interface& game);

// The restart command (silent: the game won dialog's restart, which asks
// nothing and also works with no game in progress). Records the game in
// progress as lost and generates the same puzzle again.
bool RestartGame(TSudoku_Interface& game, bool silent);

// The board drawn afresh after a game was set up or loaded: hint state
// reset, caption, givens counted, board, status bar.
void AfterLoad(TSudoku_Interface& game);

// "Vornix 2008", and " - " with the game-list name while a game is in progress.
std::string WindowCaption(const TSudoku_Base& game);
void RefreshCaption(const TSudoku_Base& game);

// The givens on the board as the full redraw counts them: with NumberStyle
// 2 or more the non-empty cells that are givens, otherwise every number.
int CountGivens(const TSudoku_Base& game);

// The file name the save dialog keeps for the next save of the same game-list
// entry; a game of another entry forgets it.
std::string& SaveDialogFileName();
