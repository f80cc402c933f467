/*
 * Wraps Qt's event dispatch so that a std::exception thrown while handling an event becomes an
 * error box over the active window.
 */
#include "mainwindow/game_application.h"

#include <exception>

#include "mainwindow/message_box.h"

TGameApplication::TGameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGameApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowMessageBox(activeWindow(), error.what(), TMsgIcon::Error, TMsgButtons::OK);
  }
  // After a caught error the event counts as unhandled.
  return false;
}
