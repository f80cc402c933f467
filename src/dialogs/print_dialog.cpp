/*
 * Builds the print options dialog, checks its numbers and passes the choices to a TSudoku_Print
 * layout from which the preview window builds pages. ApplyEnablingRule makes the several-games
 * controls usable only with the multiple option, and the starting number only when numbers are not
 * random. btnOKClick validates only the enabled fields, asks before printing solutions, hides the
 * dialog, builds the preview under a wait cursor, runs it through RunPreview and then accepts.
 * ShowPrintDialog creates the dialog under the same cursor and runs it modally.
 */
#include "dialogs/print_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

#include "dialogs/print_preview.h"
#include "engine/sudoku_constants.h"
#include "printing/sudoku_print.h"
#include "shared/game_view.h"
#include "storage/app_config.h"
#include "storage/preferences.h"

namespace {

// These limits apply only to combos made by MakeCombo; editable ones stop typed text at
// kComboMaxLength characters.
constexpr int kComboMaxLength = 13;
constexpr int kComboRows = 18;

void Place(QWidget* widget, const char* name, const QRect& at) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(at);
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const QRect& at, bool editable) {
  auto* combo = new QComboBox(parent);
  Place(combo, name, at);
  combo->setEditable(editable);
  combo->setMaxVisibleItems(kComboRows);
  if (editable) combo->lineEdit()->setMaxLength(kComboMaxLength);
  return combo;
}

// The hourglass for a scope.
struct TWaitCursor {
  // Override cursors stack, so nested TWaitCursor scopes restore in the right order.
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

bool CheckNumber(TGameQuestions& questions, const QString& text, int& number) {
  number = 0;
  // Whitespace-only text fails here; any space, sign or non-ASCII digit fails in the loop below.
  // "0042" passes and gives 42, and "0" passes with number 0.
  bool digitsOnly = !text.trimmed().isEmpty();
  for (const QChar ch : text)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) digitsOnly = false;
  if (!digitsOnly) {
    questions.ShowMessage("Numbers only are required.", TMsgIcon::Information, TMsgButtons::OK);
    return false;
  }
  bool fits = false;
  const int value = text.toInt(&fits);
  // With signs and spaces already excluded, toInt fails here only on overflow, for example
  // "99999999999", and no message is shown.
  if (!fits) return false;
  number = value;
  return true;
}

