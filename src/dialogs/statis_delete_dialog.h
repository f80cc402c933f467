#pragma once
// Clearing the statistics or the hi-scores of a player (or all) at a level
// (or all), after a warning.
#include "components/advanced_form.h"
#include "engine/sudoku_class.h"
#include "session/clear_commands.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

inline constexpr const char* kAllPlayersEntry = "[全部玩家]";
inline constexpr const char* kAllLevelsEntry = "[全部游戏]";

class TfrmKStatisDelete : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKStatisDelete(QWidget* owner, TSudoku_Base& game, TClearMode mode);

  TClearMode Mode() const { return mode_; }

  QGroupBox* grpClear = nullptr;
  QComboBox* cmbPlayers = nullptr;
  QComboBox* cmbLevels = nullptr;
  QLabel* lblNote = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

private:
  void btnOKClick();

  TSudoku_Base& game_;
  TClearMode mode_;
};
