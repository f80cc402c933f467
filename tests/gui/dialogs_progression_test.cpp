// The enlarged progression chart and the player comparison.
#include <QCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "components/bar_chart.h"
#include "components/progression_chart.h"
#include "dialogs/statis_operat_dialog.h"
#include "dialogs/statis_progression_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs_fixture.h"
#include "statistics/game_recording.h"
#include "storage/data_files.h"
#include "storage/players.h"
#include "storage/preferences.h"

namespace {

// Fixture for the enlarged progression chart. RecordMonths fills the statistics with dated games
// through the fixture's clock.
class ProgressionDialogTest : public DialogTest {
protected:
  // Games of Player 1 at Easy: `count` games a month from January 2008 on,
  // every third one lost.
  void RecordMonths(int months, int count) {
    int n = 0;
    for (int m = 0; m < months; ++m) {
      // Month m maps to year 2008 + m / 12 and month 1 + m % 12, so m = 13 gives February 2009.
      // Each game is dated the 10th at noon.
      clock.Set(EncodeDateTime({2008 + m / 12, 1 + m % 12, 10, 12, 0, 0, 0}));
      // n runs across months, so the third, sixth, ninth game overall is lost, not the third of
      // each month.
      for (int i = 0; i < count; ++i) RecordFinishedGame(game, ++n % 3 != 0, 100, Now(), Now());
    }
  }
};

TEST_F(ProgressionDialogTest, TheDateBoxesListTheMonthsAndRefuseAStartAfterTheEnd) {
  RecordMonths(3, 4);
  // The last two arguments give the first and last month as yyyymm.
  TfrmKStatisProgression dialog(nullptr, view, "Player 1", 1, 200801, 200803);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("级数赢率- 缩放  "));
  EXPECT_TRUE(dialog.chkAllValues->isChecked());
  EXPECT_FALSE(dialog.cmbStart->isEnabled());
  // The start box holds "First", then one entry per month with games; the end box holds "Last" and
  // the same months.
  ASSERT_EQ(dialog.cmbStart->count(), 4);
  EXPECT_EQ(dialog.cmbStart->itemText(0), QStringLiteral("First"));
  EXPECT_EQ(dialog.cmbStart->itemText(1), QStringLiteral("Jan 08"));
  EXPECT_EQ(dialog.cmbEnd->itemText(0), QStringLiteral("Last"));
  EXPECT_EQ(dialog.cmbEnd->itemText(3), QStringLiteral("Mar 08"));
  EXPECT_EQ(dialog.chtProgression->Series()->count(), 12);  // 11 games and the last

  dialog.chkAllValues->setChecked(false);
  EXPECT_TRUE(dialog.cmbStart->isEnabled());
  // The February and March games are 8 of the 12, one point each.
  dialog.cmbStart->setCurrentIndex(2);  // Feb 08 to the last month
  EXPECT_EQ(dialog.chtProgression->Series()->count(), 8);
  EXPECT_TRUE(view.Messages.empty());

  // Index 1 in the end box is January, before the chosen start, so the change is refused with a
  // message.
  dialog.cmbEnd->setCurrentIndex(1);  // Jan 08: before the start
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "Start Date is more recent than End Date.");
  EXPECT_EQ(dialog.chtProgression->Series()->count(), 8) << "the chart stays as it was";
}

TEST_F(ProgressionDialogTest, UnfittedTheChartTakes150PointsAndScrolls25AtATime) {
  RecordMonths(10, 40);
  TfrmKStatisProgression dialog(nullptr, view, "Player 1", 1, 200801, 200810);
  // Fitted by default, the whole range is drawn and there is nothing to scroll.
  EXPECT_TRUE(dialog.chkFit->isChecked());
  EXPECT_FALSE(dialog.scrHorizontal->isEnabled());
  EXPECT_EQ(dialog.chtProgression->Series()->count(), 32);  // every 13th of 399 games, and the last
  dialog.chkFit->setChecked(false);
  EXPECT_TRUE(dialog.scrHorizontal->isEnabled());
  EXPECT_EQ(dialog.scrHorizontal->minimum(), 0);
  EXPECT_EQ(dialog.scrHorizontal->maximum(), 175);
  EXPECT_EQ(dialog.chtProgression->Series()->count(), 201);  // every 2nd of 399 games, and the last
  dialog.scrHorizontal->setValue(40);
  // For scroll value 40 the month axis spans 40 to 64, a window that moves with the scroll bar.
  EXPECT_DOUBLE_EQ(dialog.chtProgression->MonthAxis()->min(), 40);
  EXPECT_DOUBLE_EQ(dialog.chtProgression->MonthAxis()->max(), 64);
}

