#pragma once
// The about dialog: the game's name, version, a few words on the game and
// where its files live. The sound "About" plays when it becomes active.
#include "components/advanced_form.h"
#include "engine/sudoku_class.h"

class QLabel;
class QPushButton;
class TResourceModule;

class TfrmKAbout : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKAbout(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module);

  QLabel* imgIcon = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblDataFolder = nullptr;
  QPushButton* btnOK = nullptr;

protected:
  bool event(QEvent* event) override;

private:
  TSudoku_Interface& game_;
  bool soundPlayed_ = false;
};

// The view's about dialog: the hourglass while it is created, then modal.
void ShowAboutDialog(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module);
