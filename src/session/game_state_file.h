#pragma once
// The game file: one text format for a game in progress, used for games the
// player saves, for the game held at exit and for the bookmark.
//
// CR LF lines. Line 0 is the format version "01"; every later line is
// scrambled (scrambled_lines.h). Line 1 is the game line of 437 characters
// (fixed columns below); line 2 the selection (two numbers of four); line 4
// the file note; lines 3 and 5 to 9 are empty; lines 10 to 12 the board
// texts of Board, Givens and Solution; line 13 the marks text; then
// "[Un_St]", the undo entries oldest first, "[Un_En]", "[Re_St]", the redo
// entries, "[Re_En]".
//
// Game line columns (from 1): kind 1; GameName 2-201; GameNumber 202-214;
// PlayerName 215-264; elapsed seconds 265-270; ScoreType 271-272; fillers
// 273-283; GameIndex 284-288; Moves 289-294; UndoCount 295-300, UndoPenalty
// 301-312; RedoCount 313-318, RedoPenalty 319-330; SuggestCount 331-336,
// SuggestPenalty 337-348; fillers 349-366; Points 367-378; LastColumn,
// LastRow, GivenCount, CellCount, PlacedCount four each from 379; stored
// level 399-401; ErrorCount 402-407, ErrorPenalty 408-419; BookmarkCount
// 420-425, BookmarkPenalty 426-437.
#include <string>
#include <vector>

#include "engine/sudoku_class.h"

// Kinds written into a file.
constexpr int kWriteSavedGame = 2;
constexpr int kWriteHeldGame = 3;
constexpr int kWriteBookmark = 5;
// Kinds a file is read with (4 and 5 are also the start kinds of those games).
constexpr int kReadSavedGame = 4;
constexpr int kReadHeldGame = 5;   // the file is deleted once read
constexpr int kReadBookmark = 8;   // the file stays

constexpr int kGameLineLength = 437;
// Larger files are no game file of ours; they are refused unread.
constexpr size_t kMaxGameFileBytes = size_t{64} << 20;

inline constexpr const char* kGameFileVersion = "01";
inline constexpr const char* kUndoStart = "[Un_St]";
inline constexpr const char* kUndoEnd = "[Un_En]";
inline constexpr const char* kRedoStart = "[Re_St]";
inline constexpr const char* kRedoEnd = "[Re_En]";

inline constexpr const char* kMsgFileNotFound = "File not found: ";
inline constexpr const char* kMsgErrorReadingFile = "Error reading the file: ";
inline constexpr const char* kMsgErrorSavingFile = "Error saving the file: ";

// The lines of the file before scrambling.
std::vector<std::string> GameStateLines(const TSudoku_Base& game, int kind);

// Writes the game to `path` (through a replacement file, so an old file of
// that name stays whole until the new one is complete). A file that cannot be
// written shows "Error saving the file: " + path and returns false.
bool SaveGameState(const TSudoku_Base& game, int kind, const std::string& path);

enum class TGameFileRead { Ok, Missing, Unreadable };
// The raw lines of a game file: a regular file of at most kMaxGameFileBytes,
// split at CR LF, LF or CR. Anything else is Missing (no such regular file)
// or Unreadable (no permission, too large).
TGameFileRead ReadGameFileLines(const std::string& path, std::vector<std::string>& lines);

// Reads a game file into the record. Kinds 4, 5 and 8 with a path read the
// file; a file that is missing or cannot be read shows its message and
// returns false having set only GameName and the level from GameIndex. Any
// other kind, or an empty path, reads nothing. Then GameIndex := index; a
// file of more than ten lines gives the board, givens, solution, marks and
// file note, and for kinds 4, 5 and 8 the game number, the score, the
// counters (kind 8: only a penalty of 5 per move made since the bookmark),
// the level, the selection and the undo and redo entries (appended), and for
// kinds 4 and 5 the player and the clock. A field that does not read, or
// holds a value the record cannot take, keeps the record's value; in the
// block of numbers the first such field ends the block. Finally GameName
// and the level follow GameIndex. Kind 5 deletes the file once read.
bool LoadGameState(TSudoku_Interface& game, int kind, const std::string& path, int index);
