#pragma once
// The two lists of the select-game-number dialog that come from the game log:
// the games played last, and the game numbers of one game type that were
// lost and never won. Both read only these columns of a log line (from 1):
// date 1-8, time of day 10-17, game-type name 32-81, player 83-112,
// "Won " 114-117 for a won game, game number 135-147.
#include <cstddef>
#include <string>
#include <vector>

// A row of either list, the texts as the grid shows them but the date, which
// stays "yyyymmdd" as stored (the window formats it and leaves a cell empty
// when it is not a date).
struct TLogGameRow {
  std::string GameNumber;
  std::string GameName;  // the previous-games list only; as stored, blank-padded
  bool Won = false;
  std::string Date;
  std::string Player;    // as stored, blank-padded
};

// The grid of previous games shows at most this many, the newest.
inline constexpr size_t kMaxPreviousGames = 100;

// The lines of "Stat_log.dat" in the data folder, in file order; none when
// it is missing.
std::vector<std::string> ReadLogLines();

// The newest games first, at most `limit`. The game number is the field with
// the blanks around it removed, cut to its last nine characters.
std::vector<TLogGameRow> PreviousGames(const std::vector<std::string>& lines, size_t limit = kMaxPreviousGames);

// One row for each game number of the game type that was lost and never
// won, newest first. A number lost several times shows its lost game of the
// alphabetically first player, and of that player the earliest one; its
// place in the list follows that game's date and time. Game types compare
// with their trailing blanks removed.
std::vector<TLogGameRow> LostGames(const std::vector<std::string>& lines, const std::string& gameType);
