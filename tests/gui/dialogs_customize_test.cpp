// The customize dialog on the real main window: the trees and their marks,
// the previews on the live board and what a cancel puts back, the user's
// pictures, the sounds, the winning preview, the advanced options handed in
// and taken back, and what OK writes (keys in order, the random lists).
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "board/event_sound_player.h"
#include "board/random_choice_lists.h"
#include "dialogs/advanced_options_dialog.h"
#include "dialogs/customize_dialog.h"
#include "dialogs_fixture.h"
#include "engine/moves.h"
#include "main_fixture.h"
#include "session/held_game.h"

namespace {

// Searches every level of the tree for an item whose column-0 text matches exactly and returns the
// first one found, or nullptr when none matches. Callers that pass the result straight to Kind or
// to a member call assume the text is present.
QTreeWidgetItem* Entry(QTreeWidget* tree, const QString& text) {
  const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

// Reads the integer stored under Qt::UserRole in column 0. The tests compare it with grid set
// numbers, built-in picture numbers and the kind constants, so one role holds both numbers and
// kinds. An item with no such data reads as 0.
int Kind(const QTreeWidgetItem* item) { return item->data(0, Qt::UserRole).toInt(); }

// Returns the whole file as raw bytes, so line endings and encoding are compared exactly. A file
// that cannot be opened yields an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs each test on a started main window and replaces the host callbacks with counters and
// recorders. The dialogs are then built against this host, so nothing really quits, resets bars or
// animates.
class CustomizeDialogTest : public MainWindowTest {
protected:
  // The base set-up and StartWindow come first so the window exists. The hooks are set before any
  // test builds a dialog from this host.
  void SetUp() override {
    MainWindowTest::SetUp();
    StartWindow();
    host.ResetBars = [this] { ++barResets; };
    // Records the animation's kind and length instead of drawing it. The completion is posted with
    // a zero-delay timer, so it runs from the event loop after this call returns rather than
    // inside it.
    host.RunWinningAnimation = [this](const std::string& kind, int seconds, std::function<void()> finished) {
      animations.push_back({kind, seconds});
      QTimer::singleShot(0, std::move(finished));
    };
    // Counts termination requests so a test can check the program would have ended while the
    // process keeps running.
    host.Terminate = [this] { ++terminations; };
  }
  // Builds the dialog without exec and prepares it on the general page. Tests then drive its
  // widgets directly, and the dialog is destroyed when the pointer goes out of scope.
  std::unique_ptr<TfrmKCustomize> Open() {
    auto dialog = std::make_unique<TfrmKCustomize>(window.get(), Canvas(), module, host);
    dialog->PrepareFirstShowing(kPageGeneral);
    return dialog;
  }
  std::string Pref(const char* key) const { return Prefs().File().ReadString(kSectionPreference, key, "<none>"); }

  // Handed by reference to every dialog the tests create, including those opened through
  // ShowCustomizeDialog and the menu.
  TCustomizeHost host;
  // Scripted message-box replies, used in order. The tests read Texts to see each question that
  // was asked.
  TMessageBoxAnswers answers;
  int barResets = 0, terminations = 0;
  std::vector<std::pair<std::string, int>> animations;
};

TEST_F(CustomizeDialogTest, TreesCarryKindsIconsAndTheRandomMarks) {
  // One picture excluded from the random choice before opening.
  TIniFile(DataPath(kRandomListsFileName)).WriteString(kRandomSectionBackgrounds, "Leaves", "n 416");
  // The random list is written before opening because the dialog reads the marks when it is built.
  auto dialog = Open();
  EXPECT_EQ(dialog->size(), QSize(513, 381));
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("定制"));
  const char* pages[] = {"一般的(&G)", "栅格(&G)", "背景(&B)", "声音(&S)"};
  ASSERT_EQ(dialog->pgcCustomize->count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog->pgcCustomize->tabText(i), QString::fromUtf8(pages[i]));

  // Grid sets: the built-in ones by set number, the pack set under its heading.
  EXPECT_EQ(Kind(Entry(dialog->trvTiles, "Plain")), 1);
  EXPECT_EQ(Kind(Entry(dialog->trvTiles, "3D Font")), 2);
  QTreeWidgetItem* slate = Entry(dialog->trvTiles, "Slate");
  ASSERT_NE(slate, nullptr);
  EXPECT_EQ(Kind(slate), kKindPackPicture);
  ASSERT_NE(slate->parent(), nullptr);
  EXPECT_EQ(slate->parent()->text(0), QString::fromUtf8("Vornix 图片包"));
  // The grid tree opens on the set the board uses, here "Plain".
  EXPECT_EQ(dialog->trvTiles->currentItem()->text(0), QStringLiteral("Plain"));

  // Backgrounds: the user's group with its placeholder, the built-in
  // pictures by number, the pack pictures sorted under their heading.
  QTreeWidgetItem* group = dialog->trvBackGrounds->topLevelItem(0);
  EXPECT_EQ(group->text(0), QString::fromUtf8("定制"));
  EXPECT_EQ(Kind(group), kKindCustomizedGroup);
  ASSERT_EQ(group->childCount(), 1);
  EXPECT_EQ(group->child(0)->text(0), QStringLiteral("(Double click to add a background)"));
  EXPECT_EQ(Kind(group->child(0)), kKindPlaceholder);
  // Each built-in picture's kind equals its number. The streamed name identifies the failing
  // picture.
  for (const TBuiltInBackground& picture : BuiltInBackgrounds())
    EXPECT_EQ(Kind(Entry(dialog->trvBackGrounds, picture.Name)), picture.Number) << picture.Name;
  QTreeWidgetItem* aurora = Entry(dialog->trvBackGrounds, "Aurora");
  ASSERT_NE(aurora, nullptr);
  QStringList packs;
  for (int i = 0; i < aurora->parent()->childCount(); ++i) packs << aurora->parent()->child(i)->text(0);
  // Pack pictures are listed alphabetically under their heading.
  EXPECT_EQ(packs, QStringList({"Aurora", "Desert Dunes", "Ocean Waves"}));
  EXPECT_EQ(dialog->trvBackGrounds->currentItem()->text(0), QStringLiteral("Abstract"));  // picture 418

  // Marks: an icon on every selectable entry, the excluded one in grey.
  QTreeWidgetItem* leaves = Entry(dialog->trvBackGrounds, "Leaves");
  QTreeWidgetItem* abstract = Entry(dialog->trvBackGrounds, "Abstract");
  EXPECT_FALSE(leaves->icon(0).isNull());
  EXPECT_FALSE(abstract->icon(0).isNull());
  // Included and excluded entries get icons that differ in their pixels, not just both being
  // non-null.
  EXPECT_NE(leaves->icon(0).pixmap(16).toImage(), abstract->icon(0).pixmap(16).toImage());
  // Only excluded entries get an explicit foreground, the palette's disabled text colour. Included
  // entries leave the role unset, as the next check shows.
  EXPECT_EQ(leaves->foreground(0).color(), dialog->palette().color(QPalette::Disabled, QPalette::Text));
  EXPECT_FALSE(abstract->data(0, Qt::ForegroundRole).isValid());
  EXPECT_TRUE(group->icon(0).isNull());

  // Sounds: nine events under three headings, the enabled ones with an icon.
  QStringList headings;
  for (int i = 0; i < dialog->trvSounds->topLevelItemCount(); ++i)
    headings << dialog->trvSounds->topLevelItem(i)->text(0);
  EXPECT_EQ(headings, QStringList({"Actions", "Dialog box", "System"}));
  // The three headings hold nine events between them, matching the nine keys checked in the next
  // test.
  EXPECT_EQ(dialog->trvSounds->topLevelItem(0)->childCount() + dialog->trvSounds->topLevelItem(1)->childCount() +
                dialog->trvSounds->topLevelItem(2)->childCount(),
            9);
  EXPECT_TRUE(Entry(dialog->trvSounds, "New game")->icon(0).isNull());  // off by default
  EXPECT_FALSE(Entry(dialog->trvSounds, "Game won (applause)")->icon(0).isNull());
  // The high-score entry's kind is the number 8.
  EXPECT_EQ(Kind(Entry(dialog->trvSounds, QString::fromUtf8("输入高分榜?"))), 8);
}

TEST_F(CustomizeDialogTest, AllSoundsOffStoresNForEveryEventAndUntickingEnablesThemAgain) {
  auto dialog = Open();
  dialog->pgcCustomize->setCurrentIndex(kPageSounds);
  // The first click ticks the box, which turns every sound off and greys the tree.
  dialog->chkSoundsEnabled->click();
  EXPECT_FALSE(dialog->trvSounds->isEnabled());
  dialog->btnOK->click();
  const char* events[] = {"Sounds_NewGame", "Sounds_Place_a_Number", "Sounds_Redo",     "Sounds_Restart",
                          "Sounds_Undo",    "Sounds_About",          "Sounds_HiScores", "Sounds_NewHiScores",
                          "Sounds_GameWon"};
  EXPECT_EQ(Pref("Sounds_Enabled"), "N");
  // Every event key is written as N, not only Sounds_Enabled.
  for (const char* key : events) EXPECT_EQ(Pref(key), "N") << key;
  EXPECT_FALSE(Game().SoundsEnabled);
  EXPECT_FALSE(Game().SoundsGameWon);

  auto again = Open();
  // The box reopens ticked because every event was stored off.
  EXPECT_TRUE(again->chkSoundsEnabled->isChecked());
  again->chkSoundsEnabled->click();
  EXPECT_TRUE(again->trvSounds->isEnabled());
  again->btnOK->click();
  EXPECT_EQ(Pref("Sounds_Enabled"), "Y");
  // Unticking switches every event back on and writes Y to each key.
  for (const char* key : events) EXPECT_EQ(Pref(key), "Y") << key;
  EXPECT_TRUE(Game().SoundsNewGame);
}

TEST_F(CustomizeDialogTest, OneSoundSwitchedOffAndThePlayAndStopButtons) {
  auto dialog = Open();
  QTreeWidgetItem* undo = Entry(dialog->trvSounds, "Undo");
  // On an enabled event, only delete is enabled, since add would do nothing there.
  dialog->trvSounds->setCurrentItem(undo);
  EXPECT_TRUE(dialog->btnSounds_Delete->isEnabled());
  EXPECT_FALSE(dialog->btnSounds_Add->isEnabled());
  // Play goes through the canvas's sound player, whose current name shows which wave is playing.
  dialog->btnSoundPlay->click();
  EXPECT_EQ(Canvas().SoundPlayer().CurrentName(), QStringLiteral("Undo"));
  dialog->btnSoundStop->click();  // asks for a name no wave has: the sound stops
  EXPECT_EQ(Canvas().SoundPlayer().CurrentName(), QString());
  // Deleting removes the event's icon and enables add instead.
  dialog->btnSounds_Delete->click();
  EXPECT_TRUE(undo->icon(0).isNull());
  EXPECT_TRUE(dialog->btnSounds_Add->isEnabled());
  // A heading enables neither button and hides play and stop.
  dialog->trvSounds->setCurrentItem(dialog->trvSounds->topLevelItem(0));
  EXPECT_FALSE(dialog->btnSounds_Add->isEnabled());
  EXPECT_FALSE(dialog->btnSounds_Delete->isEnabled());
  EXPECT_TRUE(dialog->btnSoundPlay->isHidden());
  dialog->btnOK->click();
  // Only the event switched off is stored as N. Its neighbours keep Y.
  EXPECT_EQ(Pref("Sounds_Undo"), "N");
  EXPECT_EQ(Pref("Sounds_Redo"), "Y");
  EXPECT_FALSE(Game().SoundsUndo);
}

TEST_F(CustomizeDialogTest, UserPicturesAreAddedUnderTheFirstFreeKeyAndDeletedWithRenumbering) {
  // The copy is used to write slots before the dialog opens and to read them back afterwards.
  TPreferences prefs = Prefs();
  prefs.WriteSlot(Pref::Customized_Backgrounds, 0, "a.jpg (/pics/)");
  prefs.WriteSlot(Pref::Customized_Backgrounds, 1, "b.jpg (/pics/)");
  auto dialog = Open();
  QString startFolder;
  // Each chooser call takes the next entry. The empty string stands for a cancelled picture
  // dialog.
  QStringList chosen = {QStringLiteral("/photos/c.jpg"), QString()};  // the second dialog is cancelled
  // The injected chooser replaces the file dialog and also checks the filter the dialog passes in.
  dialog->SetPictureChooser([&](QWidget*, const QString& start, const QString& filter) {
    startFolder = start;
    EXPECT_TRUE(filter.startsWith(QString::fromUtf8("全部影像文件|*.jpg;*.jpeg;*.bmp")));
    return chosen.takeFirst();
  });
  // Slots 0 and 1 are taken, so the new picture lands in slot 2. Its text is the file name
  // followed by its folder and a trailing slash in brackets.
  dialog->btnCustomizedBackgounds->click();
  EXPECT_FALSE(startFolder.isEmpty());
  EXPECT_EQ(prefs.ReadSlot(Pref::Customized_Backgrounds, 2), "c.jpg (/photos/)");
  EXPECT_EQ(dialog->trvBackGrounds->currentItem()->text(0), QStringLiteral("c.jpg (/photos/)"));
  // The next picture dialog starts where the last picture was found.
  dialog->btnCustomizedBackgounds->click();
  // The start folder is the last picture's folder without the trailing slash. The cancelled second
  // call adds nothing, so slot 3 stays empty.
  EXPECT_EQ(startFolder, QStringLiteral("/photos"));
  EXPECT_EQ(prefs.ReadSlot(Pref::Customized_Backgrounds, 3), "");

  // The second of three deleted, after its question.
  auto* group = dialog->trvBackGrounds->topLevelItem(0);
  ASSERT_EQ(group->childCount(), 3);
  dialog->trvBackGrounds->setCurrentItem(group->child(1));
  // One Yes answers the deletion question.
  answers.Answers = {QMessageBox::Yes};
  dialog->mnuDeleteBackground->trigger();
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Are you sure you want to delete this background?");
  // After deleting the middle entry the keys are renumbered without a gap: c.jpg moves from
  // Background002 to Background001.
  const auto values = Prefs().File().ReadSectionValues(kSectionCustomBackgrounds);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0], std::make_pair(std::string("Background000"), std::string("a.jpg (/pics/)")));
  EXPECT_EQ(values[1], std::make_pair(std::string("Background001"), std::string("c.jpg (/photos/)")));
  ASSERT_EQ(group->childCount(), 2);
  // Selection moves to the first remaining child of the group.
  EXPECT_EQ(dialog->trvBackGrounds->currentItem(), group->child(0));
}

