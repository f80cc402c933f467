#pragma once
// The board renderer: everything the board shows, drawn into pictures and
// nothing else. It cuts the image sets into digit and mark pictures (kept per
// size, so a size met again is not loaded and cut anew), sets the record's
// geometry fields from them, and draws the off-screen picture ComposedImage:
// the background, the table and its shadow, cells, pencil marks, the
// solution's digits, the orange halo of the selected cell and the cover of
// the pause. The canvas widget shows what was drawn.
//
// Drawing rule: every change is drawn into ComposedImage first and recorded
// as dirty; the widget shows the dirty part by one copy. A move redraws its
// cell and the halo, never the whole board.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/cell_geometry.h"
#include "engine/sudoku_class.h"

class TBoardBackground;
class TResourceModule;

// Cell size codes and their size texts: "N" 030x030, "M" 040x040,
// "B" 050x050, "S" 060x060.
// The code for a screen of this width: up to 780 "N", up to 1000 "M", up to
// 1200 "B", wider "S".
std::string ChooseAutomaticSize(int screenWidth);
// The size text of a code; "" for a code that is none of the four.
std::string SizeTextOf(const std::string& sizeCode);

// The picture with every pixel of the key colour made transparent: the
// digit, mark and pause pictures are drawn this way.
QImage KeyedTransparent(const QImage& picture, QRgb key);

// The record names a cell of the board as selected.
bool SelectionOnBoard(const TSudoku_Base& game);

// What ComposedImage shows: the board of a game (in play or just ended); the
// table without digits or the background alone, once a game has ended; the
// cover of the pause.
enum class TComposedContent { Board, TableOnly, BackgroundOnly, PauseCover };

class TBoardRenderer {
public:
  // Where the board is drawn: the size of the area it may use (the canvas)
  // and the size of the screen, asked anew at each drawing. The record, the
  // module and the background outlive the renderer.
  TBoardRenderer(TSudoku_Interface& game, const TResourceModule& module, const TBoardBackground& background,
                 std::function<QSize()> areaSize, std::function<QSize()> screenSize);

  // --- Image sets and geometry ----------------------------------------------
  std::string SizeCode = "S";  // "N", "M", "B" or "S" (an odd stored code is kept)
  int GridSetNumber = 1;       // "Grid_Set"
  bool AutomaticSize = true;   // "Automatic_Grid_Size"

  // The size code for the current screen's width.
  std::string ChooseAutomaticSize() const;
  // Loads the table image, cuts the digit and mark pictures, sets the
  // geometry fields of the record and rebuilds the halo pictures.
  void LoadImageSet(const std::string& tableSet, int imageSet, const std::string& sizeCode);
  // The part of the area the board may use: all of it (left, top, right,
  // bottom), since the bars lie around the canvas.
  QRect FreeBoardArea() const;
  // The table image fits into the free area with 15 pixels to spare.
  bool BoardFits() const;
  // The largest size that fits; false only when shrinking could not make it fit.
  bool FitBoardToWindow(bool startLargest, bool shrink);

  // The pictures of the loaded set (empty before the first load).
  const QImage& TableImage() const { return tableImage_; }
  // row 0 givens, 1 the player's digits, 2 the solution's; digit 0..8.
  const QImage& DigitImage(int row, int digit) const { return digitImages_[row][digit]; }
  const QImage& MarkImage(int digit) const { return markImages_[digit]; }

  // --- Drawing ----------------------------------------------------------------
  const QImage& ComposedImage() const { return composedImage_; }
  // At least as large as the area and the screen; a larger one keeps what it shows.
  void EnsureComposedSize();
  // Everything drawn since the last call, taken (and forgotten).
  QRegion TakeDirty();
  // What the picture now shows; the halo is drawn and moved only over a Board.
  TComposedContent Content() const { return content_; }
  // Full redraw: the table and every cell; with `showSolution` the revealed
  // cells show the solution's digits.
  void RedrawAll(bool showSolution);
  // Background, table image and its shadow, no digit; the halo is forgotten.
  void DrawTableOnly();
  // The background alone over the whole picture; the halo is forgotten.
  void DrawBackground();
  // The part of the area beyond what the background was painted for, filled
  // with the background's edge pixels: the strip that a resize too small to
  // lay the board out again uncovers. Every copy of the background does it too.
  void DrawBackgroundMargin();
  // One cell erased from the table image and drawn again; `count` adds a
  // given to GivenCount.
  void DrawCell(int column, int row, bool count);
  // The board covered for the pause: the default green fading to black.
  void DrawPauseCover();
  // A tile of the winning animations with its top-left corner at (x, y): the
  // table image's top-left cell with the lines around it and, for a digit
  // 1..9, its given-style or player's picture. Tiles are never erased; they
  // pile up until the next full redraw.
  void DrawTile(int digit, bool given, int x, int y);

  // --- The halo ---------------------------------------------------------------
  void BuildSelectionImages();
  void SaveUnderSelection();
  void DrawSelection(bool save);
  void EraseSelection();
  void RedrawSelectedCell();
  // A cell changed: its picture and the halo redrawn, nothing else.
  void RedrawCell(int column, int row);
  // The halo moved to the record's selected cell.
  void MoveHalo();
  // The halo forgotten (a game start, a full redraw, the pause cover).
  void ClearSelectionHalo();
  // Where the halo lies in ComposedImage; empty while nothing is saved under it.
  QRect SelectionRect() const { return selectionRect_; }
  const QImage& SelectionImage() const { return selectionImage_; }

  // Counters for tests and benchmarks: full redraws, single-cell draws and
  // image sets cut.
  struct TDrawCounters {
    int FullRedraws = 0;
    int CellDraws = 0;
    int ImageSetLoads = 0;
  };
  const TDrawCounters& DrawCounters() const { return counters_; }

private:
  // One image set cut into pictures.
  struct TImageSet {
    QImage Table;
    QImage Digits[3][9];
    QImage Marks[9];
  };
  const TImageSet& CutImageSet(const QString& sizeText, const std::string& tableSet, int imageSet);
  void MarkDirty(const QRect& rect) { dirty_ += rect; }
  // The background copied over ComposedImage, its margin included.
  void PutBackground();
  // Background, table and shadow, without changing what the picture counts as.
  void PaintTable();
  bool HaloShown() const { return content_ == TComposedContent::Board; }
  QRect AreaRect() const { return QRect(QPoint(0, 0), areaSize_()); }

  TSudoku_Interface& game_;
  const TResourceModule& module_;
  const TBoardBackground& background_;
  std::function<QSize()> areaSize_, screenSize_;

  std::vector<std::pair<QString, std::unique_ptr<TImageSet>>> imageSets_;
  QString loadedSizeText_;  // the size text of the pictures in use

  QImage tableImage_;
  QImage digitImages_[3][9];
  QImage markImages_[9];

  QImage composedImage_;
  QImage selectionImage_, selectionWork_, selectionUnder_;
  QRect selectionRect_;
  int haloColumn_ = -1, haloRow_ = -1;  // the cell whose halo is drawn
  QRegion dirty_;                        // drawn since the last TakeDirty
  // Until something else is drawn, a full redraw shows the record's board.
  TComposedContent content_ = TComposedContent::Board;

  TDrawCounters counters_;
};
