// The game log dialog: the nineteen columns, the filters, the fast browse of
// a long log, and a listed game started again (alone and from the
// statistics dialog, which closes with it).
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "dialogs/statis_log_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs_fixture.h"
#include "session/game_session.h"
#include "statistics/game_log.h"
#include "statistics/game_recording.h"
#include "storage/data_files.h"
#include "storage/players.h"
#include "storage/preferences.h"

namespace {

// Each test gets a fresh game, data folder and fake view from DialogTest, then the settings and
// the player list below.
class GameLogDialogTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    // With ConfirmEnterHiScores off, OfferNewHiScore asks the fake view for no hi-score dialog
    // (the hi-score test shows this), so the games recorded here open nothing.
    game.ConfirmEnterHiScores = false;
    TPreferences prefs = Preferences();
    // The player filter is later set by name to "Old" and "Ann", so those names must be stored
    // players.
    WritePlayers(prefs, {"Ann", "Bob", "Old"});
  }
  // A log line of `player` at `level` whose score is `score`.
  std::string Line(const std::string& player, int level, int64_t score, bool won = true) {
    // These writes to the shared game stay after the call: once a log is built, PlayerName and
    // GameIndex hold the values of the last line.
    game.PlayerName = player;
    game.GameIndex = level;
    game.GameName = GameListName(game, level);
    // The score is passed in unchanged, so in these tests a row's score names the log line it came
    // from.
    return BuildLogLine(game, won, 300, score, Now(), Now());
  }
  // Lines 1..1999 of "Old" at Easy, the rest alternately Ann and Bob; the
  // score of each line is its number.
  void PutLongLog(int count) {
    std::string log;
    for (int i = 1; i <= count; ++i) log += Line(i < 2000 ? "Old" : (i % 2 ? "Ann" : "Bob"), 1, i) + "\r\n";
    PutData(kStatLogFileName, log);
    // Line left the game's player as the last line's player, which is Bob for an even count; this
    // sets it to Ann.
    game.PlayerName = "Ann";
  }
  // at() throws on a row that is not there, so a short model fails the test instead of reading
  // past the end.
  static int64_t Score(const TfrmKStatisLog& d, int row) { return d.Model->Rows().at(row).Score; }
};

// The last 10000 of 12000 lines are 2001..12000, and the newest 5000 of those are 12000 down to
// 7001, which are the first and last rows checked.
TEST_F(GameLogDialogTest, ALongLogBrowsedFastShowsTheLast5000RowsOfItsLast10000Lines) {
  PutLongLog(12000);
  TfrmKStatisLog dialog(nullptr, game);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("统计记录"));
  EXPECT_FALSE(dialog.cmbBrowse->isHidden());
  EXPECT_FALSE(dialog.lblBrowse->isHidden());
  EXPECT_EQ(dialog.cmbBrowse->currentText(), QString::fromUtf8("上次的记录(快)"));
  EXPECT_EQ(dialog.Model->rowCount(), 5000);
  EXPECT_EQ(Score(dialog, 0), 12000) << "newest first";
  EXPECT_EQ(Score(dialog, 4999), 7001);
  EXPECT_EQ(dialog.lblCount->text(), QStringLiteral("5000"));

  // Old's lines lie before the last 10000: the fast browse does not read them.
  dialog.cmbPlayers->setCurrentText(QStringLiteral("Old"));
  EXPECT_EQ(dialog.Model->rowCount(), 0);
  EXPECT_FALSE(dialog.btnPlaySelected->isEnabled());
  dialog.cmbBrowse->setCurrentIndex(1);  // "全部记录"
  // Index 1 reads the whole file: all 1999 of Old's lines, newest first.
  EXPECT_EQ(dialog.Model->rowCount(), 1999);
  EXPECT_EQ(Score(dialog, 0), 1999);

  dialog.cmbPlayers->setCurrentText(QStringLiteral("Ann"));
  EXPECT_EQ(dialog.Model->rowCount(), 5000);
  EXPECT_EQ(Score(dialog, 0), 11999);
  EXPECT_EQ(dialog.lblCount->text(), QStringLiteral("5000"));
}

// 4000 lines is a short log, so the browse choice is hidden.
TEST_F(GameLogDialogTest, AShortLogOffersNoBrowseAndFiltersByPlayerAndLevel) {
  std::string log;
  // Odd lines are Ann's, even ones Bob's; i % 4 of 0 or 1 gives level 1 and 2 or 3 gives level 2,
  // so Bob gets 1000 lines at each level.
  for (int i = 1; i <= 4000; ++i) log += Line(i % 2 ? "Ann" : "Bob", i % 4 < 2 ? 1 : 2, i) + "\r\n";
  PutData(kStatLogFileName, log);
  // The player and level given to the constructor set the filters, so Bob at level 2 starts with
  // 1000 rows, Bob alone has 2000 and all players 4000.
  TfrmKStatisLog dialog(nullptr, game, std::string("Bob"), 2);
  EXPECT_TRUE(dialog.cmbBrowse->isHidden());
  EXPECT_TRUE(dialog.lblBrowse->isHidden());
  EXPECT_EQ(dialog.cmbPlayers->currentText(), QStringLiteral("Bob"));
  EXPECT_EQ(dialog.cmbLevels->currentText(), QStringLiteral("9x9 Medium"));
  EXPECT_EQ(dialog.Model->rowCount(), 1000);
  dialog.cmbLevels->setCurrentIndex(0);  // "[全部游戏]"
  EXPECT_EQ(dialog.Model->rowCount(), 2000);
  dialog.cmbPlayers->setCurrentIndex(0);  // "[全部玩家]"
  EXPECT_EQ(dialog.cmbPlayers->currentText(), QString::fromUtf8("[全部玩家]"));
  EXPECT_EQ(dialog.Model->rowCount(), 4000);
}

