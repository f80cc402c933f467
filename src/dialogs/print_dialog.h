#pragma once
// The print dialog: which games to print (the live game, or several game
// numbers from a starting number or at random), the level, grids a page and
// whether solution pages follow. OK builds the pages into the preview window
// and shows it; the dialog closes once the preview has closed. Printing
// solutions books the printed games as lost, so it is asked first.
#include <QString>
#include <functional>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TGameQuestions;
class TfrmKPrintPreview;

// The dialog's number check: digits only, nothing around them. Blank or
// other characters show "Numbers only are required." and fail; a number too
// large for an integer fails silently. `number` is 0 on failure.
bool CheckNumber(TGameQuestions& questions, const QString& text, int& number);

class TfrmKPrint : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKPrint(QWidget* owner, const TSudoku_Interface& game, TGameQuestions& questions);

  QRadioButton* rbCurrentGame = nullptr;
  QRadioButton* rbMultipleGame = nullptr;
  QLineEdit* edtHowMany = nullptr;
  QCheckBox* chkRandomGameNumbers = nullptr;
  QComboBox* cboStartingGame = nullptr;
  QComboBox* cboDifficultyLevel = nullptr;
  QComboBox* cboGridperPage = nullptr;
  QCheckBox* chkPrintSolutions = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  // Shows the built preview; modal by default. Tests look at it here.
  std::function<void(TfrmKPrintPreview&)> RunPreview;

  void ApplyEnablingRule();
  void btnOKClick();

private:
  const TSudoku_Interface& game_;
  TGameQuestions& questions_;
};

// The main window's print command: the hourglass while the dialog is
// created, then the dialog, modal.
void ShowPrintDialog(QWidget* owner, const TSudoku_Interface& game, TGameQuestions& questions);
