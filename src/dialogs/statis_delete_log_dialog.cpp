/*
 * Offers two ways to shrink the game log, whose records are counted once when the dialog opens.
 * One keeps only the number of records set in the spin box; the other clears the log whole through
 * ClearLogCommand. The OK button follows the spin box through KeepChanged. The done override runs
 * on every way the dialog ends, accept and reject alike.
 */
#include "dialogs/statis_delete_log_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "session/clear_commands.h"
#include "statistics/game_log.h"
#include "statistics/stat_files.h"

TfrmKStatisDeleteLog::TfrmKStatisDeleteLog(QWidget* owner, const TSudoku_Base& game)
    : C_TAdvancedForm(owner), game_(game), records_(CountLogRecords()) {
  setObjectName(QStringLiteral("frmKStatisDeleteLog"));
  setWindowTitle(QString::fromUtf8("清除记录统计"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  lblRecords = new QLabel(QString::fromUtf8("这记录包含      ") + QString::number(records_) + QStringLiteral(" ") +
                              QStringLiteral("record(s)") + QStringLiteral("."),
                          this);
  lblRecords->setObjectName(QStringLiteral("lblRecords"));
  lblRecords->setGeometry(12, 12, 360, 20);

  auto* lblKeep = new QLabel(QString::fromUtf8("记录到保存的记录(&R):   "), this);
  lblKeep->setGeometry(12, 44, 180, 22);
  spnKeep = new QSpinBox(this);
  spnKeep->setObjectName(QStringLiteral("spnKeep"));
  spnKeep->setGeometry(196, 42, 100, 24);
  spnKeep->setRange(0, 30000);
  spnKeep->setSingleStep(100);
  // Starts at the record count capped at 5000: 12000 records start at 5000, and 3000 records start
  // at 3000.
  spnKeep->setValue(static_cast<int>(std::min<int64_t>(records_, 5000)));
  lblKeep->setBuddy(spnKeep);

  auto* lblAttention = new QLabel(QString::fromUtf8("注意"), this);
  lblAttention->setObjectName(QStringLiteral("lblAttention"));
  lblAttention->setGeometry(12, 78, 40, 20);
  QFont bold = lblAttention->font();
  bold.setBold(true);
  lblAttention->setFont(bold);
  lblNote = new QLabel(QString::fromUtf8("只是这记录被删除(全部其他统计数值将保留)."), this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  lblNote->setGeometry(54, 78, 320, 20);

  btnClearAll = new QPushButton(QString::fromUtf8("清除全部记录(&L)."), this);
  btnClearAll->setObjectName(QStringLiteral("btnClearAll"));
  btnClearAll->setGeometry(12, 112, 150, 27);
  btnClearAll->setAutoDefault(false);
  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(284, 112, 90, 27);
  btnOK->setDefault(true);

  connect(spnKeep, &QSpinBox::valueChanged, this, &TfrmKStatisDeleteLog::KeepChanged);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKStatisDeleteLog::btnOKClick);
  connect(btnClearAll, &QPushButton::clicked, this, &TfrmKStatisDeleteLog::btnClearAllClick);
  // Called once by hand so the OK button's state matches the starting value before any change is
  // made.
  KeepChanged();
  setFixedSize(386, 150);
  FormCreated();
}

void TfrmKStatisDeleteLog::KeepChanged() {
  const int64_t keep = spnKeep->value();
  // Keeping zero records, or at least every record, would change nothing, so OK needs 0 < keep <
  // records_; with 3000 records the starting value 3000 leaves it disabled until lowered.
  btnOK->setEnabled(keep > 0 && keep < records_);
}

void TfrmKStatisDeleteLog::btnOKClick() {
  const int64_t keep = spnKeep->value();
  // The same bounds are checked again here, so a click cannot shorten with a value outside them.
  if (keep <= 0 || keep >= records_) return;
  ShortenLogCommand(game_, keep);
  accept();
}

void TfrmKStatisDeleteLog::btnClearAllClick() {
  // Unlike shortening, clearing closes the dialog only when the command returns true.
  if (ClearLogCommand(game_)) accept();
}

void TfrmKStatisDeleteLog::done(int result) {
  EnsureStatisticsFiles(game_);
  C_TAdvancedForm::done(result);
}
