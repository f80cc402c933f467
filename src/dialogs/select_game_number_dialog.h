#pragma once
// The select-game-number dialog: a game started by its number, typed or
// taken from the recent numbers, picked from the games played last, or from
// the numbers of a game type that were lost and never won. It writes
// nothing: the recent numbers follow the game start, the log the game's end.
#include <QString>
#include <functional>
#include <string>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class TGameView;

// The pages of the notebook.
inline constexpr int kSelectPageNumber = 0;    // "选择游戏(&S)"
inline constexpr int kSelectPagePrevious = 1;  // "先前的游戏(&P)"
inline constexpr int kSelectPageLost = 2;      // "输掉的游戏(&L)"

// A log date "yyyymmdd" in the platform's short date format; empty when it
// is not a date.
QString LogDateText(const std::string& yyyymmdd);

class TfrmKSelectGameNumber : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKSelectGameNumber(QWidget* owner, TSudoku_Interface& game, TGameView& view);

  // The game log dialog, once it exists: it is handed this dialog (which it
  // hides while a logged game starts) and tells whether a game was started.
  // "记录(&O)" stays disabled without it.
  void SetViewLogCommand(std::function<bool(QWidget* selectDialog)> command);

  // Whether the dialog started a game when it closed.
  bool GameStarted() const { return started_; }

  QTabWidget* TabbedNotebook1 = nullptr;
  QGroupBox* grpNumber = nullptr;
  QLabel* lblNumber = nullptr;
  QComboBox* cboNumbers = nullptr;
  QLabel* lblGames = nullptr;
  QComboBox* cboGames = nullptr;
  QLabel* lblPrevious = nullptr;
  QTableWidget* stgPrevious = nullptr;
  QLabel* lblLostGames = nullptr;
  QComboBox* cboGamesLost = nullptr;
  QTableWidget* stgLostGames = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnViewLog = nullptr;
  QPushButton* btnAnnulla = nullptr;

  void btnOkClick();
  // The lists of pages 2 and 3, read from the game log.
  void BuildPreviousGames();
  void BuildLostGames();

protected:
  void done(int result) override;

private:
  void TabbedNotebook1Change(int page);
  void btnViewLogClick();
  void SortGrid(QTableWidget* grid, int column);
  // A cell's text; empty beyond the grid.
  QString Cell(const QTableWidget* grid, int row, int column) const;

  TSudoku_Interface& game_;
  TGameView& view_;
  std::function<bool(QWidget*)> viewLog_;
  bool previousBuilt_ = false;
  bool lostBuilt_ = false;
  bool started_ = false;
  int sortColumn_ = -1;
  const QTableWidget* sortGrid_ = nullptr;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

// Opens the dialog modally over `owner`; true when a game was started.
bool ShowSelectGameNumberDialog(QWidget* owner, TSudoku_Interface& game, TGameView& view);
