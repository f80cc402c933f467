#pragma once
// A small bar chart of the statistics dialogs: one bar a value, each in its
// own colour, upright or lying, optionally with its value as a mark and a
// label under it.
#include <QChartView>
#include <QColor>
#include <QString>
#include <vector>

class TBarChart : public QChartView {
  Q_OBJECT
public:
  struct TBar {
    QString Label;  // shown under (or beside) the bar; may be empty
    double Value = 0;
    QColor Colour;
  };
  explicit TBarChart(bool horizontal, QWidget* parent = nullptr);

  // Replaces the bars; `marks` shows each value on its bar.
  void SetBars(const std::vector<TBar>& bars, bool marks = false);
  const std::vector<TBar>& Bars() const { return bars_; }

private:
  bool horizontal_;
  std::vector<TBar> bars_;
};
