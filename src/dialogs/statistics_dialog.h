#pragma once
// The statistics dialog: for a chosen player and level the games won and
// lost with the win pie and the progression chart (page "游戏"), the sums
// over all levels (page "全部") and one row per level with a filter (page
// "列表"), from which a game of a level can be started. Opened from the
// main window and from the game won dialog.
#include <QPixmap>
#include <QString>
#include <optional>
#include <string>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"
#include "shared/game_view.h"
#include "statistics/progression.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TProgressionChart;
class TResourceModule;
class TWonLostBox;

inline constexpr int kStatisticsListColumns = 4;  // "Game", "Won", "Lost", "%Won"

class TfrmKStatistics : public C_TAdvancedForm {
  Q_OBJECT
public:
  // Starts on the game's current player and level (the first level when the
  // current one is negative) and fills page "游戏".
  // `questions` shows the messages of the dialogs it opens.
  TfrmKStatistics(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module, TGameQuestions& questions);
  // Writes the state of "显示级数" back to the preferences.
  ~TfrmKStatistics() override;

  // Whether a game was started from the dialog (it then closed).
  bool GameStarted() const { return gameStarted_; }

  // The level and the player chosen in the boxes.
  int ChosenLevel() const;
  std::string ChosenPlayer() const;

  void FillGamePage();
  void FillAllPage();
  void FillListPage();

  QComboBox* cmbLevels = nullptr;
  QComboBox* cmbPlayers = nullptr;
  QCheckBox* chkShowProgression = nullptr;
  QTabWidget* pgcStatistics = nullptr;
  // Page "游戏".
  TWonLostBox* grpWonLost = nullptr;
  QGroupBox* grpProgression = nullptr;
  TProgressionChart* chtProgression = nullptr;
  QPushButton* btnZoom = nullptr;
  QPushButton* btnSession = nullptr;
  QPushButton* btnSequences = nullptr;
  QPushButton* btnPlayedList = nullptr;
  // Page "全部".
  TWonLostBox* grpAllWonLost = nullptr;
  QGroupBox* grpAllProgression = nullptr;
  TProgressionChart* chtAllProgression = nullptr;
  QPushButton* btnAllZoom = nullptr;
  QPushButton* btnLog = nullptr;
  // Page "列表".
  QTableWidget* grdLevels = nullptr;
  QGroupBox* grpShow = nullptr;
  QRadioButton* rbAllLevels = nullptr;
  QRadioButton* rbWon = nullptr;
  QRadioButton* rbNotWon = nullptr;
  QRadioButton* rbNotPlayed = nullptr;
  QPushButton* btnPlayThis = nullptr;
  QPushButton* btnWonRate = nullptr;
  // Common.
  QPushButton* btnOK = nullptr;
  QPushButton* btnHiScores = nullptr;
  QPushButton* btnPlayers = nullptr;
  QMenu* mnuPopup = nullptr;
  QAction* mnuClearValues = nullptr;

private:
  void PlayerChanged();
  void PageChanged();
  void ShowProgressionToggled();
  void btnPlayThisClick();
  void btnHiScoresClick();
  // The game log, filtered to a player and level or not.
  void OpenGameLog(const std::optional<std::string>& player, std::optional<int> level);

  // The enlarged progression of a page's chart.
  void OpenZoom(std::optional<int> level, const TProgression& shown);

  TSudoku_Interface& game_;
  const TResourceModule& module_;
  TGameQuestions& questions_;
  // What the small charts show, for their "缩放..." buttons.
  TProgression gameProgression_;
  TProgression allProgression_;
  // Pages "全部" and "列表" wait for their first showing after a player change.
  bool allStale_ = true;
  bool listStale_ = true;
  bool gameStarted_ = false;
};

// Opens the statistics dialog modally; true when a game was started from it.
bool ShowStatisticsDialog(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module,
                          TGameQuestions& questions);
