#pragma once
// The clearing tests' data: games of Ann and Bob at Easy and Medium already
// recorded, and the records, log lines and hi-score tables read back by
// player. The session's clearing commands are tested on it too.
#include <optional>
#include <string>
#include <vector>

#include "statistics/game_log.h"
#include "statistics/game_recording.h"
#include "statistics/hi_scores.h"
#include "statistics/level_record.h"
#include "statistics/statistics_fixture.h"

class ClearValuesTest : public StatisticsTest {
protected:
  // Games of Ann and Bob at Easy and Medium: Ann wins 150 and 90, Bob 120
  // and 60, one of each at each level.
  void SetUp() override {
    StatisticsTest::SetUp();
    game.ConfirmEnterHiScores = false;
    Play("Ann", 1, 150);
    Play("Ann", 2, 90);
    Play("Bob", 1, 120);
    Play("Bob", 2, 60);
    Shown().clear();
  }
  void Play(const std::string& player, int level, int score) {
    game.PlayerName = player;
    game.GameIndex = level;
    game.GameName = GameListName(game, level);
    game.Points = score;
    RecordFinishedGame(game, true, 100, Now(), Now());
  }
  int64_t Won(int level, const std::string& player) { return ReadLevelRecord(game, level, player).Record.Won; }
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    for (const TLogRow& row : ReadGameLog({}, TLogBrowse::AllRecords).Rows)
      lines.insert(lines.begin(), row.Player + " " + std::to_string(row.LevelId));
    return lines;
  }
  std::vector<std::string> TablePlayers(int level) {
    std::vector<std::string> players;
    for (const std::string& entry : ReadHiScoreTable(game, level, failures)) {
      const THiScoreEntry parsed = ParseHiScoreEntry(entry);
      if (!parsed.Empty && parsed.Player[0] != '*') players.push_back(TrimRightOf(parsed.Player));
    }
    return players;
  }
  static std::string TrimRightOf(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};
