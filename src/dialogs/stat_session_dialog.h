#pragma once
// The session dialog of the statistics dialog.
#include <QString>
#include <string>

#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QLabel;
class QPushButton;
class TBarChart;
class TResourceModule;
class TWonLostBox;

// "会期统计": the session counts of the player at the level, which are not 0
// only for the current player at the current level.
class TfrmKStatSession : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKStatSession(QWidget* owner, const TSudoku_Base& game, const TResourceModule& module, int level,
                   const std::string& player);
  TWonLostBox* grpSession = nullptr;
  QPushButton* btnOK = nullptr;
};
