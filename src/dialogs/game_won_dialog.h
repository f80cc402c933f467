#pragma once
// The game won dialog, shown after a won game has been recorded: the
// player's won and lost games at the level with the win pie, and the next
// step (a new game, the same game again, a game by its number, the
// statistics). Created once with the main window and shown again after each
// win.
#include <QString>
#include <functional>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class C_TPieChart;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QToolButton;
class TResourceModule;

class TfrmKGameWon : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKGameWon(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module);

  // Fills the counts of the current player and level and shows the dialog
  // modally. Afterwards, when no game is in progress, the board and the main
  // window are redrawn.
  void Execute();
  // Reads the record and shows the counts, the percentages and the pie (or
  // the no-values picture).
  void ShowCounts();

  // The main window's select-game-number command and its statistics
  // command; a button without its command stays disabled. When the
  // statistics start a game, this dialog closes as well.
  void SetSelectGameCommand(std::function<void()> command);
  void SetStatisticsCommand(std::function<void()> command);

  // The no-values picture, which the statistics dialogs borrow.
  QPixmap NoValuesPicture() const;

  QToolBar* ToolBar1 = nullptr;
  QToolButton* tbNew = nullptr;
  QToolButton* tbRestart = nullptr;
  QToolButton* tbSelect = nullptr;
  QToolButton* tbStatistics = nullptr;
  QGroupBox* grpTotal = nullptr;
  C_TPieChart* pieWon = nullptr;
  QLabel* imgNoValues = nullptr;
  QLabel* lblWon = nullptr;
  QLabel* lblLost = nullptr;
  QLabel* lblTotal = nullptr;
  QLabel* lblWonCount = nullptr;
  QLabel* lblLostCount = nullptr;
  QLabel* lblTotalCount = nullptr;
  QLabel* lblWonPercent = nullptr;
  QLabel* lblLostPercent = nullptr;
  QLabel* lblTotalPercent = nullptr;
  QPushButton* btnClose = nullptr;

private:
  void tbNewClick();
  void tbRestartClick();
  void tbSelectClick();
  void tbStatisticsClick();

  // What a button asked for; it runs once the dialog is hidden.
  enum class TPending { None, NewGame, Restart, Select };

  TSudoku_Interface& game_;
  TPending pending_ = TPending::None;
  std::function<void()> selectGame_;
  std::function<void()> statistics_;
};

// The percentages of the statistics: the won percentage w x 100 / (w + l)
// rounded to one decimal (0 with no games) and the lost one 100 minus it.
struct TWonLostPercents {
  double Won = 0;
  double Lost = 0;
};
TWonLostPercents WonLostPercents(long long won, long long lost);
// A percentage in the form "##0.#": 66.7, 100, 0.
QString PercentText(double percent);
// "(" + the value in the form "##0.#" + "%)": (66.7%), (100%), (0%).
QString PercentLabel(double percent);
