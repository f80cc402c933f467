/*
 * Builds the comments dialog and the entry box it uses. The constructor lays out the tool strip,
 * the entry box and the editor. FormCreate then fills the box from the game list, selects the live
 * game's entry and loads its notes; the box's change signal is connected only after that, so
 * filling the box saves nothing. Switching entries goes through cboGamesChange, which saves the
 * shown notes with SaveNotes before LoadNotes replaces them, and shownEntry_ and shownIndex_
 * follow whatever the editor holds. UpdateStyleButtons recomputes the three toggles whenever the
 * caret, the selection or the typing format changes, and ApplyStyle writes a toggle's state back
 * into the editor.
 */
#include "dialogs/comments_dialog.h"

#include <QAction>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "dialogs/comments_text.h"
#include "engine/game_clock.h"
#include "engine/sudoku_constants.h"
#include "mainwindow/toolbar_images.h"
#include "platform/resource_module.h"
#include "session/game_state_file.h"
#include "shared/game_view.h"
#include "storage/comment_files.h"
#include "storage/text_util.h"

namespace {

constexpr int kMarkLeft = 2;   // COMMENT_YES, from the entry's left edge
constexpr int kTextLeft = 22;  // the entry's name
constexpr const char* kEditorFontName = "MS Sans Serif";
constexpr double kEditorFontPoints = 8;

// The rows of the drop-down list, drawn by the box.
class TCommentEntryDelegate : public QStyledItemDelegate {
public:
  // The delegate is parented to the box, which therefore owns it. box_ lets paint hand the mark
  // and the name over to DrawEntry.
  explicit TCommentEntryDelegate(TCommentEntryBox* box) : QStyledItemDelegate(box), box_(box) {}

  // Draws the row's background and selection through the style with the text and icon cleared. It
  // then draws the mark and the name itself through DrawEntry, with the pen in the highlighted or
  // normal text colour, so the open list looks like the closed box drawn by paintEvent.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    plain.icon = QIcon();
    const QWidget* widget = option.widget;
    // option.widget may be null; the box's own style is used then.
    QStyle* style = widget ? widget->style() : box_->style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
    // save and restore keep the pen change from reaching the rows painted after this one.
    painter->save();
    painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                               : QPalette::Text));
    box_->DrawEntry(*painter, option.rect, index.row());
    painter->restore();
  }

  // The width leaves room for the mark column: a name 100 pixels wide asks for 22 + 100 + 6 = 128
  // pixels. The height is never below 18 pixels, even for small fonts.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetrics metrics(option.font);
    return QSize(kTextLeft + metrics.horizontalAdvance(index.data().toString()) + 6,
                 std::max(18, metrics.height() + 4));
  }

private:
  TCommentEntryBox* box_;
};

// Whether every character of the selection has a style; without a selection,
// whether the text typed next has it.
bool SelectionHas(const QTextEdit& editor, const std::function<bool(const QTextCharFormat&)>& has) {
  const QTextCursor cursor = editor.textCursor();
  if (!cursor.hasSelection()) return has(editor.currentCharFormat());
  // Walks each block from the one holding the selection start until a block starts at or past the
  // end, and each fragment in those blocks. Fragments lying wholly before start, or from end on,
  // are skipped, so a partly selected fragment still counts. Example: a selection 5..9 with
  // fragments 0..6 and 6..12 tests both fragments, and one plain fragment makes the answer false.
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  const QTextDocument* document = editor.document();
  for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.position() + fragment.length() <= start || fragment.position() >= end) continue;
      if (!has(fragment.charFormat())) return false;
    }
  }
  return true;
}

// Without an icon, the action's text is the short face, which shows on the button. With an icon,
// the text is the hint and the icon shows. The tool tip is the hint in both cases.
QAction* AddButton(QToolBar* bar, const char* name, const QString& hint, const QIcon& icon, const QString& face) {
  QAction* action = bar->addAction(icon.isNull() ? face : hint);
  action->setObjectName(QString::fromLatin1(name));
  if (!icon.isNull()) action->setIcon(icon);
  action->setToolTip(hint);
  return action;
}

QAction* AddToggle(QToolBar* bar, const char* name, const QString& hint, const QString& face,
                   const std::function<void(QFont&)>& style) {
  QAction* action = AddButton(bar, name, hint, QIcon(), face);
  action->setCheckable(true);
  if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
    QFont font = button->font();
    font.setBold(false);
    style(font);
    button->setFont(font);
  }
  return action;
}

}  // namespace

TCommentEntryBox::TCommentEntryBox(QWidget* parent, const QImage& commentYes)
    : QComboBox(parent), commentYes_(commentYes) {
  // The delegate draws the rows of the open list the same way paintEvent draws the closed box.
  setItemDelegate(new TCommentEntryDelegate(this));
}

