// The hi-score dialog: the table of each level in the grid, the selected
// row and caption of both modes, the sounds, and the do-not-show command.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "dialogs/hi_score_dialog.h"
#include "dialogs_fixture.h"
#include "engine/event_sounds.h"
#include "statistics/clear_values.h"
#include "session/hi_score_offer.h"
#include "statistics/hi_scores.h"
#include "storage/preferences.h"

namespace {

// Reads the grid through its items, so the tests see the texts as shown.
class HiScoreDialogTest : public DialogTest {
protected:
  std::vector<QString> Row(const TfrmKHiScore& dialog, int row) const {
    std::vector<QString> cells;
    for (int c = 0; c < kHiScoreGridColumns; ++c) {
      const QTableWidgetItem* item = dialog.grdScores->item(row, c);
      cells.push_back(item ? item->text() : QStringLiteral("<none>"));
    }
    return cells;
  }
  int SelectedRow(const TfrmKHiScore& dialog) const {
    const QList<QTableWidgetItem*> items = dialog.grdScores->selectedItems();
    // -1 means nothing is selected; otherwise the row of the first selected item.
    return items.isEmpty() ? -1 : items.front()->row();
  }
  // Names in the grid are padded with spaces to 30 characters, so expected names are built the
  // same way.
  static QString Padded(const char* name) { return QString::fromLatin1(name).leftJustified(30, QLatin1Char(' ')); }
  // The fixed clock's date in the short date format of the test locale.
  static QString Today() { return QLocale().toString(QDate(2008, 3, 15), QLocale::ShortFormat); }
};

TEST_F(HiScoreDialogTest, ViewingShowsTheDefaultTableOfTheLevelGiven) {
  // Viewing mode with row 0 and level 3; the empty caption makes the title "  高分榜  [level name]".
  TfrmKHiScore dialog(nullptr, game, module, THiScoreDialogMode::Viewing, 0, 3, QString());
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("  高分榜  [9x9 Difficult]"));
  EXPECT_EQ(dialog.ShownLevel(), 3);
  // The default table has 20 rows; its names start with "* " and its game numbers are thirteen
  // zeros.
  ASSERT_EQ(dialog.grdScores->rowCount(), 20);
  ASSERT_EQ(dialog.grdScores->columnCount(), 7);
  const char* titles[] = {"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"};
  const int widths[] = {17, 105, 55, 49, 31, 68, 108};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(dialog.grdScores->horizontalHeaderItem(c)->text(), QString::fromLatin1(titles[c]));
    // The designed width, or more where the widest text needs it.
    EXPECT_GE(dialog.grdScores->columnWidth(c), widths[c]);
  }
  EXPECT_EQ(Row(dialog, 0), (std::vector<QString>{"01", Padded("* Marie"), "200", "0:16:40", "Won ", Today(),
                                                   "0000000000000"}));
  EXPECT_EQ(Row(dialog, 19), (std::vector<QString>{"20", Padded("* Michael"), "48", "0:04:00", "Won ", Today(),
                                                    "0000000000000"}));
  // Scores are right aligned, so a bit test on the alignment flags is enough.
  EXPECT_TRUE(dialog.grdScores->item(0, 2)->textAlignment() & Qt::AlignRight);
  EXPECT_EQ(SelectedRow(dialog), 0);
  // The level list holds the game list's names.
  ASSERT_EQ(dialog.lstLevels->count(), 5);
  EXPECT_EQ(dialog.lstLevels->item(0)->text(), QStringLiteral("9x9 Very Easy"));
  EXPECT_EQ(dialog.lstLevels->item(4)->text(), QStringLiteral("9x9 Very Difficult"));
  EXPECT_EQ(dialog.lblGames->text(), QString::fromUtf8("游戏"));
  EXPECT_EQ(dialog.btnOK->text(), QString::fromUtf8("确定"));
  // Viewing has no do-not-show command.
  EXPECT_FALSE(dialog.mnuDoNotShow->isVisible());
  EXPECT_EQ(dialog.mnuClearValues->text(), QString::fromUtf8("清除数值..."));
}

TEST_F(HiScoreDialogTest, WithoutALevelTheCurrentOneIsShownAndAClickShowsAnother) {
  game.GameIndex = 2;
  // A level of -1 means the game's current level, here 2, which is "9x9 Medium".
  TfrmKHiScore dialog(nullptr, game, module, THiScoreDialogMode::Viewing, 0, -1, QString());
  EXPECT_EQ(dialog.lstLevels->currentRow(), 2);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("  高分榜  [9x9 Medium]"));
  dialog.show();
  QListWidget* list = dialog.lstLevels;
  // The click goes to the list's viewport at the centre of the first item, so it takes the same
  // path as a real mouse click.
  MouseClick(list->viewport(), list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("  高分榜  [9x9 Very Easy]"));
  // End moves to the last of the five levels, and the title follows.
  KeyClick(list, Qt::Key_End);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("  高分榜  [9x9 Very Difficult]"));
}

