#pragma once
// The enlarged progression chart of a player at a level or over all levels:
// a range of months, all points fitted to the width or 150 points scrolled
// 25 at a time, and zooming.
#include <optional>
#include <string>
#include <vector>

#include "components/advanced_form.h"
#include "shared/game_view.h"
#include "statistics/progression.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QScrollBar;
class TProgressionChart;

inline constexpr const char* kMsgStartAfterEnd = "Start Date is more recent than End Date.";
// The scroll bar of the wide view, and the points it shows at a time.
inline constexpr int kProgressionScrollMax = 175;
inline constexpr int kProgressionScrollPoints = 25;

class TfrmKStatisProgression : public C_TAdvancedForm {
  Q_OBJECT
public:
  // `level` nullopt: all levels. The months (yyyymm) are the first and the
  // last of the player's records; 0 when there are none.
  TfrmKStatisProgression(QWidget* owner, TGameQuestions& questions, const std::string& player,
                         std::optional<int> level, int firstMonth, int lastMonth);

  // Draws the chart for the choices; a start after the end is refused with a
  // message and leaves the chart as it was.
  void ShowChart();
  // The months of the two date boxes after "First" / "Last" (yyyymm).
  const std::vector<int>& Months() const { return months_; }

  TProgressionChart* chtProgression = nullptr;
  QGroupBox* grpDates = nullptr;
  QCheckBox* chkAllValues = nullptr;
  QComboBox* cmbStart = nullptr;
  QComboBox* cmbEnd = nullptr;
  QGroupBox* grpScroll = nullptr;
  QCheckBox* chkFit = nullptr;
  QScrollBar* scrHorizontal = nullptr;
  QGroupBox* grpZoom = nullptr;
  QPushButton* btnZoomIn = nullptr;
  QPushButton* btnZoomOut = nullptr;
  QPushButton* btnOK = nullptr;

private:
  void ScrollTo(int position);

  TGameQuestions& questions_;
  std::string player_;
  std::optional<int> level_;
  int firstMonth_;
  int lastMonth_;
  std::vector<int> months_;
};
