// The comments dialog: the entries and their marks, typing and the style
// toggles, the lines the tool strip appends, when notes are saved (entry
// change, the close button, Enter and Esc; not the title bar) and deleted,
// and files of other programs left alone until the player edits them.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdio>

#include "dialogs/comments_dialog.h"
#include "dialogs_fixture.h"
#include "storage/comment_files.h"
#include "storage/file_util.h"
#include "storage/rtf_reader.h"

namespace {

class CommentsDialogTest : public DialogTest {
protected:
  // Events are processed once so the shown dialog has finished loading its entry before a test
  // acts on it.
  std::unique_ptr<TfrmKComments> Open() {
    auto dialog = std::make_unique<TfrmKComments>(nullptr, game, module);
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }
  static void Type(TfrmKComments& dialog, const QString& text) {
    // Each character is sent as a key click with no key code and the character as its text.
    for (QChar c : text) KeyClick(dialog.rchEdit, 0, QString(c));
  }
  static QString Shown(const TfrmKComments& dialog) { return dialog.rchEdit->toPlainText(); }
  // Notes for an entry are stored in "Comments_" + entry + ".rtf" and read back as a parsed
  // document.
  TRtfDocument Saved(const std::string& entry) const { return ReadRtf(Data("Comments_" + entry + ".rtf")); }
  // Whether the drawn entry of a row shows a picture where the mark goes.
  static bool MarkDrawn(TfrmKComments& dialog, int row) {
    QImage image(200, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    dialog.cboGames->DrawEntry(painter, image.rect(), row);
    painter.end();
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y)
        if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
  }
};

// The live entry comes from the fixture's game. The notes saved for the medium level mark row 2
// only.
TEST_F(CommentsDialogTest, OpensOnTheLiveEntryAndMarksTheEntriesThatHaveNotes) {
  ASSERT_TRUE(SaveComments("9x9 Medium", ReadRtf("{\\rtf1 medium notes}")));
  auto dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("注释"));
  EXPECT_EQ(dialog->size(), QSize(347, 251));
  ASSERT_EQ(dialog->cboGames->count(), 5);
  EXPECT_EQ(dialog->cboGames->itemText(0), QStringLiteral("9x9 Very Easy"));
  EXPECT_EQ(dialog->cboGames->itemText(4), QStringLiteral("9x9 Very Difficult"));
  EXPECT_EQ(dialog->cboGames->currentText(), QStringLiteral("9x9 Easy"));
  EXPECT_EQ(dialog->ShownEntry(), "9x9 Easy");
  EXPECT_TRUE(Shown(*dialog).isEmpty());
  EXPECT_TRUE(MarkDrawn(*dialog, 2));
  for (int row : {0, 1, 3, 4}) EXPECT_FALSE(MarkDrawn(*dialog, row)) << row;

  // Switching to row 2 loads its file into the editor.
  dialog->cboGames->setCurrentIndex(2);
  EXPECT_EQ(Shown(*dialog), QStringLiteral("medium notes"));
}

// The button needs a game in progress whose name matches the shown entry. The fixture's game is
// not playing, so the first dialog has it off.
TEST_F(CommentsDialogTest, TheGameNumberButtonNeedsTheLiveEntryOfAGameInProgress) {
  EXPECT_FALSE(Open()->tbGameNumber->isEnabled());
  game.Playing = true;
  game.GameName = "9x9 Easy  ";  // compared without trailing blanks
  auto dialog = Open();
  EXPECT_TRUE(dialog->tbGameNumber->isEnabled());
  // Row 3 is another level, so the button turns off. Back on row 1 it turns on again.
  dialog->cboGames->setCurrentIndex(3);
  EXPECT_FALSE(dialog->tbGameNumber->isEnabled());
  dialog->cboGames->setCurrentIndex(1);
  EXPECT_TRUE(dialog->tbGameNumber->isEnabled());
}

