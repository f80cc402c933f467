#pragma once
// The won-rate dialog of the statistics dialog.
#include <QString>
#include <string>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QLabel;
class QPushButton;
class TBarChart;
class TResourceModule;
class TWonLostBox;

// "统计赢率": the levels of the game list won, played without a win and never
// played, with their percentages and a bar each.
class TfrmKStatTotWon : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKStatTotWon(QWidget* owner, const TSudoku_Base& game, const std::string& player);
  QLabel* lblWonCount = nullptr;
  QLabel* lblNotWonCount = nullptr;
  QLabel* lblNotPlayedCount = nullptr;
  QLabel* lblTotalCount = nullptr;
  QLabel* lblWonPercent = nullptr;
  QLabel* lblNotWonPercent = nullptr;
  QLabel* lblNotPlayedPercent = nullptr;
  TBarChart* chtWonRate = nullptr;
  QPushButton* btnOK = nullptr;
};