TEST_F(ProgressionDialogTest, WithNoRecordsTheControlsAreOff) {
  // A range of 0 to 0 with no games leaves only "First" in the start box.
  TfrmKStatisProgression dialog(nullptr, view, "Player 1", 1, 0, 0);
  EXPECT_EQ(dialog.cmbStart->count(), 1);
  EXPECT_FALSE(dialog.grpDates->isEnabled());
  EXPECT_FALSE(dialog.grpScroll->isEnabled());
  EXPECT_FALSE(dialog.grpZoom->isEnabled());
  EXPECT_EQ(dialog.chtProgression->Series()->count(), 0);
}

TEST_F(ProgressionDialogTest, TheZoomButtonOfTheStatisticsOpensThePlayersMonths) {
  // Six games in January and February 2008, so the zoomed dialog sees two months.
  RecordMonths(2, 3);
  TfrmKStatistics statistics(nullptr, game, module, view);
  ASSERT_TRUE(statistics.btnZoom->isEnabled());
  int months = -1;
  // WhenModal catches the dialog that the zoom button opens, reads its months and accepts it, so
  // the click returns.
  WhenModal<TfrmKStatisProgression>([&](TfrmKStatisProgression& d) {
    months = static_cast<int>(d.Months().size());
    d.accept();
  });
  statistics.btnZoom->click();
  EXPECT_EQ(months, 2);
}

// Fixture that records games per player for the comparison chart.
class PlayerComparisonTest : public DialogTest {
protected:
  void Play(const std::string& player, int won, int lost, int score) {
    // Setting PlayerName makes the records below belong to that player; Points is set again before
    // each game.
    game.PlayerName = player;
    for (int i = 0; i < won + lost; ++i) {
      game.Points = score;
      // The first `won` games are won and the rest lost.
      RecordFinishedGame(game, i < won, 100, Now(), Now());
    }
  }
};

TEST_F(PlayerComparisonTest, SevenPlayersGiveFiveBarsHighestFirst) {
  // Seven players with distinct win rates, so the ranking decides which five appear.
  const std::vector<std::string> players = {"Ann", "Bob", "Carl", "Dora", "Evelyn Longname", "Fred", "Gus"};
  Play("Ann", 1, 3, 100);              // 25%
  Play("Bob", 3, 1, 100);              // 75%
  Play("Carl", 2, 2, 100);             // 50%
  Play("Dora", 1, 0, 100);             // 100%
  Play("Evelyn Longname", 9, 1, 100);  // 90%
  Play("Fred", 0, 1, 100);             // 0%
  Play("Gus", 2, 1, 100);              // 67%
  TfrmKStatisOperat dialog(nullptr, game, players, 1);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("玩家统计"));
  EXPECT_EQ(dialog.lstLevels->currentRow(), 1);
  EXPECT_TRUE(dialog.rbWinRate->isChecked());
  const auto& bars = dialog.chtPlayers->Bars();
  // Only the top five win rates become bars, so Ann at 25% and Fred at 0% are dropped.
  ASSERT_EQ(bars.size(), 5u);
  const std::vector<std::pair<QString, double>> expected = {
      {"Dora", 100}, {"Evelyn Lon", 90}, {"Bob", 75}, {"Gus", 67}, {"Carl", 50}};
  // Colours go by position in the ranking, not by player.
  const QColor colours[] = {{204, 255, 204}, {255, 219, 157}, {222, 255, 255}, {255, 204, 255}, {255, 255, 153}};
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].Label, expected[i].first) << i;
    EXPECT_EQ(bars[i].Value, expected[i].second) << i;
    EXPECT_EQ(bars[i].Colour, colours[i]) << i;
  }

  // Switching to games won reorders by count, and Evelyn Longname's nine wins come first.
  dialog.rbGamesWon->click();
  EXPECT_EQ(dialog.chtPlayers->Bars()[0].Label, QStringLiteral("Evelyn Lon"));
  EXPECT_EQ(dialog.chtPlayers->Bars()[0].Value, 9);

  dialog.lstLevels->setCurrentRow(2);  // nobody played Medium: five bars of 0
  EXPECT_EQ(dialog.chtPlayers->Bars().size(), 5u);
  EXPECT_EQ(dialog.chtPlayers->Bars()[0].Value, 0);
}

}  // namespace