// Each tool strip button adds its line after the last line, whatever the caret position.
TEST_F(CommentsDialogTest, TheToolStripAppendsItsLinesAfterTheLastOne) {
  game.Playing = true;
  auto dialog = Open();
  Type(*dialog, QStringLiteral("x"));
  dialog->rchEdit->moveCursor(QTextCursor::Start);
  dialog->tbPlayer->trigger();
  dialog->tbDateTime->trigger();
  dialog->tbGameNumber->trigger();
  // The caret stayed at the start, so "y" comes before "x".
  Type(*dialog, QStringLiteral("y"));  // the caret stayed where it was
  QLocale locale;
  const QString expected = QStringLiteral("yx\n[Player: Player 1]\n[Date: ") +
                           locale.toString(QDate(2008, 3, 15), QLocale::LongFormat) + QStringLiteral(" - Time: ") +
                           locale.toString(QTime(21, 5, 9), QLocale::ShortFormat) +
                           QStringLiteral("]\n[Game number = 123456789]");
  EXPECT_EQ(Shown(*dialog), expected);
  // The long date format must spell out the month, so the test expects an English locale.
  EXPECT_TRUE(expected.contains(QStringLiteral("March 15, 2008")));
}

TEST_F(CommentsDialogTest, TypedNotesWithTheirStylesAreSavedWhenTheEntryChanges) {
  ASSERT_TRUE(SaveComments("9x9 Difficult", ReadRtf("{\\rtf1 hard}")));
  auto dialog = Open();
  Type(*dialog, QString::fromUtf8("plain "));
  dialog->tbBold->trigger();
  EXPECT_TRUE(dialog->tbBold->isChecked());
  Type(*dialog, QString::fromUtf8("粗体"));
  dialog->tbBold->trigger();
  dialog->tbItalic->trigger();
  dialog->tbUnderline->trigger();
  Type(*dialog, QStringLiteral(" both"));
  // Nothing is written while the entry is unchanged.
  EXPECT_FALSE(DataExists("Comments_9x9 Easy.rtf"));

  // Leaving the entry writes its notes and loads the next file.
  dialog->cboGames->setCurrentIndex(3);
  const TRtfDocument easy = Saved("9x9 Easy");
  ASSERT_EQ(easy.Paragraphs.size(), 1u);
  const auto& runs = easy.Paragraphs[0].Runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].Text, "plain ");
  EXPECT_FALSE(runs[0].Format.Bold);
  // The default face is stored at 16 half-points, which is 8 points.
  EXPECT_EQ(runs[0].Format.FontName, "MS Sans Serif");
  EXPECT_EQ(runs[0].Format.HalfPoints, 16);
  EXPECT_EQ(runs[1].Text, "粗体");
  EXPECT_TRUE(runs[1].Format.Bold);
  EXPECT_EQ(runs[2].Text, " both");
  EXPECT_TRUE(runs[2].Format.Italic && runs[2].Format.Underline && !runs[2].Format.Bold);
  EXPECT_EQ(Shown(*dialog), QStringLiteral("hard"));

  // Back again: the formats come back from the file.
  dialog->cboGames->setCurrentIndex(1);
  EXPECT_EQ(Shown(*dialog), QString::fromUtf8("plain 粗体 both"));
  QTextCursor cursor = dialog->rchEdit->textCursor();
  // The format at a position is that of the character before it. Position 7 follows the first bold
  // character.
  cursor.setPosition(7);
  dialog->rchEdit->setTextCursor(cursor);
  EXPECT_TRUE(dialog->tbBold->isChecked());
  EXPECT_FALSE(dialog->tbItalic->isChecked());
  cursor.setPosition(9);
  // Positions 9 to 13 cover "both", which is italic and underlined but not bold.
  cursor.setPosition(13, QTextCursor::KeepAnchor);
  dialog->rchEdit->setTextCursor(cursor);
  EXPECT_FALSE(dialog->tbBold->isChecked());
  EXPECT_TRUE(dialog->tbItalic->isChecked());
  EXPECT_TRUE(dialog->tbUnderline->isChecked());
  // A selection over two styles has neither wholly.
  cursor.setPosition(0);
  // Positions 0 to 8 span plain and bold text, so bold is not checked.
  cursor.setPosition(8, QTextCursor::KeepAnchor);
  dialog->rchEdit->setTextCursor(cursor);
  EXPECT_FALSE(dialog->tbBold->isChecked());
  // The toggle makes the whole selection bold.
  dialog->tbBold->trigger();
  dialog->cboGames->setCurrentIndex(0);
  EXPECT_TRUE(Saved("9x9 Easy").Paragraphs[0].Runs[0].Format.Bold);
  // Once the selection is bold, the plain and bold text join into one bold run.
  EXPECT_EQ(Saved("9x9 Easy").Paragraphs[0].Runs[0].Text, "plain 粗体");
}

