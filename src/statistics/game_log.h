#pragma once
// The game log "Stat_log.dat": one line of 262 characters per recorded game,
// appended at the end. Columns (from 1):
//   1 date "yyyymmdd"        10 time of day       19 elapsed seconds(6)
//   26 level(5)              32 level name(50)    83 player(30)
//   114 "Won  "/"Lost "(5)   119 game-type code(2)
//   122 score(12)            135 game number(15)  151 the overall-score tag(4)
//   156 moves(6)   163 undos(6)       170 undo points(12)
//   183 redos(6)   190 redo points(12)
//   203 suggested moves(6)            210 their points(12)
//   223 errors(6)  230 error points(12)
//   243 bookmarks(6)                  250 bookmark points(12)
// every other column a blank, the last (262) included; the points are those
// taken off the score.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/sudoku_class.h"
#include "shared/failure.h"

inline constexpr size_t kLogLineLength = 262;
// Above this many records the log dialog offers the fast browse, which reads
// only the last kFastBrowseLines lines and keeps at most kFastBrowseRows rows.
inline constexpr int64_t kLogBrowseThreshold = 5000;
inline constexpr int64_t kFastBrowseLines = 10000;
inline constexpr size_t kFastBrowseRows = 5000;
inline constexpr const char* kLogTempFileName = "_Stat_log.tmp";

// The log line of a finished game of the record's level and player, with its
// counts and penalties.
std::string BuildLogLine(const TSudoku_Base& game, bool won, int64_t elapsedSeconds, int64_t score,
                         TDateTime timeOfDay, TDateTime date);
// Appends a line and its CR LF, creating the file when missing. A last line
// left without its line end gets one first, so no two games share a line.
// Throws EFOpenError when the file cannot be opened for writing; a failed
// write goes to `failures` (false).
bool AppendLogLine(const std::string& line, TFailures& failures);

// The number of records: the size of the log divided by the length of its
// first line plus 2, rounded down; 0 when the file is missing.
int64_t CountLogRecords();

// One row of the log dialog.
struct TLogRow {
  std::string Date;           // "yyyymmdd"; empty when it is not a date
  std::string Start;          // columns 10 to 14: hours and minutes of the end
  int64_t ElapsedSeconds = 0;
  std::string Time;           // the elapsed time as h:mm:ss
  int LevelId = -1;           // -1 when the level columns do not read
  std::string LevelName;      // blanks removed at both ends
  bool Won = false;
  int64_t Score = 0;
  std::string Player;         // trailing blanks removed
  std::string GameNumber;     // blanks removed, at most its last 9 characters
  // The counts and points, read together in file order: the first one that
  // does not read, and every later one, is 0. Points are negative.
  int64_t Moves = 0;          // the grid's "Numbers Left" column shows this
  int64_t SuggestCount = 0, UndoCount = 0, RedoCount = 0, ErrorCount = 0, BookmarkCount = 0;
  int64_t SuggestPoints = 0, UndoPoints = 0, RedoPoints = 0, ErrorPoints = 0, BookmarkPoints = 0;
};
TLogRow ParseLogLine(const std::string& line);

// The filters of the log dialog: nullopt for "all". A line passes when its
// level name and its player name, trailing blanks removed, equal the chosen ones.
struct TLogFilter {
  std::optional<std::string> LevelName;
  std::optional<std::string> Player;
};
bool LogLinePasses(const std::string& line, const TLogFilter& filter);

enum class TLogBrowse { LastRecords, AllRecords };

struct TLogListing {
  int64_t RecordCount = 0;     // as CountLogRecords
  bool BrowseOffered = false;  // more than kLogBrowseThreshold records
  std::vector<TLogRow> Rows;   // newest (last in the file) first
};
// Progress of a long read, 0 to 100.
using TLogProgress = std::function<void(int percent)>;

// The rows of the log dialog. Up to kLogBrowseThreshold records every line is
// read. Above it, LastRecords seeks past the first N - kFastBrowseLines lines
// without reading them and keeps the last kFastBrowseRows rows that pass;
// AllRecords reads everything.
TLogListing ReadGameLog(const TLogFilter& filter, TLogBrowse browse, const TLogProgress& progress = {});

// Calls `visit` for each line of the log from the byte offset on (a line
// start), in file order, until it returns false.
void ForEachLogLine(const std::string& path, int64_t offset, const std::function<bool(const std::string&)>& visit);
