// The clearing dialogs: the clear-values choice and its descriptions, the
// clearing by player and level in both modes, and shortening the log.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "dialogs/clear_values_dialog.h"
#include "dialogs/statis_delete_dialog.h"
#include "dialogs/statis_delete_log_dialog.h"
#include "dialogs_fixture.h"
#include "statistics/game_log.h"
#include "statistics/game_recording.h"
#include "statistics/level_record.h"
#include "storage/data_files.h"
#include "storage/players.h"
#include "storage/preferences.h"

namespace {

// The two players are written Bob first, yet the clearing dialog is expected to list Ann first
// after its all-players entry.
class ClearDialogsTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    game.ConfirmEnterHiScores = false;
    TPreferences prefs = Preferences();
    WritePlayers(prefs, {"Bob", "Ann"});
  }
  // Play records one finished game for a player at a level, under that level's list name. The won
  // flag decides whether it counts as a win.
  void Play(const std::string& player, int level, bool won) {
    game.PlayerName = player;
    game.GameIndex = level;
    game.GameName = GameListName(game, level);
    RecordFinishedGame(game, won, 100, Now(), Now());
  }
  // This reads the win count from the stored record of a level and player.
  int64_t Won(int level, const std::string& player) { return ReadLevelRecord(game, level, player).Record.Won; }
  // A log of `count` lines of 262 characters, each starting with its number.
  void PutLog(int count) {
    std::string log;
    for (int i = 1; i <= count; ++i) {
      std::string line = std::to_string(i);
      line.resize(kLogLineLength, ' ');
      log += line + "\r\n";
    }
    PutData(kStatLogFileName, log);
  }
  // The texts of every message shown through the fake view, in the order shown.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const TShownMessage& m : view.Messages) texts.push_back(m.Text);
    return texts;
  }
};

// The dialog starts on all data, so the combo is disabled until the select button is clicked.
TEST_F(ClearDialogsTest, TheClearValuesChoiceEnablesItsBoxAndDescribesItself) {
  TfrmKClearValues dialog(nullptr, game);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("清除数据"));
  EXPECT_EQ(dialog.rbAll->text(), QString::fromUtf8("全部数据(统计, 高分榜, 记录)(&A)     "));
  EXPECT_TRUE(dialog.rbAll->isChecked());
  EXPECT_FALSE(dialog.cmbSelect->isEnabled());
  const struct {
    int Item;  // -1: all data
    TfrmKClearValues::TChoice Choice;
    const char* Description;
  } cases[] = {
      {-1, TfrmKClearValues::TChoice::All, "选此将清除全部玩家和全部游戏的全部数据(统计, 高分榜, 记录)."},
      {0, TfrmKClearValues::TChoice::StatisticsOnly, "选此只清除统计数据.\n通过按确定你就能够选择玩家和游戏进行删除."},
      {1, TfrmKClearValues::TChoice::HiScoresOnly, "选此清除高分榜数据.\n通过按确定你就能够选择玩家和游戏进行删除."},
      {2, TfrmKClearValues::TChoice::LogOnly, "只清除记录.\n全部其他统计数据将被保留.\n通过按确定键你就能够选择参数删除."},
  };
  // Clicking the select button enables the combo, and its index picks the choice and the
  // description shown.
  for (const auto& c : cases) {
    if (c.Item < 0) {
      dialog.rbAll->click();
    } else {
      dialog.rbSelect->click();
      dialog.cmbSelect->setCurrentIndex(c.Item);
    }
    EXPECT_EQ(dialog.cmbSelect->isEnabled(), c.Item >= 0);
    EXPECT_EQ(dialog.Choice(), c.Choice);
    EXPECT_EQ(dialog.lblDescription->text(), QString::fromUtf8(c.Description));
  }
}

