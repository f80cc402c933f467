#pragma once
// Shared set-up of the board tests: a configuration in a temporary home (the
// data folder) with the built program folder (Vornix.rgf, gp), the resource
// module, one live game record, the canvas, and a scripted view that records
// what the core asks and hands the drawing on to the canvas.
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/board_canvas.h"
#include "engine/sudoku_class.h"
#include "platform/resource_module.h"
#include "storage/app_config.h"
#include "support/fake_view.h"
#include "support/temp_folder.h"

// The fake view, with the drawing handed to the canvas as the main window does.
class TCanvasView : public TFakeView {
public:
  TBoardCanvas* Canvas = nullptr;
  void RedrawCell(int column, int row) override {
    TFakeView::RedrawCell(column, row);
    if (Canvas) Canvas->Renderer().RedrawCell(column, row);
  }
  void RedrawBoard(bool showSolution) override {
    TFakeView::RedrawBoard(showSolution);
    if (Canvas) Canvas->RedrawAll(showSolution, true);
  }
  void ShowSelection(int column, int row) override {
    TFakeView::ShowSelection(column, row);
    if (Canvas) Canvas->ShowSelection(column, row);
  }
  void ShowBoard() override {
    TFakeView::ShowBoard();
    if (Canvas) Canvas->ShowBoard();
  }
  void PlaySound(const std::string& name) override {
    TFakeView::PlaySound(name);
    if (Canvas) Canvas->PlaySound(name);
  }
  void ShowNumberPopUp(int x, int y) override {
    TFakeView::ShowNumberPopUp(x, y);
    if (Canvas) Canvas->ShowNumberPopUp(x, y);
  }
  void SetPauseInputFilter(bool on) override {
    TFakeView::SetPauseInputFilter(on);
    if (Canvas) Canvas->SetPauseInputFilter(on);
  }
  void ShowPauseScreen() override {
    TFakeView::ShowPauseScreen();
    if (Canvas) Canvas->ShowPauseScreen();
  }
  void EndPauseScreen() override {
    TFakeView::EndPauseScreen();
    if (Canvas) Canvas->EndPauseScreen();
  }
  void ClearSelectionHalo() override {
    TFakeView::ClearSelectionHalo();
    if (Canvas) Canvas->Renderer().ClearSelectionHalo();
  }
};

inline std::string BinFolder() { return std::string(VORNIX_BIN_DIR) + "/"; }

class BoardTest : public ::testing::Test {
protected:
  BoardTest();
  ~BoardTest() override;

  // The canvas shown at this size (its own top-level window).
  void ShowCanvas(int width, int height);
  // A game in progress on an empty board with a few givens, nothing marked.
  void StartPlaying();
  // StartPlaying on the canvas shown at 800 x 700 with image set "0001",
  // the board laid out and drawn in full.
  void ShowGameInProgress();
  // The pixels of ComposedImage in a rectangle.
  QImage Composed(const QRect& rect) const { return canvas->Renderer().ComposedImage().copy(rect); }

  TTempFolder home;
  TScopedEnv xdg{"XDG_DATA_HOME", home.Path() + "share"};
  TScopedEnv homeEnv{"HOME", home.Path()};
  TResourceModule module;
  TSudoku_Interface game;
  TCanvasView view;
  std::unique_ptr<TBoardCanvas> canvas;
  std::string dataFolder;
};
