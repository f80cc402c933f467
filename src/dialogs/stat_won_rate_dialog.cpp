/*
 * Builds the fixed-size won-rate dialog and fills it once, at construction. The level summaries
 * read for the game and player are reduced to won, not-won and not-played counts. Those counts
 * feed the number column, the percentage column and the three bars. No control changes the figures
 * afterwards, so the dialog shows them as they were when it opened.
 */
#include "dialogs/stat_won_rate_dialog.h"

#include <QFrame>
#include <QGroupBox>

#include "components/bar_chart.h"
#include "dialogs/game_won_dialog.h"
#include "dialogs/stat_dialog_parts.h"
#include "statistics/level_summary.h"

using namespace stat_parts;

TfrmKStatTotWon::TfrmKStatTotWon(QWidget* owner, const TSudoku_Base& game, const std::string& player)
    : C_TAdvancedForm(owner) {
  FixedDialog(this, "frmKStatTotWon", "统计赢率");
  auto* group = new QGroupBox(QString::fromUtf8("合计个人游戏-赢/输 "), this);
  group->setObjectName(QStringLiteral("grpWonRate"));
  group->setGeometry(10, 10, 420, 150);
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  // Rows sit kStep apart from kY: the three counted rows are at 26, 52 and 78, the rule is at 104,
  // and the total row is 6 pixels below the rule at 110, so the sum line runs between the last
  // count and its total.
  constexpr int kY = 26, kStep = 26;
  MakeLabel(group, "lblWon", QString::fromUtf8("赢得游戏:"), QRect(12, kY, 70, 20));
  MakeLabel(group, "lblNotWon", QString::fromUtf8("未赢游戏:"), QRect(12, kY + kStep, 70, 20));
  MakeLabel(group, "lblNotPlayed", QString::fromUtf8("游戏未完"), QRect(12, kY + 2 * kStep, 70, 20));
  QLabel* total = MakeLabel(group, "lblTotal", QString::fromUtf8("合计:"), QRect(12, kY + 3 * kStep + 6, 70, 20));
  lblWonCount = MakeLabel(group, "lblWonCount", QString(), QRect(82, kY, 30, 20), right);
  lblNotWonCount = MakeLabel(group, "lblNotWonCount", QString(), QRect(82, kY + kStep, 30, 20), right);
  lblNotPlayedCount = MakeLabel(group, "lblNotPlayedCount", QString(), QRect(82, kY + 2 * kStep, 30, 20), right);
  lblTotalCount = MakeLabel(group, "lblTotalCount", QString(), QRect(82, kY + 3 * kStep + 6, 30, 20), right);
  lblWonPercent = MakeLabel(group, "lblWonPercent", QString(), QRect(118, kY, 62, 20));
  lblNotWonPercent = MakeLabel(group, "lblNotWonPercent", QString(), QRect(118, kY + kStep, 62, 20));
  lblNotPlayedPercent = MakeLabel(group, "lblNotPlayedPercent", QString(), QRect(118, kY + 2 * kStep, 62, 20));
  auto* sum = new QFrame(group);
  sum->setFrameShape(QFrame::HLine);
  sum->setFrameShadow(QFrame::Sunken);
  sum->setGeometry(12, kY + 3 * kStep, 168, 2);
  total->setFont(DesignFont(true));
  lblTotalCount->setFont(DesignFont(true));
  chtWonRate = new TBarChart(false, group);
  chtWonRate->setObjectName(QStringLiteral("chtWonRate"));
  chtWonRate->setGeometry(190, 18, 222, 124);

  // The counts keep their default-constructed values when ReadLevelSummaries yields nothing, and
  // those values are still shown and charted.
  TWonRateCounts counts;
  if (const auto levels = ReadLevelSummaries(game, player)) counts = CountWonRate(*levels);
  lblWonCount->setText(QString::number(counts.Won));
  lblNotWonCount->setText(QString::number(counts.NotWon));
  lblNotPlayedCount->setText(QString::number(counts.NotPlayed));
  lblTotalCount->setText(QString::number(counts.Total()));
  // Percentages are written only for a non-zero total, so an empty record leaves the three percent
  // labels blank.
  if (counts.Total() > 0) {
    const TWonRatePercents percents = WonRatePercents(counts);
    lblWonPercent->setText(PercentLabel(percents.Won));
    lblNotWonPercent->setText(PercentLabel(percents.NotWon));
    lblNotPlayedPercent->setText(PercentLabel(percents.NotPlayed));
  }
  // The bars carry no captions; their order and colours (won, lost, not played) match the three
  // count rows.
  chtWonRate->SetBars({{QString(), static_cast<double>(counts.Won), kWonColour},
                       {QString(), static_cast<double>(counts.NotWon), kLostColour},
                       {QString(), static_cast<double>(counts.NotPlayed), kNotPlayedColour}});
  btnOK = MakeOK(this, 440, 170);
  setFixedSize(440, 207);
  FormCreated();
}
