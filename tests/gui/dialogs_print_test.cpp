// The print dialog and the preview window: the number check, the enabling
// rule, the solutions question, the preview pass with its tabs and
// thumbnails, and the print pass into a PDF file where no printer exists.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>

#include "dialogs/print_dialog.h"
#include "dialogs/print_preview.h"
#include "dialogs_fixture.h"
#include "engine/generator.h"
#include "statistics/level_record.h"
#include "storage/preferences.h"

namespace {

// Fixture for the print dialog and its preview: each test starts from DialogTest's state plus a
// generated puzzle in `game`, and counts the previews that the dialog builds.
class PrintDialogTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The live game needs a puzzle because the default choice prints the current game, and the
    // default OK test expects one page with its caption.
    GeneratePuzzle(game);
  }

  // Runs OK on the dialog; the preview, if one is built, is looked at by
  // `look` instead of being shown.
  void PressOK(TfrmKPrint& dialog, const std::function<void(TfrmKPrintPreview&)>& look = nullptr) {
    // Replaces the dialog's hook for showing the preview, so nothing modal blocks the test. Each
    // call bumps `previews`, then hands the preview to `look`. The hook is set again on each
    // press.
    dialog.RunPreview = [&](TfrmKPrintPreview& preview) {
      ++previews;
      if (look) look(preview);
    };
    // Calls the OK handler directly, so the number checks, the solutions question and the preview
    // all run inside this call.
    dialog.btnOKClick();
  }

  // Counts across every press in a test, so a test that presses OK three times, with two refusals,
  // expects 1 at the end.
  int previews = 0;
};

TEST_F(PrintDialogTest, CheckNumberTakesDigitsOnly) {
  // Each row holds the text typed, whether CheckNumber accepts it, the number it writes back and
  // whether the information message is shown.
  struct TCase {
    const char* Text;
    bool Ok;
    int Number;
    bool Message;
  };
  // Digits with leading zeros pass ("007" gives 7), and so does the largest int. Spaces, signs,
  // letters and empty text are refused with the message. Anything past 2147483647 is refused
  // silently.
  const TCase cases[] = {
      {"12", true, 12, false},          {"0", true, 0, false},
      {"007", true, 7, false},          {"2147483647", true, 2147483647, false},
      {"", false, 0, true},             {"   ", false, 0, true},
      {" 12", false, 0, true},          {"12 ", false, 0, true},
      {"1a", false, 0, true},           {"-5", false, 0, true},
      {"2147483648", false, 0, false},  {"99999999999999", false, 0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // The view keeps every message, so each case starts from an empty list.
    view.Messages.clear();
    // Starting from -1 shows that CheckNumber writes the number even when it refuses: every
    // refused case expects 0.
    int number = -1;
    EXPECT_EQ(CheckNumber(view, QString::fromUtf8(c.Text), number), c.Ok);
    EXPECT_EQ(number, c.Number);
    // Only text that is not all digits gets an answer; the overflow rows expect no message at all.
    if (c.Message) {
      ASSERT_EQ(MessageTexts(), std::vector<std::string>{"Numbers only are required."});
      EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Information);
      EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::OK);
    } else {
      EXPECT_TRUE(view.Messages.empty());
    }
  }
}

TEST_F(PrintDialogTest, StartsFromTheDefaultsAndFollowsTheEnablingRule) {
  // Starting-game slots 1 and 3 are filled and slot 2 is left empty. The list comes out with two
  // entries, and the first slot's number is selected.
  auto prefs = Preferences();
  prefs.WriteSlot(Pref::Game_Numbers, 1, "555000111");
  prefs.WriteSlot(Pref::Game_Numbers, 3, "000000042");
  // Level 3 makes the difficulty box open on "Difficult".
  game.Level = 3;
  TfrmKPrint dialog(nullptr, game, view);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("打印游戏"));
  EXPECT_TRUE(dialog.rbCurrentGame->isChecked());
  EXPECT_EQ(dialog.edtHowMany->text(), "1");
  EXPECT_TRUE(dialog.chkRandomGameNumbers->isChecked());
  EXPECT_EQ(dialog.cboStartingGame->count(), 2);
  EXPECT_EQ(dialog.cboStartingGame->currentText(), "555000111");
  EXPECT_EQ(dialog.cboDifficultyLevel->currentText(), "Difficult");
  EXPECT_EQ(dialog.cboGridperPage->currentText(), QString::fromUtf8("1 栅格"));
  EXPECT_FALSE(dialog.chkPrintSolutions->isChecked());

  // Each row gives whether several games are chosen and whether random numbers are ticked, then
  // whether the how-many box, the random box, the grids box and the starting box should be
  // enabled.
  struct TCase {
    bool Several, Random;
    bool HowMany, RandomBox, Grids, Starting;
  };
  // Printing the current game disables all four boxes. Several games enable the first three, and
  // the starting box is enabled only when numbers are not random.
  const TCase cases[] = {
      {false, true, false, false, false, false},
      {false, false, false, false, false, false},
      {true, true, true, true, true, false},
      {true, false, true, true, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Several << c.Random);
    (c.Several ? dialog.rbMultipleGame : dialog.rbCurrentGame)->setChecked(true);
    dialog.chkRandomGameNumbers->setChecked(c.Random);
    EXPECT_EQ(dialog.edtHowMany->isEnabled(), c.HowMany);
    EXPECT_EQ(dialog.chkRandomGameNumbers->isEnabled(), c.RandomBox);
    EXPECT_EQ(dialog.cboGridperPage->isEnabled(), c.Grids);
    EXPECT_EQ(dialog.cboStartingGame->isEnabled(), c.Starting);
    // Difficulty and solutions stay enabled in every row.
    EXPECT_TRUE(dialog.cboDifficultyLevel->isEnabled());
    EXPECT_TRUE(dialog.chkPrintSolutions->isEnabled());
  }
}

