// Vornix 2008: the game. It takes no arguments.
#include <QApplication>

#include "mainwindow/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return RunVornix(app);
}
