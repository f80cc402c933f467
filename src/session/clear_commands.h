#pragma once
// The OK buttons of the clearing dialogs: each asks first through the game's
// view, clears (statistics/clear_values.h) under the busy pointer, shows what
// could not be written and the message, and returns whether it cleared (the
// dialog then closes).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sudoku_class.h"

inline constexpr const char* kMsgConfirmClearAll =
    "Are you sure you want to clear the Statistics, the Hi-Scores and the Log for all players and all games?";
inline constexpr const char* kMsgAllValuesCleared = "Statistics, Hi-Scores, and Log have been cleared.";
inline constexpr const char* kMsgStatisticsCleared = "Statistics have been cleared.";
inline constexpr const char* kMsgHiScoresCleared = "Hi-Scores have been cleared.";
inline constexpr const char* kMsgLogCleared = "Log Statistics have been cleared.";
inline constexpr const char* kMsgConfirmClearLog = "Are you sure you want to clear all the Log statistics?";


// "全部数据": asks, clears everything, shows the message.
bool ClearAllValuesCommand(TSudoku_Base& game, const std::vector<std::string>& players);

enum class TClearMode { Statistics, HiScores };
// The clear-by-player-and-level dialog. The entries are the texts chosen in
// its boxes ("[全部玩家]", a name, ...), shown in the question. The session
// counts go to 0 when the current level, all levels or all players were
// cleared.
bool ClearByPlayerAndLevelCommand(TSudoku_Base& game, TClearMode mode, std::optional<int> level,
                                  const std::optional<std::string>& player, const std::string& playerEntry,
                                  const std::string& levelEntry);

// The shorten-the-log dialog: keeps the last `keep` lines (no question; the
// dialog allows 0 < keep < N only), or clears the whole log after asking.
bool ShortenLogCommand(const TSudoku_Base& game, int64_t keep);
bool ClearLogCommand(const TSudoku_Base& game);
