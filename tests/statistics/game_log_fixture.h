#pragma once
// The game log tests' lines: log lines of numbered games built as the
// recording builds them, and a log file written from them. The session's log
// commands are tested on it too.
#include <functional>
#include <string>
#include <vector>

#include "statistics/game_log.h"
#include "statistics/statistics_fixture.h"

class GameLogTest : public StatisticsTest {
protected:
  // A log line of game `n` (its number, elapsed time and score) for a player
  // at a level.
  std::string Line(int n, const std::string& player = "Player 1", int level = 1) {
    game.PlayerName = player;
    game.GameIndex = level;
    game.GameName = GameListName(game, level);
    game.GameNumber = std::to_string(n);
    return BuildLogLine(game, n % 2 == 0, n, n * 10, Now(), Now());
  }
  void WriteLog(int lines, const std::function<std::string(int)>& line) {
    std::string text;
    for (int n = 1; n <= lines; ++n) text += line(n) + "\r\n";
    PutData("Stat_log.dat", text);
  }
  static std::vector<std::string> Numbers(const TLogListing& listing) {
    std::vector<std::string> numbers;
    for (const TLogRow& row : listing.Rows) numbers.push_back(row.GameNumber);
    return numbers;
  }
};
