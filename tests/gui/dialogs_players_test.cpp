// The players dialog and its name box: the list, adding, renaming through
// the statistics files, deleting, choosing, and what is kept on every way out.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "dialogs/player_name_dialog.h"
#include "dialogs/players_dialog.h"
#include "dialogs_fixture.h"
#include "session/game_session.h"
#include "statistics/game_recording.h"
#include "storage/data_files.h"
#include "storage/file_util.h"
#include "storage/players.h"
#include "storage/preferences.h"
#include "storage/text_util.h"

namespace {

// Every test starts with four stored players, in an unsorted order, and the game's player as the
// current one.
class PlayersTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    StorePlayers({"bob", "Al", "Alice", "Player 1"});
  }
  void StorePlayers(const std::vector<std::string>& names) {
    TPreferences prefs = Preferences();
    WritePlayers(prefs, names);
    // The current player is the game's player when this runs, so a test that changes PlayerName
    // first stores the lists again.
    SetCurrentPlayer(prefs, game.PlayerName);
  }
  static std::vector<std::string> Listed(const TfrmKPlayers& dialog) {
    std::vector<std::string> names;
    for (int i = 0; i < dialog.lstPlayers->count(); ++i) names.push_back(dialog.lstPlayers->item(i)->text().toStdString());
    return names;
  }
  static void Select(TfrmKPlayers& dialog, const std::string& name) {
    const auto found = dialog.lstPlayers->findItems(QString::fromStdString(name), Qt::MatchExactly);
    // ASSERT in a void helper only returns from the helper; the test goes on afterwards, with the
    // failure already recorded.
    ASSERT_EQ(found.size(), 1) << name;
    dialog.lstPlayers->setCurrentItem(found.front());
  }
  // Answers the next name boxes in turn: each name is typed and OK pressed;
  // an empty optional presses Cancel. The captions seen are kept.
  void AnswerNameBoxes(std::vector<std::optional<QString>> names) {
    if (names.empty()) return;
    WhenModal<TfrmKPlayers2>([this, names](TfrmKPlayers2& box) mutable {
      // The caption and starting text are kept before typing, so boxTexts shows what each box
      // opened with.
      captions.push_back(box.windowTitle());
      boxTexts.push_back(box.edtName->text());
      const std::optional<QString> name = names.front();
      names.erase(names.begin());
      AnswerNameBoxes(names);
      if (!name) {
        box.btnCancel->click();
        return;
      }
      box.edtName->setText(*name);
      box.btnOK->click();
    });
  }
  std::vector<QString> captions, boxTexts;
};

TEST_F(PlayersTest, TheListIsSortedWithTheCurrentPlayerSelectedAndTheButtonsFollowTheSelection) {
  TfrmKPlayers dialog(nullptr, game, view);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("玩家"));
  EXPECT_EQ(dialog.lblPlayers->text(), QString::fromUtf8("选择一个玩家(&S):"));
  EXPECT_EQ(dialog.tbNew->text(), QString::fromUtf8("新建(&N)"));
  EXPECT_EQ(dialog.tbEdit->text(), QString::fromUtf8("编辑(&E)"));
  EXPECT_EQ(dialog.tbDelete->text(), QString::fromUtf8("删除(&D)"));
  EXPECT_EQ(dialog.btnSelect->text(), QString::fromUtf8("选择"));
  EXPECT_EQ(dialog.btnCancel->text(), QString::fromUtf8("取消"));
  // The list is sorted without regard to case, so "bob" comes between "Alice" and "Player 1".
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"Al", "Alice", "bob", "Player 1"}));
  EXPECT_EQ(dialog.lstPlayers->currentItem()->text(), QStringLiteral("Player 1"));
  EXPECT_TRUE(dialog.lblProgress->isHidden());
  EXPECT_TRUE(dialog.lblProgressCount->isHidden());

  // The current player: everything but delete.
  EXPECT_TRUE(dialog.btnSelect->isEnabled());
  EXPECT_TRUE(dialog.tbEdit->isEnabled());
  // The current player cannot be deleted, so Delete is off while it is selected.
  EXPECT_FALSE(dialog.tbDelete->isEnabled());
  Select(dialog, "bob");
  EXPECT_TRUE(dialog.tbDelete->isEnabled());
  dialog.lstPlayers->clearSelection();
  // With nothing selected only New stays on.
  EXPECT_FALSE(dialog.btnSelect->isEnabled());
  EXPECT_FALSE(dialog.tbEdit->isEnabled());
  EXPECT_FALSE(dialog.tbDelete->isEnabled());
  EXPECT_TRUE(dialog.tbNew->isEnabled());
}

