/*
 * Builds the box for adding or renaming a player and keeps its text within kMaxPlayerNameBytes of
 * UTF-8. FitUtf8Bytes walks a string one whole character at a time and stops before the first
 * character that would overflow. The constructor uses it to trim the starting name, and
 * edtNameChanged uses it to cut down only the part just typed or pasted. text_ holds the last
 * accepted text, so each change can be compared with it.
 */
#include "dialogs/player_name_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "storage/players.h"

// Bytes are counted per character, not per UTF-16 unit: an ASCII letter adds 1, a CJK character 3
// and a surrogate pair 4. With "ab中" and maxBytes 4, a and b make 2, and 中 would make 5, so the
// loop stops and "ab" is returned. A maxBytes of zero or less gives an empty string.
QString FitUtf8Bytes(const QString& text, int maxBytes) {
  int bytes = 0;
  int end = 0;
  while (end < text.size()) {
    // One character: a surrogate pair counts as one, and is never cut.
    const int length = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    const int size = static_cast<int>(text.mid(end, length).toUtf8().size());
    if (bytes + size > maxBytes) break;
    bytes += size;
    end += length;
  }
  return text.left(end);
}

TfrmKPlayers2::TfrmKPlayers2(QWidget* owner, TMode mode, const QString& name) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmKPlayers2"));
  setWindowTitle(QString::fromUtf8(mode == TMode::Add ? "添加玩家" : "编辑玩家"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(276, 104);

  lblName = new QLabel(QString::fromUtf8("玩家名字(&P):"), this);
  lblName->setObjectName(QStringLiteral("lblName"));
  lblName->setGeometry(12, 12, 252, 18);
  edtName = new QLineEdit(this);
  edtName->setObjectName(QStringLiteral("edtName"));
  edtName->setGeometry(12, 32, 252, 23);
  // setMaxLength counts UTF-16 units and every unit is at least one UTF-8 byte, so this limit
  // never binds before the byte limit does; edtNameChanged enforces the byte limit.
  edtName->setMaxLength(static_cast<int>(kMaxPlayerNameBytes));
  // text_ starts as the trimmed name, so the first edit is compared with what the box actually
  // shows.
  text_ = FitUtf8Bytes(name, static_cast<int>(kMaxPlayerNameBytes));
  edtName->setText(text_);
  edtName->selectAll();
  lblName->setBuddy(edtName);
  connect(edtName, &QLineEdit::textChanged, this, &TfrmKPlayers2::edtNameChanged);

  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(110, 68, 75, 25);
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(189, 68, 75, 25);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  edtName->setFocus();
  FormCreated();
}

QString TfrmKPlayers2::Name() const { return edtName->text(); }

void TfrmKPlayers2::edtNameChanged(const QString& text) {
  const int maxBytes = static_cast<int>(kMaxPlayerNameBytes);
  // A text that fits is taken as it is and becomes the base for the next comparison.
  if (text.toUtf8().size() <= maxBytes) {
    text_ = text;
    return;
  }
  // What was typed or pasted is what differs from the text before; only as
  // much of it as fits is taken, the rest of the name stays.
  int prefix = 0;
  while (prefix < text.size() && prefix < text_.size() && text.at(prefix) == text_.at(prefix)) ++prefix;
  // If the common start ends on a high surrogate, stepping back one unit keeps that pair whole, so
  // the inserted part never begins with a lone low surrogate.
  if (prefix > 0 && text.at(prefix - 1).isHighSurrogate()) --prefix;
  int suffix = 0;
  // The suffix is bounded by what is left after the prefix in both strings, so the prefix and
  // suffix never overlap.
  while (suffix < text.size() - prefix && suffix < text_.size() - prefix &&
         text.at(text.size() - 1 - suffix) == text_.at(text_.size() - 1 - suffix))
    ++suffix;
  // Likewise a shared end that begins on a low surrogate gives that unit back to the inserted
  // part.
  if (suffix > 0 && text.at(text.size() - suffix).isLowSurrogate()) --suffix;
  const QString kept = text.left(prefix) + text.right(suffix);
  // Example with a 30-byte limit: text_ is "abc" and 12 CJK characters are pasted after "ab". The
  // prefix is 2 and the suffix is 1 ("c"), so kept is 3 bytes. The inserted part may use 27 bytes,
  // which is 9 characters, and the cursor lands at 2 + 9 = 11.
  const QString inserted = FitUtf8Bytes(text.mid(prefix, text.size() - prefix - suffix),
                                        maxBytes - static_cast<int>(kept.toUtf8().size()));
  text_ = text.left(prefix) + inserted + text.right(suffix);
  // setText fires textChanged again from inside this slot; the new text fits, so that second call
  // only stores it in text_.
  edtName->setText(text_);
  // setText moves the cursor to the end, so it is put back right after the inserted part.
  edtName->setCursorPosition(prefix + static_cast<int>(inserted.size()));
}
