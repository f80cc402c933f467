// The statistics dialog: the counts and pies of pages "游戏" and "全部", the
// filtered level list, the caption, the progression switch, and starting a
// game of a level from the list (alone and from the game won dialog).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QLineSeries>

#include "components/pie_chart.h"
#include "components/bar_chart.h"
#include "components/progression_chart.h"
#include "components/won_lost_box.h"
#include "dialogs/clear_values_dialog.h"
#include "dialogs/game_won_dialog.h"
#include "dialogs/stat_sequences_dialog.h"
#include "dialogs/stat_session_dialog.h"
#include "dialogs/stat_won_rate_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs_fixture.h"
#include "session/game_session.h"
#include "statistics/game_recording.h"
#include "storage/players.h"
#include "storage/preferences.h"

namespace {

// Fixture for the statistics dialog. It writes the two players in reverse order, so the tests can
// check that the dialog's player combo sorts them by name.
class StatisticsDialogTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    TPreferences prefs = Preferences();
    WritePlayers(prefs, {"Player 2", "Player 1"});
  }
  // Records `times` finished games for another player and level. It then puts back the game's
  // player, level and level name, because the dialog opens on whatever player and level the game
  // holds when it is built.
  void Record(const std::string& player, int level, bool won, int times = 1) {
    const std::string savedPlayer = game.PlayerName;
    const int savedLevel = game.GameIndex;
    game.PlayerName = player;
    game.GameIndex = level;
    // The name is derived from the level again, so the recorded games carry the level's own list
    // name and not the one of the level that was current before.
    game.GameName = GameListName(game, level);
    for (int i = 0; i < times; ++i) RecordFinishedGame(game, won, 300, Now(), Now());
    game.PlayerName = savedPlayer;
    game.GameIndex = savedLevel;
    game.GameName = GameListName(game, savedLevel);
  }
  // Renders each list row as its cells joined by "|". An empty cell stays empty, so "9x9
  // Difficult||2|" reads as no wins, two lost and no percentage.
  static std::vector<std::string> ListRows(const TfrmKStatistics& dialog) {
    std::vector<std::string> rows;
    for (int r = 0; r < dialog.grdLevels->rowCount(); ++r) {
      std::string row;
      for (int c = 0; c < kStatisticsListColumns; ++c)
        row += (c ? "|" : "") + dialog.grdLevels->item(r, c)->text().toStdString();
      rows.push_back(row);
    }
    return rows;
  }
  // The "no values" state: the pie is hidden, the picture shows an actual pixmap and both
  // percentage labels are blank. The counts are not checked here, since they may still read "0".
  static void ExpectNoValues(const TWonLostBox& box) {
    EXPECT_TRUE(box.pieWon->isHidden());
    EXPECT_FALSE(box.imgNoValues->isHidden());
    EXPECT_FALSE(box.imgNoValues->pixmap().isNull());
    EXPECT_TRUE(box.lblWonPercent->text().isEmpty());
    EXPECT_TRUE(box.lblLostPercent->text().isEmpty());
  }
};

// The fixture's own player has no recorded games, so both the box on page "游戏" (index 0) and the
// box on page "全部" (index 1) must fall back to the picture.
TEST_F(StatisticsDialogTest, APlayerWithNoGamesShowsTheNoValuesPictureOnBothPages) {
  TfrmKStatistics dialog(nullptr, game, module, view);
  ExpectNoValues(*dialog.grpWonLost);
  EXPECT_EQ(dialog.grpWonLost->lblTotalCount->text(), QStringLiteral("0"));
  dialog.pgcStatistics->setCurrentIndex(1);
  ExpectNoValues(*dialog.grpAllWonLost);
}