TEST_F(CustomizeDialogTest, TheRandomStripMarksOneEntryOrAllAfterAsking) {
  auto dialog = Open();
  // Forcing the box off and then clicking leaves the strip shown whatever state the dialog opened
  // with.
  dialog->chkRandomBackground->setChecked(false);
  dialog->chkRandomBackground->click();
  // Measured while the strip is shown, so the next click's growth can be computed from it.
  const int treeHeight = dialog->trvBackGrounds->height();
  dialog->chkRandomBackground->click();  // off: the strip goes, the tree grows by its height and one
  EXPECT_FALSE(dialog->pnlBackgroundRandom->isVisibleTo(dialog.get()));
  // The tree takes over the strip's height plus one pixel.
  EXPECT_EQ(dialog->trvBackGrounds->height(), treeHeight + dialog->pnlBackgroundRandom->height() + 1);
  dialog->chkRandomBackground->click();

  QTreeWidgetItem* frog = Entry(dialog->trvBackGrounds, "Surreal Frog");
  dialog->trvBackGrounds->setCurrentItem(frog);
  // An included entry's button offers to exclude it.
  EXPECT_EQ(dialog->btnBackgroundInclude->text(), QString::fromUtf8("不选择"));
  dialog->btnBackgroundInclude->click();
  // The mark lives in Qt::UserRole + 1 as "y" or "n", and the button toggles it.
  EXPECT_EQ(frog->data(0, Qt::UserRole + 1).toString(), QStringLiteral("n"));
  dialog->btnBackgroundInclude->click();
  EXPECT_EQ(frog->data(0, Qt::UserRole + 1).toString(), QStringLiteral("y"));

  // The first clear is declined and the second accepted, so the frog keeps "y" after the first
  // click.
  answers.Answers = {QMessageBox::No, QMessageBox::Yes};
  dialog->btnBackgroundClear->click();  // declined
  EXPECT_EQ(frog->data(0, Qt::UserRole + 1).toString(), QStringLiteral("y"));
  dialog->btnBackgroundClear->click();
  // After the accepted clear every entry, built-in, pack and user picture, is marked 'n'.
  for (const TRandomChoiceEntry& entry : dialog->BackgroundEntries()) EXPECT_EQ(entry.Mark, 'n') << entry.Text;
  ASSERT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(answers.Texts[1], "清除所有?");
  answers.Answers = {QMessageBox::Yes};
  // The single Yes accepts the select-all question, after which every entry is marked 'y'.
  dialog->btnBackgroundAll->click();
  EXPECT_EQ(answers.Texts.back(), "选择全部?");
  for (const TRandomChoiceEntry& entry : dialog->BackgroundEntries()) EXPECT_EQ(entry.Mark, 'y') << entry.Text;

  // A heading offers none of the three buttons; a double click on the
  // user's group opens the picture dialog.
  QTreeWidgetItem* group = dialog->trvBackGrounds->topLevelItem(0);
  // On the user's group heading the include and select-all buttons are disabled.
  dialog->trvBackGrounds->setCurrentItem(group);
  EXPECT_FALSE(dialog->btnBackgroundInclude->isEnabled());
  EXPECT_FALSE(dialog->btnBackgroundAll->isEnabled());
  int asked = 0;
  dialog->SetPictureChooser([&](QWidget*, const QString&, const QString&) {
    ++asked;
    return QString();
  });
  // The double-click signal is emitted on the placeholder child, and that opens the chooser once.
  emit dialog->trvBackGrounds->itemDoubleClicked(group->child(0), 0);
  EXPECT_EQ(asked, 1);
}

