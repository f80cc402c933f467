/*
 * Builds a fixed-layout group box showing win and loss counts beside a pie chart, and fills or
 * empties it. The constructor places every child at absolute pixel positions inside the 330 by 130
 * box. ShowCounts writes the counts and asks WonLostPercents for the two percentages. When both
 * percentages are zero it swaps the pie for the no-values picture, so after each ShowCounts
 * exactly one of the two is visible. Clear empties the value labels and hides both pictures,
 * leaving only the captions.
 */
#include "components/won_lost_box.h"

#include <QFrame>
#include <QLabel>

#include "components/advanced_form.h"
#include "components/pie_chart.h"
#include "dialogs/game_won_dialog.h"

namespace {

// Creates a label owned by `parent`, so Qt deletes it with the parent. The object name lets it be
// found by name. Alignment defaults to left and vertically centred; the count column passes right
// alignment instead.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& at,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(at);
  label->setAlignment(align);
  return label;
}

}  // namespace

TWonLostBox::TWonLostBox(const QString& title, const QPixmap& noValues, QWidget* parent) : QGroupBox(title, parent) {
  resize(330, 130);
  // The pie's scale is 0..100, so SetValue takes a whole percentage directly.
  pieWon = new C_TPieChart(this);
  pieWon->setObjectName(QStringLiteral("pieWon"));
  pieWon->SetWinColours();
  pieWon->SetMaximum(100);
  pieWon->SetDepth(12);
  pieWon->setGeometry(12, 24, 120, 92);

  // The picture's rectangle is a little larger than the pie's and covers it, so it stands in the
  // pie's place. It starts hidden so nothing shows before the first ShowCounts.
  imgNoValues = new QLabel(this);
  imgNoValues->setObjectName(QStringLiteral("imgNoValues"));
  imgNoValues->setAlignment(Qt::AlignCenter);
  imgNoValues->setGeometry(4, 18, 136, 106);
  imgNoValues->setPixmap(noValues);
  imgNoValues->hide();

  // Rows sit 30 pixels apart, at y = 28, 58 and 88. The separator line goes at 88 - 6 = 82, just
  // above the total row.
  constexpr int kLabelX = 150, kCountX = 196, kPercentX = 250, kRowY = 28, kRowStep = 30;
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  lblWon = MakeLabel(this, "lblWon", QString::fromUtf8("赢得:"), QRect(kLabelX, kRowY, 46, 20));
  lblLost = MakeLabel(this, "lblLost", QString::fromUtf8("输掉:"), QRect(kLabelX, kRowY + kRowStep, 46, 20));
  lblTotal = MakeLabel(this, "lblTotal", QString::fromUtf8("合计:"), QRect(kLabelX, kRowY + 2 * kRowStep, 46, 20));
  // Counts are right-aligned so their last digits line up between rows.
  lblWonCount = MakeLabel(this, "lblWonCount", QString(), QRect(kCountX, kRowY, 46, 20), right);
  lblLostCount = MakeLabel(this, "lblLostCount", QString(), QRect(kCountX, kRowY + kRowStep, 46, 20), right);
  lblTotalCount = MakeLabel(this, "lblTotalCount", QString(), QRect(kCountX, kRowY + 2 * kRowStep, 46, 20), right);
  lblWonPercent = MakeLabel(this, "lblWonPercent", QString(), QRect(kPercentX, kRowY, 72, 20));
  lblLostPercent = MakeLabel(this, "lblLostPercent", QString(), QRect(kPercentX, kRowY + kRowStep, 72, 20));
  auto* sum = new QFrame(this);
  sum->setFrameShape(QFrame::HLine);
  sum->setFrameShadow(QFrame::Sunken);
  sum->setGeometry(kLabelX, kRowY + 2 * kRowStep - 6, 170, 2);
  lblTotal->setFont(DesignFont(true));
  lblTotalCount->setFont(DesignFont(true));
}

void TWonLostBox::ShowCounts(long long won, long long lost) {
  lblWonCount->setText(QString::number(won));
  lblLostCount->setText(QString::number(lost));
  // The total is summed in long long, the same type as the inputs.
  lblTotalCount->setText(QString::number(won + lost));
  const TWonLostPercents percents = WonLostPercents(won, lost);
  // The empty case is decided from the percentages, not the counts.
  const bool noValues = percents.Won == 0 && percents.Lost == 0;
  pieWon->setVisible(!noValues);
  imgNoValues->setVisible(noValues);
  // This return leaves the pie's last value in place; it is hidden until a later call with games
  // shows it again.
  if (noValues) {
    lblWonPercent->clear();
    lblLostPercent->clear();
    return;
  }
  lblWonPercent->setText(PercentLabel(percents.Won));
  lblLostPercent->setText(PercentLabel(percents.Lost));
  // static_cast truncates, so a won percentage of 62.5 cuts the pie at 62.
  pieWon->SetValue(static_cast<int>(percents.Won));
}

void TWonLostBox::Clear() {
  // Only the value labels are cleared; the captions keep their text.
  for (QLabel* label : {lblWonCount, lblLostCount, lblTotalCount, lblWonPercent, lblLostPercent}) label->clear();
  pieWon->hide();
  imgNoValues->hide();
}
