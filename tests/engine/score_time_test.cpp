#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock_tick.h"
#include "engine/game_time.h"
#include "engine/pause.h"
#include "engine/score.h"
#include "engine/status_bar.h"
#include "play_fixture.h"

namespace {

TDateTime At(int hour, int minute, int second, int ms = 0, int day = 17) {
  return EncodeDateTime({2008, 5, day, hour, minute, second, ms});
}

}  // namespace

// ---- Score ---------------------------------------------------------------------

TEST(Score, NetScoreTakesEveryPenaltyAndMayBeNegative) {
  TSudoku_Interface game;
  game.Points = 50;
  game.SuggestPenalty = 10;
  game.UndoPenalty = 5;
  game.RedoPenalty = 5;
  game.ErrorPenalty = 14;
  game.BookmarkPenalty = 20;
  EXPECT_EQ(NetScore(game), -4);
}

TEST(Score, RoundHalfEven) {
  struct Case { int64_t n, d, expected; };
  for (const Case& k : {Case{5, 2, 2}, Case{7, 2, 4}, Case{-5, 2, -2}, Case{-7, 2, -4}, Case{1025, 10, 102},
                        Case{1035, 10, 104}, Case{1026, 10, 103}, Case{-1026, 10, -103}, Case{3, 4, 1},
                        Case{1, 4, 0}, Case{0, 7, 0}})
    EXPECT_EQ(RoundHalfEven(k.n, k.d), k.expected) << k.n << "/" << k.d;
}

TEST(Score, LevelAndTimeBonuses) {
  struct Case {
    int level;
    int32_t net;
    int64_t seconds;
    int32_t levelBonus, timeBonus;
  };
  for (const Case& k : {
           Case{2, 410, 100, 82, 102},      // 410 x 0.25 = 102.5, to the even 102
           Case{2, 410, 1200, 82, 102},     // half the limit still counts in full
           Case{0, 400, 600, 40, 100},      // Very Easy within 600 s: a quarter
           Case{0, 400, 900, 40, 50},       // at 900 s half of that
           Case{0, 400, 1200, 40, 0},       // at the limit nothing
           Case{0, 400, 1201, 40, 0},
           Case{4, 400, 2700, 120, 50},     // Very Difficult: T 3600, h 1800
           Case{1, 10, 0, 2, 2},            // 1.5 to 2, 2.5 to 2
           Case{3, 30, 0, 8, 8},            // 7.5 to 8 both
           Case{2, -410, 100, 82, 102},     // a negative net gives positive bonuses
           Case{2, -4, 2000, 1, 0},         // -0.8 to -1, then 1; -4 x 400 / 4800 rounds to 0
       }) {
    TSudoku_Interface game;
    game.Level = static_cast<int8_t>(k.level);
    game.Points = k.net;
    EXPECT_EQ(LevelBonus(game), k.levelBonus) << k.level << " " << k.net;
    EXPECT_EQ(TimeBonus(game, k.seconds), k.timeBonus) << k.level << " " << k.net << " " << k.seconds;
  }
}

TEST(Score, WinningBonusesComeFromTheNetScoreBeforeEither) {
  TSudoku_Interface game;
  game.Level = 2;
  game.Points = 450;
  game.ErrorPenalty = 40;  // net 410
  AddWinningBonuses(game, 300);
  EXPECT_EQ(game.Points, 450 + 82 + 102);
}

// ---- Clock text and elapsed seconds ------------------------------------------------

TEST(GameClockText, TimeOfDayDifferenceAndMidnight) {
  struct Case { TDateTime start, now; const char* text; };
  for (const Case& k : {
           Case{At(10, 0, 0), At(10, 0, 0), "0:00:00"},
           Case{At(10, 0, 0), At(10, 0, 5), "0:00:05"},
           Case{At(10, 0, 0), At(11, 2, 3), "1:02:03"},
           Case{At(10, 0, 0, 900), At(10, 0, 1, 100), "0:00:00"},  // parts of a second are cut off
           Case{At(1, 0, 0), At(23, 59, 59), "22:59:59"},
           Case{At(23, 59, 0), At(0, 1, 1, 0, 18), "0:02:00"},     // across midnight, a second short
           Case{At(22, 0, 0), At(0, 0, 0, 0, 18), "1:59:59"},
           Case{At(10, 0, 0), At(11, 0, 0, 0, 18), "1:00:00"},     // over a day: the day is lost
       })
    EXPECT_EQ(ClockTextAt(k.start, k.now), k.text);
}

