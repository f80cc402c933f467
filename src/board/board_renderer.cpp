/*
 * Draws the board into one composed RGB32 picture that the canvas copies to the screen. The
 * picture holds the background, the table image with a darkened shadow, digit and pencil-mark
 * pieces cut from resource strips, the pause cover, and an orange halo over the selected cell.
 * Image sets are cut once for each size, table set and number, then cached. Loading one also sets
 * the record's cell size, grid origin and box gap, which CellPosition and all drawing use. Each
 * drawing step adds its area to a dirty region that TakeDirty hands over and empties. The halo
 * keeps a copy of the pixels under it, and content_ records what the picture currently holds.
 */
#include "board/board_renderer.h"

#include <QPainter>
#include <algorithm>

#include "board/background_paint.h"
#include "board/board_background.h"
#include "board/resampler.h"
#include "engine/moves.h"
#include "platform/resource_module.h"
#include "shared/number_format.h"

namespace {

// The colour key: pixels of this colour become fully transparent in the cut pieces.
const QRgb kMagenta = qRgb(255, 0, 255);
const QColor kHaloColour(255, 128, 0);
constexpr int kShadowDarkening = 50;

// 50 taken from each colour channel, floored at 0: the table's shadow.
void Darken(QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    // Reading lines as QRgb needs a 32-bit format; the caller converts to RGB32 first.
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = line[x];
      // For example, a pixel of (30, 120, 200) becomes (0, 70, 150).
      line[x] = qRgb(std::max(0, qRed(p) - kShadowDarkening), std::max(0, qGreen(p) - kShadowDarkening),
                     std::max(0, qBlue(p) - kShadowDarkening));
    }
  }
}

// Copies `source` onto `target` at `at` as it stands (no blending).
void Put(QImage& target, const QPoint& at, const QImage& source, const QRect& from = QRect()) {
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // A null `from` means the whole source picture.
  if (from.isNull()) painter.drawImage(at, source);
  else painter.drawImage(at, source, from);
}

}  // namespace

bool SelectionOnBoard(const TSudoku_Base& game) {
  return IsCellSelected(game);
}

std::string ChooseAutomaticSize(int screenWidth) {
  // For example, 1024 gives "B" and 1280 gives "S"; the widest screens get the largest pieces.
  if (screenWidth <= 780) return "N";
  if (screenWidth <= 1000) return "M";
  if (screenWidth <= 1200) return "B";
  return "S";
}

std::string SizeTextOf(const std::string& sizeCode) {
  if (sizeCode == "N") return "030x030";
  if (sizeCode == "M") return "040x040";
  if (sizeCode == "B") return "050x050";
  if (sizeCode == "S") return "060x060";
  // An unknown code gives empty text, which LoadImageSet treats as a cue to use the automatic
  // size.
  return std::string();
}

QImage KeyedTransparent(const QImage& picture, QRgb key) {
  if (picture.isNull()) return picture;
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if ((line[x] & 0x00FFFFFF) == (key & 0x00FFFFFF)) line[x] = 0;
  }
  return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TBoardRenderer::TBoardRenderer(TSudoku_Interface& game, const TResourceModule& module,
                               const TBoardBackground& background,
                               std::function<QSize()> areaSize, std::function<QSize()> screenSize)
    : game_(game),
      module_(module),
      background_(background),
      areaSize_(std::move(areaSize)),
      screenSize_(std::move(screenSize)) {
  // Starts at the screen's size and only grows later, in EnsureComposedSize.
  composedImage_ = QImage(screenSize_(), QImage::Format_RGB32);
  composedImage_.fill(Qt::black);
}

// ---------------------------------------------------------------------------
// Image sets and geometry

std::string TBoardRenderer::ChooseAutomaticSize() const { return ::ChooseAutomaticSize(screenSize_().width()); }

