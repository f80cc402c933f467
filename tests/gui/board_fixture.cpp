/*
 * Builds and tears down the shared board fixture and drives the game into a drawn, playable state.
 * The constructor starts the configuration, opens the resource module, sets up the game and wires
 * the view to a new canvas. The destructor unhooks the view first. ShowGameInProgress lays out the
 * canvas and then fills the game through StartPlaying.
 */
#include "board_fixture.h"

#include <QApplication>

#include "engine/sudoku_constants.h"

BoardTest::BoardTest() {
  StartApplicationConfig(kProductFolderName, BinFolder());
  ApplicationConfig().StartingUp = false;
  dataFolder = ApplicationConfig().DataFolderPath;
  // EXPECT_TRUE only records a failure, so the fixture still runs when the module is missing.
  EXPECT_TRUE(module.Open(QString::fromStdString(BinFolder() + "Vornix.rgf"))) << "build vornix_resources first";
  SetupGrid(game);
  game.AttachView(&view);
  canvas = std::make_unique<TBoardCanvas>(game, module);
  view.Canvas = canvas.get();
}

BoardTest::~BoardTest() {
  // The view only forwards while Canvas is non-null, so clearing it first keeps calls away from
  // the canvas being destroyed.
  view.Canvas = nullptr;
  canvas.reset();
  ShutdownApplicationConfig();
}

void BoardTest::ShowCanvas(int width, int height) {
  canvas->resize(width, height);
  canvas->show();
  QApplication::processEvents();
}

void BoardTest::ShowGameInProgress() {
  canvas->Renderer().LoadImageSet("0001", 1, "B");
  ShowCanvas(800, 700);
  canvas->ForgetRecordedSize();
  canvas->ResizeBoard(true);
  StartPlaying();
  canvas->RedrawAll(false, true);
}

void BoardTest::StartPlaying() {
  ResetBoard(game, 0);
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      game.Givens[c][r] = kEmptyCell;
      game.RevealedCells[c][r] = 0;
    }
  // Givens on the diagonal: 1..9.
  for (int i = 0; i < kGridSize; ++i) game.Givens[i][i] = game.Board[i][i] = static_cast<TCell>(i);
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) game.Solution[c][r] = static_cast<TCell>((c * 3 + c / 3 + r) % 9);
  game.Playing = true;
  game.ClockRunning = true;
  game.NumberStyle = 2;
  game.SelectedColumn = game.SelectedRow = 4;
}
