#pragma once
// The clear-values dialog: everything at once, or the statistics, the
// hi-scores or the log, each of which goes on to its own dialog.
#include <QString>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmKClearValues : public C_TAdvancedForm {
  Q_OBJECT
public:
  // The choices of the box of "选择数据(&S)  ", in its order.
  enum class TChoice { All, StatisticsOnly, HiScoresOnly, LogOnly };

  TfrmKClearValues(QWidget* owner, TSudoku_Base& game);

  TChoice Choice() const;
  // The description of the choice, one line a text.
  static QString Description(TChoice choice);

  QGroupBox* grpClear = nullptr;
  QRadioButton* rbAll = nullptr;
  QRadioButton* rbSelect = nullptr;
  QComboBox* cmbSelect = nullptr;
  QGroupBox* grpDescription = nullptr;
  QLabel* lblDescription = nullptr;
  QPushButton* btnOK = nullptr;

private:
  void ChoiceChanged();
  void btnOKClick();

  TSudoku_Base& game_;
};

// Runs the clear-values dialog and, after it, the dialog its choice goes on
// to (clearing by player and level, or shortening the log).
void ShowClearValuesDialog(QWidget* owner, TSudoku_Base& game);
