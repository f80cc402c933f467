/*
 * Builds the streaks dialog from the level record read for the given game, level and player. Two
 * labels show the longest winning and losing streaks, and a third shows the streak in progress. A
 * two-bar chart shows the longest losing streak in the lost colour first, then the longest winning
 * streak in the won colour.
 */
#include "dialogs/stat_sequences_dialog.h"

#include <QGroupBox>

#include "components/bar_chart.h"
#include "dialogs/stat_dialog_parts.h"
#include "statistics/level_record.h"

using namespace stat_parts;

// The winning streak is checked first, so it wins when both counts are positive. Counts of 0 and 3
// give "当前:    3 输掉".
QString CurrentStreakText(long long currentWinning, long long currentLosing) {
  if (currentWinning > 0)
    return QString::fromUtf8("当前:    ") + QString::number(currentWinning) + QString::fromUtf8(" 赢 ");
  if (currentLosing > 0)
    return QString::fromUtf8("当前:    ") + QString::number(currentLosing) + QString::fromUtf8(" 输掉");
  return QString::fromUtf8("当前:   ");
}

TfrmKStatSequences::TfrmKStatSequences(QWidget* owner, const TSudoku_Base& game, int level,
                                       const std::string& player)
    : C_TAdvancedForm(owner) {
  FixedDialog(this, "frmKStatSequences", "列队统计");
  auto* group = new QGroupBox(QString::fromUtf8("列队"), this);
  group->setObjectName(QStringLiteral("grpSequences"));
  group->setGeometry(10, 10, 330, 190);
  // Only the Record part of the statistics is used here.
  const TLevelRecord record = ReadLevelRecord(game, level, player).Record;
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  lblWon = MakeLabel(group, "lblWon", QString::fromUtf8("赢得:"), QRect(12, 24, 50, 20));
  lblWonCount = MakeLabel(group, "lblWonCount", QString::number(record.LongestWinning), QRect(62, 24, 40, 20), right);
  lblLost = MakeLabel(group, "lblLost", QString::fromUtf8("输掉:"), QRect(12, 50, 50, 20));
  lblLostCount = MakeLabel(group, "lblLostCount", QString::number(record.LongestLosing), QRect(62, 50, 40, 20), right);
  lblCurrent = MakeLabel(group, "lblCurrent", CurrentStreakText(record.CurrentWinning, record.CurrentLosing),
                         QRect(130, 24, 190, 20));
  chtSequences = new TBarChart(true, group);
  chtSequences->setObjectName(QStringLiteral("chtSequences"));
  chtSequences->setGeometry(8, 78, 314, 104);
  // The bars carry no labels. The streak counts become their values as double.
  chtSequences->SetBars({{QString(), static_cast<double>(record.LongestLosing), kLostColour},
                         {QString(), static_cast<double>(record.LongestWinning), kWonColour}});
  // The width of 350 matches setFixedSize below, so the button spans x 250 to 340, and its bottom
  // edge of 237 fits inside 247.
  btnOK = MakeOK(this, 350, 210);
  setFixedSize(350, 247);
  FormCreated();
}
