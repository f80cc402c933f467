#pragma once
// The hi-score dialog: the twenty-entry table of each level, opened for
// viewing (menu, statistics) or for a new entry (a result that entered a
// table), with the do-not-show command of the new-entry mode.
#include <QString>
#include <functional>
#include <string>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"
#include "shared/game_view.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;
class TResourceModule;

inline constexpr int kHiScoreGridColumns = 7;  // "N.", "Player", "Score", "Time", "W/L", "Date", "Game number"

class TfrmKHiScore : public C_TAdvancedForm {
  Q_OBJECT
public:
  // `row` is the new entry's rank (0..19) in new-entry mode; `level` the level
  // shown first (-1: the current one); a non-empty caption replaces the
  // dialog's own once.
  TfrmKHiScore(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module, THiScoreDialogMode mode,
               int row, int level, const QString& caption);

  // Plays the sound of the mode and shows the dialog modally.
  int Execute();

  THiScoreDialogMode Mode() const { return mode_; }
  // The level whose table the grid shows (the game-list index).
  int ShownLevel() const;
  // Fills the grid with the table of the level selected in the list.
  void FillGrid();

  // The clear-values dialog (ShowHiScoreDialog gives it); "清除数值..."
  // stays disabled without it. The grid is refilled after it.
  void SetClearValuesCommand(std::function<void()> command);

  QTableWidget* grdScores = nullptr;
  QLabel* imgPicture = nullptr;
  QLabel* lblGames = nullptr;
  QListWidget* lstLevels = nullptr;
  QPushButton* btnOK = nullptr;
  QMenu* mnuPopup = nullptr;
  QAction* mnuDoNotShow = nullptr;
  QAction* mnuClearValues = nullptr;

private:
  void mnuDoNotShowClick();
  void mnuClearValuesClick();

  TSudoku_Interface& game_;
  THiScoreDialogMode mode_;
  int row_;
  QString caption_;  // used once, then forgotten
  std::function<void()> clearValues_;
};

// Texts of a grid row, kept apart so they are tested without a window.
// The time of an entry ("h:mm:ss", "*" for ten hours or more, "0" when the
// entry does not read) with the platform's time separator.
QString HiScoreTimeText(const std::string& time, QChar separator);
// The short date of the platform for "yyyymmdd"; the stored text as it stands
// when it is no date.
QString HiScoreDateText(const std::string& yyyymmdd);
// The time separator of the platform (":" where it names none).
QChar PlatformTimeSeparator();

// The view's hi-score dialog: creates, runs and frees it.
void ShowHiScoreDialog(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module,
                       THiScoreDialogMode mode, int row, int level, const std::string& caption);
