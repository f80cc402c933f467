// The advanced options dialog: the values handed in and taken back, the
// pointer list, the save-and-exit list, and the store-folder change with its
// two questions, which alone writes at once and ends the program.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "dialogs/advanced_options_dialog.h"
#include "dialogs_fixture.h"

#include <cstdio>

namespace {

// Each test reads the fold file before and after, and compares the two texts to prove that nothing
// was written. It also swaps the dialog's folder browser and terminate request for stubs, so that
// no real dialog opens and the process is never ended.
class AdvancedOptionsDialogTest : public DialogTest {
protected:
  // The file is read whole in binary mode, so the "\r\n" ending is compared byte for byte. A file
  // that cannot be opened yields empty text.
  std::string FoldFile() const {
    std::ifstream in(ApplicationConfig().FoldFilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A dialog whose folder browser answers `browsed` and whose terminate
  // request is counted.
  void Prepare(TfrmKOptionsAdvanced& dialog, const QString& browsed = QString()) {
    // The stub records every start folder in browseStarts and answers with `browsed`. The default
    // empty string plays the part of a cancelled browser.
    dialog.SetFolderBrowser([this, browsed](QWidget*, const QString& start) {
      browseStarts.push_back(start);
      return browsed;
    });
    // The terminate request only counts calls, so a test can check that the program-ending path
    // ran once or not at all.
    dialog.SetTerminateRequest([this] { ++terminateRequests; });
  }
  std::vector<QString> browseStarts;
  int terminateRequests = 0;
};

QString SelectedPointer(const TfrmKOptionsAdvanced& dialog) {
  const QList<QListWidgetItem*> selected = dialog.lvCursors->selectedItems();
  return selected.isEmpty() ? QStringLiteral("<none>") : selected.front()->text();
}

TEST_F(AdvancedOptionsDialogTest, ShowsFivePagesAndTheSixPointersWithTheirIcons) {
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("高级选项"));
  EXPECT_EQ(dialog.size(), QSize(369, 281));
  ASSERT_EQ(dialog.pgcOptions->count(), 5);
  const char* pages[] = {"对话框(&D)", "保留及退出(&H)", "统计(&S)", "保存文件夹", "指针(&P)"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dialog.pgcOptions->tabText(i), QString::fromUtf8(pages[i]));
  EXPECT_FALSE(dialog.chkShowTipsOfTheDay->isVisibleTo(&dialog));

  // The row order matters, because row i stands for the pointer value 10 + i: row 0 ("Arrow
  // small") is 10 and row 5 ("Left-hand 2") is 15.
  const char* pointers[] = {"Arrow small", "Arrow large", "Right-hand 1", "Right-hand 2", "Left-hand 1", "Left-hand 2"};
  ASSERT_EQ(dialog.lvCursors->count(), 6);
  EXPECT_EQ(dialog.lvCursors->iconSize(), QSize(35, 35));
  for (int i = 0; i < 6; ++i) {
    const QListWidgetItem* item = dialog.lvCursors->item(i);
    EXPECT_EQ(item->text(), QString::fromLatin1(pointers[i]));
    // Each icon is the pointer's own picture, drawn from the resource module.
    const QImage icon = item->icon().pixmap(35, 35).toImage();
    ASSERT_FALSE(icon.isNull()) << i;
    // The icon counts as drawn if any pixel has nonzero alpha. An icon that is transparent
    // everywhere fails the test.
    bool drawn = false;
    for (int y = 0; y < icon.height() && !drawn; ++y)
      for (int x = 0; x < icon.width() && !drawn; ++x) drawn = qAlpha(icon.pixel(x, y)) != 0;
    EXPECT_TRUE(drawn) << pointers[i];
  }
  // The clear-values button waits for its dialog.
  EXPECT_FALSE(dialog.btnClearValues->isEnabled());
  // The button stays disabled until a command is handed in, and one click then runs that command
  // exactly once.
  int cleared = 0;
  dialog.SetClearValuesCommand([&] { ++cleared; });
  dialog.btnClearValues->click();
  EXPECT_EQ(cleared, 1);
}

// Cursor 14 is 10 + 4, so the fifth row, "Left-hand 1", is selected. ConfirmSaveAndExit being
// false with type 0 checks the None button and enables its list.
TEST_F(AdvancedOptionsDialogTest, ValuesHandedInComeBackOnOkWithoutWritingAnything) {
  const std::string foldBefore = FoldFile();
  TAdvancedOptions in;
  in.ConfirmQuit = false;
  in.ConfirmQuitGame = true;
  in.ConfirmEnterHiScores = false;
  in.ShowGameWonDialog = true;
  in.TipsStartUp = false;
  in.DisableStatistics = true;
  in.ConfirmSaveAndExit = false;
  in.ConfirmSaveAndExitType = 0;
  in.Cursor = 14;

  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  Prepare(dialog);
  dialog.SetValues(in);
  EXPECT_TRUE(dialog.rbSaveAndExitNone->isChecked());
  EXPECT_TRUE(dialog.cboSaveAndExitNone->isEnabled());
  EXPECT_EQ(SelectedPointer(dialog), QStringLiteral("Left-hand 1"));

  // OK is clicked from inside the modal loop so that exec() returns. OkMark then tells an accepted
  // dialog from a cancelled one.
  WhenModal<TfrmKOptionsAdvanced>([](TfrmKOptionsAdvanced& shown) { shown.btnOK->click(); });
  dialog.exec();
  ASSERT_TRUE(dialog.OkMark());
  const TAdvancedOptions out = dialog.Values();
  EXPECT_EQ(out.ConfirmQuit, false);
  EXPECT_EQ(out.ConfirmQuitGame, true);
  EXPECT_EQ(out.ConfirmEnterHiScores, false);
  EXPECT_EQ(out.ShowGameWonDialog, true);
  EXPECT_EQ(out.TipsStartUp, false);
  EXPECT_EQ(out.DisableStatistics, true);
  EXPECT_EQ(out.ConfirmSaveAndExit, false);
  EXPECT_EQ(out.ConfirmSaveAndExitType, 0);
  EXPECT_EQ(out.Cursor, 14);
  // The folder page was left alone: no question, no write, no ending.
  EXPECT_TRUE(view.Messages.empty());
  // The fold file is compared byte for byte with its content before the dialog, so even an
  // identical rewrite of the path would still pass.
  EXPECT_EQ(FoldFile(), foldBefore);
  EXPECT_EQ(terminateRequests, 0);
}

// The checkbox is changed before Cancel, so a dialog that took its values on cancel would still
// leave OkMark false.
TEST_F(AdvancedOptionsDialogTest, CancelLeavesTheOkMarkOff) {
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  Prepare(dialog);
  dialog.chkDisableStatistics->setChecked(true);
  WhenModal<TfrmKOptionsAdvanced>([](TfrmKOptionsAdvanced& shown) { shown.btncancel->click(); });
  dialog.exec();
  EXPECT_FALSE(dialog.OkMark());
  EXPECT_EQ(terminateRequests, 0);
}

TEST_F(AdvancedOptionsDialogTest, SaveAndExitListFollowsTheChosenButton) {
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  TAdvancedOptions in;
  in.ConfirmSaveAndExit = true;
  // ConfirmSaveAndExit true selects the Signal button and disables the list, but the list still
  // shows type 1. The type is therefore kept even while it cannot be edited.
  in.ConfirmSaveAndExitType = 1;
  dialog.SetValues(in);
  EXPECT_TRUE(dialog.rbSaveAndExitSignal->isChecked());
  EXPECT_FALSE(dialog.cboSaveAndExitNone->isEnabled());
  EXPECT_EQ(dialog.cboSaveAndExitNone->currentIndex(), 1);

  // Clicking None enables the list, and Values() then reads the list's current index as
  // ConfirmSaveAndExitType. Clicking Signal disables the list again and makes ConfirmSaveAndExit
  // true.
  dialog.rbSaveAndExitNone->click();
  EXPECT_TRUE(dialog.cboSaveAndExitNone->isEnabled());
  dialog.cboSaveAndExitNone->setCurrentIndex(0);
  EXPECT_FALSE(dialog.Values().ConfirmSaveAndExit);
  EXPECT_EQ(dialog.Values().ConfirmSaveAndExitType, 0);
  dialog.rbSaveAndExitSignal->click();
  EXPECT_FALSE(dialog.cboSaveAndExitNone->isEnabled());
  EXPECT_TRUE(dialog.Values().ConfirmSaveAndExit);
}

TEST_F(AdvancedOptionsDialogTest, PointerValueSelectsItsEntryAndConfirmingStoresTheEntry) {
  // 0 means no choice was ever stored: the large arrow is shown, and taking
  // it back unchanged gives 11.
  struct TCase {
    int in;
    const char* shown;
    int out;
  };
  // Values 10 to 15 select row value − 10, and confirming returns the same value. 0 shows the
  // large arrow and comes back as 11. Values 9, 16 and 20 select no row and come back as 0.
  const TCase cases[] = {{0, "Arrow large", 11},  {10, "Arrow small", 10},  {11, "Arrow large", 11},
                         {12, "Right-hand 1", 12}, {15, "Left-hand 2", 15}, {9, "<none>", 0},
                         {16, "<none>", 0},        {20, "<none>", 0}};
  for (const TCase& c : cases) {
    TfrmKOptionsAdvanced dialog(nullptr, module, view);
    TAdvancedOptions in;
    in.Cursor = c.in;
    dialog.SetValues(in);
    EXPECT_EQ(SelectedPointer(dialog), QString::fromLatin1(c.shown)) << c.in;
    dialog.btnOK->click();
    EXPECT_TRUE(dialog.OkMark());
    EXPECT_EQ(dialog.Values().Cursor, c.out) << c.in;
  }
  // A choice made in the list is what comes back.
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  // A choice made in the list gives 10 + row, here 10 + 3 = 13.
  dialog.lvCursors->setCurrentRow(3);
  dialog.btnOK->click();
  EXPECT_EQ(dialog.Values().Cursor, 13);
}

// With the default folder chosen, the read-only memo shows DataRoot and nbFolder shows page 0.
// Choosing the other folder switches to page 1 and changes the group title with it.
TEST_F(AdvancedOptionsDialogTest, DefaultFolderAtOpeningShowsTheDataRoot) {
  const QString root = QString::fromStdString(ApplicationConfig().DataRoot());
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  EXPECT_TRUE(dialog.chkFolderDefault->isChecked());
  EXPECT_EQ(dialog.memDataFolder->toPlainText(), root);
  EXPECT_TRUE(dialog.memDataFolder->isReadOnly());
  EXPECT_EQ(dialog.nbFolder->currentIndex(), 0);
  EXPECT_EQ(dialog.grbFolder->title(), QString::fromUtf8("Vornix 2008 默认的文件夹 "));
  dialog.chkFolderOther->click();
  EXPECT_EQ(dialog.nbFolder->currentIndex(), 1);
  EXPECT_EQ(dialog.grbFolder->title(), QString::fromUtf8("其他文件夹 "));
  // Back to the default: the same as at opening, so no change at all.
  dialog.chkFolderDefault->click();
  // The choice returns to what it was at opening, so OK counts no change and asks no question.
  dialog.btnOK->click();
  EXPECT_TRUE(dialog.OkMark());
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(AdvancedOptionsDialogTest, OtherFolderLeftEmptyIsRefused) {
  const std::string foldBefore = FoldFile();
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  Prepare(dialog);
  dialog.show();
  dialog.chkFolderOther->click();
  // The dialog starts on another page, which shows that a refused OK switches the dialog back to
  // the store-folder tab.
  dialog.pgcOptions->setCurrentIndex(0);
  dialog.btnOK->click();
  // An empty other folder is refused with one Information message. The dialog stays open, OkMark
  // stays off and nothing is written.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please select a valid folder."});
  EXPECT_EQ(view.Messages.at(0).Icon, TMsgIcon::Information);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.OkMark());
  EXPECT_EQ(dialog.pgcOptions->currentWidget(), dialog.tabStoreFolder);
  EXPECT_EQ(FoldFile(), foldBefore);
  EXPECT_EQ(terminateRequests, 0);
}

TEST_F(AdvancedOptionsDialogTest, BrowsingGivesAFolderWithATrailingSeparator) {
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  Prepare(dialog, QStringLiteral("/data/games"));
  dialog.chkFolderOther->click();
  dialog.btnBrowseFolder->click();
  // The browser's answer gets a trailing "/" appended to it.
  EXPECT_EQ(dialog.edtFolderOther->text(), QStringLiteral("/data/games/"));
  // Browsing again starts there; a cancelled browser keeps the text.
  Prepare(dialog, QString());
  dialog.btnBrowseFolder->click();
  EXPECT_EQ(browseStarts.back(), QStringLiteral("/data/games/"));
  EXPECT_EQ(dialog.edtFolderOther->text(), QStringLiteral("/data/games/"));
}

TEST_F(AdvancedOptionsDialogTest, DecliningEitherFolderQuestionWritesNothingAndStaysOpen) {
  const std::string foldBefore = FoldFile();
  // Answering No to the first question gives one message. Answering Yes and then No gives two. In
  // both cases the dialog stays open on the store-folder tab and writes nothing.
  for (const std::deque<TMsgAnswer>& answers :
       {std::deque<TMsgAnswer>{TMsgAnswer::No}, std::deque<TMsgAnswer>{TMsgAnswer::Yes, TMsgAnswer::No}}) {
    view.Messages.clear();
    view.Answers = answers;
    TfrmKOptionsAdvanced dialog(nullptr, module, view);
    Prepare(dialog);
    dialog.show();
    dialog.chkFolderOther->click();
    dialog.edtFolderOther->setText(QStringLiteral("/data/games/"));
    dialog.pgcOptions->setCurrentIndex(4);
    dialog.btnOK->click();
    EXPECT_EQ(view.Messages.size(), answers.size());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.OkMark());
    EXPECT_EQ(dialog.pgcOptions->currentWidget(), dialog.tabStoreFolder);
    EXPECT_EQ(FoldFile(), foldBefore);
    EXPECT_EQ(terminateRequests, 0);
  }
}

TEST_F(AdvancedOptionsDialogTest, ConfirmedFolderChangeIsStoredAndEndsTheProgram) {
  const std::string target = folder.Path() + "games/";
  view.Answers = {TMsgAnswer::Yes, TMsgAnswer::Yes};
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  Prepare(dialog);
  dialog.chkFolderOther->click();
  // The path is padded with two blanks on each side. The question quotes the raw text, so its
  // message has three spaces after "to" and two at the end, while the file gets the trimmed path.
  dialog.edtFolderOther->setText(QString::fromStdString("  " + target + "  "));
  dialog.btnOK->click();
  ASSERT_EQ(view.Messages.size(), 2u);
  EXPECT_EQ(view.Messages[0].Text, "Confirm change folder to   " + target + "  ");
  EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Warning);
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(view.Messages[1].Text,
            "To activate the new Store folder, you should exit now.\r\r"
            "Note: if you want to use your previous data files,\r"
            "you should move them manually from the old folder to the new one.");
  EXPECT_EQ(view.Messages[1].Icon, TMsgIcon::Confirmation);
  // Stored without the blanks; the folder counts from the next start.
  EXPECT_EQ(FoldFile(), target + "\r\n");
  EXPECT_EQ(terminateRequests, 1);
  EXPECT_TRUE(dialog.OkMark());
}