// Rows out of range draw nothing, including -1 when the box is empty. The mark needs a loaded
// image and an existing comment file, and the file is checked on every paint. The mark is centred
// vertically: in a 24-pixel row a 16-pixel image starts 4 pixels down. The name gets the area
// right of the 22-pixel column, and std::max keeps the width from going negative when the area is
// narrower than that.
void TCommentEntryBox::DrawEntry(QPainter& painter, const QRect& area, int row) const {
  if (row < 0 || row >= count()) return;
  const QString name = itemText(row);
  if (!commentYes_.isNull() && CommentFileExists(name.toStdString()))
    painter.drawImage(QPoint(area.left() + kMarkLeft, area.top() + (area.height() - commentYes_.height()) / 2),
                      commentYes_);
  painter.drawText(QRect(area.left() + kTextLeft, area.top(), std::max(0, area.width() - kTextLeft), area.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
}

// The style draws the frame and arrow with the current text and icon cleared, so it prints no text
// of its own. The current entry is then drawn into the edit-field rectangle in the button-text
// colour, taken from the disabled group when the box is disabled.
void TCommentEntryBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  DrawEntry(painter, field, currentIndex());
}

TfrmKComments::TfrmKComments(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module)
    : C_TAdvancedForm(owner), game_(game) {
  setObjectName(QStringLiteral("frmKComments"));
  setWindowTitle(QString::fromUtf8("注释"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(347, 251);
  SetCentredOnScreen(true);

  tbComments = new QToolBar(this);
  tbComments->setObjectName(QStringLiteral("tbComments"));
  tbComments->setGeometry(0, 0, 347, 28);
  tbComments->setIconSize(QSize(16, 16));
  tbComments->setMovable(false);
  const TToolbarImages& images = ToolbarImages();
  tbPlayer = AddButton(tbComments, "tbPlayer", QString::fromUtf8("插入玩家名字"), images.Small(SmallImage::Players),
                       QString::fromUtf8("玩家"));
  tbDateTime = AddButton(tbComments, "tbDateTime", QString::fromUtf8("插入日期/时间"), images.Small(SmallImage::Time),
                         QString::fromUtf8("日期"));
  tbGameNumber = AddButton(tbComments, "tbGameNumber", QString::fromUtf8("插入游戏编号"),
                           images.Small(SmallImage::Select), QStringLiteral("#"));
  tbComments->addSeparator();
  tbCancel = AddButton(tbComments, "tbCancel", QString::fromUtf8("清除注释"), images.Small(SmallImage::Delete),
                       QString::fromUtf8("清除"));
  tbComments->addSeparator();
  tbBold = AddToggle(tbComments, "tbBold", QString::fromUtf8("粗体"), QStringLiteral("B"),
                     [](QFont& font) { font.setBold(true); });
  tbItalic = AddToggle(tbComments, "tbItalic", QString::fromUtf8("斜体"), QStringLiteral("I"),
                       [](QFont& font) { font.setItalic(true); });
  tbUnderline = AddToggle(tbComments, "tbUnderline", QString::fromUtf8("下划线"), QStringLiteral("U"),
                          [](QFont& font) { font.setUnderline(true); });

  lblGames = new QLabel(QString::fromUtf8("注释布局(&C):"), this);
  lblGames->setObjectName(QStringLiteral("lblGames"));
  lblGames->setGeometry(6, 34, 84, 20);
  // When the COMMENT_YES image is null, DrawEntry draws no marks at all.
  cboGames = new TCommentEntryBox(this, module.Image(QStringLiteral("COMMENT_YES"), TResourceKind::Bitmap));
  cboGames->setObjectName(QStringLiteral("cboGames"));
  cboGames->setGeometry(92, 32, 249, 24);
  cboGames->setMaxVisibleItems(11);
  lblGames->setBuddy(cboGames);

  rchEdit = new QTextEdit(this);
  rchEdit->setObjectName(QStringLiteral("rchEdit"));
  rchEdit->setGeometry(6, 62, 335, 152);
  rchEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // With this set to false, Tab types a tab into the notes instead of moving focus.
  rchEdit->setTabChangesFocus(false);

  btnClose = new QPushButton(QString::fromUtf8("关闭"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setGeometry(266, 220, 75, 25);
  // As the default button, Close is pressed by Enter, and pressing it saves.
  btnClose->setDefault(true);

  connect(tbPlayer, &QAction::triggered, this, &TfrmKComments::tbPlayerClick);
  connect(tbDateTime, &QAction::triggered, this, &TfrmKComments::tbDateTimeClick);
  connect(tbGameNumber, &QAction::triggered, this, &TfrmKComments::tbGameNumberClick);
  connect(tbCancel, &QAction::triggered, this, &TfrmKComments::tbCancelClick);
  connect(tbBold, &QAction::triggered, this, &TfrmKComments::tbBoldClick);
  connect(tbItalic, &QAction::triggered, this, &TfrmKComments::tbItalicClick);
  connect(tbUnderline, &QAction::triggered, this, &TfrmKComments::tbUnderlineClick);
  connect(btnClose, &QPushButton::clicked, this, &TfrmKComments::btnCloseClick);
  // The toggles follow the selection however the caret moves (pointer,
  // wheel, keys).
  connect(rchEdit, &QTextEdit::cursorPositionChanged, this, &TfrmKComments::UpdateStyleButtons);
  connect(rchEdit, &QTextEdit::selectionChanged, this, &TfrmKComments::UpdateStyleButtons);
  connect(rchEdit, &QTextEdit::currentCharFormatChanged, this, &TfrmKComments::UpdateStyleButtons);

  // FormCreate runs before the box's change signal is connected, so adding the items and setting
  // the current index never reach cboGamesChange.
  FormCreate();
  connect(cboGames, &QComboBox::currentIndexChanged, this, &TfrmKComments::cboGamesChange);
  rchEdit->setFocus();
  FormCreated();
}

// Each entry's name is the first kGameListNameWidth characters of its game-list line, trimmed on
// the right; substr takes a shorter line whole. The entry matching the trimmed live game name is
// selected; if none matches, the first is. With duplicate names the last match wins, because
// selected is overwritten.
void TfrmKComments::FormCreate() {
  const std::string live = TrimRight(game_.GameName);
  int selected = 0;
  for (const std::string& entry : game_.GameList) {
    const std::string name = TrimRight(entry.substr(0, kGameListNameWidth));
    if (name == live) selected = cboGames->count();
    cboGames->addItem(QString::fromStdString(name));
  }
  cboGames->setCurrentIndex(selected);
  // The default font is set before LoadNotes, so runs read without a font or size take this one.
  QFont editorFont(QString::fromLatin1(kEditorFontName));
  editorFont.setPointSizeF(kEditorFontPoints);
  rchEdit->document()->setDefaultFont(editorFont);
  // Set before any change signal can arrive, because cboGamesChange compares each new index with
  // it.
  shownIndex_ = selected;
  LoadNotes(cboGames->currentText().toStdString());
  // The text typed next: the editor's font, keeping the style where the caret is.
  QTextCharFormat typing;
  typing.setFontFamilies(QStringList{QString::fromLatin1(kEditorFontName)});
  typing.setFontPointSize(kEditorFontPoints);
  rchEdit->mergeCurrentCharFormat(typing);
  UpdateStyleButtons();
}

// Clearing the undo stacks keeps undo from reaching back into another entry's notes. Clearing the
// modified flag makes SaveNotes skip an entry the player has not touched. The game-number button
// is enabled only while a game is being played and the entry is the live game's, with both names
// trimmed on the right.
void TfrmKComments::LoadNotes(const std::string& entry) {
  shownEntry_ = entry;
  QTextDocument& document = *rchEdit->document();
  SetTextDocumentNotes(document, LoadComments(entry));
  document.clearUndoRedoStacks();
  document.setModified(false);
  rchEdit->moveCursor(QTextCursor::Start);
  tbGameNumber->setEnabled(game_.Playing && TrimRight(entry) == TrimRight(game_.GameName));
  UpdateStyleButtons();
}

bool TfrmKComments::SaveNotes() {
  QTextDocument& document = *rchEdit->document();
  if (!document.isModified()) return true;  // as read: the file stays as it is
  // On failure the document stays modified, so a later save tries again. The message names the
  // comment file's path.
  if (!SaveComments(shownEntry_, NotesFromTextDocument(document))) {
    game_.View().ShowMessage(kMsgErrorSavingFile + CommentFilePath(shownEntry_), TMsgIcon::Warning, TMsgButtons::OK);
    return false;
  }
  // The flag is cleared only after a write succeeds, so a second SaveNotes writes nothing. update
  // repaints the box because its mark depends on whether the file exists now.
  document.setModified(false);
  cboGames->update();
  return true;
}

void TfrmKComments::cboGamesChange(int index) {
  // Re-selecting the entry already shown does nothing.
  if (index == shownIndex_) return;
  if (!SaveNotes()) {
    // The notes that could not be written stay in the editor.
    const QSignalBlocker blocker(cboGames);
    // The blocker keeps this reset from calling cboGamesChange again.
    cboGames->setCurrentIndex(shownIndex_);
    return;
  }
  shownIndex_ = index;
  LoadNotes(cboGames->itemText(index).toStdString());
}

void TfrmKComments::AppendLine(const QString& line) {
  QTextCursor cursor(rchEdit->document());
  cursor.movePosition(QTextCursor::End);
  // The line works through its own cursor at the document end, so the caret and selection do not
  // move. On an empty document the line takes the editor's typing format; otherwise it takes the
  // format at the end of the text, so it continues the last style.
  QTextCharFormat format = rchEdit->document()->isEmpty() ? rchEdit->currentCharFormat() : cursor.charFormat();
  // A last line left empty takes the text; otherwise a new line follows the last.
  if (!cursor.block().text().isEmpty()) cursor.insertBlock();
  cursor.insertText(line, format);
}

void TfrmKComments::tbPlayerClick() {
  AppendLine(QStringLiteral("[Player: ") + QString::fromStdString(game_.PlayerName) + QStringLiteral("]"));
}

void TfrmKComments::tbDateTimeClick() {
  // The date uses the locale's long format and the time its short format, both taken from Now
  // split by DecodeDateTime.
  const TDateParts now = DecodeDateTime(Now());
  const QLocale locale;
  AppendLine(QStringLiteral("[Date: ") + locale.toString(QDate(now.Year, now.Month, now.Day), QLocale::LongFormat) +
             QStringLiteral(" - Time: ") +
             locale.toString(QTime(now.Hour, now.Minute, now.Second), QLocale::ShortFormat) + QStringLiteral("]"));
}

void TfrmKComments::tbGameNumberClick() {
  AppendLine(QStringLiteral("[Game number = ") + QString::fromStdString(game_.GameNumber) + QStringLiteral("]"));
}

void TfrmKComments::tbCancelClick() {
  const std::string question = "Delete all comments for the game: " + shownEntry_ + "?";
  // Any answer but OK leaves the notes untouched.
  if (game_.View().ShowMessage(question, TMsgIcon::Warning, TMsgButtons::OKCancel) != TMsgAnswer::OK) return;
  QTextCursor cursor(rchEdit->document());
  cursor.select(QTextCursor::Document);
  // The text is cleared through a cursor, so the player can still undo the clearing before the
  // notes are saved.
  cursor.removeSelectedText();
  // Emptied on purpose, even notes that read as empty: the file goes.
  rchEdit->document()->setModified(true);
}

// The format carries only the property that set writes, so merging leaves the selection's other
// styles alone. With a selection, mergeCurrentCharFormat changes the selected text; without one,
// it changes the format of the text typed next. Focus then goes back to the editor so typing
// continues there.
void TfrmKComments::ApplyStyle(QAction* button, const std::function<void(QTextCharFormat&, bool)>& set) {
  QTextCharFormat format;
  set(format, button->isChecked());
  rchEdit->mergeCurrentCharFormat(format);
  rchEdit->setFocus();
}

void TfrmKComments::tbBoldClick() {
  ApplyStyle(tbBold, [](QTextCharFormat& format, bool on) { format.setFontWeight(on ? QFont::Bold : QFont::Normal); });
}

void TfrmKComments::tbItalicClick() {
  ApplyStyle(tbItalic, [](QTextCharFormat& format, bool on) { format.setFontItalic(on); });
}

void TfrmKComments::tbUnderlineClick() {
  ApplyStyle(tbUnderline, [](QTextCharFormat& format, bool on) { format.setFontUnderline(on); });
}

void TfrmKComments::UpdateStyleButtons() {
  // A weight above Medium counts as bold. For a selection that is half bold, Bold shows unchecked.
  // setChecked does not emit triggered, so refreshing the toggles never applies a style.
  tbBold->setChecked(SelectionHas(*rchEdit, [](const QTextCharFormat& f) { return f.fontWeight() > QFont::Medium; }));
  tbItalic->setChecked(SelectionHas(*rchEdit, [](const QTextCharFormat& f) { return f.fontItalic(); }));
  tbUnderline->setChecked(SelectionHas(*rchEdit, [](const QTextCharFormat& f) { return f.fontUnderline(); }));
}

void TfrmKComments::btnCloseClick() {
  // If the save fails, the dialog stays open with the unsaved notes.
  if (SaveNotes()) accept();
}

void TfrmKComments::keyPressEvent(QKeyEvent* event) {
  // Esc is the close button's (the cancel button's) key: it saves. The title
  // bar's close box rejects the dialog without saving.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // click runs btnCloseClick, so Esc saves the notes the same way Close does.
    btnClose->click();
    event->accept();
    return;
  }
  C_TAdvancedForm::keyPressEvent(event);
}

void ShowCommentsDialog(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module) {
  std::unique_ptr<TfrmKComments> dialog;
  {
    // The busy cursor ends with the inner block, before exec shows the dialog; the unique_ptr
    // frees the dialog when the function returns.
    TBusyCursor busy(game.View());  // while it is created
    dialog = std::make_unique<TfrmKComments>(owner, game, module);
  }
  dialog->exec();
}
