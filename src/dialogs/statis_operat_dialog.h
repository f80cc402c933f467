#pragma once
// The player comparison: the five players of a level with the highest win
// rate, games won or average score, as coloured bars.
#include <string>
#include <vector>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"
#include "statistics/player_comparison.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class TBarChart;

class TfrmKStatisOperat : public C_TAdvancedForm {
  Q_OBJECT
public:
  // `players` in the order of the player list; `level` the game-list index
  // the list starts at.
  TfrmKStatisOperat(QWidget* owner, const TSudoku_Base& game, std::vector<std::string> players, int level);

  TComparisonValue Kind() const;
  // Reads the players' records of the selected level and draws the bars.
  void DrawChart();

  TBarChart* chtPlayers = nullptr;
  QListWidget* lstLevels = nullptr;
  QGroupBox* grpValues = nullptr;
  QRadioButton* rbWinRate = nullptr;
  QRadioButton* rbGamesWon = nullptr;
  QRadioButton* rbAverageScore = nullptr;
  QPushButton* btnOK = nullptr;

private:
  const TSudoku_Base& game_;
  std::vector<std::string> players_;
};