// Two wins out of three games give 66.67%. The labels round this to "(66.7%)" and "(33.3%)", while
// the pie is expected to hold 66, not 67.
TEST_F(StatisticsDialogTest, TwoWonAndOneLostShowTheirPercentagesAndPieOnBothPages) {
  Record("Player 1", 1, true, 2);
  Record("Player 1", 1, false);
  TfrmKStatistics dialog(nullptr, game, module, view);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(" 游戏统计  [9x9 Easy]"));
  for (TWonLostBox* box : {dialog.grpWonLost, dialog.grpAllWonLost}) {
    // Each box lies on its own page. Showing that page first makes sure the "全部" box has been
    // filled before its labels are read.
    dialog.pgcStatistics->setCurrentWidget(box->parentWidget());
    EXPECT_EQ(box->lblWon->text(), QString::fromUtf8("赢得:"));
    EXPECT_EQ(box->lblWonCount->text(), QStringLiteral("2"));
    EXPECT_EQ(box->lblLostCount->text(), QStringLiteral("1"));
    EXPECT_EQ(box->lblTotalCount->text(), QStringLiteral("3"));
    EXPECT_EQ(box->lblWonPercent->text(), QStringLiteral("(66.7%)"));
    EXPECT_EQ(box->lblLostPercent->text(), QStringLiteral("(33.3%)"));
    EXPECT_FALSE(box->pieWon->isHidden());
    EXPECT_TRUE(box->imgNoValues->isHidden());
    EXPECT_EQ(box->pieWon->Value(), 66);
    EXPECT_EQ(box->pieWon->UsedColor, QColor(153, 255, 102));
  }
}

// The games are spread over levels 0 and 2 for Player 1 and level 1 for Player 2. This lets the
// test tell the one-level page apart from the all-levels sum.
TEST_F(StatisticsDialogTest, PageAllSumsEveryLevelAndPageGameFollowsTheBoxes) {
  Record("Player 1", 0, true, 3);
  Record("Player 1", 2, false);
  Record("Player 2", 1, true);
  TfrmKStatistics dialog(nullptr, game, module, view);
  // The combo starts at the game's current level, index 1 (Easy). Player 1 has no games there, so
  // page "游戏" is empty.
  EXPECT_EQ(dialog.cmbLevels->currentIndex(), 1);
  EXPECT_EQ(dialog.cmbPlayers->currentText(), QStringLiteral("Player 1"));
  EXPECT_EQ(dialog.cmbPlayers->itemText(0), QStringLiteral("Player 1")) << "sorted by name";
  ExpectNoValues(*dialog.grpWonLost);  // Easy: none of Player 1's games

  // Choosing level 0 refills page "游戏" and changes the bracketed level name in the caption.
  dialog.cmbLevels->setCurrentIndex(0);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(" 游戏统计  [9x9 Very Easy]"));
  EXPECT_EQ(dialog.grpWonLost->lblWonCount->text(), QStringLiteral("3"));

  dialog.pgcStatistics->setCurrentIndex(1);
  EXPECT_EQ(dialog.grpAllWonLost->lblWonCount->text(), QStringLiteral("3"));
  EXPECT_EQ(dialog.grpAllWonLost->lblLostCount->text(), QStringLiteral("1"));
  // Across all levels Player 1 has 3 won and 1 lost, so 3/4 is shown as "(75%)" without a decimal.
  EXPECT_EQ(dialog.grpAllWonLost->lblWonPercent->text(), QStringLiteral("(75%)"));

  // Another player: page "全部" shown is filled again, page "游戏" too.
  dialog.cmbPlayers->setCurrentText(QStringLiteral("Player 2"));
  // Player 2's single Easy win is now the whole "全部" sum: 1 won, 0 lost.
  EXPECT_EQ(dialog.grpAllWonLost->lblWonCount->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog.grpAllWonLost->lblLostCount->text(), QStringLiteral("0"));
  // The level combo keeps Very Easy after the player change, and Player 2 has nothing there.
  ExpectNoValues(*dialog.grpWonLost);  // Very Easy: none of Player 2's games
}

