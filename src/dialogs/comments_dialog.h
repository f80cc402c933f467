#pragma once
// The comments dialog: free formatted notes for each entry of the game list
// (each level), kept in the entry's comment file (storage/comment_files.h).
// The tool strip appends the player, the date and time or the game number as
// a new last line, empties the notes, and switches bold, italic and
// underline for the selection; its three toggles follow the selection. The
// list marks the entries that have notes.
//
// The notes shown are saved when another entry is chosen and when the
// dialog closes through "关闭" (or Enter or Esc); closing through the title
// bar does not save. Notes the player has not changed are never written back,
// so a file written by another program, or a damaged one, stays as it is
// until the player edits it. Empty notes delete their file.
#include <QComboBox>
#include <functional>
#include <string>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QAction;
class QLabel;
class QPushButton;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class TResourceModule;

// The list of game-list entries, drawn by the dialog: the entry's text 22
// pixels from the left, and the picture COMMENT_YES at 2 pixels where the
// entry has a comment file, in the list and on the closed box alike.
class TCommentEntryBox : public QComboBox {
  Q_OBJECT
public:
  TCommentEntryBox(QWidget* parent, const QImage& commentYes);
  // Draws the entry of a row into `area` (the list's rows and the closed box).
  void DrawEntry(QPainter& painter, const QRect& area, int row) const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage commentYes_;
};

class TfrmKComments : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKComments(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module);

  // The entry whose notes are in the editor.
  const std::string& ShownEntry() const { return shownEntry_; }

  QToolBar* tbComments = nullptr;
  QAction* tbPlayer = nullptr;
  QAction* tbDateTime = nullptr;
  QAction* tbGameNumber = nullptr;
  QAction* tbCancel = nullptr;
  QAction* tbBold = nullptr;
  QAction* tbItalic = nullptr;
  QAction* tbUnderline = nullptr;
  QLabel* lblGames = nullptr;
  TCommentEntryBox* cboGames = nullptr;
  QTextEdit* rchEdit = nullptr;
  QPushButton* btnClose = nullptr;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void FormCreate();
  void cboGamesChange(int index);
  void tbPlayerClick();
  void tbDateTimeClick();
  void tbGameNumberClick();
  void tbCancelClick();
  void tbBoldClick();
  void tbItalicClick();
  void tbUnderlineClick();
  void btnCloseClick();

  // Loads the notes of an entry into the editor and remembers its name.
  void LoadNotes(const std::string& entry);
  // Writes the notes shown (or deletes their file when empty) if the player
  // changed them; false, after telling the player, when the file could not
  // be written.
  bool SaveNotes();
  // Adds a line after the last one, wherever the caret is.
  void AppendLine(const QString& line);
  // Switches a style on or off for the selection and the text typed next.
  void ApplyStyle(QAction* button, const std::function<void(QTextCharFormat&, bool)>& set);
  // The three toggles set from the style of the selection.
  void UpdateStyleButtons();

  TSudoku_Interface& game_;
  std::string shownEntry_;
  int shownIndex_ = -1;
};

// The main window's "注释" command: the dialog, modal, freed on return.
void ShowCommentsDialog(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module);
