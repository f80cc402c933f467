/*
 * Shows a progression as a line series over a category axis of month labels and a value axis fixed
 * at 0 to 100. ProgressionLabels picks which indices carry a month label; ShowPoints clears the
 * series and the categories and refills both from the points, with each point's index as its x
 * value. The constructor must run first, since ShowPoints uses the series and axes it creates.
 * When panning is on, the three mouse handlers turn a left-button drag into horizontal scrolling
 * and pass every other event to the base view.
 */
#include "components/progression_chart.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QValueAxis>
#include <array>

namespace {

// Names come from the default locale; element 0 is January.
std::array<std::string, 12> ShortMonthNames() {
  std::array<std::string, 12> names;
  const QLocale locale;
  for (int m = 1; m <= 12; ++m) names[m - 1] = locale.monthName(m, QLocale::ShortFormat).toStdString();
  return names;
}

}  // namespace

QStringList ProgressionLabels(const TProgression& progression) {
  const auto names = ShortMonthNames();
  const int count = static_cast<int>(progression.Points.size());
  QStringList labels;
  QString shown;
  for (int i = 0; i < count; ++i) {
    QString label;
    // Example: 5 points label indices 0, 2 and 4; with 1 point all three tests hit index 0, giving
    // one label; with 2 points, indices 0 and 1.
    if (i == 0 || i == count / 2 || i == count - 1) {
      const QString month = QString::fromStdString(ProgressionLabel(progression.Points[i].Month, names));
      // shown holds the last label kept, so a month equal to the previous picked one is left
      // empty.
      if (month != shown) label = shown = month;
    }
    labels << label;
  }
  return labels;
}

TProgressionChart::TProgressionChart(QWidget* parent) : QChartView(parent) {
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setPlotAreaBackgroundBrush(QColor(192, 192, 192));  // silver
  chart->setPlotAreaBackgroundVisible(true);
  series_ = new QLineSeries;
  series_->setPen(QPen(QColor(255, 204, 102), 2));
  series_->setPointsVisible(true);  // a single game shows as a point
  chart->addSeries(series_);
  months_ = new QCategoryAxis;
  months_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  months_->setGridLineVisible(false);
  values_ = new QValueAxis;
  values_->setRange(0, 100);
  values_->setLabelFormat(QStringLiteral("%d"));
  values_->setTickCount(3);
  QFont small = font();
  small.setPixelSize(10);
  months_->setLabelsFont(small);
  values_->setLabelsFont(small);
  chart->addAxis(months_, Qt::AlignBottom);
  chart->addAxis(values_, Qt::AlignLeft);
  series_->attachAxis(months_);
  series_->attachAxis(values_);
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
}

TProgression TProgressionChart::ShowProgression(const std::string& player, std::optional<int> level, int points,
                                                std::optional<TMonthRange> range) {
  TProgression progression = BuildProgression(player, level, points, range);
  ShowPoints(progression);
  return progression;
}

void TProgressionChart::ShowPoints(const TProgression& progression) {
  series_->clear();
  // The label list is fetched once and each category removed by name, leaving the axis empty
  // before refilling.
  for (const QString& label : months_->categoriesLabels()) months_->remove(label);
  const QStringList labels = ProgressionLabels(progression);
  const int count = static_cast<int>(progression.Points.size());
  for (int i = 0; i < count; ++i) {
    // The values are "000.0": read with "." whatever the platform's separator.
    series_->append(i, QString::fromStdString(progression.Points[i].Value).toDouble());
    // Category labels on this axis must be unique, so a label already present is not appended
    // again; each appended category ends at its point's index.
    if (!labels[i].isEmpty() && !months_->categoriesLabels().contains(labels[i])) months_->append(labels[i], i);
  }
  months_->setStartValue(0);
  // The range spans at least 0 to 1, so a single point or an empty progression still gives the
  // axis a non-zero width.
  months_->setRange(0, std::max(1, count - 1));
}

void TProgressionChart::mousePressEvent(QMouseEvent* event) {
  // Only a left press with panning on starts a drag, and it is consumed; other presses reach the
  // base view.
  if (panning_ && event->button() == Qt::LeftButton) {
    dragging_ = true;
    lastX_ = event->position().toPoint().x();
    return;
  }
  QChartView::mousePressEvent(event);
}

void TProgressionChart::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    const int x = event->position().toPoint().x();
    // Dragging 10 pixels right scrolls by -10, so the plotted content follows the mouse; each move
    // scrolls only by the step since the last one.
    chart()->scroll(lastX_ - x, 0);
    lastX_ = x;
    return;
  }
  QChartView::mouseMoveEvent(event);
}

void TProgressionChart::mouseReleaseEvent(QMouseEvent* event) {
  // Only the left button's release ends the drag; while dragging, moves never reach the base view.
  if (dragging_ && event->button() == Qt::LeftButton) {
    dragging_ = false;
    return;
  }
  QChartView::mouseReleaseEvent(event);
}
