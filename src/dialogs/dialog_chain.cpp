#include "dialogs/dialog_chain.h"

#include <QDialog>

TDialogChain::TDialogChain(QDialog* dialog) {
  for (QWidget* w = dialog; w; w = w->parentWidget())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) dialogs_.emplace_back(d);
}

// QWidget's own setVisible: the dialog's would end its modal loop.
void TDialogChain::Hide() {
  for (const QPointer<QDialog>& d : dialogs_)
    if (d) d->QWidget::setVisible(false);
}

void TDialogChain::ShowAgain() {
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
    if (*it) (*it)->QWidget::setVisible(true);
}

void FinishDialog(QDialog* dialog, int result) {
  if (dialog->isVisible()) {
    dialog->done(result);
    return;
  }
  // A dialog hidden at the widget level ignores done(): shown for the moment
  // off the screen, it closes the ordinary way.
  dialog->setAttribute(Qt::WA_DontShowOnScreen, true);
  dialog->QWidget::setVisible(true);
  dialog->done(result);
  dialog->setAttribute(Qt::WA_DontShowOnScreen, false);
}