// A No answer keeps the data and leaves the dialog open with result 0, so OK can be pressed again.
TEST_F(ClearDialogsTest, ClearingAllDataAsksFirst) {
  Play("Ann", 1, true);
  TfrmKClearValues dialog(nullptr, game);
  view.Answers = {TMsgAnswer::No};
  dialog.btnOK->click();
  EXPECT_EQ(Won(1, "Ann"), 1) << "No keeps everything";
  EXPECT_EQ(dialog.result(), 0);

  view.Answers = {TMsgAnswer::Yes};
  dialog.btnOK->click();
  EXPECT_EQ(Won(1, "Ann"), 0);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The question appears once for each press of OK, then the confirmation follows.
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{
                "Are you sure you want to clear the Statistics, the Hi-Scores and the Log for all players and all games?",
                "Are you sure you want to clear the Statistics, the Hi-Scores and the Log for all players and all games?",
                "Statistics, Hi-Scores, and Log have been cleared."}));
}

// The two modes share one dialog and differ only in caption, group title and note.
TEST_F(ClearDialogsTest, TheClearByPlayerAndLevelDialogInBothModes) {
  const struct {
    TClearMode Mode;
    const char* Caption;
    const char* Group;
    const char* Note;
  } cases[] = {
      {TClearMode::Statistics, "清除统计", " 清除统计", "选择(全部玩家) 和(全部游戏) 以删除全部统计."},
      {TClearMode::HiScores, "清除高分榜", " 清除 高分榜", "选择(全部玩家) 和(全部游戏) 以删除全部 高分榜"},
  };
  for (const auto& c : cases) {
    TfrmKStatisDelete dialog(nullptr, game, c.Mode);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.Caption));
    EXPECT_EQ(dialog.grpClear->title(), QString::fromUtf8(c.Group));
    EXPECT_EQ(dialog.lblNote->text(), QString::fromUtf8(c.Note));
    EXPECT_EQ(dialog.cmbPlayers->itemText(0), QString::fromUtf8("[全部玩家]"));
    EXPECT_EQ(dialog.cmbPlayers->itemText(1), QStringLiteral("Ann"));
    EXPECT_EQ(dialog.cmbLevels->itemText(0), QString::fromUtf8("[全部游戏]"));
    // Six rows are the all-games entry plus the five levels.
    EXPECT_EQ(dialog.cmbLevels->count(), 6);
    EXPECT_EQ(dialog.cmbPlayers->currentIndex(), 0);
    EXPECT_EQ(dialog.cmbLevels->currentIndex(), 0);
    // Cancel is the default button, so Enter does not clear anything.
    EXPECT_TRUE(dialog.btnCancel->isDefault());
  }
}

// Only Ann's wins at level 1 may go. Her level 2 and Bob's level 1 must stay.
TEST_F(ClearDialogsTest, ClearingOnePlayersStatisticsAtOneLevelAfterTheWarning) {
  Play("Ann", 1, true);
  Play("Ann", 2, true);
  Play("Bob", 1, true);
  TfrmKStatisDelete dialog(nullptr, game, TClearMode::Statistics);
  dialog.cmbPlayers->setCurrentText(QStringLiteral("Ann"));
  // Row 0 is all games and row 1 is the first level, so row 2 is level 1.
  dialog.cmbLevels->setCurrentIndex(2);  // Easy
  // Earlier messages are dropped so that only the warning and the confirmation are counted.
  view.Messages.clear();
  view.Answers = {TMsgAnswer::Yes};
  dialog.btnOK->click();
  EXPECT_EQ(Won(1, "Ann"), 0);
  EXPECT_EQ(Won(2, "Ann"), 1);
  EXPECT_EQ(Won(1, "Bob"), 1);
  ASSERT_EQ(view.Messages.size(), 2u);
  EXPECT_EQ(view.Messages[0].Text,
            "Are you sure you want to clear the statistics for player: Ann\rfor game: 9x9 Easy?");
  EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Warning);
  EXPECT_EQ(view.Messages[1].Text, "Statistics have been cleared.");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ClearDialogsTest, ShorteningALogOf6000LinesTo5000KeepsLines1001To6000) {
  PutLog(6000);
  TfrmKStatisDeleteLog dialog(nullptr, game);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("清除记录统计"));
  EXPECT_EQ(dialog.lblRecords->text(), QString::fromUtf8("这记录包含      6000 record(s)."));
  EXPECT_EQ(dialog.lblNote->text(), QString::fromUtf8("只是这记录被删除(全部其他统计数值将保留)."));
  EXPECT_EQ(dialog.spnKeep->value(), 5000);
  EXPECT_EQ(dialog.spnKeep->maximum(), 30000);
  EXPECT_EQ(dialog.spnKeep->singleStep(), 100);
  // OK only while 0 < K < N.
  for (const auto& [keep, enabled] : {std::pair{0, false}, {100, true}, {5900, true}, {6000, false}, {7000, false}}) {
    dialog.spnKeep->setValue(keep);
    EXPECT_EQ(dialog.btnOK->isEnabled(), enabled) << keep;
  }
  dialog.spnKeep->setValue(5000);
  dialog.btnOK->click();
  const std::string log = Data(kStatLogFileName);
  // The file must be exactly 5000 whole lines of kLogLineLength + 2 bytes.
  ASSERT_EQ(log.size(), 5000 * (kLogLineLength + 2));
  EXPECT_EQ(log.substr(0, 5), "1001 ");
  EXPECT_EQ(log.substr(log.size() - kLogLineLength - 2, 5), "6000 ");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Log Statistics have been cleared."}));
  // The temporary file used for the rewrite must be gone afterwards.
  EXPECT_FALSE(DataExists("_Stat_log.tmp"));
}