TEST_F(CustomizeDialogTest, NoneDisablesTheWinningPreviewAndTimeZeroShowsTen) {
  Prefs().File().WriteString(kSectionPreference, "Winning_Animations_Time", "0");
  auto dialog = Open();
  // A stored time of 0 is shown as 10.
  EXPECT_EQ(dialog->edtWinningTime->text(), QStringLiteral("10"));
  // The arrows step by ten up to 990; stepping down to 0 shows 10 again.
  dialog->spnWinningTimeDown->click();
  // Stepping down from 10 reaches 0, which is shown as 10 again.
  EXPECT_EQ(dialog->edtWinningTime->text(), QStringLiteral("10"));
  // 120 steps of ten from 10 would pass 990, so the value stops at 990.
  for (int i = 0; i < 120; ++i) dialog->spnWinningTimeUp->click();
  EXPECT_EQ(dialog->edtWinningTime->text(), QStringLiteral("990"));

  // Choosing "(None)" disables the preview button, the time edit and its arrows. Choosing a real
  // animation enables preview again.
  dialog->cboWinningAnim->setCurrentText(QStringLiteral("(None)"));
  EXPECT_FALSE(dialog->btnWinningPreview->isEnabled());
  EXPECT_FALSE(dialog->edtWinningTime->isEnabled());
  EXPECT_FALSE(dialog->spnWinningTime->isEnabled());
  dialog->cboWinningAnim->setCurrentText(QStringLiteral("Circles"));
  EXPECT_TRUE(dialog->btnWinningPreview->isEnabled());
}