const TBoardRenderer::TImageSet& TBoardRenderer::CutImageSet(const QString& sizeText, const std::string& tableSet,
                                                             int imageSet) {
  const QString setText = QString::fromStdString(FormatNumber(imageSet, 4));
  // The key holds all three parts, so the same set number at another size or table set is cut
  // separately.
  const QString key = sizeText + "|" + QString::fromStdString(tableSet) + "|" + setText;
  // Each set sits behind a unique_ptr, so references returned earlier stay valid when the vector
  // grows.
  for (const auto& entry : imageSets_)
    if (entry.first == key) return *entry.second;

  ++counters_.ImageSetLoads;
  auto set = std::make_unique<TImageSet>();
  const QString table = QStringLiteral("table_%1x%2_%3_%4")
                            .arg(QString::fromStdString(FormatNumber(game_.LastColumn + 1, 2)),
                                 QString::fromStdString(FormatNumber(game_.LastRow + 1, 2)), sizeText,
                                 QString::fromStdString(tableSet));
  set->Table = module_.Image(table, TResourceKind::Bitmap).convertToFormat(QImage::Format_RGB32);

  // The digit strip: three rows (givens, the player's, the solution's) of
  // nine pieces; each piece gets a one-pixel magenta ring, so its outermost
  // pixels never show.
  const QImage strip = module_.Image("numbers_" + sizeText + "_" + setText, TResourceKind::Bitmap);
  // For example, a 270x90 strip gives 30x30 pieces; a strip too small or missing leaves every
  // piece null.
  const int w = strip.width() / 9, h = strip.height() / 3;
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 9; ++k) {
      if (w <= 0 || h <= 0) continue;
      QImage piece = strip.copy(k * w, r * h, w, h).convertToFormat(QImage::Format_RGB32);
      {
        QPainter ring(&piece);
        ring.setPen(QColor(kMagenta));
        ring.setBrush(Qt::NoBrush);
        // With a one-pixel pen, this rectangle covers exactly the piece's outermost pixels, which
        // then become transparent.
        ring.drawRect(0, 0, w - 1, h - 1);
      }
      set->Digits[r][k] = KeyedTransparent(piece, kMagenta);
    }

  // The mark strip: nine pieces side by side, the strip's full height.
  const QImage marks = module_.Image("numbers_small_" + sizeText + "_" + setText, TResourceKind::Bitmap);
  const int mw = marks.width() / 9;
  for (int k = 0; k < 9; ++k)
    if (mw > 0 && marks.height() > 0) set->Marks[k] = KeyedTransparent(marks.copy(k * mw, 0, mw, marks.height()), kMagenta);

  imageSets_.emplace_back(key, std::move(set));
  return *imageSets_.back().second;
}

void TBoardRenderer::LoadImageSet(const std::string& tableSet, int imageSet, const std::string& sizeCode) {
  std::string sizeText = SizeTextOf(sizeCode);
  // SizeCode below still takes the unknown code as given.
  if (sizeText.empty()) sizeText = SizeTextOf(ChooseAutomaticSize());  // an odd code keeps its letter
  SizeCode = sizeCode;
  GridSetNumber = imageSet;

  const QString text = QString::fromStdString(sizeText);
  const TImageSet& set = CutImageSet(text, tableSet, imageSet);
  tableImage_ = set.Table;
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 9; ++k) digitImages_[r][k] = set.Digits[r][k];
  for (int k = 0; k < 9; ++k) markImages_[k] = set.Marks[k];

  const int digitWidth = digitImages_[0][0].width();
  // Compared before CellWidth is updated. For example, switching from "M" to "B" changes 40-wide
  // pieces to 50-wide, so CellWidth goes from 42 to 52 and the halo pictures are rebuilt.
  const bool sizeChanged = loadedSizeText_ != text || game_.CellWidth != digitWidth + 2;
  loadedSizeText_ = text;
  game_.CellWidth = digitWidth + 2;
  game_.CellHeight = digitImages_[0][0].height() + 2;
  // Only the four known piece widths set the grid origin and the box gap.
  switch (digitWidth) {
    case 30: game_.GridOriginX = game_.GridOriginY = 10; game_.BoxGap = 1; break;
    case 40: game_.GridOriginX = game_.GridOriginY = 15; game_.BoxGap = 2; break;
    case 50: game_.GridOriginX = game_.GridOriginY = 20; game_.BoxGap = 3; break;
    case 60: game_.GridOriginX = game_.GridOriginY = 25; game_.BoxGap = 4; break;
    default: break;  // any other width keeps the origin and the gap
  }
  game_.CellLine = 1;
  if (sizeChanged || selectionImage_.isNull()) BuildSelectionImages();
}