// Very Easy gets 2 won and 1 lost, Difficult gets 2 lost, and the other three levels stay
// unplayed. Each radio button keeps a different subset of these rows.
TEST_F(StatisticsDialogTest, TheListFiltersTheLevels) {
  Record("Player 1", 0, true, 2);
  Record("Player 1", 0, false);
  Record("Player 1", 3, false, 2);
  TfrmKStatistics dialog(nullptr, game, module, view);
  dialog.pgcStatistics->setCurrentIndex(2);
  // Each case pairs a filter choice with the exact rows expected after it. "未赢得" keeps only levels
  // that were played but never won, while "全部游戏" keeps all five in level order.
  const struct {
    QRadioButton* Choice;
    std::vector<std::string> Rows;
  } cases[] = {
      {dialog.rbWon, {"9x9 Very Easy|2|1|66.7"}},
      {dialog.rbNotWon, {"9x9 Difficult||2|"}},
      {dialog.rbNotPlayed, {"9x9 Easy|||", "9x9 Medium|||", "9x9 Very Difficult|||"}},
      {dialog.rbAllLevels,
       {"9x9 Very Easy|2|1|66.7", "9x9 Easy|||", "9x9 Medium|||", "9x9 Difficult||2|", "9x9 Very Difficult|||"}},
  };
  // The filters are clicked in sequence, so each case also shows that a choice replaces the rows
  // of the previous one rather than adding to them.
  for (const auto& c : cases) {
    c.Choice->click();
    EXPECT_EQ(ListRows(dialog), c.Rows) << c.Choice->text().toStdString();
  }
  // The trailing spaces are part of the captions and are compared exactly.
  EXPECT_EQ(dialog.rbAllLevels->text(), QString::fromUtf8("全部游戏 "));
  EXPECT_EQ(dialog.rbNotWon->text(), QString::fromUtf8("未赢得   "));
}

// With no statistics recorded, "not played" lists all five levels and "won" lists none.
TEST_F(StatisticsDialogTest, AFreshInstallationListsAllFiveLevelsAsNotPlayed) {
  TfrmKStatistics dialog(nullptr, game, module, view);
  dialog.pgcStatistics->setCurrentIndex(2);
  dialog.rbNotPlayed->click();
  EXPECT_EQ(dialog.grdLevels->rowCount(), 5);
  // The play button follows the list: it is enabled when a row is there to play and disabled when
  // the list is empty.
  EXPECT_TRUE(dialog.btnPlayThis->isEnabled());
  dialog.rbWon->click();
  EXPECT_EQ(dialog.grdLevels->rowCount(), 0);
  EXPECT_FALSE(dialog.btnPlayThis->isEnabled()) << "no level to play";
}

TEST_F(StatisticsDialogTest, PagesAllAndListStayEmptyWithoutTheStatisticsFile) {
  Record("Player 1", 1, true);
  // Without the charts, which would make the files again for the new player.
  Preferences().Write(Pref::Show_Stat_Progression, false);
  TfrmKStatistics dialog(nullptr, game, module, view);
  dialog.pgcStatistics->setCurrentIndex(1);
  // Page "全部" is filled once from the file while the file still exists.
  EXPECT_EQ(dialog.grpAllWonLost->lblWonCount->text(), QStringLiteral("1"));
  // The file goes, and the player changes: nothing is left of the first fill.
  ASSERT_EQ(std::remove(DataPath("Stat.dat").c_str()), 0);
  // With the file gone, the refill for Player 2 leaves the box blank. The count label, the pie and
  // the "no values" picture are all empty or hidden, which differs from the "no values" state.
  dialog.cmbPlayers->setCurrentText(QStringLiteral("Player 2"));
  EXPECT_TRUE(dialog.grpAllWonLost->lblWonCount->text().isEmpty());
  EXPECT_TRUE(dialog.grpAllWonLost->pieWon->isHidden());
  EXPECT_TRUE(dialog.grpAllWonLost->imgNoValues->isHidden());
  dialog.pgcStatistics->setCurrentIndex(2);
  // The list, built from the same missing file, has no rows, so the play button is disabled.
  EXPECT_EQ(dialog.grdLevels->rowCount(), 0);
  EXPECT_FALSE(dialog.btnPlayThis->isEnabled());
}

