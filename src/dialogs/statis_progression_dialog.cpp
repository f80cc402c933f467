/*
 * Shows a player's win-rate progression for a level over months, with an optional month range, a
 * fitted or scrolled view, and zoom. The months from firstMonth to lastMonth are listed into
 * months_ and into both range combos, after a leading First or Last entry. ShowChart reads the
 * controls and rebuilds the chart through ShowProgression. When the view is not fitted, ShowChart
 * also reapplies the scroll window that ScrollTo sets on the month axis. Every control change ends
 * in ShowChart, in ScrollTo, or in a zoom call on the chart.
 */
#include "dialogs/statis_progression_dialog.h"

#include <QCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

#include "components/progression_chart.h"

namespace {

constexpr int kWidth = 760, kHeight = 430, kSideWidth = 170;

// A month value keeps the month number in its last two digits and the year above them; the month
// number picks the locale's short name, and the year is shown as two zero-padded digits.
QString MonthText(int month) {
  return QLocale().monthName(month % 100, QLocale::ShortFormat) + QLatin1Char(' ') +
         QStringLiteral("%1").arg(month / 100 % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

TfrmKStatisProgression::TfrmKStatisProgression(QWidget* owner, TGameQuestions& questions, const std::string& player,
                                               std::optional<int> level, int firstMonth, int lastMonth)
    : C_TAdvancedForm(owner),
      questions_(questions),
      player_(player),
      level_(level),
      firstMonth_(firstMonth),
      lastMonth_(lastMonth) {
  setObjectName(QStringLiteral("frmKStatisProgression"));
  setWindowTitle(QString::fromUtf8("级数赢率- 缩放  "));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  chtProgression = new TProgressionChart(this);
  chtProgression->setObjectName(QStringLiteral("chtProgression"));
  chtProgression->setGeometry(10, 10, kWidth - kSideWidth - 30, kHeight - 20);
  // side = 760 − 170 − 10 = 580 is the left edge of the control column beside the chart.
  const int side = kWidth - kSideWidth - 10;

  // Dates: every record, or a range of months.
  grpDates = new QGroupBox(QString::fromUtf8("日期  "), this);
  grpDates->setObjectName(QStringLiteral("grpDates"));
  grpDates->setGeometry(side, 10, kSideWidth, 128);
  chkAllValues = new QCheckBox(QString::fromUtf8("全部数值  "), grpDates);
  chkAllValues->setObjectName(QStringLiteral("chkAllValues"));
  chkAllValues->setGeometry(10, 20, 150, 22);
  chkAllValues->setChecked(true);
  auto* lblStart = new QLabel(QString::fromUtf8("开始: "), grpDates);
  lblStart->setGeometry(10, 50, 44, 22);
  cmbStart = new QComboBox(grpDates);
  cmbStart->setObjectName(QStringLiteral("cmbStart"));
  cmbStart->setGeometry(56, 48, 104, 24);
  lblStart->setBuddy(cmbStart);
  auto* lblEnd = new QLabel(QString::fromUtf8("结束"), grpDates);
  lblEnd->setGeometry(10, 86, 44, 22);
  cmbEnd = new QComboBox(grpDates);
  cmbEnd->setObjectName(QStringLiteral("cmbEnd"));
  cmbEnd->setGeometry(56, 84, 104, 24);
  lblEnd->setBuddy(cmbEnd);
  cmbStart->addItem(QStringLiteral("First"));
  cmbEnd->addItem(QStringLiteral("Last"));
  // Months are listed only for a positive first month and a range in order; otherwise months_
  // stays empty and the controls are disabled below.
  if (firstMonth_ > 0 && lastMonth_ >= firstMonth_) {
    // After month 12 the step jumps to month 1 of the next year (512 becomes 601); every other
    // month adds one.
    for (int m = firstMonth_; m <= lastMonth_; m = (m % 100 == 12) ? (m / 100 + 1) * 100 + 1 : m + 1) {
      months_.push_back(m);
      cmbStart->addItem(MonthText(m));
      cmbEnd->addItem(MonthText(m));
    }
  }
  // The range combos start disabled because the all-values box starts checked; its toggle handler
  // enables them.
  cmbStart->setEnabled(false);
  cmbEnd->setEnabled(false);

  // Scrolling: all points fitted, or 150 points shown 25 at a time.
  grpScroll = new QGroupBox(QString::fromUtf8("卷动   "), this);
  grpScroll->setObjectName(QStringLiteral("grpScroll"));
  grpScroll->setGeometry(side, 146, kSideWidth, 96);
  chkFit = new QCheckBox(QString::fromUtf8("适合到屏     "), grpScroll);
  chkFit->setObjectName(QStringLiteral("chkFit"));
  chkFit->setGeometry(10, 20, 150, 22);
  chkFit->setChecked(true);
  auto* lblScroll = new QLabel(QString::fromUtf8("水平. 卷动   "), grpScroll);
  lblScroll->setGeometry(10, 44, 150, 18);
  scrHorizontal = new QScrollBar(Qt::Horizontal, grpScroll);
  scrHorizontal->setObjectName(QStringLiteral("scrHorizontal"));
  scrHorizontal->setGeometry(10, 64, 150, 18);
  // The bar starts disabled because fitting starts on; it takes effect only once chkFit is
  // cleared.
  scrHorizontal->setRange(0, kProgressionScrollMax);
  scrHorizontal->setEnabled(false);
  lblScroll->setBuddy(scrHorizontal);

  grpZoom = new QGroupBox(QString::fromUtf8("缩放 "), this);
  grpZoom->setObjectName(QStringLiteral("grpZoom"));
  grpZoom->setGeometry(side, 250, kSideWidth, 64);
  btnZoomIn = new QPushButton(QStringLiteral("+"), grpZoom);
  btnZoomIn->setObjectName(QStringLiteral("btnZoomIn"));
  btnZoomIn->setGeometry(10, 24, 70, 27);
  btnZoomIn->setAutoDefault(false);
  btnZoomOut = new QPushButton(QStringLiteral("-"), grpZoom);
  btnZoomOut->setObjectName(QStringLiteral("btnZoomOut"));
  btnZoomOut->setGeometry(90, 24, 70, 27);
  btnZoomOut->setAutoDefault(false);

  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnOK->setGeometry(kWidth - 100, kHeight - 37, 90, 27);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  setFixedSize(kWidth, kHeight);
  // The first chart is drawn before the signals are connected, so setting up the controls above
  // draws nothing extra.
  ShowChart();

  // With no records there is nothing to choose, scroll or zoom.
  if (months_.empty()) {
    for (QWidget* w : {static_cast<QWidget*>(grpDates), static_cast<QWidget*>(grpScroll),
                       static_cast<QWidget*>(grpZoom)})
      w->setEnabled(false);
  }
  connect(chkAllValues, &QCheckBox::toggled, this, [this](bool all) {
    cmbStart->setEnabled(!all);
    cmbEnd->setEnabled(!all);
    ShowChart();
  });
  connect(cmbStart, &QComboBox::currentIndexChanged, this, &TfrmKStatisProgression::ShowChart);
  connect(cmbEnd, &QComboBox::currentIndexChanged, this, &TfrmKStatisProgression::ShowChart);
  connect(chkFit, &QCheckBox::toggled, this, [this](bool fit) {
    scrHorizontal->setEnabled(!fit);
    ShowChart();
  });
  connect(scrHorizontal, &QScrollBar::valueChanged, this, &TfrmKStatisProgression::ScrollTo);
  // Each press doubles or halves the scale of the chart.
  connect(btnZoomIn, &QPushButton::clicked, this, [this] { chtProgression->chart()->zoomIn(); });
  connect(btnZoomOut, &QPushButton::clicked, this, [this] { chtProgression->chart()->zoomOut(); });
  FormCreated();
}

void TfrmKStatisProgression::ShowChart() {
  std::optional<TMonthRange> range;
  if (!chkAllValues->isChecked() && !months_.empty()) {
    TMonthRange r;
    // Index 0 is the First or Last entry and maps to the end of the whole range; later indices are
    // offset by one into months_.
    r.First = cmbStart->currentIndex() > 0 ? months_[cmbStart->currentIndex() - 1] : firstMonth_;
    r.Last = cmbEnd->currentIndex() > 0 ? months_[cmbEnd->currentIndex() - 1] : lastMonth_;
    // A start after the end shows a message and returns without redrawing, so the previous chart
    // stays.
    if (r.First > r.Last) {
      questions_.ShowMessage(kMsgStartAfterEnd, TMsgIcon::Information, TMsgButtons::OK);
      return;
    }
    range = r;
  }
  const bool fit = chkFit->isChecked();
  // Zoom is reset before redrawing, so zoom from the buttons does not carry over into the new
  // data.
  chtProgression->chart()->zoomReset();
  chtProgression->ShowProgression(player_, level_, fit ? kFittedProgressionPoints : kWideProgressionPoints, range);
  // After a wide chart is rebuilt, the axis is set again to the scrollbar's current window.
  if (!fit) ScrollTo(scrHorizontal->value());
}

void TfrmKStatisProgression::ScrollTo(int position) {
  // While the chart is fitted, scrolling is ignored.
  if (chkFit->isChecked()) return;
  // The axis shows kProgressionScrollPoints values starting at position: with 25, position 10
  // shows 10 to 34.
  chtProgression->MonthAxis()->setRange(position, position + kProgressionScrollPoints - 1);
}