TEST_F(CustomizeDialogTest, WinningPreviewRunsTheChosenAnimationAndTheDialogComesBackAsItWas) {
  int showings = 0;
  // The preview closes the dialog's modal run, plays the animation and opens the dialog again.
  // This answers that second showing and cancels it.
  std::function<void(TfrmKCustomize&)> second = [&](TfrmKCustomize& dialog) {
    ++showings;
    // The state chosen before the preview is still there.
    EXPECT_EQ(dialog.cboWinningAnim->currentText(), QStringLiteral("Lines"));
    EXPECT_EQ(dialog.edtWinningTime->text(), QStringLiteral("40"));
    EXPECT_FALSE(Game().AnimationRunning);
    dialog.btnCancel->click();
  };
  // The answer for the second showing is queued from inside the first answer, so it waits for the
  // reopened dialog rather than matching the first.
  WhenModal<TfrmKCustomize>([&](TfrmKCustomize& dialog) {
    ++showings;
    dialog.cboWinningAnim->setCurrentText(QStringLiteral("Lines"));
    // One step up gives 40, the seconds expected to reach the animation hook.
    dialog.spnWinningTimeUp->click();
    dialog.btnWinningPreview->click();
    WhenModal<TfrmKCustomize>(second);
  });
  // Runs the dialog modally. It returns only after the second showing is cancelled.
  ShowCustomizeDialog(window.get(), Canvas(), module, host);
  EXPECT_EQ(showings, 2);
  ASSERT_EQ(animations.size(), 1u);
  EXPECT_EQ(animations[0], std::make_pair(std::string("Lines"), 40));
  // Cancelling the reopened dialog stores neither the animation nor its time.
  EXPECT_EQ(Pref("Winning_Animations"), "<none>");  // cancelled: nothing stored
}

