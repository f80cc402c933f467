/*
 * Implements the clear-values dialog and the flow that follows it. The dialog offers either all
 * data or one kind chosen from a combo box, and a description label tracks the choice through
 * ChoiceChanged. OK with "all" clears at once through ClearAllValuesCommand and closes only if
 * that succeeds. Any other choice just closes. ShowClearValuesDialog then reads the choice and
 * opens the matching statistics, high-score or log deletion dialog after the first has been
 * destroyed.
 */
#include "dialogs/clear_values_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/statis_delete_dialog.h"
#include "dialogs/statis_delete_log_dialog.h"
#include "session/clear_commands.h"
#include "storage/players.h"
#include "storage/preferences.h"

namespace {

// This note is shared by the statistics and high-score descriptions.
constexpr const char* kNextStepNote = "通过按确定你就能够选择玩家和游戏进行删除.";

}  // namespace

// `game_` keeps a reference, so `game` must outlive the dialog.
TfrmKClearValues::TfrmKClearValues(QWidget* owner, TSudoku_Base& game) : C_TAdvancedForm(owner), game_(game) {
  setObjectName(QStringLiteral("frmKClearValues"));
  setWindowTitle(QString::fromUtf8("清除数据"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  grpClear = new QGroupBox(QString::fromUtf8("清除数据 "), this);
  grpClear->setObjectName(QStringLiteral("grpClear"));
  grpClear->setGeometry(10, 10, 400, 100);
  rbAll = new QRadioButton(QString::fromUtf8("全部数据(统计, 高分榜, 记录)(&A)     "), grpClear);
  rbAll->setObjectName(QStringLiteral("rbAll"));
  rbAll->setGeometry(12, 22, 380, 22);
  rbSelect = new QRadioButton(QString::fromUtf8("选择数据(&S)  "), grpClear);
  rbSelect->setObjectName(QStringLiteral("rbSelect"));
  rbSelect->setGeometry(12, 58, 130, 22);
  cmbSelect = new QComboBox(grpClear);
  cmbSelect->setObjectName(QStringLiteral("cmbSelect"));
  cmbSelect->setGeometry(150, 56, 200, 24);
  // The combo rows are indexed 0..2, and Choice maps them to StatisticsOnly, HiScoresOnly and
  // LogOnly.
  for (const char* item : {"只统计数据  ", "只高分榜数据 ", "只记录数据 "}) cmbSelect->addItem(QString::fromUtf8(item));
  // These initial states are set before the signals are connected. The direct ChoiceChanged call
  // below brings the combo and description into line with them.
  rbAll->setChecked(true);
  cmbSelect->setEnabled(false);

  grpDescription = new QGroupBox(QString::fromUtf8("描述        "), this);
  grpDescription->setObjectName(QStringLiteral("grpDescription"));
  grpDescription->setGeometry(10, 118, 400, 96);
  lblDescription = new QLabel(grpDescription);
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setGeometry(12, 20, 376, 68);
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnOK->setGeometry(320, 224, 90, 27);

  // `toggled` fires both when rbAll is checked and when it is unchecked. Since rbSelect shares its
  // parent and is auto-exclusive with it, this one connection also covers clicks on rbSelect.
  connect(rbAll, &QRadioButton::toggled, this, &TfrmKClearValues::ChoiceChanged);
  connect(cmbSelect, &QComboBox::currentIndexChanged, this, &TfrmKClearValues::ChoiceChanged);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKClearValues::btnOKClick);
  ChoiceChanged();
  setFixedSize(420, 262);
  FormCreated();
}

// The default branch covers combo index 0, and also -1 should the combo have no current item.
TfrmKClearValues::TChoice TfrmKClearValues::Choice() const {
  if (rbAll->isChecked()) return TChoice::All;
  switch (cmbSelect->currentIndex()) {
    case 1: return TChoice::HiScoresOnly;
    case 2: return TChoice::LogOnly;
    default: return TChoice::StatisticsOnly;
  }
}

QString TfrmKClearValues::Description(TChoice choice) {
  switch (choice) {
    case TChoice::All:
      return QString::fromUtf8("选此将清除全部玩家和全部游戏的全部数据(统计, 高分榜, 记录).");
    case TChoice::StatisticsOnly:
      return QString::fromUtf8("选此只清除统计数据.\n") + QString::fromUtf8(kNextStepNote);
    case TChoice::HiScoresOnly:
      return QString::fromUtf8("选此清除高分榜数据.\n") + QString::fromUtf8(kNextStepNote);
    case TChoice::LogOnly:
      return QString::fromUtf8("只清除记录.\n全部其他统计数据将被保留.\n通过按确定键你就能够选择参数删除.");
  }
  // Reached only for a value outside the four enumerators; it gives an empty description.
  return QString();
}

void TfrmKClearValues::ChoiceChanged() {
  cmbSelect->setEnabled(rbSelect->isChecked());
  lblDescription->setText(Description(Choice()));
}

// Clearing everything happens here, while the dialog is open. If ClearAllValuesCommand returns
// false, the dialog stays open.
void TfrmKClearValues::btnOKClick() {
  if (Choice() == TChoice::All) {
    if (ClearAllValuesCommand(game_, ReadPlayers(Preferences()))) accept();
    return;
  }
  accept();  // the next dialog follows once this one has closed
}

// The first dialog lives in its own scope, so it is destroyed before the follow-up dialog opens.
// The choice is copied out while the dialog still exists.
void ShowClearValuesDialog(QWidget* owner, TSudoku_Base& game) {
  TfrmKClearValues::TChoice choice;
  {
    TfrmKClearValues dialog(owner, game);
    if (dialog.exec() != QDialog::Accepted) return;
    choice = dialog.Choice();
  }
  switch (choice) {
    case TfrmKClearValues::TChoice::All:
      // Everything was already cleared inside btnOKClick, so no further dialog is needed.
      break;
    case TfrmKClearValues::TChoice::StatisticsOnly:
      TfrmKStatisDelete(owner, game, TClearMode::Statistics).exec();
      break;
    case TfrmKClearValues::TChoice::HiScoresOnly:
      TfrmKStatisDelete(owner, game, TClearMode::HiScores).exec();
      break;
    case TfrmKClearValues::TChoice::LogOnly:
      TfrmKStatisDeleteLog(owner, game).exec();
      break;
  }
}
