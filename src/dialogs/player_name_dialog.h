#pragma once
// The name box of the players dialog: "添加玩家" for a new player, "编辑玩家"
// for a rename. It only takes a name; the players dialog judges it.
#include <QString>

#include "components/advanced_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The longest start of `text` whose UTF-8 form fits `maxBytes`, cut between
// whole characters.
QString FitUtf8Bytes(const QString& text, int maxBytes);

class TfrmKPlayers2 : public C_TAdvancedForm {
  Q_OBJECT
public:
  enum class TMode { Add, Edit };
  TfrmKPlayers2(QWidget* owner, TMode mode, const QString& name);

  QString Name() const;

  QLabel* lblName = nullptr;
  QLineEdit* edtName = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

private:
  // The box takes what fits the 30-byte name fields of the files.
  void edtNameChanged(const QString& text);
  QString text_;  // the text as it was before the last edit
};
