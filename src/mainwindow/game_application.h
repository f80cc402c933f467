#pragma once
// The game's application object. An error that escapes a command handler
// (the generator running out of cells, a file that cannot be written) is
// shown as an error message and the program goes on; no error unwinds
// through Qt's event loop, which would end the program.
#include <QApplication>

class TGameApplication : public QApplication {
public:
  TGameApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