TEST_F(CommentsDialogTest, TheCloseButtonEnterAndEscSaveTheTitleBarCloseDoesNot) {
  struct TCase {
    const char* name;
    std::function<void(TfrmKComments&)> close;
    bool saves;
  };
  const std::vector<TCase> cases = {
      {"close button", [](TfrmKComments& d) { d.btnClose->click(); }, true},
      {"Enter", [](TfrmKComments& d) { KeyClick(d.cboGames, Qt::Key_Return); }, true},
      {"Esc", [](TfrmKComments& d) { KeyClick(d.rchEdit, Qt::Key_Escape); }, true},
      {"title bar", [](TfrmKComments& d) { d.close(); }, false},
  };
  for (const TCase& c : cases) {
    // The file is removed before each case, so its existence shows whether that way of closing
    // saved.
    std::remove(DataPath("Comments_9x9 Easy.rtf").c_str());
    auto dialog = Open();
    Type(*dialog, QStringLiteral("note"));
    c.close(*dialog);
    // Events are processed so the close takes effect before visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible()) << c.name;
    EXPECT_EQ(DataExists("Comments_9x9 Easy.rtf"), c.saves) << c.name;
    if (c.saves) {
      EXPECT_EQ(Saved("9x9 Easy").PlainText(), "note") << c.name;
    }
  }
}

// Cancel keeps the notes. OK empties the editor but leaves the file until the close, which deletes
// it because the notes are empty.
TEST_F(CommentsDialogTest, ClearingTheNotesAsksAndThenClosingDeletesTheFile) {
  ASSERT_TRUE(SaveComments("9x9 Easy", ReadRtf("{\\rtf1 easy notes}")));
  auto dialog = Open();
  view.Answers = {TMsgAnswer::Cancel};
  dialog->tbCancel->trigger();
  EXPECT_EQ(Shown(*dialog), QStringLiteral("easy notes"));
  view.Answers = {TMsgAnswer::OK};
  dialog->tbCancel->trigger();
  // One question is asked for each trigger, and the second one is checked.
  ASSERT_EQ(view.Messages.size(), 2u);
  EXPECT_EQ(view.Messages[1].Text, "Delete all comments for the game: 9x9 Easy?");
  EXPECT_EQ(view.Messages[1].Icon, TMsgIcon::Warning);
  EXPECT_EQ(view.Messages[1].Buttons, TMsgButtons::OKCancel);
  EXPECT_TRUE(Shown(*dialog).isEmpty());
  EXPECT_TRUE(DataExists("Comments_9x9 Easy.rtf"));
  dialog->btnClose->click();
  EXPECT_FALSE(DataExists("Comments_9x9 Easy.rtf"));
  EXPECT_FALSE(MarkDrawn(*dialog, 1));
}

