#pragma once
// The sequences dialog of the statistics dialog.
#include <QString>
#include <string>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QLabel;
class QPushButton;
class TBarChart;
class TResourceModule;
class TWonLostBox;

// "列队统计": the longest winning and losing streaks as two bars, and the
// streak in progress.
class TfrmKStatSequences : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKStatSequences(QWidget* owner, const TSudoku_Base& game, int level, const std::string& player);
  QLabel* lblWon = nullptr;
  QLabel* lblLost = nullptr;
  QLabel* lblWonCount = nullptr;
  QLabel* lblLostCount = nullptr;
  QLabel* lblCurrent = nullptr;
  TBarChart* chtSequences = nullptr;
  QPushButton* btnOK = nullptr;
};

// "当前:    " + n + " 赢 " for a winning streak in progress, else
// "当前:    " + n + " 输掉" for a losing one, else "当前:   ".
QString CurrentStreakText(long long currentWinning, long long currentLosing);
