// The board's pictures: the four table pictures, the digit and mark strips
// of the two image sets, the halo mask and the two pause pictures.
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "generator.h"
#include "paint_kit.h"

namespace {

const QColor kMagenta(255, 0, 255);
const QColor kPauseGreen(0, 128, 0);

const TTableColours kTableColours = {
    QColor(0x6E, 0x8B, 0xAE), QColor(0x2C, 0x3E, 0x57),  // frame
    QColor(0x1E, 0x2B, 0x3C),                            // box lines
    QColor(0x9A, 0xA8, 0xBA),                            // cell lines
    QColor(0xFF, 0xFF, 0xFF), QColor(0xEA, 0xF0, 0xF8),  // cells, alternate boxes
};

// What a digit sits on: between the two cell colours, so soft edges match.
QColor CellBacking() { return Mix(kTableColours.cellA, kTableColours.cellB, 0.5); }

// A bevel band of `width` pixels along the inside of `r`: light on the top
// and left, dark on the bottom and right (or the other way for a sunken one).
void Bevel(QPainter& p, QRect r, int width, QColor light, QColor dark) {
  const QPointF tl = r.topLeft(), tr = QPointF(r.right() + 1, r.top());
  const QPointF bl = QPointF(r.left(), r.bottom() + 1), br = QPointF(r.right() + 1, r.bottom() + 1);
  const QPointF in(width, width), inTr(-width, width), inBl(width, -width);
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawPolygon(QPolygonF({tl, tr, tr + inTr, tl + in, bl + inBl, bl}));
  p.setBrush(dark);
  p.drawPolygon(QPolygonF({br, bl, bl + inBl, br - in, tr + inTr, tr}));
}

// Pixel digits 4 by 9 for the marks of the smallest cells, where outlines
// of a font would be a grey smear. Four pixels is as wide as a mark can be
// there: five marks and their gaps fill a line of the 30-pixel cell.
constexpr int kTinyRows = 9;
const char* const kTinyDigits[9][kTinyRows] = {
    {".X..", "XX..", ".X..", ".X..", ".X..", ".X..", ".X..", ".X..", "XXX."},
    {".XX.", "X..X", "...X", "...X", "..X.", ".X..", "X...", "X...", "XXXX"},
    {"XXX.", "...X", "...X", "...X", ".XX.", "...X", "...X", "...X", "XXX."},
    {"..X.", ".XX.", ".XX.", "X.X.", "X.X.", "XXXX", "..X.", "..X.", "..X."},
    {"XXXX", "X...", "X...", "XXX.", "...X", "...X", "...X", "X..X", ".XX."},
    {".XX.", "X...", "X...", "X...", "XXX.", "X..X", "X..X", "X..X", ".XX."},
    {"XXXX", "...X", "...X", "..X.", "..X.", ".X..", ".X..", ".X..", ".X.."},
    {".XX.", "X..X", "X..X", "X..X", ".XX.", "X..X", "X..X", "X..X", ".XX."},
    {".XX.", "X..X", "X..X", "X..X", ".XXX", "...X", "...X", "...X", ".XX."},
};

struct TDigitStyle {
  QColor top, bottom;  // face colours (the same for a flat digit)
  bool bold;
};

// One digit drawn flat ("Plain") or raised with depth ("3D Font") into a
// transparent piece; the glyph is centred on the cell, which starts one
// pixel left of and above the piece's own centre.
QImage DrawDigit(int digit, int w, int h, const TDigitStyle& style, bool raised) {
  QImage art = Transparent(w, h);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(w / 2.0 + 1.0, h / 2.0 + 1.0);
  const double height = h * (raised ? 0.64 : 0.60);
  QPainterPath glyph = FitHeight(TextPath(QString::number(digit), h, style.bold), height, centre);
  if (!raised) {
    p.fillPath(glyph, style.bottom);
    return art;
  }
  const double depth = std::max(1.5, w / 20.0);
  glyph.translate(-depth / 2, -depth / 2);
  const QColor side = Mix(style.bottom, Qt::black, 0.45);
  for (double d = depth; d > 0; d -= 0.5) p.fillPath(glyph.translated(d, d), side);
  const QRectF box = glyph.boundingRect();
  QLinearGradient face(box.topLeft(), box.bottomLeft());
  face.setColorAt(0.0, style.top);
  face.setColorAt(1.0, style.bottom);
  p.fillPath(glyph, face);
  p.setPen(QPen(Mix(style.bottom, Qt::black, 0.55), std::max(0.8, w / 45.0)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glyph);
  // A thin gleam on the upper part of the face.
  p.setClipPath(glyph);
  p.setPen(QPen(QColor(255, 255, 255, 150), std::max(0.8, w / 40.0)));
  p.drawPath(glyph.translated(w / 60.0 + 0.4, w / 60.0 + 0.4));
  return art;
}

QImage DigitStrip(const TBoardSize& size, int set) {
  const int w = size.digit, h = size.digit;
  QImage strip(9 * w, 3 * h, QImage::Format_RGB32);
  strip.fill(kMagenta);
  const TDigitStyle plain[3] = {
      {QColor(0x1C, 0x28, 0x33), QColor(0x1C, 0x28, 0x33), true},   // given
      {QColor(0x1F, 0x5F, 0xBF), QColor(0x1F, 0x5F, 0xBF), true},   // player
      {QColor(0xC0, 0x39, 0x2B), QColor(0xC0, 0x39, 0x2B), true},   // solution
  };
  const TDigitStyle raised[3] = {
      {QColor(0x7F, 0x8C, 0x99), QColor(0x1C, 0x28, 0x33), true},
      {QColor(0x7C, 0xC0, 0xFF), QColor(0x12, 0x4C, 0xA8), true},
      {QColor(0xFF, 0x9E, 0x80), QColor(0xA8, 0x22, 0x12), true},
  };
  QPainter p(&strip);
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 9; ++k) {
      const QImage art = set == 1 ? DrawDigit(k + 1, w, h, plain[row], false)
                                  : DrawDigit(k + 1, w, h, raised[row], true);
      p.drawImage(k * w, row * h, FlattenOnKey(art, CellBacking(), kMagenta));
    }
  return strip;
}

QImage MarkStrip(const TBoardSize& size, int set) {
  const int w = size.markWidth, h = size.markHeight;
  const QColor colour = set == 1 ? QColor(0x4F, 0x6B, 0x8A) : QColor(0x9A, 0x4E, 0x1C);
  // One-pixel strokes look paler than a font's soft ones: a darker shade.
  const QColor tinyColour = set == 1 ? QColor(0x2A, 0x45, 0x66) : QColor(0x80, 0x38, 0x0C);
  QImage strip(9 * w, h, QImage::Format_RGB32);
  strip.fill(kMagenta);
  QPainter p(&strip);
  for (int k = 0; k < 9; ++k) {
    QImage art = Transparent(w, h);
    if (w <= 4) {
      for (int y = 0; y < kTinyRows && y < h; ++y)
        for (int x = 0; x < 4; ++x)
          if (kTinyDigits[k][y][x] == 'X') art.setPixelColor(x, y + (h - kTinyRows) / 2, tinyColour);
    } else {
      QPainter ap(&art);
      ap.setRenderHint(QPainter::Antialiasing);
      const QPainterPath raw = TextPath(QString::number(k + 1), h * 2, true);
      const QRectF box = raw.boundingRect();
      const double scale = std::min((h - 0.5) / box.height(), (w - 0.3) / box.width());
      QPainterPath glyph = Centred(QTransform::fromScale(scale, scale).map(raw), QPointF(w / 2.0, h / 2.0));
      ap.fillPath(glyph, colour);
    }
    p.drawImage(k * w, 0, FlattenOnKey(art, CellBacking(), kMagenta));
  }
  return strip;
}

// The halo mask, light where the orange halo is opaque: a glowing rounded
// frame on the cell's edge, a faint tint inside it. Drawn for the 62-pixel
// cell in an 80-pixel square; the game resamples it for other sizes.
QImage HaloMask() {
  const int side = 80;
  const double cellLeft = 10, cellRight = 72, radius = 6;
  QImage mask(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double cx = std::clamp(px, cellLeft + radius, cellRight - radius);
      const double cy = std::clamp(py, cellLeft + radius, cellRight - radius);
      const double dx = std::abs(px - cx), dy = std::abs(py - cy);
      // Signed distance to the rounded rectangle (negative inside).
      double d;
      if (px > cellLeft + radius && px < cellRight - radius && py > cellLeft + radius &&
          py < cellRight - radius)
        d = -std::min({px - cellLeft, cellRight - px, py - cellLeft, cellRight - py});
      else
        d = std::hypot(dx, dy) - radius;
      double v;
      if (d <= -6) v = 0.16;
      else if (d <= -2) v = 0.16 + (1.0 - 0.16) * ((d + 6) / 4.0) * ((d + 6) / 4.0);
      else if (d <= 1) v = 1.0;
      else if (d < 9) v = std::pow(1.0 - (d - 1) / 8.0, 2.0);
      else v = 0;
      const int g = int(std::lround(v * 255));
      mask.setPixel(x, y, qRgb(g, g, g));
    }
  return mask;
}

// A pause picture: text with a dark rim on the green key colour, soft edges
// blended against the dark green of the pause screen's middle.
QImage PausePicture(const QString& text, double pixelSize, QColor top, QColor bottom, bool withBars) {
  QPainterPath glyphs = TextPath(text, pixelSize, true);
  const QRectF box = glyphs.boundingRect();
  const double barWidth = withBars ? pixelSize * 0.9 : 0;
  const int pad = int(pixelSize / 6) + 4;
  const int w = int(std::ceil(box.width() + barWidth + 2 * pad));
  const int h = int(std::ceil(box.height() + 2 * pad));
  QImage art = Transparent(w, h);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  glyphs.translate(pad + barWidth - box.left(), pad - box.top());
  QPainterPath shape = glyphs;
  if (withBars) {
    // The pause sign: two rounded bars before the word.
    const double barH = box.height() * 0.92, y = pad + (box.height() - barH) / 2;
    QPainterPath bars;
    bars.addRoundedRect(QRectF(pad + barWidth * 0.05, y, barWidth * 0.26, barH), 4, 4);
    bars.addRoundedRect(QRectF(pad + barWidth * 0.43, y, barWidth * 0.26, barH), 4, 4);
    shape.addPath(bars);
  }
  const double rim = std::max(2.0, pixelSize / 14);
  p.setPen(QPen(QColor(8, 30, 8), rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(shape);
  QLinearGradient face(0, pad, 0, h - pad);
  face.setColorAt(0, top);
  face.setColorAt(1, bottom);
  p.fillPath(shape, face);
  p.end();
  return FlattenOnKey(art, QColor(0, 70, 0), kPauseGreen);
}

}  // namespace

const std::vector<TBoardSize>& BoardSizes() {
  static const std::vector<TBoardSize> sizes = {
      {"030x030", 30, 10, 1, 4, 9},
      {"040x040", 40, 15, 2, 6, 9},
      {"050x050", 50, 20, 3, 8, 11},
      {"060x060", 60, 25, 4, 10, 13},
  };
  return sizes;
}

QImage DrawTable(const TBoardSize& size, const TTableColours& colours) {
  const int side = size.TableSide(), o = size.origin, g = size.gap, pitch = size.CellPitch();
  QImage table(side, side, QImage::Format_RGB32);
  QPainter p(&table);
  // The frame in the margin: a diagonal sheen, raised outer edge, sunken
  // inner edge, then the heavy border as thick as a box line.
  QLinearGradient sheen(0, 0, side, side);
  sheen.setColorAt(0, colours.frameLight);
  sheen.setColorAt(1, colours.frameDark);
  p.fillRect(table.rect(), sheen);
  const int bevel = std::max(2, o / 5);
  p.setRenderHint(QPainter::Antialiasing, false);
  Bevel(p, table.rect(), bevel, Mix(colours.frameLight, Qt::white, 0.45), Mix(colours.frameDark, Qt::black, 0.35));
  const QRect inner(o - g - bevel, o - g - bevel, side - 2 * (o - g - bevel), side - 2 * (o - g - bevel));
  Bevel(p, inner, bevel, Mix(colours.frameDark, Qt::black, 0.35), Mix(colours.frameLight, Qt::white, 0.45));
  // Grid: heavy colour everywhere, then each box in the cell-line colour,
  // then the cells; what is left between boxes is the heavy box line.
  p.fillRect(QRect(o - g, o - g, side - 2 * (o - g), side - 2 * (o - g)), colours.boxLine);
  for (int bc = 0; bc < 3; ++bc)
    for (int br = 0; br < 3; ++br) {
      const int x0 = size.CellStart(3 * bc), y0 = size.CellStart(3 * br);
      const int span = 3 * pitch + 2;
      p.fillRect(QRect(x0, y0, span, span), colours.cellLine);
      const QColor cell = (bc + br) % 2 == 0 ? colours.cellA : colours.cellB;
      for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
          p.fillRect(QRect(size.CellStart(3 * bc + c), size.CellStart(3 * br + r), pitch, pitch), cell);
    }
  return table;
}

void AddBoardPictures(TResourceSet& set) {
  for (const TBoardSize& size : BoardSizes()) {
    const QString text = QString::fromLatin1(size.sizeText);
    set.AddBitmap("table_09x09_" + text + "_0001", DrawTable(size, kTableColours));
    for (int imageSet = 1; imageSet <= 2; ++imageSet) {
      const QString suffix = text + QStringLiteral("_%1").arg(imageSet, 4, 10, QLatin1Char('0'));
      set.AddBitmap("numbers_" + suffix, DigitStrip(size, imageSet));
      set.AddBitmap("numbers_small_" + suffix, MarkStrip(size, imageSet));
    }
  }
  set.AddBitmap("sel_cell_alph", HaloMask());
  set.AddBitmap("BMP_PAUSE_1", PausePicture(QStringLiteral("暂停"), 84, QColor(255, 255, 255),
                                            QColor(255, 214, 120), true));
  set.AddBitmap("BMP_PAUSE_2", PausePicture(QStringLiteral("按任意键或单击鼠标继续游戏"), 26,
                                            QColor(235, 255, 235), QColor(170, 225, 170), false));
}
