#pragma once
// Starting a game from a statistics dialog: the dialog and the dialogs that
// opened it (its owners up to the main window) step aside while the player
// is asked whether the game in progress may be given up, and come back when
// it may not. They are hidden without ending their modal loops, so each can
// still decide afterwards whether to close.
#include <QPointer>
#include <vector>

class QDialog;
class QWidget;

class TDialogChain {
public:
  // `dialog` and every dialog among its owners.
  explicit TDialogChain(QDialog* dialog);
  void Hide();
  void ShowAgain();

private:
  std::vector<QPointer<QDialog>> dialogs_;
};

// Ends a dialog's modal loop with `result`, also when the chain hid it.
void FinishDialog(QDialog* dialog, int result);