TEST_F(CustomizeDialogTest, CancelAfterABackgroundPreviewRestoresTheBackground) {
  const TBackgroundSettings before = Canvas().Background().Settings;
  const QImage shown = Canvas().Background().Image();
  const std::string stored = Pref("Background_bmp");
  // A picture other than the one the first game picked.
  const bool leaves = before.BackgroundNumber == 416 && !before.DefaultBackground && !before.CustomizedBackground &&
                      !before.AdditionalBackground;
  const QString other = leaves ? QStringLiteral("Abstract") : QStringLiteral("Leaves");
  auto dialog = Open();
  dialog->pgcCustomize->setCurrentIndex(kPageBackground);
  dialog->trvBackGrounds->setCurrentItem(Entry(dialog->trvBackGrounds, other));
  EXPECT_EQ(dialog->lblBackgroundName->text(), other);
  dialog->btnPreviewBackgrounds->click();
  // The preview puts the picture on the live canvas without writing the preference.
  EXPECT_EQ(Canvas().Background().Settings.BackgroundNumber, leaves ? 418 : 416);
  EXPECT_NE(Canvas().Background().Image(), shown);
  EXPECT_EQ(Pref("Background_bmp"), stored) << "a preview stores nothing";

  // Cancel restores both the background settings and the exact image that was shown.
  dialog->btnCancel->click();
  EXPECT_EQ(Canvas().Background().Settings.BackgroundNumber, before.BackgroundNumber);
  EXPECT_EQ(Canvas().Background().Image(), shown);
}

