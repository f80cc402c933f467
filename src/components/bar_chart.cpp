#include "components/bar_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QHorizontalStackedBarSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

TBarChart::TBarChart(bool horizontal, QWidget* parent) : QChartView(parent), horizontal_(horizontal) {
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(2, 2, 2, 2));
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
}

void TBarChart::SetBars(const std::vector<TBar>& bars, bool marks) {
  bars_ = bars;
  QChart* c = chart();
  c->removeAllSeries();
  for (QAbstractAxis* axis : c->axes()) {
    c->removeAxis(axis);
    delete axis;
  }
  // A stacked series with one set a bar, each set holding its value in its
  // own category only: every bar gets its own colour and its own place.
  QAbstractBarSeries* series = horizontal_ ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                                           : static_cast<QAbstractBarSeries*>(new QStackedBarSeries);
  QStringList categories;
  double top = 0;
  for (size_t i = 0; i < bars.size(); ++i) {
    auto* set = new QBarSet(bars[i].Label);
    for (size_t j = 0; j < bars.size(); ++j) *set << (i == j ? bars[i].Value : 0.0);
    set->setColor(bars[i].Colour);
    set->setBorderColor(bars[i].Colour.darker(150));
    set->setLabelColor(Qt::black);  // the bar colours are light
    series->append(set);
    // The axis keeps one category a text: a repeated label gets invisible
    // marks to stay apart.
    QString category = bars[i].Label;
    while (category.isEmpty() || categories.contains(category)) category += QChar(0x200B);
    categories << category;
    top = std::max(top, bars[i].Value);
  }
  series->setBarWidth(0.6);
  if (marks) {
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
  }
  c->addSeries(series);
  auto* names = new QBarCategoryAxis;
  names->append(categories);
  // Whole numbers on the value axis, at most four steps.
  auto* values = new QValueAxis;
  const double step = std::max(1.0, std::ceil(top / 4.0));
  values->setRange(0, step * std::max(1.0, std::ceil(top / step)));
  values->setTickType(QValueAxis::TicksDynamic);
  values->setTickAnchor(0);
  values->setTickInterval(step);
  values->setLabelFormat(QStringLiteral("%d"));
  bool named = false;
  for (const TBar& bar : bars) named = named || !bar.Label.isEmpty();
  names->setLabelsVisible(named);
  QFont small = font();
  small.setPixelSize(10);
  names->setLabelsFont(small);
  values->setLabelsFont(small);
  c->addAxis(names, horizontal_ ? Qt::AlignLeft : Qt::AlignBottom);
  c->addAxis(values, horizontal_ ? Qt::AlignBottom : Qt::AlignLeft);
  series->attachAxis(names);
  series->attachAxis(values);
}
