#pragma once
// The base of tests that play on a data folder of their own: the plain data
// folder, with a fixed clock telling the time and a game record talking to
// the scripted view.
#include "engine/game_clock.h"
#include "engine/sudoku_class.h"
#include "support/plain_data_folder_test.h"

class TDataFolderTest : public TPlainDataFolderTest {
protected:
  TDataFolderTest() { game.AttachView(&view); }

  void SetUp() override {
    TPlainDataFolderTest::SetUp();
    previousClock_ = SetGameClock(&clock);
  }

  void TearDown() override {
    SetGameClock(previousClock_);
    TPlainDataFolderTest::TearDown();
  }

  TFixedClock clock;
  TSudoku_Interface game;

private:
  const TGameClock* previousClock_ = nullptr;
};