TEST(GameClockText, ElapsedSecondsReadsTheLastSevenCharacters) {
  struct Case { const char* clock; int32_t seconds; };
  for (const Case& k : {Case{"0:02:00", 120}, Case{"1:02:03", 3723}, Case{"9:59:59", 35999},
                        Case{"12:34:56", 9296},  // the tens of the hours are lost
                        Case{"", 0}, Case{"时间:", 0}, Case{"时间:  ", 0}, Case{"0:61:00", 0},
                        Case{"abcdefg", 0}, Case{"0:05", 300}})
  {
    TSudoku_Interface game;
    game.ClockText = k.clock;
    EXPECT_EQ(ElapsedSeconds(game), k.seconds) << k.clock;
  }
}

// ---- The clock display and the status bar -------------------------------------------

TEST_F(PlayTest, TheClockShowsWhileItRuns) {
  clock.AdvanceSeconds(65);
  Timer1Timer(game);
  EXPECT_EQ(game.ClockText, "0:01:05");
  EXPECT_EQ(view.Panels[kPanelClock], "时间: 0:01:05");
  EXPECT_EQ(view.Calls, std::vector<std::string>{"repaint status"});
  EXPECT_EQ(ElapsedSeconds(game), 65);

  game.ClockRunning = false;
  clock.AdvanceSeconds(10);
  view.ClearCalls();
  Timer1Timer(game);
  EXPECT_EQ(game.ClockText, "0:01:05");
  EXPECT_TRUE(view.Calls.empty());
}

TEST_F(PlayTest, StatusBarPanels) {
  game.PlayerName = "Anna";
  game.GameNumber = "000123456";
  game.Points = 30;
  game.ErrorPenalty = 2;
  game.Moves = 4;
  game.PlacedCount = 3;
  clock.AdvanceSeconds(3);
  RefreshStatusBar(game);
  const std::string expected[8] = {"得分: 28", "时间: 0:00:03", "待放置: 2", "起始: 76", "动作: 4",
                                   "Anna", "#000123456", ""};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(view.Panels[i], expected[i]) << i;

  // A standing clock shows its bare label; once the game is over only the
  // player's name changes.
  game.ClockRunning = false;
  RefreshStatusBar(game);
  EXPECT_EQ(view.Panels[kPanelClock], "时间:");
  game.Playing = false;
  game.Points = 99;
  game.PlayerName = "Ben";
  RefreshStatusBar(game);
  EXPECT_EQ(view.Panels[kPanelScore], "得分: 28");
  EXPECT_EQ(view.Panels[kPanelPlayer], "Ben");
}

// ---- Pause ---------------------------------------------------------------------------

TEST_F(PlayTest, PausedTimeDoesNotCount) {
  clock.AdvanceSeconds(300);
  // Ten minutes of pause, ended by a key press through the input filter.
  view.DuringPause = [&] {
    EXPECT_FALSE(game.ClockRunning);
    EXPECT_TRUE(view.PauseFilterOn);
    clock.AdvanceSeconds(600);
    Timer1Timer(game);  // the clock stands meanwhile
    SetPaused(game, false);
  };
  SetPaused(game, true);
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"filter 1", "pause", "end pause", "filter 0"}));
  EXPECT_TRUE(game.ClockRunning);
  EXPECT_FALSE(view.PauseFilterOn);
  clock.AdvanceSeconds(60);
  Timer1Timer(game);
  EXPECT_EQ(game.ClockText, "0:06:00");
  EXPECT_EQ(ElapsedSeconds(game), 360);
}

TEST_F(PlayTest, PauseNeedsARunningGame) {
  game.Playing = false;
  SetPaused(game, true);
  EXPECT_TRUE(view.Calls.empty());
  // Resuming what was never paused leaves the clock alone.
  game.Playing = true;
  const TDateTime start = game.StartTime;
  game.PauseTime = start - 1;  // stale
  SetPaused(game, false);
  EXPECT_EQ(game.StartTime, start);
  EXPECT_TRUE(game.ClockRunning);
}