TEST_F(PlayersTest, BadNamesAreRefusedWithTheirMessageAndTheBoxAsksAgain) {
  const struct {
    const char* Name;
    std::string Message;
  } cases[] = {
      {"", "请输入至少一个字符."},
      {"   ", "请输入至少一个字符."},
      {"Ann;e", ForbiddenCharactersMessage()},
      {"a/b", ForbiddenCharactersMessage()},
      {"Alice", "This player name already exists."},
      {"Alice  ", "This player name already exists."},
  };
  for (const auto& c : cases) {
    TfrmKPlayers dialog(nullptr, game, view);
    view.Messages.clear();
    captions.clear();
    // The first box gets the bad name, which is refused with one message; the second box opens
    // with the typed text and is cancelled.
    AnswerNameBoxes({QString::fromUtf8(c.Name), std::nullopt});
    // Insert on the list opens the same "添加玩家" box as New.
    KeyClick(dialog.lstPlayers, Qt::Key_Insert);
    ASSERT_EQ(view.Messages.size(), 1u) << c.Name;
    EXPECT_EQ(view.Messages[0].Text, c.Message) << c.Name;
    EXPECT_EQ(captions, (std::vector<QString>{QString::fromUtf8("添加玩家"), QString::fromUtf8("添加玩家")}));
    EXPECT_EQ(boxTexts.back(), QString::fromUtf8(c.Name)) << "the box asks again with what was typed";
    EXPECT_EQ(Listed(dialog).size(), 4u) << c.Name;
    boxTexts.clear();
  }
  // The forbidden-character message, byte for byte.
  EXPECT_EQ(ForbiddenCharactersMessage(), "玩家的名字不能包含任何以下字符: \\ / : * ? \" < > |");
  // "alice" is another player: names differ by case.
  TfrmKPlayers dialog(nullptr, game, view);
  view.Messages.clear();
  AnswerNameBoxes({QStringLiteral("alice")});
  dialog.tbNew->click();
  EXPECT_TRUE(view.Messages.empty());
  // The check is case-sensitive, so "alice" is added and sorted next to "Alice".
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"Al", "Alice", "alice", "bob", "Player 1"}));
}

TEST_F(PlayersTest, ATwentyFirstPlayerIsShownButNeverStored) {
  std::vector<std::string> twenty;
  for (int i = 1; i <= 19; ++i) twenty.push_back("P" + std::to_string(100 + i));
  twenty.push_back("Player 1");
  // Nineteen names and "Player 1" fill the 20 places that are stored.
  StorePlayers(twenty);
  {
    TfrmKPlayers dialog(nullptr, game, view);
    AnswerNameBoxes({QStringLiteral("Zed")});
    KeyClick(dialog.lstPlayers, Qt::Key_Insert);
    // The 21st name is added to the list and selected, but it is not written.
    EXPECT_EQ(Listed(dialog).size(), 21u);
    EXPECT_EQ(dialog.lstPlayers->currentItem()->text(), QStringLiteral("Zed"));
    dialog.btnCancel->click();
  }
  std::vector<std::string> stored = ReadPlayers(Preferences());
  EXPECT_EQ(stored.size(), 20u);
  EXPECT_EQ(std::count(stored.begin(), stored.end(), "Zed"), 0);
  TfrmKPlayers again(nullptr, game, view);
  EXPECT_EQ(Listed(again).size(), 20u);
}