TEST_F(AdvancedOptionsDialogTest, FolderThatCannotBeStoredKeepsTheProgramRunning) {
  // "fold.dat" cannot be replaced: a folder stands in its place.
  const std::string foldPath = ApplicationConfig().FoldFilePath();
  // The file is removed first, because mkpath on foldPath + "/inside" then makes foldPath itself a
  // directory, and writing the fold file there fails.
  std::remove(foldPath.c_str());
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(foldPath + "/inside")));
  view.Answers = {TMsgAnswer::Yes, TMsgAnswer::Yes};
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  Prepare(dialog);
  dialog.show();
  dialog.chkFolderOther->click();
  dialog.edtFolderOther->setText(QString::fromStdString(folder.Path() + "games/"));
  dialog.btnOK->click();
  // After two Yes answers the failed write adds a third message with the saving error. No
  // terminate request follows, and the dialog stays open on the store-folder tab.
  ASSERT_EQ(view.Messages.size(), 3u);
  EXPECT_EQ(view.Messages[2].Text, ErrorSavingFileMessage(foldPath));
  EXPECT_EQ(terminateRequests, 0);
  EXPECT_FALSE(dialog.OkMark());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.pgcOptions->currentWidget(), dialog.tabStoreFolder);
}

TEST_F(AdvancedOptionsDialogTest, OtherFolderAtOpeningAndBackToTheDefault) {
  const std::string other = folder.Path() + "elsewhere/";
  // With an other folder set at opening, the Other box is checked, the edit holds that path and
  // nbFolder shows page 1. Pressing OK unchanged asks nothing.
  ApplicationConfig().DataFolderPath = other;
  {
    // Unchanged: nothing asked.
    TfrmKOptionsAdvanced dialog(nullptr, module, view);
    EXPECT_TRUE(dialog.chkFolderOther->isChecked());
    EXPECT_EQ(dialog.edtFolderOther->text(), QString::fromStdString(other));
    EXPECT_EQ(dialog.nbFolder->currentIndex(), 1);
    dialog.btnOK->click();
    EXPECT_TRUE(dialog.OkMark());
    EXPECT_TRUE(view.Messages.empty());
  }
  view.Answers = {TMsgAnswer::Yes, TMsgAnswer::Yes};
  TfrmKOptionsAdvanced dialog(nullptr, module, view);
  Prepare(dialog);
  dialog.chkFolderDefault->click();
  dialog.btnOK->click();
  ASSERT_FALSE(view.Messages.empty());
  // Going back to the default quotes DataRoot in the question with a single space, since there is
  // no padding to keep.
  EXPECT_EQ(view.Messages[0].Text, "Confirm change folder to " + ApplicationConfig().DataRoot());
  // The default is stored as the "[Default Data Folder]" marker and not as the path of DataRoot.
  EXPECT_EQ(FoldFile(), "[Default Data Folder]\r\n");
  EXPECT_EQ(terminateRequests, 1);
}

}  // namespace
