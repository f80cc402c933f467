// The select-game-number dialog: the three pages, their lists from the game
// log, and the number rules of "玩这个游戏(&T)"; and the base form's font
// fallback in the dialogs of this file and the players dialogs.
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "dialogs/player_name_dialog.h"
#include "dialogs/players_dialog.h"
#include "dialogs/select_game_number_dialog.h"
#include "dialogs_fixture.h"
#include "session/game_session.h"
#include "storage/data_files.h"
#include "storage/preferences.h"

namespace {

// Builds one fixed-width game log record of 262 characters plus CRLF, placing each field at its
// 1-based column: date at 1, time at 10, type at 32, player at 83, result at 114 and number at
// 135.
std::string LogLine(const std::string& date, const std::string& type, const std::string& player, bool won,
                    const std::string& number) {
  std::string line(262, ' ');
  // Subtracting 1 turns the column into an index. replace overwrites exactly text.size() spaces,
  // so the record stays 262 long while each field fits; for example, a nine-digit number fills
  // columns 135 to 143.
  auto put = [&](int column, const std::string& text) { line.replace(column - 1, text.size(), text); };
  put(1, date);
  put(10, "10:00:00");
  put(32, type);
  put(83, player);
  // Both results are padded to five characters to fill the same field width.
  put(114, won ? "Won  " : "Lost ");
  put(135, number);
  return line + "\r\n";
}

// Fixture with a live game of type 1 and number 000000777 for Player 1. Tests check that this
// number survives whenever the dialog refuses.
class SelectGameNumberTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    game.GameNumber = "000000777";
    ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
    // Messages raised by starting the game are dropped, so each test sees only its own.
    view.Messages.clear();
  }
  // Rows without an item give an empty string, so the list has one entry per row, even for the
  // empty placeholder row.
  static QStringList Column(const QTableWidget* grid, int column) {
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r) cells << (grid->item(r, column) ? grid->item(r, column)->text() : "");
    return cells;
  }
  // Types a number on page 1 and presses OK.
  void Play(TfrmKSelectGameNumber& dialog, const QString& number, int type = 1) {
    // Sets the number and type on page 1; the default type 1 is the live game's type.
    dialog.cboNumbers->setEditText(number);
    dialog.cboGames->setCurrentIndex(type);
    dialog.btnOk->click();
  }
};

TEST_F(SelectGameNumberTest, TheFirstPageHoldsTheRecentNumbersAndTheLiveGame) {
  TPreferences prefs = Preferences();
  // The middle slot is empty, and the number list skips it, giving two entries with the live
  // game's number selected.
  prefs.WriteSlotList(Pref::Game_Numbers, {"000000777", "", "000000005"});
  TfrmKSelectGameNumber dialog(nullptr, game, view);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("选择游戏编号"));
  EXPECT_EQ(dialog.size(), QSize(323, 239));
  EXPECT_EQ(dialog.TabbedNotebook1->count(), 3);
  EXPECT_EQ(dialog.TabbedNotebook1->tabText(0), QString::fromUtf8("选择游戏(&S)"));
  EXPECT_EQ(dialog.TabbedNotebook1->tabText(1), QString::fromUtf8("先前的游戏(&P)"));
  EXPECT_EQ(dialog.TabbedNotebook1->tabText(2), QString::fromUtf8("输掉的游戏(&L)"));
  EXPECT_EQ(dialog.grpNumber->title(), QString::fromUtf8("选择游戏和游戏编号以进行:"));
  EXPECT_EQ(dialog.lblNumber->text(), QString::fromUtf8("游戏编号(&M):"));
  EXPECT_EQ(dialog.btnOk->text(), QString::fromUtf8("玩这个游戏(&T)"));
  // OK is the default button, so Enter plays the number.
  EXPECT_TRUE(dialog.btnOk->isDefault());
  EXPECT_EQ(dialog.btnViewLog->text(), QString::fromUtf8("记录(&O)"));
  EXPECT_FALSE(dialog.btnViewLog->isEnabled()) << "until the game log dialog exists";
  EXPECT_EQ(dialog.btnAnnulla->text(), QString::fromUtf8("取消"));

  EXPECT_EQ(dialog.cboNumbers->count(), 2);
  EXPECT_EQ(dialog.cboNumbers->itemText(1), QStringLiteral("000000005"));
  EXPECT_EQ(dialog.cboNumbers->currentText(), QStringLiteral("000000777"));
  // Up to 13 digits can be typed; longer numbers are cut to their last nine when played.
  EXPECT_EQ(dialog.cboNumbers->lineEdit()->maxLength(), 13);
  EXPECT_EQ(dialog.cboGames->count(), 5);
  EXPECT_EQ(dialog.cboGames->itemText(4), QStringLiteral("9x9 Very Difficult"));
  // Both type lists open on the live game's type.
  EXPECT_EQ(dialog.cboGames->currentText(), QStringLiteral("9x9 Easy"));
  EXPECT_EQ(dialog.cboGamesLost->currentText(), QStringLiteral("9x9 Easy"));
}