QRect TBoardRenderer::FreeBoardArea() const { return AreaRect(); }

bool TBoardRenderer::BoardFits() const {
  const QRect area = FreeBoardArea();
  // Leaves 15 spare pixels each way. For example, in a 600-wide area a 590-wide table does not
  // fit, since 590 > 585.
  return tableImage_.width() <= area.width() - 15 && tableImage_.height() <= area.height() - 15;
}

bool TBoardRenderer::FitBoardToWindow(bool startLargest, bool shrink) {
  if (startLargest) LoadImageSet("0001", GridSetNumber, "S");
  if (!shrink) return true;
  // Steps S, B, M, N, stopping at the first set that fits. The result is false when even "N" does
  // not fit.
  while (!BoardFits() && SizeCode != "N") {
    const std::string next = SizeCode == "S" ? "B" : SizeCode == "B" ? "M" : "N";
    LoadImageSet("0001", GridSetNumber, next);
  }
  return BoardFits();
}

// ---------------------------------------------------------------------------
// Drawing the board

void TBoardRenderer::EnsureComposedSize() {
  // The larger of the canvas and the screen in each dimension. The picture never shrinks, and old
  // pixels stay at the top left.
  const QSize need = areaSize_().expandedTo(screenSize_());
  if (composedImage_.width() >= need.width() && composedImage_.height() >= need.height()) return;
  QImage larger(need.expandedTo(composedImage_.size()), QImage::Format_RGB32);
  larger.fill(Qt::black);
  Put(larger, QPoint(0, 0), composedImage_);
  composedImage_ = larger;
}

QRegion TBoardRenderer::TakeDirty() {
  QRegion taken;
  // The swap leaves dirty_ empty, ready for the next drawing.
  std::swap(taken, dirty_);
  return taken;
}

void TBoardRenderer::RedrawAll(bool showSolution) {
  ++counters_.FullRedraws;
  // Forgotten before the table is drawn, since the pixels saved under the halo belong to the old
  // picture.
  ClearSelectionHalo();
  PaintTable();
  content_ = TComposedContent::Board;
  // Recounted by DrawCell with count set; revealed solution cells are not counted.
  game_.GivenCount = 0;
  for (int row = 0; row <= game_.LastRow; ++row)
    for (int column = 0; column <= game_.LastColumn; ++column) {
      const TCell value = game_.Board[column][row];
      // A revealed cell gets the solution digit straight over the freshly painted table, with no
      // erase and no pencil marks. PaintTable has already marked the whole area dirty.
      if (showSolution && game_.RevealedCells[column][row] == 1) {
        if (value >= 0 && value < 9) {
          const TPoint p = CellPosition(game_, column, row);
          QPainter painter(&composedImage_);
          painter.drawImage(p.X, p.Y, digitImages_[2][value]);
        }
      } else {
        DrawCell(column, row, true);
      }
    }
  // Saves the new board's pixels under the halo before drawing it.
  DrawSelection(true);
}

void TBoardRenderer::DrawTableOnly() {
  PaintTable();
  // The table belongs to no game: the halo stays away, and the pixels saved
  // under it (the old board's) never come back.
  ClearSelectionHalo();
  content_ = TComposedContent::TableOnly;
}

