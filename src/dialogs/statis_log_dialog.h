#pragma once
// The game log dialog: the recorded games, newest first, filtered by player
// and level, with the fast browse of the last records for a long log, and a
// listed game started again by its number.
//
// Another dialog opens it with ShowGameLogDialog and closes as well when it
// reports that a game was started.
#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <vector>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"
#include "statistics/game_log.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;

inline constexpr int kLogGridColumns = 19;

// The rows of the grid, formatted as they are shown.
class TLogTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetRows(std::vector<TLogRow> rows);
  const std::vector<TLogRow>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The text of a cell.
  static QString CellText(const TLogRow& row, int column);

private:
  std::vector<TLogRow> rows_;
};

class TfrmKStatisLog : public C_TAdvancedForm {
  Q_OBJECT
public:
  // `player` and `level` (the game-list index) are selected at opening when
  // given; otherwise all players and all levels.
  TfrmKStatisLog(QWidget* owner, TSudoku_Interface& game, const std::optional<std::string>& player = std::nullopt,
                 std::optional<int> level = std::nullopt);

  // Whether a game was started from the dialog (it then closed).
  bool GameStarted() const { return gameStarted_; }

  // Reads the log with the filters and fills the grid.
  void FillGrid();
  const TLogListing& Listing() const { return listing_; }

  QComboBox* cmbPlayers = nullptr;
  QComboBox* cmbLevels = nullptr;
  QLabel* lblBrowse = nullptr;
  QComboBox* cmbBrowse = nullptr;
  QTableView* grdLog = nullptr;
  TLogTableModel* Model = nullptr;
  QProgressBar* prgFill = nullptr;
  QLabel* lblListed = nullptr;
  QLabel* lblCount = nullptr;
  QPushButton* btnPlaySelected = nullptr;
  QPushButton* btnClose = nullptr;
  QMenu* mnuPopup = nullptr;
  QAction* mnuClearValues = nullptr;

private:
  void SelectionChanged();
  void btnPlaySelectedClick();
  // The game-list index of a row's level; -1 when it is not in the list.
  int RowLevel(const TLogRow& row) const;

  TSudoku_Interface& game_;
  TLogListing listing_;
  bool gameStarted_ = false;
};

// Opens the log dialog modally; true when a game was started from it.
bool ShowGameLogDialog(QWidget* owner, TSudoku_Interface& game, const std::optional<std::string>& player = std::nullopt,
                       std::optional<int> level = std::nullopt);