TEST_F(SelectGameNumberTest, ATypedNumberStartsAsNineDigitsOfTheChosenType) {
  const struct {
    const char* Typed;
    const char* Started;
  } cases[] = {{"12", "000000012"}, {"1234567890123", "567890123"}, {"987654321", "987654321"}};
  for (const auto& c : cases) {
    TfrmKSelectGameNumber dialog(nullptr, game, view);
    dialog.show();
    // Type 3 is played, and GameIndex 3 below shows that the type comes from the list, not from
    // the live game.
    Play(dialog, QString::fromLatin1(c.Typed), 3);
    // Starting a game closes the dialog.
    EXPECT_FALSE(dialog.isVisible()) << c.Typed;
    EXPECT_TRUE(dialog.GameStarted()) << c.Typed;
    EXPECT_EQ(game.GameNumber, c.Started);
    EXPECT_EQ(game.GameIndex, 3);
    EXPECT_TRUE(game.Playing);
  }
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(SelectGameNumberTest, ABadNumberIsAnsweredOrRefusedAndTheDialogStays) {
  const struct {
    const char* Typed;
    const char* Message;  // "" none
  } cases[] = {{" 12", "Numbers only are required."}, {"12a", "Numbers only are required."}, {"0", ""}, {"", ""},
               {"0000000000000", ""}};
  for (const auto& c : cases) {
    view.Messages.clear();
    TfrmKSelectGameNumber dialog(nullptr, game, view);
    dialog.show();
    Play(dialog, QString::fromLatin1(c.Typed));
    EXPECT_TRUE(dialog.isVisible()) << '"' << c.Typed << '"';
    // In every case the live game keeps its number.
    EXPECT_EQ(game.GameNumber, "000000777");
    if (*c.Message) {
      ASSERT_EQ(view.Messages.size(), 1u) << c.Typed;
      EXPECT_EQ(view.Messages[0].Text, c.Message);
      EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Information);
    } else {
      EXPECT_TRUE(view.Messages.empty()) << '"' << c.Typed << '"';
    }
  }
}

TEST_F(SelectGameNumberTest, DecliningToAbandonClosesTheDialogAndTheGameGoesOn) {
  // With quit confirmation on, starting a new game first asks whether to abandon the live one, and
  // the queued Cancel declines.
  game.ConfirmQuitGame = true;
  view.Answers.push_back(TMsgAnswer::Cancel);
  TfrmKSelectGameNumber dialog(nullptr, game, view);
  dialog.show();
  Play(dialog, QStringLiteral("12"));
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"放弃这个游戏?"}));
  // The dialog closes even though nothing new was started.
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.GameStarted());
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameNumber, "000000777");
}

