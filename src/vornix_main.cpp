// Vornix 2008: the game. It takes no arguments.
#include "mainwindow/game_application.h"
#include "mainwindow/startup.h"

int main(int argc, char** argv) {
  TGameApplication app(argc, argv);
  return RunVornix(app);
}