// A negative game index falls back to the first level in both the combo and the caption.
TEST_F(StatisticsDialogTest, ANegativeCurrentLevelStartsOnTheFirstLevel) {
  game.GameIndex = -1;
  TfrmKStatistics dialog(nullptr, game, module, view);
  EXPECT_EQ(dialog.cmbLevels->currentIndex(), 0);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(" 游戏统计  [9x9 Very Easy]"));
}

// Four games at Easy, three won and then one lost, feed the progression chart. Its final point is
// 3/4 = 75.0.
TEST_F(StatisticsDialogTest, ShowProgressionFollowsAndWritesBackItsPreference) {
  Preferences().Write(Pref::Show_Stat_Progression, true);
  Record("Player 1", 1, true, 3);
  Record("Player 1", 1, false);
  {
    TfrmKStatistics dialog(nullptr, game, module, view);
    EXPECT_TRUE(dialog.chkShowProgression->isChecked());
    EXPECT_FALSE(dialog.chtProgression->isHidden());
    // Four games: points at the first three and a final one for the last.
    EXPECT_EQ(dialog.chtProgression->Series()->count(), 4);
    EXPECT_DOUBLE_EQ(dialog.chtProgression->Series()->at(3).y(), 75.0);
    // Unchecking hides the charts on both pages and disables both zoom buttons, as there is
    // nothing left to zoom.
    dialog.chkShowProgression->setChecked(false);
    EXPECT_TRUE(dialog.chtProgression->isHidden());
    EXPECT_TRUE(dialog.chtAllProgression->isHidden());
    EXPECT_FALSE(dialog.btnZoom->isEnabled());
    EXPECT_FALSE(dialog.btnAllZoom->isEnabled());
  }
  // Once the first dialog has been destroyed at the end of the block, the preference reads false.
  EXPECT_FALSE(Preferences().Read(Pref::Show_Stat_Progression));
  // A new dialog takes the switch and the chart's visibility from that written preference.
  TfrmKStatistics again(nullptr, game, module, view);
  EXPECT_FALSE(again.chkShowProgression->isChecked());
  EXPECT_TRUE(again.chtProgression->isHidden());
}

// Months are given as yyyymm integers. With five points, the first, the middle (index 2) and the
// last point get a label.
TEST(ProgressionLabelsTest, FirstMiddleAndLastPointCarryTheirMonthOnce) {
  // The locale is fixed to US English so that the month names are predictable, and it is restored
  // at the end of the test.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  auto labels = [](std::vector<int> months) {
    TProgression p;
    for (int m : months) p.Points.push_back({m, "050.0"});
    return ProgressionLabels(p);
  };
  EXPECT_EQ(labels({200801, 200802, 200803, 200804, 200805}),
            (QStringList{"Jan 08", "", "Mar 08", "", "May 08"}));
  // A month equal to the one shown before it is left out.
  EXPECT_EQ(labels({199912, 199912, 199912, 200001}), (QStringList{"Dec 99", "", "", "Jan 00"}));
  // A single point is first and last at once and is labelled one time.
  EXPECT_EQ(labels({200803}), (QStringList{"Mar 08"}));
  // No points give no labels.
  EXPECT_TRUE(labels({}).isEmpty());
  QLocale::setDefault(QLocale::system());
}