TEST_F(HiScoreDialogTest, ANewEntryOpensWithItsCaptionAndRowUsedOnce) {
  // 150 points place the result at rank 7 counted from 0, so it shows as row 8 with number "08".
  const int rank = EnterHiScore(game, 1, Now(), Now(), 3725, 150, "000000777", true, 0, 0, 0, kHiScoreKeyPrefix,
                                "Player 1", failures);
  ASSERT_EQ(rank, 7);
  // OfferNewHiScore does not show the dialog itself: it asks the fake view, which records the
  // mode, row, level and caption.
  OfferNewHiScore(game, 1, rank);
  ASSERT_EQ(view.HiScoreDialogs.size(), 1u);
  const auto& asked = view.HiScoreDialogs.front();
  TfrmKHiScore dialog(nullptr, game, module, asked.Mode, asked.Row, asked.Level,
                      QString::fromStdString(asked.Caption));
  EXPECT_EQ(dialog.windowTitle(),
            QStringLiteral("Congratulations! Your score has made the \"9x9 Easy\" Hi-Scores list!"));
  EXPECT_EQ(SelectedRow(dialog), 7);
  // The game number is padded with spaces to thirteen characters, and 3725 seconds reads
  // "1:02:05".
  EXPECT_EQ(Row(dialog, 7), (std::vector<QString>{"08", Padded("Player 1"), "150", "1:02:05", "Won ", Today(),
                                                   "000000777    "}));
  EXPECT_EQ(Row(dialog, 6)[1], Padded("* Marilyn"));
  EXPECT_EQ(Row(dialog, 8)[1], Padded("* Bill"));
  // Entering at row 8 moves every later row down one, so the old last row falls off the 20.
  EXPECT_EQ(Row(dialog, 19)[1], Padded("* Sara"));  // "* Michael" dropped out
  EXPECT_TRUE(dialog.mnuDoNotShow->isVisible());
  EXPECT_EQ(dialog.mnuDoNotShow->text(), QString::fromUtf8("不要再显示高分榜对话框(&D)..."));
  // Another level and back: the caption of the dialog, the first row.
  dialog.lstLevels->setCurrentRow(0);
  dialog.lstLevels->setCurrentRow(1);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("  高分榜  [9x9 Easy]"));
  EXPECT_EQ(SelectedRow(dialog), 0);
}

TEST_F(HiScoreDialogTest, EachModePlaysItsSoundAndShowsItsPicture) {
  const struct {
    THiScoreDialogMode Mode;
    const char* Sound;
    const char* Picture;
  } cases[] = {{THiScoreDialogMode::Viewing, kSoundHiScores, "HISCORE_VIEW"},
               {THiScoreDialogMode::NewEntry, kSoundNewHiScores, "HISCORE_NEW"}};
  for (const auto& c : cases) {
    view.Sounds.clear();
    WhenModal<TfrmKHiScore>([&](TfrmKHiScore& dialog) {
      // The expected image is converted to the shown pixmap's format first, so only the pixels are
      // compared.
      EXPECT_EQ(dialog.imgPicture->pixmap().toImage(),
                module.Image(QString::fromLatin1(c.Picture), TResourceKind::Bitmap)
                    .convertToFormat(dialog.imgPicture->pixmap().toImage().format()));
      dialog.btnOK->click();
    });
    // The handler closes the dialog with OK, so ShowHiScoreDialog returns and the sound it played
    // can be checked.
    ShowHiScoreDialog(nullptr, game, module, c.Mode, 0, 1, "");
    EXPECT_EQ(view.Sounds, std::vector<std::string>{c.Sound});
  }
  // The switch of the event, and the master switch, silence it.
  view.Sounds.clear();
  game.SoundsHiScores = false;
  WhenModal<TfrmKHiScore>([](TfrmKHiScore& dialog) { dialog.btnOK->click(); });
  ShowHiScoreDialog(nullptr, game, module, THiScoreDialogMode::Viewing, 0, 1, "");
  game.SoundsHiScores = true;
  game.SoundsEnabled = false;
  WhenModal<TfrmKHiScore>([](TfrmKHiScore& dialog) { dialog.btnOK->click(); });
  ShowHiScoreDialog(nullptr, game, module, THiScoreDialogMode::NewEntry, 0, 1, "");
  EXPECT_TRUE(view.Sounds.empty());
}