TEST_F(PlayersTest, RenamingTheCurrentPlayerCarriesTheNameThroughTheFilesAndKeepsThePlayerCurrent) {
  // Games of "Al" and of "Alice" in the log and the level records.
  game.PlayerName = "Alice";
  RecordFinishedGame(game, true, 300, Now(), Now());
  game.PlayerName = "Al";
  RecordFinishedGame(game, false, 300, Now(), Now());
  // Storing again makes "Al", the game's player by now, the current player.
  StorePlayers({"bob", "Al", "Alice", "Player 1"});
  const std::string aliceLine = SplitLines(Data(kStatLogFileName))[0];

  TfrmKPlayers dialog(nullptr, game, view);
  EXPECT_FALSE(dialog.tbDelete->isEnabled()) << "Al is current";
  AnswerNameBoxes({QStringLiteral("Bo")});
  const int busyBefore = view.BusyCount;
  // Editing the current player renames it in the list, the game log and the statistics file.
  dialog.tbEdit->click();
  // The files are rewritten under the busy pointer, given back after.
  EXPECT_EQ(view.BusyCount, busyBefore + 1);
  EXPECT_EQ(view.BusyDepth, 0);
  EXPECT_EQ(captions, (std::vector<QString>{QString::fromUtf8("编辑玩家")}));
  EXPECT_EQ(boxTexts, (std::vector<QString>{QStringLiteral("Al")}));
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"Alice", "Bo", "bob", "Player 1"}));
  EXPECT_EQ(dialog.lstPlayers->currentItem()->text(), QStringLiteral("Bo"));
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"玩家被重命名."}));
  EXPECT_TRUE(dialog.lblProgress->isHidden());
  EXPECT_FALSE(dialog.tbDelete->isEnabled()) << "the renamed current player";

  const std::vector<std::string> log = SplitLines(Data(kStatLogFileName));
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], aliceLine);
  // The player name is 30 characters wide at offset 82 of a log line, padded with spaces, so it is
  // trimmed before comparing.
  EXPECT_EQ(TrimRight(log[1].substr(82, 30)), "Bo");
  EXPECT_NE(Data(kStatFileName).find("Alice="), std::string::npos);
  EXPECT_NE(Data(kStatFileName).find("\nBo="), std::string::npos);
  // "\n" ties each search to the start of a line, so only a key that is exactly "Al" or "Bo"
  // matches.
  EXPECT_EQ(Data(kStatFileName).find("\nAl="), std::string::npos);

  // Closed with Cancel: the list and the new name of the current player stay.
  dialog.btnCancel->click();
  EXPECT_EQ(game.PlayerName, "Bo");
  EXPECT_EQ(CurrentPlayer(Preferences()), "Bo");
  EXPECT_EQ(SortedPlayerNames(Preferences()), (std::vector<std::string>{"Alice", "Bo", "bob", "Player 1"}));
}

