// The window tests drive real widgets, so they need a QApplication. They run
// on Qt's offscreen platform: no display is needed, nothing shows on screen.
#include <gtest/gtest.h>

#include "mainwindow/game_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TGameApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