// "玩这个游戏(&P)" with a game in progress: the dialogs step aside while the
// question is asked; Cancel brings them back, OK starts the level's game.
TEST_F(StatisticsDialogTest, PlayThisGameAsksFirstWithTheDialogHidden) {
  // With ConfirmQuitGame on, starting another level while a game runs must ask first.
  game.ConfirmQuitGame = true;
  // A new game is started at level 1. Its number is kept so that a later change proves a new game
  // was started.
  ASSERT_TRUE(StartGame(game, kStartNewGame, 1, std::string(), true, game.PlayerName));
  const std::string numberInProgress = game.GameNumber;
  TfrmKStatistics dialog(nullptr, game, module, view);
  bool hiddenWhileAsked = false;
  // The callback runs while the question is on screen and records whether the dialog had hidden
  // itself by then.
  view.DuringMessage = [&] { hiddenWhileAsked = !dialog.isVisible(); };

  view.Answers = {TMsgAnswer::Cancel};
  bool stillOpen = false;
  // WhenModal drives the dialog once exec has made it modal. Both clicks happen inside the
  // dialog's own event loop.
  WhenModal<TfrmKStatistics>([&](TfrmKStatistics& d) {
    d.pgcStatistics->setCurrentIndex(2);
    // Selecting row 3 picks level 3, as the GameIndex check at the end shows.
    d.grdLevels->selectRow(3);
    d.btnPlayThis->click();
    // After Cancel the dialog must be visible again before the second click.
    stillOpen = d.isVisible();
    // Now OK: the game of the selected level starts and the dialog closes.
    view.Answers = {TMsgAnswer::OK};
    d.btnPlayThis->click();
  });
  dialog.exec();
  EXPECT_TRUE(stillOpen) << "Cancel shows the dialog again";
  EXPECT_TRUE(hiddenWhileAsked);
  // One question is asked for each click.
  EXPECT_EQ(view.Messages.size(), 2u);
  EXPECT_TRUE(dialog.GameStarted());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameIndex, 3);
  // A different number proves that a fresh game replaced the one in progress.
  EXPECT_NE(game.GameNumber, numberInProgress);
  EXPECT_EQ(game.PlayerName, "Player 1");
}

// From the game won dialog: a game started in the statistics closes both.
TEST_F(StatisticsDialogTest, AGameStartedFromTheStatisticsClosesTheGameWonDialogToo) {
  // The game-won dialog opens for the fixture's game. Its statistics command builds the statistics
  // dialog as a child of the game-won dialog.
  Record("Player 1", 1, true);
  TfrmKGameWon won(nullptr, game, module);
  won.SetStatisticsCommand([&] {
    TfrmKStatistics statistics(&won, game, module, view);
    WhenModal<TfrmKStatistics>([&](TfrmKStatistics& d) {
      d.pgcStatistics->setCurrentIndex(2);
      // Row 0 stands for level 0, which the game must switch to.
      d.grdLevels->selectRow(0);
      d.btnPlayThis->click();
    });
    statistics.exec();
  });
  // The statistics button is clicked from inside the game-won dialog's modal loop, so the
  // statistics dialog nests inside it.
  WhenModal<TfrmKGameWon>([](TfrmKGameWon& d) { d.tbStatistics->click(); });
  won.Execute();
  EXPECT_FALSE(won.isVisible());
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameIndex, 0);
  // No modal widget remains, so starting the game closed both the statistics dialog and the
  // game-won dialog.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// One win fills page "游戏". Clearing must then bring it back to the "no values" state.
TEST_F(StatisticsDialogTest, ClearingTheValuesFromThePopUpMenuFillsPageGameAgain) {
  Record("Player 1", 1, true);
  TfrmKStatistics dialog(nullptr, game, module, view);
  EXPECT_FALSE(dialog.grpWonLost->pieWon->isHidden());
  ASSERT_TRUE(dialog.mnuClearValues->isEnabled());
  // The Yes answer is queued for the message that the clear dialog's OK leads to.
  view.Answers = {TMsgAnswer::Yes};
  WhenModal<TfrmKClearValues>([](TfrmKClearValues& d) { d.btnOK->click(); });
  dialog.mnuClearValues->trigger();
  ExpectNoValues(*dialog.grpWonLost);
  // After clearing, the count shows "0", not a blank.
  EXPECT_EQ(dialog.grpWonLost->lblWonCount->text(), QStringLiteral("0"));
}

