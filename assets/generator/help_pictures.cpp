/*
 * Builds the help pages' pictures from a resource set that already holds the board pictures,
 * backgrounds and icons. HelpPictures encodes one sample board, then copies out every ICON/ entry
 * under a lowercase PNG name. SampleBoard decodes the module's table, digit strip, mark strip,
 * halo mask and background B418, and composes them on one RGB32 picture. It paints the table, then
 * darkens the shadow, then places digits, pencil marks and the halo. DrawKeyed is how the digit
 * and mark pieces land on the board: it skips a magenta key colour and any pixel off the picture.
 */
#include "help_pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "generator.h"

namespace {

// Decodes from memory in whatever format the image reader recognises. A failed read gives a null
// QImage, and the background check below depends on that.
QImage Decode(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer).read();
}

// Draws a keyed piece: every pixel but the key colour.
void DrawKeyed(QImage& target, int x, int y, const QImage& piece, QRgb key) {
  for (int py = 0; py < piece.height(); ++py)
    for (int px = 0; px < piece.width(); ++px) {
      // Alpha is forced opaque before comparing and writing, so only RGB decides the key and no
      // translucent pixel reaches the board. Pixels outside the target are dropped, so a piece may
      // hang over the edge.
      const QRgb c = piece.pixel(px, py) | 0xFF000000u;
      if ((c & 0xFFFFFF) == (key & 0xFFFFFF)) continue;
      if (target.rect().contains(x + px, y + py)) target.setPixel(x + px, y + py, c);
    }
}

