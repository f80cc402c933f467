#pragma once
// The hold-and-exit dialog of a closing window with a game in progress: hold
// the game and exit (the default button), exit without holding, or stay. The
// dialog only answers; the session's RunHoldAndExitDialog holds the game.
#include "components/advanced_form.h"
#include "shared/game_view.h"

class QFrame;
class QLabel;
class QPushButton;
class TResourceModule;

class TfrmKHoldAndExit : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKHoldAndExit(QWidget* owner, const TResourceModule& module);

  // Shows the dialog modally and returns the player's choice (closing it
  // with Esc or the window frame counts as Cancel).
  THoldAndExitChoice Execute();

  THoldAndExitChoice Choice() const { return choice_; }
  // The cancel flag: the player chose to stay.
  bool Cancelled() const { return choice_ == THoldAndExitChoice::Cancel; }

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label4 = nullptr;
  QFrame* Shape1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

private:
  void btnSaveClick();
  void btnOKClick();
  void btnCancelClick();
  THoldAndExitChoice choice_ = THoldAndExitChoice::Cancel;
};

// The view's hold-and-exit dialog: creates the dialog over `owner`, runs it
// and frees it.
THoldAndExitChoice ShowHoldAndExitDialog(QWidget* owner, const TResourceModule& module);