// Captions are compared exactly, including the & accelerators and the leading and trailing spaces.
TEST_F(StatisticsDialogTest, TheButtonsAndMenuCarryTheirTexts) {
  TfrmKStatistics dialog(nullptr, game, module, view);
  const struct {
    QPushButton* Button;
    const char* Caption;
  } cases[] = {{dialog.btnSession, "会期(&S)..."},   {dialog.btnSequences, "列队(&Q)..."},
               {dialog.btnPlayedList, "已玩列表..."}, {dialog.btnZoom, "缩放..."},
               {dialog.btnLog, "记录(&L)"},          {dialog.btnPlayThis, "玩这个游戏(&P)"},
               {dialog.btnWonRate, " 赢率... "},      {dialog.btnOK, "确定"},
               {dialog.btnHiScores, " 高分榜(&H)..."}, {dialog.btnPlayers, " 玩家(&Y)..."}};
  for (const auto& c : cases) EXPECT_EQ(c.Button->text(), QString::fromUtf8(c.Caption));
  EXPECT_EQ(dialog.pgcStatistics->tabText(0), QString::fromUtf8("游戏"));
  EXPECT_EQ(dialog.pgcStatistics->tabText(1), QString::fromUtf8("全部"));
  EXPECT_EQ(dialog.pgcStatistics->tabText(2), QString::fromUtf8("列表"));
  EXPECT_EQ(dialog.grpWonLost->title(), QString::fromUtf8("赢/ 输 "));
  EXPECT_EQ(dialog.grpProgression->title(), QString::fromUtf8(" 级数赢率  "));
  EXPECT_EQ(dialog.grpAllWonLost->title(), QString::fromUtf8("合计已玩游戏- 赢/ 输"));
  EXPECT_EQ(dialog.mnuClearValues->text(), QString::fromUtf8("清除数据..."));
}

}  // namespace

namespace {

// Fixture for the sub-dialogs. Unlike the fixture above, it writes no players.
class StatisticsSubDialogTest : public DialogTest {};

// Session counts come from the game's session fields, not from the statistics file. They show only
// when both the level and the player match the current game.
TEST_F(StatisticsSubDialogTest, TheSessionCountsAreOnlyTheCurrentPlayersAtTheCurrentLevel) {
  game.SessionWon = 2;
  game.SessionLost = 1;
  TfrmKStatSession current(nullptr, game, module, 1, "Player 1");
  EXPECT_EQ(current.windowTitle(), QString::fromUtf8("会期统计"));
  EXPECT_EQ(current.grpSession->title(), QString::fromUtf8("当前会期"));
  EXPECT_EQ(current.grpSession->lblWonCount->text(), QStringLiteral("2"));
  // 2 of 3 gives "(66.7%)", with 66 for the pie, as on the main dialog.
  EXPECT_EQ(current.grpSession->lblWonPercent->text(), QStringLiteral("(66.7%)"));
  EXPECT_EQ(current.grpSession->pieWon->Value(), 66);
  // Each case differs from the current game in one respect only: the other player at level 1, or
  // Player 1 at level 2.
  for (const auto& [level, player] : {std::pair<int, const char*>{1, "Player 2"}, {2, "Player 1"}}) {
    TfrmKStatSession other(nullptr, game, module, level, player);
    EXPECT_EQ(other.grpSession->lblWonCount->text(), QStringLiteral("0")) << level << player;
    EXPECT_EQ(other.grpSession->lblLostCount->text(), QStringLiteral("0"));
    EXPECT_TRUE(other.grpSession->pieWon->isHidden());
  }
}

// The results won×3, lost×2, won×1 give a longest winning run of 3, a longest losing run of 2 and
// a current run of 1 won.
TEST_F(StatisticsSubDialogTest, TheSequencesShowTheLongestStreaksAndTheOneInProgress) {
  for (bool won : {true, true, true, false, false, true}) RecordFinishedGame(game, won, 100, Now(), Now());
  TfrmKStatSequences dialog(nullptr, game, 1, "Player 1");
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("列队统计"));
  EXPECT_EQ(dialog.lblWonCount->text(), QStringLiteral("3"));
  EXPECT_EQ(dialog.lblLostCount->text(), QStringLiteral("2"));
  EXPECT_EQ(dialog.lblCurrent->text(), QString::fromUtf8("当前:    1 赢 "));
  ASSERT_EQ(dialog.chtSequences->Bars().size(), 2u);
  // The losing bar comes first and the winning bar second.
  EXPECT_EQ(dialog.chtSequences->Bars()[0].Value, 2);  // losing first, in red
  EXPECT_EQ(dialog.chtSequences->Bars()[0].Colour, QColor(255, 121, 75));
  EXPECT_EQ(dialog.chtSequences->Bars()[1].Value, 3);
  EXPECT_EQ(dialog.chtSequences->Bars()[1].Colour, QColor(153, 255, 102));