void TBoardRenderer::PaintTable() {
  EnsureComposedSize();
  PutBackground();
  const QRect area = FreeBoardArea();
  const int w = tableImage_.width(), h = tableImage_.height();
  // Centred in the area. For example, an area 800 wide starting at 0 with a 600-wide table gives
  // GridLeft = 100.
  game_.GridLeft = area.left() + (area.width() - w) / 2;
  game_.GridTop = area.top() + (area.height() - h) / 2;
  if (!tableImage_.isNull()) Put(composedImage_, QPoint(game_.GridLeft, game_.GridTop), tableImage_);

  // The shadow: a strip right of the table and one below it, both taken from
  // the plain background, so their common corner is darkened once.
  const QImage& background = background_.Image();
  // The shadow is as thick as the grid origin, and each strip starts that far along, so its
  // corners are cut off.
  const int s = game_.GridOriginX;
  if (s > 0 && w > 0 && !background.isNull()) {
    const QRect strips[2] = {QRect(game_.GridLeft + w, game_.GridTop + s, s, h),
                             QRect(game_.GridLeft + s, game_.GridTop + h, w, s)};
    for (const QRect& strip : strips) {
      // Clipped to the background picture; a strip wholly outside it is skipped.
      const QRect part = strip & background.rect();
      if (part.isEmpty()) continue;
      QImage shade = background.copy(part).convertToFormat(QImage::Format_RGB32);
      Darken(shade);
      Put(composedImage_, part.topLeft(), shade);
    }
  }
  MarkDirty(AreaRect());
}

void TBoardRenderer::DrawBackground() {
  EnsureComposedSize();
  PutBackground();
  ClearSelectionHalo();
  content_ = TComposedContent::BackgroundOnly;
  MarkDirty(AreaRect());
}

void TBoardRenderer::PutBackground() {
  Put(composedImage_, QPoint(0, 0), background_.Image());
  DrawBackgroundMargin();
}

void TBoardRenderer::DrawBackgroundMargin() {
  EnsureComposedSize();
  const QImage& background = background_.Image();
  const QRect painted = background_.PaintedRect();
  // With nothing painted there is no edge to stretch, so the margin stays as it is.
  if (painted.isEmpty()) return;
  const QRect area = AreaRect() & composedImage_.rect();
  const QRegion margin = QRegion(area) - QRegion(painted);
  // Each pixel takes the nearest one of the painted part: a fade carries on
  // sideways, a picture's edge stretches over the few pixels.
  for (const QRect& part : margin) {
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const QRgb* from = reinterpret_cast<const QRgb*>(
          background.constScanLine(std::clamp(y, painted.top(), painted.bottom())));
      QRgb* to = reinterpret_cast<QRgb*>(composedImage_.scanLine(y));
      for (int x = part.left(); x <= part.right(); ++x)
        to[x] = from[std::clamp(x, painted.left(), painted.right())] | 0xFF000000u;
    }
    MarkDirty(part);
  }
}

