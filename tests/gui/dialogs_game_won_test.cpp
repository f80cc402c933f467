// The game won dialog: the counts and percentages of the player at the
// level, the pie or the no-values picture, and the four next steps.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "components/pie_chart.h"
#include "dialogs/game_won_dialog.h"
#include "dialogs_fixture.h"
#include "statistics/clear_values.h"
#include "statistics/game_recording.h"

namespace {

// Each test works on one game and module; records go to the level and player the game holds at the
// time.
class GameWonTest : public DialogTest {
protected:
  void Record(bool won, int times = 1) {
    // Each call adds one finished game with the same length and time stamps, so the counts grow by
    // `times`.
    for (int i = 0; i < times; ++i) RecordFinishedGame(game, won, 300, Now(), Now());
  }
  // Runs the dialog and presses what `press` says once it is up.
  void Run(TfrmKGameWon& dialog, std::function<void(TfrmKGameWon&)> press) {
    // The handler must be registered before Execute, because Execute does not return until the
    // modal dialog is closed.
    WhenModal<TfrmKGameWon>(std::move(press));
    dialog.Execute();
  }
};

// Won is rounded to one decimal and Lost is 100 minus it: 2 of 3 gives 66.7 and 33.3, 2 of 1000
// gives 0.2 and 99.8. A whole value drops its ".0", as in "(50%)".
TEST(WonLostPercentsTest, RoundedWonPercentAndTheRestLost) {
  const struct {
    long long Won, Lost;
    const char* WonText;
    const char* LostText;
  } cases[] = {
      {1, 0, "(100%)", "(0%)"},  {2, 1, "(66.7%)", "(33.3%)"}, {1, 2, "(33.3%)", "(66.7%)"},
      {1, 1, "(50%)", "(50%)"},  {0, 3, "(0%)", "(100%)"},     {1, 7, "(12.5%)", "(87.5%)"},
      {2, 998, "(0.2%)", "(99.8%)"},
  };
  for (const auto& c : cases) {
    const TWonLostPercents p = WonLostPercents(c.Won, c.Lost);
    EXPECT_EQ(PercentLabel(p.Won), QString::fromLatin1(c.WonText)) << c.Won << "/" << c.Lost;
    EXPECT_EQ(PercentLabel(p.Lost), QString::fromLatin1(c.LostText)) << c.Won << "/" << c.Lost;
  }
  // No games: both 0, which the dialogs show as empty labels.
  const TWonLostPercents none = WonLostPercents(0, 0);
  EXPECT_EQ(none.Won, 0);
  EXPECT_EQ(none.Lost, 0);
}

TEST_F(GameWonTest, TheFirstWinShowsOneWonAndTheFullPie) {
  Record(true);
  TfrmKGameWon dialog(nullptr, game, module);
  // The labels and the pie are filled only when ShowCounts runs, so it comes before the checks.
  dialog.ShowCounts();
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("赢得游戏"));
  EXPECT_EQ(dialog.grpTotal->title(), QStringLiteral("Total [9x9 Easy]"));
  EXPECT_EQ(dialog.lblWon->text(), QStringLiteral("Won:"));
  EXPECT_EQ(dialog.lblLost->text(), QStringLiteral("Lost:"));
  EXPECT_EQ(dialog.lblTotal->text(), QStringLiteral("Total:"));
  EXPECT_EQ(dialog.lblWonCount->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog.lblLostCount->text(), QStringLiteral("0"));
  EXPECT_EQ(dialog.lblTotalCount->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog.lblWonPercent->text(), QStringLiteral("(100%)"));
  EXPECT_EQ(dialog.lblLostPercent->text(), QStringLiteral("(0%)"));
  EXPECT_EQ(dialog.lblTotalPercent->text(), QStringLiteral("(100%)"));
  EXPECT_FALSE(dialog.pieWon->isHidden());
  EXPECT_TRUE(dialog.imgNoValues->isHidden());
  EXPECT_EQ(dialog.pieWon->Value(), 100);
  EXPECT_EQ(dialog.pieWon->UsedColor, QColor(153, 255, 102));
  EXPECT_EQ(dialog.pieWon->FreeShadowColor, QColor(177, 54, 1));
}

TEST_F(GameWonTest, TwoWonAndOneLostCutThePieValue) {
  Record(true, 2);
  Record(false);
  TfrmKGameWon dialog(nullptr, game, module);
  dialog.ShowCounts();
  EXPECT_EQ(dialog.lblWonPercent->text(), QStringLiteral("(66.7%)"));
  EXPECT_EQ(dialog.lblLostPercent->text(), QStringLiteral("(33.3%)"));
  EXPECT_EQ(dialog.lblTotalCount->text(), QStringLiteral("3"));
  // The label rounds 200 / 3 = 66.67 to 66.7, but the pie takes only the whole part, 66.
  EXPECT_EQ(dialog.pieWon->Value(), 66);
}