  // With 0 and 4 as its arguments the text names a losing run of 4. With 0 and 0 only the prefix
  // is left.
  EXPECT_EQ(CurrentStreakText(0, 4), QString::fromUtf8("当前:    4 输掉"));
  EXPECT_EQ(CurrentStreakText(0, 0), QString::fromUtf8("当前:   "));
}

// Over the five levels, one is won, one is played but never won and three are unplayed. Each is
// 1/5 or 3/5, giving 20%, 20% and 60%.
TEST_F(StatisticsSubDialogTest, TheWonRateCountsTheLevelsInThreeClasses) {
  RecordFinishedGame(game, true, 100, Now(), Now());  // Easy won
  game.GameIndex = 3;
  RecordFinishedGame(game, false, 100, Now(), Now());  // Difficult lost
  TfrmKStatTotWon dialog(nullptr, game, "Player 1");
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("统计赢率"));
  EXPECT_EQ(dialog.lblWonCount->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog.lblNotWonCount->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog.lblNotPlayedCount->text(), QStringLiteral("3"));
  EXPECT_EQ(dialog.lblTotalCount->text(), QStringLiteral("5"));
  EXPECT_EQ(dialog.lblWonPercent->text(), QStringLiteral("(20%)"));
  EXPECT_EQ(dialog.lblNotWonPercent->text(), QStringLiteral("(20%)"));
  EXPECT_EQ(dialog.lblNotPlayedPercent->text(), QStringLiteral("(60%)"));
  ASSERT_EQ(dialog.chtWonRate->Bars().size(), 3u);
  // The third bar is the unplayed class, with its count of 3.
  EXPECT_EQ(dialog.chtWonRate->Bars()[2].Colour, QColor(255, 255, 153));
  EXPECT_EQ(dialog.chtWonRate->Bars()[2].Value, 3);
}

// The session and sequences buttons must each open a modal dialog that has a title. The dialog is
// accepted at once so the click returns.
TEST_F(StatisticsSubDialogTest, TheStatisticsButtonsOpenThemForTheChosenPlayerAndLevel) {
  TfrmKStatistics dialog(nullptr, game, module, view);
  for (QPushButton* button : {dialog.btnSession, dialog.btnSequences}) {
    ASSERT_TRUE(button->isEnabled());
    QString title;
    WhenModal<QDialog>([&](QDialog& d) {
      title = d.windowTitle();
      d.accept();
    });
    button->click();
    EXPECT_FALSE(title.isEmpty()) << button->objectName().toStdString();
  }
  // The won rate opens from the list page. The fixture's player has no games, so all five levels
  // count as unplayed.
  dialog.pgcStatistics->setCurrentIndex(2);
  WhenModal<TfrmKStatTotWon>([](TfrmKStatTotWon& d) {
    EXPECT_EQ(d.lblNotPlayedCount->text(), QStringLiteral("5"));
    d.accept();
  });
  dialog.btnWonRate->click();
}

}  // namespace