TEST_F(SelectGameNumberTest, WithNoLogBothListsShowOneEmptyRowAndOkAsksForAGame) {
  TfrmKSelectGameNumber dialog(nullptr, game, view);
  dialog.show();
  // Without a log file, the previous and lost grids each hold a single empty row, and OK on either
  // page finds no game there.
  for (int page : {kSelectPagePrevious, kSelectPageLost}) {
    view.Messages.clear();
    dialog.TabbedNotebook1->setCurrentIndex(page);
    const QTableWidget* grid = page == kSelectPagePrevious ? dialog.stgPrevious : dialog.stgLostGames;
    EXPECT_EQ(grid->rowCount(), 1) << page;
    dialog.btnOk->click();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Select a correct game number."})) << page;
    EXPECT_TRUE(dialog.isVisible());
  }
  EXPECT_EQ(dialog.stgPrevious->horizontalHeaderItem(0)->text(), QStringLiteral("Game number"));
  // Previous games have five columns and lost games four, the last one headed Player.
  EXPECT_EQ(dialog.stgPrevious->columnCount(), 5);
  EXPECT_EQ(dialog.stgLostGames->columnCount(), 4);
  EXPECT_EQ(dialog.stgLostGames->horizontalHeaderItem(3)->text(), QStringLiteral("Player"));
}

TEST_F(SelectGameNumberTest, APreviousGameIsPlayedWithItsOwnTypeAndTheColumnsSort) {
  // The records in file order are a Medium win, a Difficult loss with a 13-digit number and an
  // impossible day, and an Easy loss.
  PutData(kStatLogFileName, LogLine("20080301", "9x9 Medium", "bob", true, "000000031") +
                                LogLine("20080399", "9x9 Difficult", "Amy", false, "1234567890042") +
                                LogLine("20080302", "9x9 Easy", "Carl", false, "000000013"));
  TfrmKSelectGameNumber dialog(nullptr, game, view);
  dialog.show();
  dialog.TabbedNotebook1->setCurrentIndex(kSelectPagePrevious);
  QTableWidget* grid = dialog.stgPrevious;
  // Rows come in the reverse of file order, and the 13-digit number shows as its last nine digits.
  EXPECT_EQ(Column(grid, 0), (QStringList{"000000013", "567890042", "000000031"}));
  EXPECT_EQ(Column(grid, 2), (QStringList{"Lost", "Lost", "Won"}));
  // Day 99 is not a date, so its cell is empty.
  EXPECT_EQ(Column(grid, 3)[1], QString()) << "not a date";
  EXPECT_EQ(Column(grid, 3)[2], QLocale().toString(QDate(2008, 3, 1), QLocale::ShortFormat));

  // The player column: ascending without regard to case, then descending.
  emit grid->horizontalHeader()->sectionClicked(4);
  // Names keep the trailing spaces of their fixed-width field, so they are trimmed before
  // comparing.
  EXPECT_EQ(Column(grid, 4).replaceInStrings(QRegularExpression(" +$"), ""), (QStringList{"Amy", "bob", "Carl"}));
  // A second click on the same column reverses the order, as the number column shows: Carl, bob,
  // Amy.
  emit grid->horizontalHeader()->sectionClicked(4);
  EXPECT_EQ(Column(grid, 0), (QStringList{"000000013", "000000031", "567890042"}));

  grid->selectRow(2);  // Amy's Difficult game
  dialog.btnOk->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(game.GameNumber, "567890042");
  // The game starts with the type of its log record, Difficult as type 3, not with the type chosen
  // on page 1.
  EXPECT_EQ(game.GameIndex, 3);
}

