#pragma once
// The game record. One flat record, built up by a chain of classes without
// virtual operations: each layer adds fields, and the routines that work on
// them are plain functions in files of their own (random_source, solver,
// generator, ...). Every 9 x 9 array is indexed [column][row].
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/sudoku_constants.h"

class TGameView;

using TGrid = TCell[kGridSize][kGridSize];

// Cells, level, game number, game flags and score counters.
class TSudoku_Base {
public:
  TSudoku_Base();

  TGrid Givens{};
  TGrid Solution{};  // also the solver's working grid while grading
  TGrid Board{};
  TGrid FullGrid{};
  uint8_t Marks[kGridSize][kGridSize][kGridSize]{};  // pencil marks; generator's candidates
  uint8_t RevealedCells[kGridSize][kGridSize]{};
  int32_t Attempts = 0;
  int8_t NumberStyle = 0;
  int8_t Level = 1;

  int32_t SelectedNumber = -1;
  int32_t GivenCount = 0;
  int32_t PointerX = 0, PointerY = 0;
  int32_t MouseX = 0, MouseY = 0;
  int32_t LastColumn = 8, LastRow = 8;
  int32_t BoxColumns = 3, BoxRows = 3;
  int32_t CellCount = 0;
  int32_t PlacedCount = 0;
  int32_t SelectedColumn = 0, SelectedRow = 0;
  bool Playing = false;
  bool ClockRunning = false;
  std::string GameNumber;
  std::string ClockText;
  std::string ScoreType;
  bool SolutionShown = false;
  // The saved game file just read was written after its game had ended.
  bool EndedGameLoaded = false;
  int32_t GameIndex = 0;
  std::string GameName;
  int32_t Points = 0;
  int32_t HintColumn = 0, HintRow = 0;
  std::string FileNote;
  std::string PlayerName;
  std::string BookmarkFile;
  TDateTime StartTime = 0;
  TDateTime PauseTime = 0;
  TDateTime EndTime = 0;
  bool AnimationRunning = false;
  bool ConfirmQuitGame = false;
  bool Won = false;
  bool HoldRequested = false;
  int32_t StatisticsDisabled = 0;
  bool ConfirmEnterHiScores = false;
  int32_t UndoMode = 0;
  int32_t UndoUsed = 0, RedoUsed = 0;
  bool RandomBackground = false;
  // Sound switches ("Sounds_Enabled" and one per event), at their preference
  // defaults until the preferences are read.
  bool SoundsEnabled = true;
  bool SoundsNewGame = false;
  bool SoundsRestart = true;
  bool SoundsPlaceNumber = true;
  bool SoundsUndo = true;
  bool SoundsRedo = true;
  bool SoundsGameWon = true;
  bool SoundsHiScores = true;
  bool SoundsNewHiScores = true;
  bool SoundsAbout = true;
  // Number mode (true) or pencil-mark mode, as the two mode buttons show it.
  bool NumberMode = true;
  int32_t CloseAfterGame = 0;
  int32_t Moves = 0;
  int32_t UndoCount = 0, UndoPenalty = 0;
  int32_t RedoCount = 0, RedoPenalty = 0;
  int32_t ErrorCount = 0, ErrorPenalty = 0;
  int32_t SuggestCount = 0, SuggestPenalty = 0;
  int32_t BookmarkCount = 0, BookmarkPenalty = 0;
  int32_t SessionWon = 0, SessionLost = 0;  // games since start-up

  std::vector<std::string> UndoList;  // newest last
  std::vector<std::string> RedoList;  // newest last
  std::vector<std::string> GameList;  // one entry per level

  bool MoveBusy = false;
  bool KeyBusy = false;

  // The view this game shows itself through and asks its questions in,
  // handed in by whoever made the record (the main window, a test); the
  // silent view until then. A copy of the record shows through the same view.
  TGameView& View() const;
  void AttachView(TGameView* view) { view_ = view; }

private:
  TGameView* view_ = nullptr;
};

// The solver's subset tables and the grid set-up.
class TSudoku_Grid : public TSudoku_Base {
public:
  // Every n-position subset of 0..8 as ascending digit text, sorted:
  // 84, 126, 126 and 84 entries.
  std::vector<std::string> Subsets3, Subsets4, Subsets5, Subsets6;
};

// Cell geometry of the board picture (the pictures themselves live with the
// window, which draws through the view).
class TSudoku_Graphic : public TSudoku_Grid {
public:
  int32_t CellWidth = 0, CellHeight = 0;
  int32_t GridOriginX = 0, GridOriginY = 0;
  int32_t BoxGap = 0, CellLine = 0;
  int32_t GridLeft = 0, GridTop = 0;
};

// The live game object (and the print layout's private one).
class TSudoku_Interface : public TSudoku_Graphic {};

// Grid set-up, done once after creation: subset tables, then an empty board.
void SetupGrid(TSudoku_Grid& game);

// Every Board cell empty and every entry of Marks set to markValue (0 or 1).
void ResetBoard(TSudoku_Base& game, uint8_t markValue);

// English level name; empty for a code outside 0..4.
std::string LevelName(int level);
// Level codes as files store them: 0..4 as themselves, 5 as 99.
int LevelToStored(int level);
// Maps a stored number back: 0..4 and 99 set `level`; anything else leaves it.
void StoredToLevel(int stored, int8_t& level);

// Game list lookups by game index: the name without trailing blanks (empty
// when no entry matches) and the kind number (-1 when none matches).
std::string GameListName(const TSudoku_Base& game, int gameIndex);
int GameListKind(const TSudoku_Base& game, int gameIndex);