TEST_F(CustomizeDialogTest, CancelAfterAnotherGridSetKeepsItOnTheBoardUnstored) {
  auto dialog = Open();
  dialog->pgcCustomize->setCurrentIndex(kPageGrid);
  dialog->cboTileSize->setCurrentIndex(4);  // "小的"
  dialog->trvTiles->setCurrentItem(Entry(dialog->trvTiles, "3D Font"));
  EXPECT_FALSE(dialog->imgTilesBackground->pixmap().isNull());
  dialog->btnCancel->click();
  // After cancel, set 2 stays on the board while the size code stays N and the cell width stays
  // 32.
  EXPECT_EQ(Canvas().Renderer().GridSetNumber, 2);
  EXPECT_EQ(Canvas().Renderer().SizeCode, "N");
  EXPECT_EQ(Game().CellWidth, 32);
  // Cancel leaves the grid set unstored until the window closes.
  EXPECT_NE(Pref("Grid_Set"), "2");
  // The next start shows the stored set again.
  window->FormClose();  // writes what the board uses, as every close does
  EXPECT_EQ(Pref("Grid_Set"), "2");
}

TEST_F(CustomizeDialogTest, PointerZeroShowsArrowLargeAndConfirmingStoresEleven) {
  Prefs().File().WriteString(kSectionPreference, "Cursor", "0");
  auto dialog = Open();
  QString selected;
  // The answer is queued before the click because the advanced dialog runs its own exec.
  WhenModal<TfrmKOptionsAdvanced>([&](TfrmKOptionsAdvanced& advanced) {
    const QList<QListWidgetItem*> items = advanced.lvCursors->selectedItems();
    selected = items.isEmpty() ? QStringLiteral("<none>") : items.front()->text();
    advanced.chkConfirmQuitGame->setChecked(true);
    advanced.btnOK->click();
  });
  dialog->btnAdvanced->click();
  // A stored pointer 0 is shown as the "Arrow large" entry.
  EXPECT_EQ(selected, QStringLiteral("Arrow large"));
  // The advanced dialog's OK hands its values back to the customize dialog, which keeps them until
  // its own OK.
  EXPECT_TRUE(dialog->AdvancedValues().ConfirmQuitGame);
  EXPECT_EQ(Pref("Cursor"), "0");  // stored only by the customize dialog's OK
  dialog->btnOK->click();
  // Confirming stores the pointer as 11, along with the quit option, and the canvas takes the same
  // choice.
  EXPECT_EQ(Pref("Cursor"), "11");
  EXPECT_EQ(Pref("ConfirmQuitGame"), "Y");
  EXPECT_TRUE(Game().ConfirmQuitGame);
  EXPECT_EQ(Canvas().CursorChoice(), 11);
}