TEST_F(PlayersTest, TheCurrentPlayerCannotBeDeletedAndAnotherGoesWithItsStatistics) {
  game.PlayerName = "bob";
  RecordFinishedGame(game, true, 300, Now(), Now());
  game.PlayerName = "Player 1";
  RecordFinishedGame(game, true, 300, Now(), Now());

  TfrmKPlayers dialog(nullptr, game, view);
  // Delete on the current player gives a message and removes nothing.
  KeyClick(dialog.lstPlayers, Qt::Key_Delete);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"It is impossible to delete the selected player."}));
  EXPECT_EQ(Listed(dialog).size(), 4u);

  // Cancel to the question keeps the player.
  view.Messages.clear();
  Select(dialog, "bob");
  view.Answers.push_back(TMsgAnswer::Cancel);
  dialog.tbDelete->click();
  ASSERT_EQ(view.Messages.size(), 1u);
  // "\r" splits the question into two lines in the message box.
  EXPECT_EQ(view.Messages[0].Text, "你确定要删除所选择的玩家吗?\r注意:这个玩家的统计信息也会被删除.");
  EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Warning);
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::OKCancel);
  EXPECT_EQ(Listed(dialog).size(), 4u);

  view.Answers.push_back(TMsgAnswer::OK);
  KeyClick(dialog.lstPlayers, Qt::Key_Delete);
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"Al", "Alice", "Player 1"}));
  // After the delete the selection goes to the first row.
  EXPECT_EQ(dialog.lstPlayers->currentRow(), 0);
  const std::vector<std::string> log = SplitLines(Data(kStatLogFileName));
  // The deleted player's statistics go with it, so only Player 1's line stays in the log.
  ASSERT_EQ(log.size(), 1u) << "bob's log line is gone";
  EXPECT_EQ(TrimRight(log[0].substr(82, 30)), "Player 1");
  dialog.btnCancel->click();
  EXPECT_EQ(SortedPlayerNames(Preferences()), (std::vector<std::string>{"Al", "Alice", "Player 1"}));
  EXPECT_EQ(CurrentPlayer(Preferences()), "Player 1");
}

TEST_F(PlayersTest, ChoosingAnotherPlayerDuringAGameAsksAndEndsItForTheStartingPlayer) {
  game.GameNumber = "000000777";
  // A game is started for "Player 1", so choosing another player must end it.
  ASSERT_TRUE(StartGame(game, 3, 1, "", false, "Player 1"));
  game.ConfirmQuitGame = true;

  TfrmKPlayers dialog(nullptr, game, view);
  Select(dialog, "Alice");
  view.Answers.push_back(TMsgAnswer::Cancel);
  dialog.show();
  dialog.btnSelect->click();
  // Choosing another player during a game asks before anything changes.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Start a new game for player Alice?"}));
  EXPECT_TRUE(dialog.isVisible()) << "Cancel leaves the dialog open";
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.PlayerName, "Player 1");

  view.Answers.push_back(TMsgAnswer::OK);
  dialog.btnSelect->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(game.Playing);
  const std::vector<std::string> log = SplitLines(Data(kStatLogFileName));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(TrimRight(log[0].substr(82, 30)), "Player 1");
  // At offset 113 the five-character result field shows the game ended as lost for the player who
  // started it.
  EXPECT_EQ(log[0].substr(113, 5), "Lost ");
  EXPECT_EQ(game.PlayerName, "Alice");
  EXPECT_EQ(CurrentPlayer(Preferences()), "Alice");
}

TEST_F(PlayersTest, ADoubleClickChoosesAndSelectingNothingIsAnswered) {
  TfrmKPlayers dialog(nullptr, game, view);
  dialog.show();
  dialog.lstPlayers->clearSelection();
  // The click handler is called directly, because a disabled button ignores a click.
  dialog.btnSelectClick();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Select a player."}));
  EXPECT_TRUE(dialog.isVisible());

  Select(dialog, "bob");
  // A double click on an item chooses it just as Select does and closes the dialog.
  emit dialog.lstPlayers->itemDoubleClicked(dialog.lstPlayers->currentItem());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(game.PlayerName, "bob");
  EXPECT_EQ(CurrentPlayer(Preferences()), "bob");
}

TEST_F(PlayersTest, AStoredNameWithAForbiddenCharacterMustBeRenamedBeforeTheDialogCloses) {
  StorePlayers({"Bad;Name", "Player 1"});
  TfrmKPlayers dialog(nullptr, game, view);
  dialog.show();
  AnswerNameBoxes({std::nullopt});
  // Closing checks every stored name; a name with a forbidden character opens the edit box with
  // that name, and cancelling the box keeps the dialog open.
  dialog.btnCancel->click();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text,
            "A Player name cannot contain any of the following characters: \\ / : * ? \" < > |\r"
            "Please rename the Player name:  Bad;Name");
  EXPECT_EQ(boxTexts, (std::vector<QString>{QStringLiteral("Bad;Name")}));
  EXPECT_EQ(dialog.lstPlayers->currentItem()->text(), QStringLiteral("Bad;Name"));

  AnswerNameBoxes({QStringLiteral("Good Name")});
  dialog.btnCancel->click();
  // The first close that finds the bad name only renames it and stays open; the next close goes
  // through.
  EXPECT_TRUE(dialog.isVisible()) << "the check keeps the dialog open";
  dialog.btnCancel->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(SortedPlayerNames(Preferences()), (std::vector<std::string>{"Good Name", "Player 1"}));
}