// With only 40 lines, the spin box starts at 40, not 5000. Since K then equals N, OK is disabled.
TEST_F(ClearDialogsTest, ASmallLogStartsAtItsSizeAndClearingItAllAsksFirst) {
  PutLog(40);
  TfrmKStatisDeleteLog dialog(nullptr, game);
  EXPECT_EQ(dialog.spnKeep->value(), 40);
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  view.Answers = {TMsgAnswer::No};
  // A No answer leaves the log file in place.
  dialog.btnClearAll->click();
  EXPECT_TRUE(DataExists(kStatLogFileName));
  view.Answers = {TMsgAnswer::Yes};
  dialog.btnClearAll->click();
  EXPECT_FALSE(DataExists(kStatLogFileName));
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Are you sure you want to clear all the Log statistics?",
                                                      "Are you sure you want to clear all the Log statistics?",
                                                      "Log Statistics have been cleared."}));
}

// The statistics file is removed first. The braces then destroy the dialog before the check, so
// whatever it does on rejection or destruction has happened by then.
TEST_F(ClearDialogsTest, ClosingTheLogDialogMakesTheMissingStatisticsFilesAgain) {
  std::remove(DataPath(kStatFileName).c_str());
  {
    TfrmKStatisDeleteLog dialog(nullptr, game);
    dialog.reject();
  }
  EXPECT_TRUE(DataExists(kStatFileName));
}

// The clear-values choice leads on to its dialog once it has closed.
TEST_F(ClearDialogsTest, TheChoiceOfTheClearValuesDialogOpensItsNextDialog) {
  const struct {
    int Item;
    QString Caption;
  } cases[] = {{0, QString::fromUtf8("清除统计")}, {1, QString::fromUtf8("清除高分榜")}, {2, QString::fromUtf8("清除记录统计")}};
  for (const auto& c : cases) {
    QString opened;
    bool clearValuesGone = false;
    QPointer<QWidget> clearValues;
    // If the next modal dialog is still the clear-values one, the callback arms itself again.
    // Otherwise it records the new dialog's title and whether the first dialog has been deleted,
    // then rejects it.
    std::function<void(QDialog&)> answerNext = [&](QDialog& next) {
      if (qobject_cast<TfrmKClearValues*>(&next)) {  // not closed yet
        WhenModal<QDialog>(answerNext);
        return;
      }
      opened = next.windowTitle();
      clearValuesGone = clearValues.isNull();
      next.reject();
    };
    WhenModal<TfrmKClearValues>([&](TfrmKClearValues& d) {
      clearValues = &d;
      d.rbSelect->click();
      d.cmbSelect->setCurrentIndex(c.Item);
      // The next-dialog callback is armed before OK is pressed, so it is ready when the following
      // dialog opens.
      WhenModal<QDialog>(answerNext);
      d.btnOK->click();
    });
    ShowClearValuesDialog(nullptr, game);
    EXPECT_EQ(opened, c.Caption);
    // The clear-values dialog must already be deleted by the time its successor opens.
    EXPECT_TRUE(clearValuesGone);
  }
}

}  // namespace
