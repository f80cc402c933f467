/*
 * Keeps the undo and redo history as plain text entries. RecordUndo writes the kind, a filler, the
 * board text, the marks text and two scores. Undo and Redo both run StepBack, which pops the
 * newest entry of one list and pushes the present position onto the other. It then restores the
 * popped board and marks and sets Points from the stored scores. SplitEntry cuts entries by fixed
 * lengths, so the widths used by the writers and by SplitEntry and ReadGridText must stay in step.
 */
#include "engine/undo.h"

#include <algorithm>
#include <limits>

#include "engine/event_sounds.h"
#include "engine/score.h"
#include "engine/status_bar.h"
#include "shared/game_view.h"
#include "shared/number_format.h"

namespace {

// Each cell takes three characters, so a 9 x 9 board is 9 * 9 * 3 = 243 characters; SplitEntry and
// ReadGridText step by this same width.
constexpr int kCellTextWidth = 3;
// With the two-digit kind this makes the 10-character head that SplitEntry cuts off.
constexpr const char* kUndoFiller = "00000000";

struct TEntryParts {
  std::string Head, Board, Marks, Scores;
};

// An empty or all-blank text gives an empty string; "  01ab " gives "01ab".
std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Head = the first 10 characters, scores = the last 24, board = the first
// 243 of the rest and marks = what follows. A short (damaged) entry yields
// short or empty parts rather than reading past its end.
TEntryParts SplitEntry(const TSudoku_Base& game, const std::string& entry) {
  TEntryParts parts;
  parts.Head = entry.substr(0, kUndoHeadLength);
  std::string rest = entry.size() > kUndoHeadLength ? entry.substr(kUndoHeadLength) : std::string();
  // Scores are cut from the end first (2 * 12 = 24 characters), so a short rest loses its board
  // before its scores.
  const size_t scoresLength = std::min<size_t>(rest.size(), 2 * kUndoScoreWidth);
  parts.Scores = rest.substr(rest.size() - scoresLength);
  rest.resize(rest.size() - scoresLength);
  // With LastColumn = LastRow = 8 this is 9 * 9 * 3 = 243.
  const size_t boardLength = static_cast<size_t>((game.LastColumn + 1) * (game.LastRow + 1) * kCellTextWidth);
  parts.Board = rest.substr(0, boardLength);
  parts.Marks = rest.size() > boardLength ? rest.substr(boardLength) : std::string();
  return parts;
}

// One step of undo or redo; `undo` says which way.
bool StepBack(TSudoku_Base& game, bool undo) {
  TGameView& view = game.View();
  std::vector<std::string>& from = undo ? game.UndoList : game.RedoList;
  std::vector<std::string>& to = undo ? game.RedoList : game.UndoList;
  int32_t& used = undo ? game.UndoUsed : game.RedoUsed;
  // In once mode the first step in a direction sets used below, and every later step that way is
  // refused; unlimited mode never looks at used.
  if (!game.Playing || from.empty() || game.UndoMode == kUndoOff || (game.UndoMode == kUndoOnce && used != 0)) {
    view.Beep();
    return false;
  }
  used = 1;

  // Trimming first keeps trailing blanks from pushing the scores off the end.
  const TEntryParts parts = SplitEntry(game, TrimBlanks(from.back()));
  from.pop_back();
  // The other list gets the present position under the popped head and scores, so stepping back
  // the other way restores it and reads the same scores.
  to.push_back(parts.Head + BoardText(game) + MarksText(game) + parts.Scores);

  if (undo) PlayEventSound(game, kSoundUndo, game.SoundsUndo);
  else PlayEventSound(game, kSoundRedo, game.SoundsRedo);

  // Any head other than kind 01 shows an error and leaves board and marks as they were; the entry
  // has already changed lists, and the scores are still read.
  if (parts.Head.substr(0, 2) != FormatNumber(kUndoKindMove, 2)) {
    view.ShowMessage(undo ? "Error RsUn - EP3" : "Error Rd - EP3", TMsgIcon::Error, TMsgButtons::OK);
  } else {
    RestorePosition(game, parts.Board, parts.Marks);
    view.RedrawBoard(false);
  }

  // Undo goes back to the score before the move, redo to the score after it.
  const std::string& scores = parts.Scores;
  // For a scores text shorter than 12, undo takes what the first 12 hold and redo what there is.
  const std::string score = undo ? scores.substr(0, kUndoScoreWidth)
                                 : scores.substr(scores.size() - std::min<size_t>(scores.size(), kUndoScoreWidth));
  int64_t points = 0;
  // Text ReadNumber rejects, or a value outside int32_t, leaves Points unchanged.
  if (ReadNumber(score, points) && points >= std::numeric_limits<int32_t>::min() &&
      points <= std::numeric_limits<int32_t>::max())
    game.Points = static_cast<int32_t>(points);
  else
    view.ShowMessage(undo ? "Undo read error 2." : "Redo read error 2.", TMsgIcon::Error, TMsgButtons::OK);

  // Only the refusal at the top returns early, so the penalty and count go up even after an error
  // above.
  if (undo) {
    game.UndoPenalty += kUndoPenalty;
    game.UndoCount += 1;
  } else {
    game.RedoPenalty += kRedoPenalty;
    game.RedoCount += 1;
  }
  RefreshStatusBar(game);
  return true;
}

}  // namespace