TEST(PlayerNameBoxTest, TheBoxTakesWhatFitsThirtyBytesWithoutSplittingACharacter) {
  const struct {
    const char* Text;
    const char* Fitting;
  } cases[] = {
      {"abcdefghijabcdefghijabcdefghij", "abcdefghijabcdefghijabcdefghij"},
      {"abcdefghijabcdefghijabcdefghijX", "abcdefghijabcdefghijabcdefghij"},
      {"一二三四五六七八九十X", "一二三四五六七八九十"},       // 30 bytes of Chinese
      {"a一二三四五六七八九十", "a一二三四五六七八九"},         // the tenth would need 31
      {"abcdefghijabcdefghijabcdefgh😀", "abcdefghijabcdefghijabcdefgh"},  // a 4-byte character
      {"abcdefghijabcdefghijabcdef😀", "abcdefghijabcdefghijabcdef😀"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitUtf8Bytes(QString::fromUtf8(c.Text), 30), QString::fromUtf8(c.Fitting)) << c.Text;
}

TEST_F(PlayersTest, TypingIntoAFullBoxTakesNothingMoreAndAPasteOnlyWhatFits) {
  TfrmKPlayers2 box(nullptr, TfrmKPlayers2::TMode::Add, QString());
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8("添加玩家"));
  EXPECT_EQ(box.lblName->text(), QString::fromUtf8("玩家名字(&P):"));
  EXPECT_EQ(box.btnOK->text(), QString::fromUtf8("确定"));
  EXPECT_EQ(box.btnCancel->text(), QString::fromUtf8("取消"));
  box.show();
  box.edtName->setFocus();
  for (const char* ch : {"一", "二", "三", "四", "五", "六", "七", "八", "九"})
    KeyClick(box.edtName, 0, QString::fromUtf8(ch));
  // Nine 3-byte characters take 27 bytes, so the tenth fills the 30 and everything typed after it
  // is refused.
  EXPECT_EQ(box.Name().toUtf8().size(), 27);
  KeyClick(box.edtName, 0, QString::fromUtf8("十"));
  EXPECT_EQ(box.Name(), QString::fromUtf8("一二三四五六七八九十"));
  KeyClick(box.edtName, 0, QStringLiteral("x"));
  EXPECT_EQ(box.Name(), QString::fromUtf8("一二三四五六七八九十"));
  // Typed in the middle of a full name: refused, the name stays whole.
  box.edtName->setCursorPosition(2);
  KeyClick(box.edtName, 0, QStringLiteral("x"));
  EXPECT_EQ(box.Name(), QString::fromUtf8("一二三四五六七八九十"));

  // A paste into "ab" keeps what fits of the pasted text and the rest.
  box.edtName->setText(QStringLiteral("ab"));
  box.edtName->setCursorPosition(1);
  // "ab" takes 2 of the 30 bytes, leaving 28: nine pasted characters (27 bytes) fit, but the tenth
  // would make 31.
  box.edtName->insert(QString::fromUtf8("一二三四五六七八九十"));
  EXPECT_EQ(box.Name(), QString::fromUtf8("a一二三四五六七八九b"));

  // Edit mode opens with the name it was given and its own caption.
  TfrmKPlayers2 edit(nullptr, TfrmKPlayers2::TMode::Edit, QStringLiteral("Al"));
  EXPECT_EQ(edit.windowTitle(), QString::fromUtf8("编辑玩家"));
  EXPECT_EQ(edit.Name(), QStringLiteral("Al"));
}

}  // namespace