TEST_F(CommentsDialogTest, AnotherProgramsOrADamagedFileIsShownAndNotRewrittenUntilEdited) {
  const std::string word = ReadTestData("storage/comments_other_word.rtf");
  // The damaged copy is the file cut just before its "binary" text.
  const std::string damaged = word.substr(0, word.find("binary"));
  PutData("Comments_9x9 Easy.rtf", word);
  PutData("Comments_9x9 Medium.rtf", damaged);
  // A file whose text cannot be read at all is not taken for empty notes.
  PutData("Comments_9x9 Difficult.rtf", "{\\rtf1{\\pict 0102}}");
  auto dialog = Open();
  // The live entry shows the readable text of the other program's file.
  EXPECT_TRUE(Shown(*dialog).startsWith(QStringLiteral("Before the picture after it.")));
  dialog->cboGames->setCurrentIndex(2);
  EXPECT_EQ(Shown(*dialog), QString::fromUtf8("Before the picture after it.\n中文 bold and a smile 😀."));
  dialog->cboGames->setCurrentIndex(3);
  // A file holding only a picture shows as empty.
  EXPECT_TRUE(Shown(*dialog).isEmpty());
  dialog->cboGames->setCurrentIndex(1);
  dialog->btnClose->click();
  // Closing without an edit leaves all three files byte for byte as they were.
  EXPECT_EQ(Data("Comments_9x9 Easy.rtf"), word);
  EXPECT_EQ(Data("Comments_9x9 Medium.rtf"), damaged);
  EXPECT_EQ(Data("Comments_9x9 Difficult.rtf"), "{\\rtf1{\\pict 0102}}");

  // Edited, the damaged file is written whole again.
  dialog = Open();
  dialog->cboGames->setCurrentIndex(2);
  // One typed character marks the damaged notes as edited, so they are written out again.
  Type(*dialog, QStringLiteral(">"));
  dialog->btnClose->click();
  EXPECT_EQ(Saved("9x9 Medium").PlainText(), ">Before the picture after it.\n中文 bold and a smile 😀.");
  // The position is 1 because character 0 is the opening brace.
  EXPECT_EQ(Data("Comments_9x9 Medium.rtf").find("\\rtf1\\ansi"), 1u);
}

TEST_F(CommentsDialogTest, NotesThatCannotBeWrittenStayInTheDialog) {
  PutData("Comments_9x9 Easy.rtf", "{\\rtf1 old}");
  auto dialog = Open();
  Type(*dialog, QStringLiteral("new "));
  // A rename that always fails makes every attempt to replace the file fail.
  SetReplacementRenameForTests([](const char*, const char*) { return -1; });
  // When the save fails, the entry change is refused with a warning and the typed notes stay in
  // the editor.
  dialog->cboGames->setCurrentIndex(2);
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "Error saving the file: " + DataPath("Comments_9x9 Easy.rtf"));
  EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Warning);
  EXPECT_EQ(dialog->cboGames->currentIndex(), 1);
  EXPECT_EQ(Shown(*dialog), QStringLiteral("new old"));
  dialog->btnClose->click();
  // The close button also refuses to close while the notes cannot be written, and the file keeps
  // its old contents.
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Data("Comments_9x9 Easy.rtf"), "{\\rtf1 old}");
  // Once the file can be written, the close saves.
  SetReplacementRenameForTests(nullptr);
  dialog->btnClose->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Saved("9x9 Easy").PlainText(), "new old");
}

TEST_F(CommentsDialogTest, ShowCommentsDialogIsModalWithTheHourglassWhileItIsMade) {
  WhenModal<TfrmKComments>([&](TfrmKComments& dialog) {
    // BusyDepth is 0 inside the dialog, so the busy cursor was cleared before the dialog became
    // modal.
    EXPECT_EQ(view.BusyDepth, 0);
    Type(dialog, QStringLiteral("modal"));
    dialog.btnClose->click();
  });
  ShowCommentsDialog(nullptr, game, module);
  // Exactly one busy period covered the making of the dialog.
  EXPECT_EQ(view.BusyCount, 1);
  EXPECT_EQ(Saved("9x9 Easy").PlainText(), "modal");
}

}  // namespace
