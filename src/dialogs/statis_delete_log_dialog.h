#pragma once
// Shortening the log to its last K records, or clearing it whole. However it
// closes, the missing statistics files are made again.
#include <cstdint>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QLabel;
class QPushButton;
class QSpinBox;

class TfrmKStatisDeleteLog : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKStatisDeleteLog(QWidget* owner, const TSudoku_Base& game);

  int64_t RecordCount() const { return records_; }

  QLabel* lblRecords = nullptr;
  QSpinBox* spnKeep = nullptr;
  QLabel* lblNote = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnClearAll = nullptr;

  void done(int result) override;

private:
  void KeepChanged();
  void btnOKClick();
  void btnClearAllClick();

  const TSudoku_Base& game_;
  int64_t records_ = 0;
};