TEST_F(PrintDialogTest, DefaultOKPreviewsTheLiveGameOnOnePage) {
  TfrmKPrint dialog(nullptr, game, view);
  // With nothing changed, OK prints the live game: one page, one thumbnail, and the
  // level-and-number caption in the page's second-to-last item.
  PressOK(dialog, [&](TfrmKPrintPreview& preview) {
    ASSERT_EQ(preview.Pages().size(), 1u);
    const auto& page = preview.Pages()[0];
    EXPECT_EQ(page[page.size() - 2].Text, "Easy - 123456789");
    EXPECT_EQ(preview.windowTitle(), QApplication::applicationName());
    EXPECT_EQ(preview.ThumbnailPreview->count(), 1);
    EXPECT_TRUE(preview.PrintButton->isEnabled());
    EXPECT_EQ(preview.ZoomComboBox->currentText(), "%100");
    // The zoom list is kept hidden; its handler is driven directly in the last test here.
    EXPECT_FALSE(preview.ZoomComboBox->isVisibleTo(&preview));
  });
  EXPECT_EQ(previews, 1);
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PrintDialogTest, NumberErrorsKeepTheDialogOpenOnTheOffendingBox) {
  TfrmKPrint dialog(nullptr, game, view);
  dialog.rbMultipleGame->setChecked(true);
  dialog.chkRandomGameNumbers->setChecked(false);
  // The leading space makes the starting number fail CheckNumber, which answers with the message
  // and stops before any preview.
  dialog.cboStartingGame->setEditText(" 42");
  PressOK(dialog);
  EXPECT_EQ(previews, 0);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Numbers only are required."});

  // Beyond the integer range: refused without a word.
  view.Messages.clear();
  // Refused with no message, as in CheckNumber's overflow rows.
  dialog.cboStartingGame->setEditText("9999999999");
  PressOK(dialog);
  EXPECT_EQ(previews, 0);
  EXPECT_TRUE(view.Messages.empty());

  // Random numbers: the starting box is disabled and not checked; "0"
  // puzzles print one.
  dialog.chkRandomGameNumbers->setChecked(true);
  dialog.edtHowMany->setText("0");
  // The starting box still holds the out-of-range text, yet the preview is built.
  PressOK(dialog, [&](TfrmKPrintPreview& preview) { EXPECT_EQ(preview.Pages().size(), 1u); });
  // The counter covers all three presses; the first two built nothing.
  EXPECT_EQ(previews, 1);
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(PrintDialogTest, TheSolutionsQuestionGuardsTheLostGames) {
  TfrmKPrint dialog(nullptr, game, view);
  dialog.rbMultipleGame->setChecked(true);
  dialog.chkRandomGameNumbers->setChecked(false);
  dialog.cboStartingGame->setEditText("700");
  dialog.edtHowMany->setText("3");
  // Difficulty index 2 is read back below as level 2 in the player's record.
  dialog.cboDifficultyLevel->setCurrentIndex(2);
  // With three games, this grids choice gives the two puzzle pages that the preview shows below.
  dialog.cboGridperPage->setCurrentIndex(1);
  dialog.chkPrintSolutions->setChecked(true);

  // No: nothing built, nothing recorded, every setting as it was.
  view.Answers.push_back(TMsgAnswer::No);
  PressOK(dialog);
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text,
            "If you print the solutions, the games will be considered as \xE2\x80\x9CLost\xE2\x80\x9D for "
            "Statistics.\r\xE4\xBD\xA0\xE6\x83\xB3\xE8\xA6\x81\xE7\xBB\xA7\xE7\xBB\xAD\xE5\x90\x97?");
  // The question has Yes and No buttons. Its text is checked byte for byte, including the \r
  // break.
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(previews, 0);
  EXPECT_EQ(dialog.cboStartingGame->currentText(), "700");
  EXPECT_TRUE(dialog.chkPrintSolutions->isChecked());
  // The No answer leaves Player 1's level 2 record untouched.
  EXPECT_EQ(ReadLevelRecord(game, 2, "Player 1").Record.Lost, 0);

  // Yes: two pages of puzzles and one of solutions; closing the preview
  // without printing leaves the three games recorded as lost.
  view.Answers.push_back(TMsgAnswer::Yes);
  PressOK(dialog, [&](TfrmKPrintPreview& preview) {
    EXPECT_EQ(preview.Pages().size(), 3u);
    EXPECT_EQ(preview.ThumbnailPreview->count(), 3);
    // The preview is shown so that its page tabs get built and laid out; WaitUntil allows for them
    // to fill after the show.
    preview.show();
    ASSERT_TRUE(WaitUntil([&] { return preview.PageNavigator->count() == 3; }));
    EXPECT_EQ(preview.PageNavigator->tabText(2), "3");
    // A height above 19 means the tab bar is drawn with real tabs rather than left collapsed.
    EXPECT_GT(preview.PageNavigator->height(), 19) << "the tabs show";
    // Tabs count from 0 and preview pages from 1, so tab 2 brings up page 3 and thumbnail row 2:
    // all three stay in step.
    preview.PageNavigator->setCurrentIndex(2);
    EXPECT_EQ(preview.PrintPreview->currentPage(), 3);
    EXPECT_EQ(preview.ThumbnailPreview->currentRow(), 2);
    preview.btnClose->click();
  });
  EXPECT_EQ(previews, 1);
  // The losses are recorded when the preview is built, not when printing, so closing without
  // printing still counts all three.
  EXPECT_EQ(ReadLevelRecord(game, 2, "Player 1").Record.Lost, 3);
}

