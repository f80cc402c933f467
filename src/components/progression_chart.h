#pragma once
// The progression chart: a player's cumulative won percentage over the games,
// a line in RGB(255,204,102) on a silver back wall. Only the first, the middle
// and the last point carry their month, and a month equal to the one shown
// before it is left out. The small charts of the statistics dialog pan
// sideways with the mouse.
#include <QChartView>
#include <QStringList>
#include <optional>
#include <string>

#include "statistics/progression.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

// The axis labels of the points: "mmm yy" with the platform's short month
// names at the first, middle (count / 2) and last point, empty elsewhere and
// where the label shown before it is the same.
QStringList ProgressionLabels(const TProgression& progression);

class TProgressionChart : public QChartView {
  Q_OBJECT
public:
  explicit TProgressionChart(QWidget* parent = nullptr);

  // BuildProgression and the series filled from it. Returns what was built.
  TProgression ShowProgression(const std::string& player, std::optional<int> level, int points,
                               std::optional<TMonthRange> range = std::nullopt);
  // The series filled from points already built.
  void ShowPoints(const TProgression& progression);

  QLineSeries* Series() const { return series_; }
  QCategoryAxis* MonthAxis() const { return months_; }

  // Whether a drag with the mouse pans the chart sideways.
  void SetPanning(bool on) { panning_ = on; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QLineSeries* series_ = nullptr;
  QCategoryAxis* months_ = nullptr;
  QValueAxis* values_ = nullptr;
  bool panning_ = false;
  bool dragging_ = false;
  int lastX_ = 0;
};
