#pragma once
// The print layout: turns a print request (the live game, or a run of game
// numbers in sequence or at random; a level; one, two or four grids a page;
// solution pages or not) into pages on a page surface. Each puzzle is
// generated from its number on a private game record, drawn as an empty grid
// picture with the numbers written over it as text, and captioned with its
// level and number; every finished page gets a footer line. Solution pages,
// six smaller grids each, follow the puzzle pages.
//
// The same object builds the pages twice: once for the preview, then, when
// the user prints, straight onto the printer (PrintPass). Both passes print
// the same numbers in the same order, and only the preview pass records the
// printed solutions as lost games.
//
// Lengths are page pixels (1/96 inch), truncated to whole pixels; the layout
// follows the paper width, shrunk only where the grids would not fit the
// paper's height (landscape paper).
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/sudoku_class.h"

class TPageSurface;

// The address in the footer of every page.
inline constexpr const char* kPrintFooterText = "www.pellwood.example/vornix";

class TSudoku_Print {
public:
  // `liveGame` is the game on the board; it must outlive this object. Seeds
  // the shared random source from the clock, as every new game record does.
  explicit TSudoku_Print(const TSudoku_Interface& liveGame);
  ~TSudoku_Print();
  TSudoku_Print(const TSudoku_Print&) = delete;
  TSudoku_Print& operator=(const TSudoku_Print&) = delete;

  void SetCurrentGame(bool value) { CurrentGame = value; }
  void SetSeveralGames(bool value) { SeveralGames = value; }
  // 0: one grid a page, 1: two, 2: four.
  void SetGridsPerPage(int value) { GridsPerPage = value; }
  void SetHowMany(int value) { HowMany = value; }
  // The first number of a sequential run; every pass starts from it.
  void SetNextNumber(int64_t value) { StartNumber = NextNumber = value; }
  void SetRandomNumbers(bool value) { RandomNumbers = value; }
  void SetLevelIndex(int value) { LevelIndex = value; }
  void SetPrintSolutions(bool value) { PrintSolutions = value; }
  void SetPrintPass(bool value) { PrintPass = value; }
  void SetSurface(TPageSurface* surface) { Surface = surface; }

  // Lets the window system handle pending events between two grids; where an
  // abort request can arrive. None by default.
  std::function<void()> ProcessEvents;

  // The whole document, puzzles and then solutions, on the surface.
  void BuildPages();

  // The game numbers of the puzzles of the last pass, in print order.
  const std::vector<std::string>& PrintedNumbers() const { return printed_; }
  // The layout of the last ComputeLayout.
  int CellSize() const { return cellSize_; }
  int ThickLine() const { return thickLine_; }
  int ThinLine() const { return thinLine_; }
  const QImage& GridImage() const { return gridImage_; }
  // Top-left pixel, inside the grid picture, of column (or row) x.
  int CellOrigin(int x) const;

  // Layout steps, public for the tests of the page geometry.
  void ComputeLayout();
  void DrawGrid();

private:
  void DrawBox();
  void FindPlayerEntries();
  void DrawNumbers(bool solution, int gx, int gy);
  void DrawCaption(const QString& text, int minimumPoints, int& x, int& y);
  void WriteFooter(int y);
  void BuildSolutionPages(const std::vector<std::string>& numbers);
  void RecordPrintedSolution();
  void LetEventsRun();
  // The cell side the paper's width gives for the layout, and the side
  // reduced until the layout's grids fit the paper's height too.
  int FittingCellSize(int gridsPerPage) const;

  const TSudoku_Interface& live_;
  TSudoku_Interface Game;
  TPageSurface* Surface = nullptr;

  bool PrintPass = false;
  bool CurrentGame = false;
  bool SeveralGames = false;
  int GridsPerPage = 0;
  int HowMany = 1;
  int64_t StartNumber = 0;
  int64_t NextNumber = 0;
  bool RandomNumbers = false;
  int LevelIndex = 0;
  bool PrintSolutions = false;
  bool PlayerEntries = false;

  int cellSize_ = 0;
  int thickLine_ = 2;
  int thinLine_ = 1;
  QImage gridImage_;
  QImage boxImage_;
  std::vector<std::string> printed_;
  // The numbers the preview pass drew at random, for the print pass.
  std::vector<std::string> drawn_;
};