void TBoardRenderer::DrawCell(int column, int row, bool count) {
  ++counters_.CellDraws;
  const TPoint p = CellPosition(game_, column, row);
  const int cw = game_.CellWidth, ch = game_.CellHeight, line = game_.CellLine;
  // Erase from the table image: the cell, its line before it and one pixel
  // of the next cell's space, which a digit's transparent ring never covers.
  const QRect erase(p.X - line, p.Y - line, cw + 3 * line, ch + 3 * line);
  QPainter painter(&composedImage_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(erase.topLeft(), tableImage_, erase.translated(-game_.GridLeft, -game_.GridTop));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

  const TCell value = game_.Board[column][row];
  if (value >= 0 && value < 9) {
    const bool given = game_.Givens[column][row] != kEmptyCell;
    // With NumberStyle 2 or more, the player's digits use their own row; otherwise every digit
    // uses the givens row, and each one drawn from that row is counted.
    if (game_.NumberStyle >= 2 && !given) {
      painter.drawImage(p.X, p.Y, digitImages_[1][value]);
    } else {
      painter.drawImage(p.X, p.Y, digitImages_[0][value]);
      if (count) ++game_.GivenCount;
    }
  }

  // Pencil marks from the bottom left; those that do not fit go on the top line.
  const int mw = markImages_[0].width(), mh = markImages_[0].height();
  const bool tall = loadedSizeText_ == "050x050" || loadedSizeText_ == "060x060";
  int x = p.X + 1;
  // The two larger sizes raise the bottom line one pixel more.
  int y = p.Y + ch - mh - 1 - (tall ? 1 : 0);
  for (int d = 0; d < 9; ++d) {
    if (!game_.Marks[column][row][d]) continue;
    // For example, with a 42-wide cell and 10-wide marks, marks sit at offsets 1, 13 and 25; the
    // fourth would end at 47, past 40, so it wraps to the top line.
    if (x + mw > p.X + cw - 2) {
      x = p.X + 1;
      y = p.Y + 1;
    }
    painter.drawImage(x, y, markImages_[d]);
    x += mw + 2;
  }
  MarkDirty(erase);
}

void TBoardRenderer::DrawTile(int digit, bool given, int x, int y) {
  const int line = game_.CellLine;
  // The first cell of the table image, with one line width on each side, serves as a blank tile.
  const QRect piece(game_.GridOriginX - line, game_.GridOriginY - line, game_.CellWidth + 2 * line,
                    game_.CellHeight + 2 * line);
  const QRect tile(QPoint(x, y), piece.size());
  QPainter painter(&composedImage_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(tile.topLeft(), tableImage_, piece);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The piece begins a pixel before the cell's line: the digit lies within
  // it where the cell's own digit lies, inside the line.
  if (digit >= 1 && digit <= 9)
    painter.drawImage(x + 2 * line, y + 2 * line, digitImages_[given ? 0 : 1][digit - 1]);
  MarkDirty(tile);
}

void TBoardRenderer::DrawPauseCover() {
  EnsureComposedSize();
  {
    QPainter painter(&composedImage_);
    const QSize area = areaSize_();
    // One pixel past the area each way.
    const QRect cover(0, 0, area.width() + 1, area.height() + 1);
    if (DisplayHasManyColours()) PaintVerticalGradient(painter, cover, WindowsColour(kDefaultGreenColour), Qt::black);
    else painter.fillRect(cover, WindowsColour(kDefaultGreenColour));
  }
  // The cover overwrites the board, so the saved pixels under the halo are no longer valid.
  ClearSelectionHalo();
  content_ = TComposedContent::PauseCover;
  MarkDirty(AreaRect());
}

// ---------------------------------------------------------------------------
// The halo

void TBoardRenderer::BuildSelectionImages() {
  // The halo is 80/62 the size of a cell. For example, a 42-pixel cell gives a 54-pixel halo.
  const int sw = game_.CellWidth * 80 / 62, sh = game_.CellHeight * 80 / 62;
  selectionRect_ = QRect();
  if (sw <= 0 || sh <= 0) {
    selectionImage_ = selectionWork_ = selectionUnder_ = QImage();
    return;
  }
  selectionWork_ = QImage(sw, sh, QImage::Format_RGB32);
  selectionUnder_ = QImage(sw, sh, QImage::Format_RGB32);
  selectionImage_ = QImage(sw, sh, QImage::Format_ARGB32);
  selectionImage_.fill(kHaloColour);
  // The lighter the mask, the more opaque the halo.
  const QImage mask = Resample(module_.Image(QStringLiteral("sel_cell_alph"), TResourceKind::Bitmap), sw, sh,
                               TResampleFilter::Lanczos3);
  for (int y = 0; y < sh; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(selectionImage_.scanLine(y));
    const QRgb* m = mask.isNull() ? nullptr : reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < sw; ++x) {
      // The weights add up to 256, so a white mask pixel gives alpha 255; without a mask every
      // pixel gets alpha 0.
      const int alpha = m ? (61 * qRed(m[x]) + 174 * qGreen(m[x]) + 21 * qBlue(m[x])) / 256 : 0;
      line[x] = qRgba(kHaloColour.red(), kHaloColour.green(), kHaloColour.blue(), alpha);
    }
  }
  selectionImage_ = selectionImage_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TBoardRenderer::SaveUnderSelection() {
  if (!HaloShown() || !SelectionOnBoard(game_) || selectionImage_.isNull()) return;
  const TPoint p = CellPosition(game_, game_.SelectedColumn, game_.SelectedRow);
  const int sw = selectionImage_.width(), sh = selectionImage_.height();
  // Centred on the cell and one pixel up and left. For example, a 42-pixel cell at (100, 50) with
  // a 54-pixel halo gives (93, 43).
  selectionRect_ = QRect(p.X - (sw - game_.CellWidth) / 2 - 1, p.Y - (sh - game_.CellHeight) / 2 - 1, sw, sh);
  haloColumn_ = game_.SelectedColumn;
  haloRow_ = game_.SelectedRow;
  // Filled black first so any part of the rectangle beyond the composed picture is defined.
  selectionUnder_.fill(Qt::black);
  Put(selectionUnder_, QPoint(0, 0), composedImage_, selectionRect_);
}

void TBoardRenderer::DrawSelection(bool save) {
  if (!HaloShown() || !SelectionOnBoard(game_) || selectionImage_.isNull()) return;
  // Saves when asked, or when nothing has been saved since the halo was last forgotten.
  if (save || selectionRect_.isEmpty()) SaveUnderSelection();
  // Blended in a scratch picture of the halo's size, not in the whole board.
  Put(selectionWork_, QPoint(0, 0), composedImage_, selectionRect_);
  {
    QPainter painter(&selectionWork_);
    painter.drawImage(0, 0, selectionImage_);
  }
  Put(composedImage_, selectionRect_.topLeft(), selectionWork_);
  MarkDirty(selectionRect_);
}

void TBoardRenderer::EraseSelection() {
  // The halo is taken away wherever it was drawn, even when the record no
  // longer names a selected cell.
  if (selectionRect_.isEmpty()) return;
  // Puts back the pixels saved before the halo was drawn.
  Put(composedImage_, selectionRect_.topLeft(), selectionUnder_);
  MarkDirty(selectionRect_);
  ClearSelectionHalo();
}

void TBoardRenderer::RedrawSelectedCell() {
  if (!HaloShown()) return;
  // Prefers the cell under the last drawn halo, so after the selection moves, the old cell is the
  // one redrawn.
  const int column = haloColumn_ >= 0 ? haloColumn_ : game_.SelectedColumn;
  const int row = haloColumn_ >= 0 ? haloRow_ : game_.SelectedRow;
  // Nothing is drawn for a position outside the board, including -1 for no selection.
  if (column < 0 || column > game_.LastColumn || row < 0 || row > game_.LastRow) return;
  DrawCell(column, row, false);
}

void TBoardRenderer::RedrawCell(int column, int row) {
  if (!HaloShown()) return;  // no board on the picture to change
  // The halo may cover the cell: taken away first, put back over the new cell.
  EraseSelection();
  DrawCell(column, row, false);
  DrawSelection(true);
}

void TBoardRenderer::MoveHalo() {
  // Over a table without a game, the background or the pause cover the halo
  // never moves, and no pixel of an old board is put back.
  if (!HaloShown()) return;
  // Redraws the halo's old cell, restores the pixels saved under the halo, then saves and draws at
  // the record's current selection.
  RedrawSelectedCell();
  EraseSelection();
  DrawSelection(true);
}

void TBoardRenderer::ClearSelectionHalo() {
  // With the rectangle empty, EraseSelection does nothing until the next save.
  selectionRect_ = QRect();
  haloColumn_ = haloRow_ = -1;
}