TEST_F(GameLogDialogTest, TheNineteenColumnsOfARecordedGame) {
  game.Points = 150;
  game.UndoCount = 2;
  game.ErrorCount = 1;
  // 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown as "1:02:05"; the date and start time
  // come from the fixed clock behind Now().
  RecordFinishedGame(game, true, 3725, Now(), Now());
  TfrmKStatisLog dialog(nullptr, game);
  ASSERT_EQ(dialog.Model->rowCount(), 1);
  std::vector<std::string> titles, cells;
  for (int c = 0; c < kLogGridColumns; ++c) {
    titles.push_back(dialog.Model->headerData(c, Qt::Horizontal).toString().toStdString());
    cells.push_back(dialog.Model->index(0, c).data().toString().toStdString());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Date", "Start", "Time", "Game", "W/L", "Score", "Player",
                                              "Game number", "Numbers Left", "Sugg. Move", "Undo", "Redo",
                                              "Errors", "Bookmark", "Score Sugg. Move", "Score Undo",
                                              "Score Redo", "Score Errors", "Score Bookmark"}));
  const TLogRow& row = dialog.Model->Rows()[0];
  EXPECT_EQ(cells[0], "3/15/08");
  EXPECT_EQ(cells[1], "21:05");
  EXPECT_EQ(cells[2], "1:02:05");
  EXPECT_EQ(cells[3], "9x9 Easy");
  EXPECT_EQ(cells[4], "Won");
  // The score is compared with the model's own row, so this checks only that the cell shows the
  // stored number.
  EXPECT_EQ(cells[5], std::to_string(row.Score));
  EXPECT_EQ(cells[6], "Player 1");
  EXPECT_EQ(cells[7], "123456789");
  EXPECT_EQ(cells[10], "2");
  EXPECT_EQ(cells[12], "1");
  EXPECT_EQ(cells[15], std::to_string(row.UndoPoints));
  EXPECT_LE(row.UndoPoints, 0) << "points taken off show negative";
  EXPECT_TRUE(dialog.btnPlaySelected->isEnabled());
}

// "玩选择的游戏(&S)" from the log opened by the statistics dialog: both step
// aside while asked, Cancel brings them back, OK starts the listed game by
// its number and closes both.
TEST_F(GameLogDialogTest, PlayingAListedGameClosesTheLogAndTheStatistics) {
  // The dialog must start this number again, so it must reach the game from the log line.
  game.GameNumber = "000777777";
  RecordFinishedGame(game, false, 300, Now(), Now());
  // Starting the listed game while one is running must ask, so each of the two clicks below leads
  // to one message.
  game.ConfirmQuitGame = true;
  // This game must be playing when the button is pressed, so the question comes up.
  ASSERT_TRUE(StartGame(game, kStartNewGame, 3, std::string(), true, game.PlayerName));
  TfrmKStatistics statistics(nullptr, game, module, view);
  // QPointer turns null if the log dialog is deleted, so check never touches a destroyed widget.
  QPointer<TfrmKStatisLog> logDialog;
  int questions = 0, hiddenWhileAsked = 0;
  const std::function<void()> check = [&] {  // the fake view runs it once per message
    ++questions;
    if (!statistics.isVisible() && logDialog && !logDialog->isVisible()) ++hiddenWhileAsked;
  };
  bool backAfterCancel = false;
  // The handlers nest: the outer one runs once the statistics dialog is modal, opens the log with
  // btnLog, and the inner one runs once the log is modal.
  WhenModal<TfrmKStatistics>([&](TfrmKStatistics& s) {
    s.pgcStatistics->setCurrentIndex(1);
    WhenModal<TfrmKStatisLog>([&](TfrmKStatisLog& log) {
      logDialog = &log;
      view.Answers = {TMsgAnswer::Cancel};
      view.DuringMessage = check;
      log.btnPlaySelected->click();
      // After Cancel both dialogs must be shown again before the second click.
      backAfterCancel = log.isVisible() && s.isVisible();
      view.Answers = {TMsgAnswer::OK};
      view.DuringMessage = check;
      log.btnPlaySelected->click();
    });
    s.btnLog->click();
  });
  // exec returns only after OK has closed the log and the statistics dialog, so the checks below
  // see the state after both closed.
  statistics.exec();
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(hiddenWhileAsked, 2);
  EXPECT_TRUE(backAfterCancel);
  EXPECT_TRUE(statistics.GameStarted());
  EXPECT_FALSE(statistics.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(game.Playing);
  // The log line was recorded at level 1, so the game started from it must be at level 1 with the
  // recorded number.
  EXPECT_EQ(game.GameIndex, 1);
  EXPECT_EQ(game.GameNumber, "000777777");
}

}  // namespace