TEST_F(CustomizeDialogTest, AdvancedOptionsCancelledKeepTheValuesHandedIn) {
  auto dialog = Open();
  const TAdvancedOptions before = dialog->AdvancedValues();
  WhenModal<TfrmKOptionsAdvanced>([](TfrmKOptionsAdvanced& advanced) {
    advanced.chkDisableStatistics->setChecked(!advanced.chkDisableStatistics->isChecked());
    advanced.btncancel->click();
  });
  dialog->btnAdvanced->click();
  // The toggled option is dropped on cancel, and the value handed in remains.
  EXPECT_EQ(dialog->AdvancedValues().DisableStatistics, before.DisableStatistics);
}

TEST_F(CustomizeDialogTest, ANewStoreFolderEndsTheProgramAndTheCustomizeDialogStoresNothing) {
  TTempFolder elsewhere;
  bool stillOpen = true;
  // Runs inside the modal customize dialog, so the sound change is pending when the folder
  // changes.
  WhenModal<TfrmKCustomize>([&](TfrmKCustomize& dialog) {
    dialog.chkSoundsEnabled->click();
    WhenModal<TfrmKOptionsAdvanced>([&elsewhere](TfrmKOptionsAdvanced& advanced) {
      advanced.chkFolderOther->click();
      advanced.edtFolderOther->setText(QString::fromStdString(elsewhere.Path()));
      advanced.btnOK->click();
    });
    // Both questions raised by the folder change are accepted.
    answers.Answers = {QMessageBox::Yes, QMessageBox::Yes};
    dialog.btnAdvanced->click();
    // Read after the advanced dialog returns: by then the customize dialog has closed itself.
    stillOpen = dialog.isVisible();
  });
  ShowCustomizeDialog(window.get(), Canvas(), module, host);
  EXPECT_FALSE(stillOpen);
  // The program is ended once, and the pending sound change is neither stored nor applied to the
  // game.
  EXPECT_EQ(terminations, 1);
  EXPECT_EQ(Pref("Sounds_Enabled"), "<none>");
  EXPECT_TRUE(Game().SoundsEnabled);
}

// Through the command: the window then closes as any close does (the game in
// progress is held), but does not ask again whether to quit.
TEST_F(CustomizeDialogTest, ANewStoreFolderClosesTheWindowWithoutTheQuitQuestion) {
  // The quit question is switched on so that its absence later shows the close skipped it.
  Prefs().Write(Pref::ConfirmQuit, true);
  int column = 0, row = 0;
  // Entering the correct digit in the first empty cell leaves a game in progress, which the close
  // must hold.
  ASSERT_TRUE(FirstEmptyCell(column, row));
  MoveSelection(Game(), 0, column, row);
  KeyEntry(Game(), kKey1 + Game().Solution[column][row], kShiftNone);
  TTempFolder elsewhere;
  WhenModal<TfrmKCustomize>([&](TfrmKCustomize& dialog) {
    WhenModal<TfrmKOptionsAdvanced>([&elsewhere](TfrmKOptionsAdvanced& advanced) {
      advanced.chkFolderOther->click();
      advanced.edtFolderOther->setText(QString::fromStdString(elsewhere.Path()));
      advanced.btnOK->click();
    });
    answers.Answers = {QMessageBox::Yes, QMessageBox::Yes};
    dialog.btnAdvanced->click();
  });
  // Going through the menu command lets the window react to the folder change by closing.
  window->Action("mnuCustomize")->trigger();
  // The close happens from the event loop, so events are processed before checking.
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  ASSERT_EQ(answers.Texts.size(), 2u);
  // Exactly two questions are asked, the first being the folder change, so no quit question
  // follows.
  EXPECT_EQ(answers.Texts[0].rfind("Confirm change folder to ", 0), 0u);
  // The game in progress is written to the held-game file, as on any close.
  EXPECT_TRUE(DataExists(kHeldGameFileName));
}

TEST_F(CustomizeDialogTest, OkRefusesAHeadingAsBackground) {
  auto dialog = Open();
  // The first top-level entry is the user's group heading, not a picture.
  dialog->trvBackGrounds->setCurrentItem(dialog->trvBackGrounds->topLevelItem(0));
  dialog->btnOK->click();
  ASSERT_EQ(answers.Texts.size(), 1u);
  // OK refuses with this message, the dialog stays unconfirmed, and the background page is brought
  // forward.
  EXPECT_EQ(answers.Texts[0], "Please select a Background.");
  EXPECT_FALSE(dialog->Confirmed());
  EXPECT_EQ(dialog->pgcCustomize->currentIndex(), kPageBackground);
}