TfrmKPrint::TfrmKPrint(QWidget* owner, const TSudoku_Interface& game, TGameQuestions& questions)
    : C_TAdvancedForm(owner), game_(game), questions_(questions) {
  setObjectName(QStringLiteral("frmKPrint"));
  setWindowTitle(QString::fromUtf8("打印游戏"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetCentredOnScreen(true);

  auto* group = new QGroupBox(QString::fromUtf8("游戏编号范围"), this);
  Place(group, "grpRange", QRect(8, 8, 300, 196));
  rbCurrentGame = new QRadioButton(QString::fromUtf8("当前游戏编号"), group);
  Place(rbCurrentGame, "rbCurrentGame", QRect(12, 22, 270, 20));
  rbCurrentGame->setChecked(true);
  rbMultipleGame = new QRadioButton(QString::fromUtf8("多重的游戏编号"), group);
  Place(rbMultipleGame, "rbMultipleGame", QRect(12, 46, 270, 20));
  auto* lblHowMany = new QLabel(QString::fromUtf8("数量:"), group);
  Place(lblHowMany, "lblHowMany", QRect(32, 74, 110, 20));
  edtHowMany = new QLineEdit(QStringLiteral("1"), group);
  Place(edtHowMany, "edtHowMany", QRect(150, 72, 132, 22));
  lblHowMany->setBuddy(edtHowMany);
  chkRandomGameNumbers = new QCheckBox(QString::fromUtf8("随机的游戏编号"), group);
  Place(chkRandomGameNumbers, "chkRandomGameNumbers", QRect(32, 102, 250, 20));
  chkRandomGameNumbers->setChecked(true);
  auto* lblStarting = new QLabel(QString::fromUtf8("起始游戏编号:"), group);
  Place(lblStarting, "lblStartingGame", QRect(32, 130, 110, 20));
  cboStartingGame = MakeCombo(group, "cboStartingGame", QRect(150, 128, 132, 22), true);
  lblStarting->setBuddy(cboStartingGame);
  auto* lblLevel = new QLabel(QString::fromUtf8("困难级别:"), group);
  Place(lblLevel, "lblDifficultyLevel", QRect(12, 162, 130, 20));
  cboDifficultyLevel = MakeCombo(group, "cboDifficultyLevel", QRect(150, 160, 132, 22), false);
  lblLevel->setBuddy(cboDifficultyLevel);

  auto* lblGrids = new QLabel(QString::fromUtf8("每页栅格:"), this);
  Place(lblGrids, "lblGridperPage", QRect(20, 214, 130, 20));
  cboGridperPage = MakeCombo(this, "cboGridperPage", QRect(158, 212, 132, 22), false);
  lblGrids->setBuddy(cboGridperPage);
  chkPrintSolutions = new QCheckBox(QString::fromUtf8("打印解答"), this);
  Place(chkPrintSolutions, "chkPrintSolutions", QRect(20, 242, 270, 20));

  btnOK = new QPushButton(QString::fromUtf8("打印预览..."), this);
  Place(btnOK, "btnOK", QRect(96, 276, 110, 27));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
  Place(btnCancel, "btnCancel", QRect(214, 276, 90, 27));
  setFixedSize(316, 314);

  // FormCreate: the recent game numbers, one grid a page, the live level.
  if (HasApplicationConfig()) cboStartingGame->addItems([] {
      QStringList numbers;
      for (const std::string& number : Preferences().ReadSlotList(Pref::Game_Numbers))
        numbers << QString::fromStdString(number);
      return numbers;
    }());
  // With no recent numbers, index -1 leaves the editable box blank, and CheckNumber refuses that
  // once the box is enabled.
  cboStartingGame->setCurrentIndex(cboStartingGame->count() > 0 ? 0 : -1);
  // The layout receives the entry's index (0, 1 or 2) through SetGridsPerPage, not the count
  // shown.
  for (const char* entry : {"1 栅格", "2 栅格", "4 栅格"}) cboGridperPage->addItem(QString::fromUtf8(entry));
  cboGridperPage->setCurrentIndex(0);
  for (int level = 0; level < kLevelCount; ++level)
    cboDifficultyLevel->addItem(QString::fromStdString(LevelName(level)));
  // The clamp keeps an out-of-range stored level on the first or last entry.
  cboDifficultyLevel->setCurrentIndex(std::clamp(LevelToStored(game_.Level), 0, kLevelCount - 1));
  // Run once before the signals are connected, so the first state matches the default option.
  ApplyEnablingRule();

  connect(rbCurrentGame, &QRadioButton::toggled, this, &TfrmKPrint::ApplyEnablingRule);
  // Switching options toggles both radios, so the rule may run twice; it only reads states, so
  // that is harmless.
  connect(rbMultipleGame, &QRadioButton::toggled, this, &TfrmKPrint::ApplyEnablingRule);
  connect(chkRandomGameNumbers, &QCheckBox::toggled, this, &TfrmKPrint::ApplyEnablingRule);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKPrint::btnOKClick);
  RunPreview = [](TfrmKPrintPreview& preview) { preview.exec(); };
  FormCreated();
}

void TfrmKPrint::ApplyEnablingRule() {
  const bool several = rbMultipleGame->isChecked();
  edtHowMany->setEnabled(several);
  chkRandomGameNumbers->setEnabled(several);
  cboGridperPage->setEnabled(several);
  cboStartingGame->setEnabled(several && !chkRandomGameNumbers->isChecked());
}

void TfrmKPrint::btnOKClick() {
  int howMany = 0, startNumber = 0;
  // Disabled fields keep their 0; for the current game both numbers stay 0.
  if (edtHowMany->isEnabled() && !CheckNumber(questions_, edtHowMany->text(), howMany)) {
    edtHowMany->setFocus();
    return;
  }
  if (cboStartingGame->isEnabled() && !CheckNumber(questions_, cboStartingGame->currentText(), startNumber)) {
    cboStartingGame->setFocus();
    return;
  }
  // Only Yes continues; any other answer leaves the dialog open with its settings.
  if (chkPrintSolutions->isChecked() &&
      questions_.ShowMessage("If you print the solutions, the games will be considered as \xE2\x80\x9CLost\xE2\x80\x9D "
                             "for Statistics.\r\xE4\xBD\xA0\xE6\x83\xB3\xE8\xA6\x81\xE7\xBB\xA7\xE7\xBB\xAD\xE5\x90\x97?",
                             TMsgIcon::Information, TMsgButtons::YesNo) != TMsgAnswer::Yes)
    return;
  // The dialog is hidden and the owner repainted before the slow build, so the owner draws itself
  // again where the dialog was.
  hide();
  if (parentWidget()) parentWidget()->repaint();

  std::unique_ptr<TfrmKPrintPreview> preview;
  TSudoku_Print layout(game_);
  {
    TWaitCursor busy;
    // The preview is parented to this dialog's owner, because this dialog is hidden while the
    // preview runs.
    preview = std::make_unique<TfrmKPrintPreview>(parentWidget());
    layout.SetCurrentGame(rbCurrentGame->isChecked());
    layout.SetSeveralGames(rbMultipleGame->isChecked());
    layout.SetHowMany(howMany);
    layout.SetGridsPerPage(cboGridperPage->currentIndex());
    layout.SetNextNumber(startNumber);
    layout.SetRandomNumbers(chkRandomGameNumbers->isChecked());
    layout.SetLevelIndex(cboDifficultyLevel->currentIndex());
    layout.SetPrintSolutions(chkPrintSolutions->isChecked());
    preview->BuildPreview(layout);
  }
  // Returns when the preview closes.
  RunPreview(*preview);
  // The preview keeps a pointer to layout. Resetting it here destroys it while layout still lives;
  // at scope exit layout, declared later, would be destroyed first.
  preview.reset();
  // The dialog is accepted once the preview has closed, whether or not anything was printed.
  accept();
}

void ShowPrintDialog(QWidget* owner, const TSudoku_Interface& game, TGameQuestions& questions) {
  std::unique_ptr<TfrmKPrint> dialog;
  {
    TWaitCursor busy;  // while it is created
    dialog = std::make_unique<TfrmKPrint>(owner, game, questions);
  }
  dialog->exec();
}