TEST_F(HiScoreDialogTest, DoNotShowWritesThePreferenceOnlyOnOk) {
  TfrmKHiScore dialog(nullptr, game, module, THiScoreDialogMode::NewEntry, 0, 1, QString());
  view.Answers = {TMsgAnswer::Cancel};
  // With Cancel the game setting and the stored preference both stay on.
  dialog.mnuDoNotShow->trigger();
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text,
            "The enter Hi-Scores dialog box will not open again.\r"
            "If you want, you can change this option in the \"Customize\" dialog box.");
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::OKCancel);
  EXPECT_TRUE(game.ConfirmEnterHiScores);
  EXPECT_TRUE(Preferences().Read(Pref::ConfirmEnterHiScores));

  view.Answers = {TMsgAnswer::OK};
  // OK turns off both the setting and the stored preference, and the settings file gets the "=N"
  // line.
  dialog.mnuDoNotShow->trigger();
  EXPECT_FALSE(game.ConfirmEnterHiScores);
  EXPECT_FALSE(Preferences().Read(Pref::ConfirmEnterHiScores));
  EXPECT_NE(Data("cnfg.dat").find("ConfirmEnterHiScores=N"), std::string::npos);
  // The next result that enters a table is written without the dialog.
  view.HiScoreDialogs.clear();
  const int next =
      EnterHiScore(game, 1, Now(), Now(), 60, 500, "000000001", true, 0, 0, 0, kHiScoreKeyPrefix, "Player 1", failures);
  EXPECT_EQ(next, 0);
  OfferNewHiScore(game, 1, next);
  // With the setting off, the entry is written but no dialog is asked of the view.
  EXPECT_TRUE(view.HiScoreDialogs.empty());
}

TEST_F(HiScoreDialogTest, ClearedTablesShowOnlyRanksAndBlankPlayers) {
  // Reading the table first writes it to the data file, so there is a table for ClearAllValues to
  // clear.
  ReadHiScoreTable(game, 1, failures);
  ClearAllValues(game, {"Player 1"});
  TfrmKHiScore dialog(nullptr, game, module, THiScoreDialogMode::Viewing, 0, 1, QString());
  for (int r : {0, 19})
    EXPECT_EQ(Row(dialog, r), (std::vector<QString>{QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0')),
                                                     QString(30, QLatin1Char(' ')), "", "", "", "", ""}))
        << r;
}

TEST_F(HiScoreDialogTest, AnEntryWhoseFieldsDoNotReadShowsZeroTime) {
  ReadHiScoreTable(game, 1, failures);
  std::string file = Data("Stat_scr.dat");
  // Rank 2 gets letters in its elapsed-time columns; rank 3 a long time.
  const size_t second = file.find("01-02=") + 6;
  file.replace(second + 13, 6, "abcdef");
  const size_t third = file.find("01-03=") + 6;
  file.replace(third + 13, 6, "036000");
  PutData("Stat_scr.dat", file);
  TfrmKHiScore dialog(nullptr, game, module, THiScoreDialogMode::Viewing, 0, 1, QString());
  // A time field that does not read as a number shows "0", while the too-long time of rank 3 shows
  // as "*:00:00".
  EXPECT_EQ(Row(dialog, 1)[3], QStringLiteral("0"));
  EXPECT_EQ(Row(dialog, 2)[3], QStringLiteral("*:00:00"));
}

TEST_F(HiScoreDialogTest, ClearValuesWaitsForItsDialogAndRefillsTheGrid) {
  TfrmKHiScore dialog(nullptr, game, module, THiScoreDialogMode::Viewing, 0, 1, QString());
  // The menu item stays off until a command is set.
  EXPECT_FALSE(dialog.mnuClearValues->isEnabled());
  int runs = 0;
  dialog.SetClearValuesCommand([&] {
    ++runs;
    ClearHiScores(game, std::nullopt, std::nullopt);
  });
  EXPECT_TRUE(dialog.mnuClearValues->isEnabled());
  dialog.mnuClearValues->trigger();
  EXPECT_EQ(runs, 1);
  // After the command runs, the grid is read again, so the cleared score cell is empty.
  EXPECT_EQ(Row(dialog, 0)[2], QString());
}

TEST(HiScoreTextsTest, DatesAndTimesFollowThePlatform) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // A date of eight digits is shown in the locale's short date format; text that does not read as
  // a date comes back as it was.
  EXPECT_EQ(HiScoreDateText("20080315"), QLocale().toString(QDate(2008, 3, 15), QLocale::ShortFormat));
  EXPECT_EQ(HiScoreDateText("2008031x"), QStringLiteral("2008031x"));
  EXPECT_EQ(PlatformTimeSeparator(), QLatin1Char(':'));
  QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
  // The expected value is taken from the locale's own time format, so the test does not depend on
  // the Finnish locale data.
  EXPECT_EQ(PlatformTimeSeparator(), QLocale().timeFormat(QLocale::ShortFormat).contains('.') ? QLatin1Char('.')
                                                                                              : QLatin1Char(':'));
  // Puts back the system locale, so the settings made here do not reach later tests.
  QLocale::setDefault(QLocale::system());
  // Each ':' becomes the given separator; "0" has none and stays as it is.
  EXPECT_EQ(HiScoreTimeText("1:02:05", QLatin1Char('.')), QStringLiteral("1.02.05"));
  EXPECT_EQ(HiScoreTimeText("0", QLatin1Char('.')), QStringLiteral("0"));
}

}  // namespace