TEST_F(CustomizeDialogTest, ResetToolbarAsksFirst) {
  auto dialog = Open();
  // The first reset is declined and does nothing. The second is accepted and calls the host once.
  answers.Answers = {QMessageBox::No, QMessageBox::Yes};
  dialog->btnResetToolbar->click();
  EXPECT_EQ(barResets, 0);
  dialog->btnResetToolbar->click();
  EXPECT_EQ(barResets, 1);
  ASSERT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(answers.Texts[0], "Are you sure you want to reset the changes made to the Toolbars and Menu?");
}

// OK writes its keys in one order and the random lists from the trees; both
// files are compared byte for byte with what a confirmed dialog must leave.
TEST_F(CustomizeDialogTest, OkWritesEveryKeyInOrderAndTheRandomLists) {
  // The background the first game picked at random, made known.
  TBackgroundSettings& background = Canvas().Background().Settings;
  // Replaces the randomly picked background with known settings so the written file does not
  // depend on the first game.
  background = TBackgroundSettings();
  background.BackgroundColour = 0x008000;
  auto dialog = Open();
  dialog->pgcCustomize->setCurrentIndex(kPageGrid);
  dialog->cboTileSize->setCurrentIndex(2);  // "正常"
  dialog->trvTiles->setCurrentItem(Entry(dialog->trvTiles, "Slate"));
  dialog->pgcCustomize->setCurrentIndex(kPageBackground);
  // Random choice is switched on if the dialog opened with it off, so the strip and its marks are
  // written.
  if (!dialog->chkRandomBackground->isChecked()) dialog->chkRandomBackground->click();
  EXPECT_TRUE(dialog->pnlBackgroundRandom->isVisibleTo(dialog.get()));
  dialog->trvBackGrounds->setCurrentItem(Entry(dialog->trvBackGrounds, "Leaves"));
  // Excluding Leaves flips the button to offer including it again.
  dialog->btnBackgroundInclude->click();
  EXPECT_EQ(dialog->btnBackgroundInclude->text(), QString::fromUtf8("选择"));
  // The chooser always returns sunset.jpg, giving the user's group a known first slot.
  dialog->SetPictureChooser([](QWidget*, const QString&, const QString&) { return QStringLiteral("/pics/sunset.jpg"); });
  dialog->btnCustomizedBackgounds->click();
  // The pack picture Ocean Waves is chosen, so after OK the background is an additional one.
  dialog->trvBackGrounds->setCurrentItem(Entry(dialog->trvBackGrounds, "Ocean Waves"));
  dialog->cboWinningAnim->setCurrentText(QStringLiteral("Festoons"));
  // Undo mode 1 comes from the second radio button of the group.
  qobject_cast<QRadioButton*>(dialog->rgUndoButtons->button(1))->click();
  dialog->trvSounds->setCurrentItem(Entry(dialog->trvSounds, "Redo"));
  dialog->btnSounds_Delete->click();

  // From an empty preferences file, the keys stand in the order written.
  std::remove(DataPath("cnfg.dat").c_str());
  std::remove(DataPath(kRandomListsFileName).c_str());
  std::remove(DataPath(kRandomListsMarkerName).c_str());
  dialog->btnOK->click();
  ASSERT_TRUE(dialog->Confirmed());
  // Reference files the confirmed dialog must reproduce byte for byte.
  const std::string expected = std::string(VORNIX_TEST_DATA_DIR) + "/gui/customize/";
  EXPECT_EQ(ReadFile(DataPath("cnfg.dat")), ReadFile(expected + "cnfg.dat"));
  EXPECT_EQ(ReadFile(DataPath(kRandomListsFileName)), ReadFile(expected + "Rnd_cfg.dat"));
  // OK also creates the random-lists marker file.
  EXPECT_TRUE(DataExists(kRandomListsMarkerName));
  // The live game follows.
  EXPECT_EQ(Game().UndoMode, 1);
  EXPECT_TRUE(Game().RandomBackground);
  EXPECT_FALSE(Game().SoundsRedo);
  EXPECT_TRUE(Canvas().Background().Settings.AdditionalBackground);
}

}  // namespace