std::string BoardText(const TSudoku_Base& game) { return GridText(game, game.Board); }

std::string GridText(const TSudoku_Base& game, const TGrid& grid) {
  std::string text;
  text.reserve(kGridSize * kGridSize * kCellTextWidth);
  // Rows outer and columns inner, while the grid is indexed [column][row]; ReadGridText fills
  // cells in the same order.
  for (int row = 0; row <= game.LastRow; ++row)
    for (int column = 0; column <= game.LastColumn; ++column)
      text += FormatNumber(grid[column][row], kCellTextWidth);
  return text;
}

std::string MarksText(const TSudoku_Base& game) {
  std::string text;
  text.reserve(kGridSize * kGridSize * kGridSize);
  for (int row = 0; row <= game.LastRow; ++row)
    for (int column = 0; column <= game.LastColumn; ++column)
      for (int d = 0; d < kGridSize; ++d) text += game.Marks[column][row][d] ? 'Y' : 'N';
  return text;
}

void RestorePosition(TSudoku_Base& game, const std::string& boardText, const std::string& marksText) {
  ReadGridText(game, game.Board, boardText);
  ReadMarksText(game, marksText);
}

void ReadGridText(const TSudoku_Base& game, TGrid& grid, const std::string& boardText) {
  const int columns = game.LastColumn + 1;
  const int cells = columns * (game.LastRow + 1);
  int cell = 0;
  for (size_t at = 0; at < boardText.size() && cell < cells; at += kCellTextWidth) {
    const std::string piece = boardText.substr(at, kCellTextWidth);
    // A blank piece takes no cell, so the next piece fills it.
    if (piece.find_first_not_of(' ') == std::string::npos) continue;
    int64_t value = 0;
    // A value that no cell can hold would break every later drawing and
    // check: it is read as "not a number" and the cell keeps its value.
    if (ReadNumber(piece, value) && value >= kEmptyCell && value < kGridSize)
      grid[cell % columns][cell / columns] = static_cast<TCell>(value);
    // A rejected piece still uses up its cell, so later pieces keep their places.
    ++cell;
  }
}

void ReadMarksText(TSudoku_Base& game, const std::string& marksText) {
  const int columns = game.LastColumn + 1;
  const int cells = columns * (game.LastRow + 1);
  // Capped at cells * 9, so extra text is ignored and a short text leaves the remaining marks
  // unchanged.
  const size_t marks = std::min<size_t>(marksText.size(), static_cast<size_t>(cells) * kGridSize);
  for (size_t i = 0; i < marks; ++i) {
    // For example, i = 100 gives cell 11, column 11 % 9 = 2, row 11 / 9 = 1 and digit 100 % 9 = 1.
    const size_t cellIndex = i / kGridSize;
    game.Marks[cellIndex % columns][cellIndex / columns][i % kGridSize] =
        marksText[i] == 'Y' || marksText[i] == 'y' ? 1 : 0;
  }
}

void RecordUndo(TSudoku_Base& game, int kind, int64_t scoreBefore, int64_t scoreAfter) {
  // Board and marks are taken as they stand now, so this must run before the move changes them.
  game.UndoList.push_back(FormatNumber(kind, 2) + kUndoFiller + BoardText(game) + MarksText(game) +
                          FormatNumber(scoreBefore, kUndoScoreWidth) + FormatNumber(scoreAfter, kUndoScoreWidth));
}

bool Undo(TSudoku_Base& game) { return StepBack(game, true); }

bool Redo(TSudoku_Base& game) { return StepBack(game, false); }