TEST_F(GameWonTest, TheButtonsCarryTheirCaptionsAndHints) {
  TfrmKGameWon dialog(nullptr, game, module);
  const struct {
    QToolButton* Button;
    const char* Caption;
    const char* Hint;
  } cases[] = {{dialog.tbNew, "新建", "开始新的游戏  "},
               {dialog.tbRestart, "重新开始", "重新开始当前游戏      "},
               {dialog.tbSelect, "选择", "选择游戏编号      "},
               {dialog.tbStatistics, "统计", "统计      "}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.Button->text(), QString::fromUtf8(c.Caption));
    // The hints are compared with their trailing spaces, so those spaces are part of the expected
    // text.
    EXPECT_EQ(c.Button->toolTip(), QString::fromUtf8(c.Hint));
    EXPECT_FALSE(c.Button->icon().isNull()) << c.Caption;
  }
  EXPECT_EQ(dialog.btnClose->text(), QString::fromUtf8("关闭"));
  // The select and statistics dialogs are not there yet.
  EXPECT_TRUE(dialog.tbNew->isEnabled());
  EXPECT_TRUE(dialog.tbRestart->isEnabled());
  EXPECT_FALSE(dialog.tbSelect->isEnabled());
  EXPECT_FALSE(dialog.tbStatistics->isEnabled());
  // The no-values picture must load even though this dialog shows the pie.
  EXPECT_FALSE(dialog.NoValuesPicture().isNull());
}

TEST_F(GameWonTest, NewAndRestartStartTheirGameAndClose) {
  game.GameNumber = "000012345";
  TfrmKGameWon dialog(nullptr, game, module);
  // Restart keeps the game number and starts it again, and the click closes the dialog.
  Run(dialog, [](TfrmKGameWon& d) { d.tbRestart->click(); });
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameNumber, "000012345");
  EXPECT_FALSE(dialog.isVisible());

  // Both flags are cleared so that the second run starts with no game playing.
  game.Playing = false;
  game.ClockRunning = false;
  Run(dialog, [](TfrmKGameWon& d) { d.tbNew->click(); });
  EXPECT_TRUE(game.Playing);
  // New draws another number and starts at level 1 for "Player 1".
  EXPECT_NE(game.GameNumber, "000012345");
  EXPECT_EQ(game.GameIndex, 1);
  EXPECT_EQ(game.PlayerName, "Player 1");
}

TEST_F(GameWonTest, ClosingWithNoGameRedrawsTheBoardAndWindow) {
  TfrmKGameWon dialog(nullptr, game, module);
  // Calls made while the dialog was built are cleared, so only those made on closing are compared.
  view.ClearCalls();
  Run(dialog, [](TfrmKGameWon& d) { d.btnClose->click(); });
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"show", "repaint window"}));
  EXPECT_FALSE(game.Playing);
}

TEST_F(GameWonTest, SelectShowsTheDialogAgainWhenNoGameWasChosen) {
  TfrmKGameWon dialog(nullptr, game, module);
  int selects = 0, shows = 0;
  // The command runs while the dialog is hidden; on the first run no game is chosen, so the dialog
  // shows again, and the second run sets Playing.
  dialog.SetSelectGameCommand([&] {
    ++selects;
    EXPECT_FALSE(dialog.isVisible()) << "hidden while the number is chosen";
    if (selects == 2) game.Playing = true;  // the second time a game is chosen
  });
  EXPECT_TRUE(dialog.tbSelect->isEnabled());
  // First the player chooses nothing: the dialog comes back; then a game.
  std::function<void(TfrmKGameWon&)> press = [&](TfrmKGameWon& d) {
    ++shows;
    d.tbSelect->click();
    // Registers press again for the second showing only; after the second click selects is 2, so
    // no handler is left waiting.
    if (selects < 1) WhenModal<TfrmKGameWon>(press);
  };
  WhenModal<TfrmKGameWon>(press);
  dialog.Execute();
  EXPECT_EQ(selects, 2);
  EXPECT_EQ(shows, 2);
  EXPECT_TRUE(game.Playing);
}

TEST_F(GameWonTest, StatisticsThatClearTheValuesBringTheNoValuesPicture) {
  Record(true);
  TfrmKGameWon dialog(nullptr, game, module);
  // The command clears the values while the dialog is still open, so the dialog must read the
  // counts again once it is done.
  dialog.SetStatisticsCommand([&] { ClearAllValues(game, {"Player 1"}); });
  ASSERT_TRUE(dialog.tbStatistics->isEnabled());
  Run(dialog, [](TfrmKGameWon& d) {
    EXPECT_TRUE(d.imgNoValues->isHidden());
    d.tbStatistics->click();
    EXPECT_TRUE(d.isVisible()) << "the statistics leave the dialog open";
    d.btnClose->click();
  });
  // With the counts back at zero, the no-values picture replaces the pie and the percent labels
  // are empty.
  EXPECT_FALSE(dialog.imgNoValues->isHidden());
  EXPECT_TRUE(dialog.pieWon->isHidden());
  EXPECT_EQ(dialog.lblWonCount->text(), QStringLiteral("0"));
  EXPECT_EQ(dialog.lblWonPercent->text(), QString());
  EXPECT_EQ(dialog.lblLostPercent->text(), QString());
}

}  // namespace