// A board put together from the module's pictures the way the game does it:
// table with drop shadow on the default background, given and entered
// digits, pencil marks laid out from the bottom left of their cell, and the
// halo on the selected cell.
QImage SampleBoard(const TResourceSet& module) {
  const TBoardSize& size = BoardSizes()[2];  // the 50-pixel set
  const QImage table = Decode(module.Bytes("BITMAP/TABLE_09X09_050X050_0001")).convertToFormat(QImage::Format_RGB32);
  const QImage digits = Decode(module.Bytes("BITMAP/NUMBERS_050X050_0001")).convertToFormat(QImage::Format_RGB32);
  const QImage marks = Decode(module.Bytes("BITMAP/NUMBERS_SMALL_050X050_0001")).convertToFormat(QImage::Format_RGB32);
  const QImage mask = Decode(module.Bytes("BITMAP/SEL_CELL_ALPH")).convertToFormat(QImage::Format_RGB32);
  QImage background = Decode(module.Bytes("RCDATA/B418"));
  // The shadow is s wide, the frame margin, and the picture grows by s on each axis to make room
  // for it. With the 30-pixel margin, w = table width + 60 + s.
  const int margin = 30, s = size.origin;
  const int w = table.width() + 2 * margin + s, h = table.height() + 2 * margin + s;
  // Without B418, a plain green field of the same size is used.
  if (background.isNull()) {
    background = QImage(w, h, QImage::Format_RGB32);
    background.fill(QColor(0, 128, 0));
  }
  // Aspect ratio is ignored so the background fills exactly w by h.
  QImage board = background.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
  const int left = margin, top = margin;
  {
    // The painter ends with this block, before the loops below write into board pixel by pixel.
    QPainter p(&board);
    p.drawImage(left, top, table);
  }
  // Shadow: the background darkened by 50 a channel, right and below.
  auto darken = [&](QRect r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb c = board.pixel(x, y);
        board.setPixel(x, y, qRgb(std::max(0, qRed(c) - 50), std::max(0, qGreen(c) - 50), std::max(0, qBlue(c) - 50)));
      }
  };
  // The right strip starts s below the top and runs s past the table's bottom. The bottom strip
  // starts s from the left and stops at the table's right edge. Together they cover the
  // bottom-right corner exactly once. Each channel clamps at 0, so 30 becomes 0.
  darken(QRect(left + table.width(), top + s, s, table.height()));
  darken(QRect(left + s, top + table.height(), table.width() - s, s));

  // The digit strip is nine columns by three rows, and only rows 0 (givens) and 1 (entered) are
  // used below. The mark strip is a single row of nine.
  const int dw = digits.width() / 9, dh = digits.height() / 3, mw = marks.width() / 9, mh = marks.height();
  const int pitch = size.CellPitch();
  auto cellX = [&](int c) { return left + size.CellStart(c); };
  auto cellY = [&](int r) { return top + size.CellStart(r); };
  // Copies the tile of `digit` (digit 7 in row 1 starts at 6·dw, dh). It then paints the tile's
  // outermost one-pixel ring in the key colour, so that ring is never drawn onto the board.
  auto putDigit = [&](int c, int r, int digit, int row) {
    QImage piece = digits.copy((digit - 1) * dw, row * dh, dw, dh);
    QPainter p(&piece);
    p.setPen(QColor(255, 0, 255));
    p.drawRect(0, 0, dw - 1, dh - 1);
    p.end();
    DrawKeyed(board, cellX(c), cellY(r), piece, qRgb(255, 0, 255));
  };
  // Each string is one board row, with '.' for an empty cell. Every entered digit falls on a cell
  // the givens leave empty, so no cell gets two digits.
  const char* givens[9] = {"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
                           "7...2...6", ".6....28.", "...419..5", "....8..79"};
  const char* entered[9] = {"..4......", ".7.......", "1........", ".5.......", ".........",
                            ".........", ".........", ".........", "........."};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (givens[r][c] != '.') putDigit(c, r, givens[r][c] - '0', 0);
      if (entered[r][c] != '.') putDigit(c, r, entered[r][c] - '0', 1);
    }
  // Pencil marks in three cells, one of them with all nine.
  const std::vector<std::pair<QPoint, QString>> marked = {
      {QPoint(2, 1), "28"}, {QPoint(5, 0), "268"}, {QPoint(4, 4), "123456789"}, {QPoint(3, 2), "2357"}};
  for (const auto& cell : marked) {
    const int x = cellX(cell.first.x()), y = cellY(cell.first.y());
    // The first mark sits 1 pixel in from the cell's left, with its bottom edge 2 pixels above the
    // cell's bottom: py = y + pitch − mh − 2.
    int px = x + 1, py = y + pitch - mh - 1 - 1;
    for (QChar ch : cell.second) {
      // When the next mark would pass x + pitch − 2, drawing restarts at the cell's top left. So
      // "123456789" fills the bottom line first and then carries on along the top.
      if (px + mw > x + pitch - 2) {
        px = x + 1;
        py = y + 1;
      }
      // digitValue − 1 picks the strip column, so mark '5' is copied from x = 4·mw.
      DrawKeyed(board, px, py, marks.copy((ch.digitValue() - 1) * mw, 0, mw, mh), qRgb(255, 0, 255));
      px += mw + 2;
    }
  }
  // The halo on cell (6, 4).
  const int sw = pitch * 80 / 62, sh = pitch * 80 / 62;
  // The mask is stretched to 80/62 of the pitch on each side, so the halo is larger than the cell.
  // A pitch of 62 gives 80.
  const QImage scaled = mask.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The halo is centred on column 6, row 4, and shifted one more pixel up and left. With a pitch
  // of 62, (80 − 62)/2 = 9, so hx = cellX(6) − 10.
  const int hx = cellX(6) - (sw - pitch) / 2 - 1, hy = cellY(4) - (sh - pitch) / 2 - 1;
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      const QRgb m = scaled.pixel(x, y);
      // Mask brightness comes from weights 61, 174 and 21, which sum to 256. A white mask pixel
      // gives a = 255 and a black one gives 0.
      const int a = (61 * qRed(m) + 174 * qGreen(m) + 21 * qBlue(m)) / 256;
      const QRgb under = board.pixel(hx + x, hy + y);
      // Blends toward orange (255, 128, 0) by a/255. At a = 255 the pixel is pure orange, and at a
      // = 0 it stays unchanged.
      board.setPixel(hx + x, hy + y,
                     qRgb((255 * a + qRed(under) * (255 - a)) / 255, (128 * a + qGreen(under) * (255 - a)) / 255,
                          (0 * a + qBlue(under) * (255 - a)) / 255));
    }
  return board;
}

}  // namespace

// The board comes first, then the icons in Entries order. "ICON/NEW_xp_24x24" becomes
// "new_xp_24x24.png", and its stored bytes are passed on unchanged.
std::vector<std::pair<QString, QByteArray>> HelpPictures(const TResourceSet& module) {
  std::vector<std::pair<QString, QByteArray>> pictures;
  pictures.emplace_back(QStringLiteral("board.png"), EncodePng(SampleBoard(module)));
  for (const QString& entry : module.Entries())
    if (entry.startsWith(QLatin1String("ICON/")))
      pictures.emplace_back(entry.mid(5).toLower() + QStringLiteral(".png"), module.Bytes(entry));
  return pictures;
}