TEST_F(PrintDialogTest, WithoutAPrinterThePrintButtonSavesThePagesAsPdf) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("puzzles.pdf");
  TfrmKPrint dialog(nullptr, game, view);
  dialog.rbMultipleGame->setChecked(true);
  // Random numbers stay ticked by default. The two games, with their solutions, fill the three
  // pages named in the captions below.
  dialog.edtHowMany->setText("2");
  dialog.chkPrintSolutions->setChecked(true);
  // Yes answers the solutions question, so both games are recorded as lost at level 1.
  view.Answers.push_back(TMsgAnswer::Yes);
  std::vector<QString> captions;
  PressOK(dialog, [&](TfrmKPrintPreview& preview) {
    // With no printer, the print button falls back to asking for a PDF file name.
    preview.PrinterInstalled = [] { return false; };
    // Cancelling the file name leaves the preview as it was.
    preview.AskPdfFileName = [] { return QString(); };
    preview.PrintButtonClick();
    EXPECT_FALSE(QFile::exists(pdf));
    // An empty name returns to the preview without writing a file and without closing it.
    EXPECT_NE(preview.result(), QDialog::Accepted);

    preview.AskPdfFileName = [&] { return pdf; };
    // Connected only now, so the captions come from the second pass alone.
    QObject::connect(&preview, &QWidget::windowTitleChanged, [&](const QString& title) { captions.push_back(title); });
    preview.PrintButtonClick();
    EXPECT_EQ(preview.result(), QDialog::Accepted) << "the preview closes after printing";
  });
  ASSERT_TRUE(QFile::exists(pdf));
  // Still 2: the games were counted when the preview was built, before printing.
  EXPECT_EQ(ReadLevelRecord(game, 1, "Player 1").Record.Lost, 2) << "the print pass records nothing more";
  ASSERT_GE(captions.size(), 3u);
  const QString title = QApplication::applicationName();
  EXPECT_EQ(captions.front(), title + " - Preparing to print...");
  // Page 1 of 3 gives 100 / 3, shown as %33, with the percent sign in front.
  EXPECT_EQ(captions[1], title + " - Printing page 1 of 3 (%33 done)...");
  // The last title change puts back the plain application name.
  EXPECT_EQ(captions.back(), title);
}

TEST_F(PrintDialogTest, TheHiddenZoomListSetsAndShowsTheZoom) {
  TfrmKPrintPreview preview(nullptr);
  preview.ZoomComboBoxChange(3);
  // Index 3 sets a fixed factor of 2.0 and index 0 a factor of 0.5, while 4 and 6 switch to the
  // fit modes; the list's index follows each call.
  EXPECT_DOUBLE_EQ(preview.PrintPreview->zoomFactor(), 2.0);
  EXPECT_EQ(preview.ZoomComboBox->currentIndex(), 3);
  preview.ZoomComboBoxChange(4);
  EXPECT_EQ(preview.PrintPreview->zoomMode(), QPrintPreviewWidget::FitToWidth);
  preview.ZoomComboBoxChange(6);
  EXPECT_EQ(preview.PrintPreview->zoomMode(), QPrintPreviewWidget::FitInView);
  preview.ZoomComboBoxChange(0);
  EXPECT_DOUBLE_EQ(preview.PrintPreview->zoomFactor(), 0.5);
}

}  // namespace