TEST_F(SelectGameNumberTest, TheLostGamesOfTheChosenTypeShowEachNumberNeverWonOnce) {
  // For Easy, 21 is lost twice and 22 is lost then won; 23 is lost at Medium.
  PutData(kStatLogFileName, LogLine("20080301", "9x9 Easy", "bob", false, "000000021") +
                                LogLine("20080302", "9x9 Easy", "bob", false, "000000021") +
                                LogLine("20080303", "9x9 Easy", "bob", false, "000000022") +
                                LogLine("20080304", "9x9 Easy", "bob", true, "000000022") +
                                LogLine("20080305", "9x9 Medium", "bob", false, "000000023"));
  TfrmKSelectGameNumber dialog(nullptr, game, view);
  dialog.show();
  dialog.TabbedNotebook1->setCurrentIndex(kSelectPageLost);
  // Only 21 is listed for Easy, once despite two losses; 22 is left out because it was won.
  EXPECT_EQ(Column(dialog.stgLostGames, 0), (QStringList{"000000021"}));
  EXPECT_EQ(Column(dialog.stgLostGames, 1), (QStringList{"Lost"}));
  // The date shown is 1 March, the earlier of 21's two losses.
  EXPECT_EQ(Column(dialog.stgLostGames, 2),
            (QStringList{QLocale().toString(QDate(2008, 3, 1), QLocale::ShortFormat)}));

  // Choosing Medium rebuilds the list from the same log.
  dialog.cboGamesLost->setCurrentIndex(2);
  EXPECT_EQ(Column(dialog.stgLostGames, 0), (QStringList{"000000023"}));
  dialog.stgLostGames->selectRow(0);
  dialog.btnOk->click();
  EXPECT_EQ(game.GameNumber, "000000023");
  // Medium is type index 2 here.
  EXPECT_EQ(game.GameIndex, 2);
}

TEST_F(SelectGameNumberTest, ALoggedGameOfAnUnknownTypeIsNotStarted) {
  // The record's type matches none in the type list.
  PutData(kStatLogFileName, LogLine("20080301", "16x16 Giant", "bob", false, "000000021"));
  TfrmKSelectGameNumber dialog(nullptr, game, view);
  dialog.show();
  dialog.TabbedNotebook1->setCurrentIndex(kSelectPagePrevious);
  dialog.stgPrevious->selectRow(0);
  dialog.btnOk->click();
  // Selecting that row gets the same answer as an empty selection, and the live game goes on.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Select a correct game number."}));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(game.GameNumber, "000000777");
  EXPECT_TRUE(game.Playing);
}

TEST_F(SelectGameNumberTest, TheDialogsOfThisFormTakeTheBaseFormsFontFallback) {
  // Forces the base form's font search to fail, so every form falls back to kFallbackFontName.
  C_TAdvancedForm::SetFontSearchResultForTesting(false);
  const QString fallback = QString::fromLatin1(kFallbackFontName);
  {
    // The block destroys the dialogs before the override is cleared.
    TfrmKSelectGameNumber select(nullptr, game, view);
    TfrmKPlayers players(nullptr, game, view);
    TfrmKPlayers2 name(nullptr, TfrmKPlayers2::TMode::Add, QString());
    // Child widgets, including the grid and the tab bar, take the same family as their form.
    for (QWidget* w : std::initializer_list<QWidget*>{&select, select.stgPrevious, select.TabbedNotebook1->tabBar(),
                                                      &players, players.lblPlayers, &name, name.edtName})
      EXPECT_EQ(w->font().family(), fallback) << w->objectName().toStdString();
  }
  // nullopt restores the real font search for later tests. EXPECT failures do not return early, so
  // a failed check still reaches this reset.
  C_TAdvancedForm::SetFontSearchResultForTesting(std::nullopt);
}

TEST(LogDateTextTest, OnlyRealDatesAreShown) {
  // A fixed locale gives the expected short format; the system locale is put back at the end.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(LogDateText("20080315"), QLocale().toString(QDate(2008, 3, 15), QLocale::ShortFormat));
  // An impossible day, seven digits, empty text, letters and month 13 all give empty text.
  for (const char* text : {"20080231", "2008031", "", "abcdefgh", "20081301"}) EXPECT_EQ(LogDateText(text), QString()) << text;
  QLocale::setDefault(QLocale::system());
}

}  // namespace
