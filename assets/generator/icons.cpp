// The toolbar, menu and status bar icons (24 by 24 for the large list,
// 16 by 16 for the small one), the number icons of the pop-up, and the
// application icon, all in the one style of icon_kit.
#include <QPainterPathStroker>
#include <cmath>
#include <map>

#include "generator.h"
#include "icon_kit.h"
#include "paint_kit.h"
#include "shapes.h"

using namespace icon;

namespace {

using TDraw = void (*)(TIcon&);

// Joins the points in order with straight lines and closes back to the first one. An empty list
// gives an empty path.
QPainterPath Poly(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first) path.moveTo(pt);
    else path.lineTo(pt);
    first = false;
  }
  path.closeSubpath();
  return path;
}

// A sheet whose top-right corner is cut by a fold 32% of its width, with a grey triangle as the
// folded flap. New's 14-unit page gets a 4.48-unit fold.
void Page(TIcon& ic, QRectF r) {
  const double fold = r.width() * 0.32;
  ic.Shape(Poly({r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                 r.bottomRight(), r.bottomLeft()}),
           kPaper);
  ic.Shape(Poly({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                 QPointF(r.right(), r.top() + fold)}),
           QColor(0xD5, 0xDB, 0xE3));
}

// Grey lines step apart starting at y0. Every second line ends 2 units short of x1, so the block
// reads as ragged text. Widths are in device pixels, so the lines stay thin at 16 and 24.
void TextLines(TIcon& ic, double x0, double x1, double y0, int count, double step) {
  for (int i = 0; i < count; ++i) ic.Line(QPointF(x0, y0 + i * step), QPointF(x1 - (i % 2) * 2, y0 + i * step), kGrey, 1.0);
}

void Sparkle(TIcon& ic, QPointF c, double r) { ic.Shape(StarPath(r, r * 0.42, 4).translated(c), kYellow); }

// Later calls paint over earlier ones, so the sparkle at the top right covers the page's fold.
void New(TIcon& ic) {
  Page(ic, QRectF(4, 2.5, 14, 19));
  TextLines(ic, 7, 15, 11, 3, 3);
  Sparkle(ic, QPointF(18, 6), 5);
}

// Painted back to front: the folder's back, a page sticking out, then the open front flap slanted
// over the lower part.
void Open(TIcon& ic) {
  ic.Shape(Poly({QPointF(2.5, 5), QPointF(9, 5), QPointF(11, 7.5), QPointF(19.5, 7.5), QPointF(19.5, 20), QPointF(2.5, 20)}),
           QColor(0xE0, 0xA8, 0x2E));
  Page(ic, QRectF(6, 3.5, 11, 10));
  ic.Shape(Poly({QPointF(5.5, 11), QPointF(22.5, 11), QPointF(19.5, 20.5), QPointF(2.5, 20.5)}), kYellow);
}

// arcMoveTo comes first so the path starts on the circle at `start` degrees. arcTo alone would add
// a line from the path's starting point at the origin.
QPainterPath Arc(QPointF c, double r, double start, double sweep) {
  QPainterPath path;
  path.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start);
  path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start, sweep);
  return path;
}

// The arc starts at 100 degrees and sweeps 290 degrees clockwise to end at 170 degrees. That
// leaves a 70-degree gap at the top left between tail and head.
void Restart(TIcon& ic) { ic.Shape(ic.ArrowStroke(Arc(QPointF(12, 13), 7, 100, -290), 3.2, 6.0), kGreen); }

// The path climbs from the bottom right and over to the left, so the head points left. Undo and
// Redo both use it.
void UndoShape(TIcon& ic, QColor colour) {
  QPainterPath path(QPointF(18.5, 19.5));
  path.cubicTo(QPointF(22, 13), QPointF(17, 7), QPointF(11, 7.5));
  path.lineTo(QPointF(4, 8));
  ic.Shape(ic.ArrowStroke(path, 3.6, 5.0), colour);
}

void Undo(TIcon& ic) { UndoShape(ic, kBlue); }

// translate(24, 0) followed by scale(−1, 1) maps x to 24 − x, mirroring the undo arrow about x =
// 12. save and restore keep the flip out of anything drawn afterwards with the same painter.
void Redo(TIcon& ic) {
  ic.p.save();
  ic.p.translate(24, 0);
  ic.p.scale(-1, 1);
  UndoShape(ic, kBlue);
  ic.p.restore();
}

// The 4.5-unit title bar is Flat but edged, so it keeps an outline while staying one solid colour.
void Window(TIcon& ic, QRectF r, QColor title) {
  ic.Shape(ic.Rounded(r, 1.5), kPaper);
  ic.Flat(ic.Rounded(QRectF(r.left(), r.top(), r.width(), 4.5), 1.5), title, true);
}

void Layout(TIcon& ic) {
  Window(ic, QRectF(2.5, 3.5, 19, 17), kBlue);
  ic.Shape(ic.Rounded(QRectF(5, 10, 6, 8), 0.8), QColor(0xBB, 0xDE, 0xFB));
  ic.Shape(ic.Rounded(QRectF(13, 10, 6, 3), 0.8), QColor(0xC8, 0xE6, 0xC9));
  ic.Shape(ic.Rounded(QRectF(13, 15, 6, 3), 0.8), QColor(0xFF, 0xE0, 0xB2));
}

void Stats(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(3.5, 12, 4.5, 9), 0.8), kGreen);
  ic.Shape(ic.Rounded(QRectF(9.8, 5, 4.5, 16), 0.8), kBlue);
  ic.Shape(ic.Rounded(QRectF(16, 9, 4.5, 12), 0.8), kOrange);
  ic.Line(QPointF(2, 21.5), QPointF(22, 21.5), kNavy, 1.4);
}

// Text becomes a filled path instead of font drawing, so it scales with the 24-unit square like
// every other shape.
void Glyph(TIcon& ic, const QString& text, QPointF centre, double height, QColor colour, bool bold = true) {
  ic.Flat(FitHeight(TextPath(text, 64, bold), height, centre), colour);
}

void Help(TIcon& ic) {
  ic.Shape(ic.Circle(QPointF(12, 12), 9.5), kBlue);
  Glyph(ic, QStringLiteral("?"), QPointF(12, 12.3), 12, Qt::white);
}

// One inward-pointing triangle is drawn four times, turned by 90 degrees about the centre. Each
// turn is wrapped in save and restore, so the rotations do not add up.
void Center(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(8.5, 8.5, 7, 7), 1.2), kOrange);
  for (int i = 0; i < 4; ++i) {
    ic.p.save();
    ic.p.translate(12, 12);
    ic.p.rotate(90 * i);
    ic.Shape(Poly({QPointF(-4.5, -11), QPointF(4.5, -11), QPointF(0, -5.5)}), kBlue);
    ic.p.restore();
  }
}

// The arrow is defined pointing right around (12,12) and then rotated. With y pointing down, 90
// degrees points it down and −90 points it up.
void MoveArrow(TIcon& ic, double degrees) {
  ic.p.save();
  ic.p.translate(12, 12);
  ic.p.rotate(degrees);
  ic.Shape(Poly({QPointF(-9, -3.5), QPointF(1, -3.5), QPointF(1, -8.5), QPointF(9.5, 0), QPointF(1, 8.5),
                 QPointF(1, 3.5), QPointF(-9, 3.5)}),
           kGreen);
  ic.p.restore();
}
void MoveLeft(TIcon& ic) { MoveArrow(ic, 180); }
void MoveRight(TIcon& ic) { MoveArrow(ic, 0); }
void MoveUp(TIcon& ic) { MoveArrow(ic, -90); }
void MoveDown(TIcon& ic) { MoveArrow(ic, 90); }

void Save(TIcon& ic) {
  ic.Shape(Poly({QPointF(3, 3), QPointF(18, 3), QPointF(21, 6), QPointF(21, 21), QPointF(3, 21)}), kBlue);
  ic.Shape(ic.Rounded(QRectF(6.5, 3, 10, 6.5), 0.6), QColor(0xCF, 0xD8, 0xDC));
  ic.Flat(ic.Rounded(QRectF(12.8, 4, 2.4, 4.5), 0.4), kNavy);
  ic.Shape(ic.Rounded(QRectF(5.5, 12.5, 13, 8.5), 0.8), kPaper);
  ic.Line(QPointF(7.5, 15.5), QPointF(16.5, 15.5), kGrey);
  ic.Line(QPointF(7.5, 18.2), QPointF(14.5, 18.2), kGrey);
}

// Walks 4·teeth corners around c: two on the outer radius, then two on the inner, giving
// flat-topped teeth. Eight teeth give 32 corners 11.25 degrees apart. A centre hole of 0.45 times
// the inner radius is cut out.
QPainterPath Gear(QPointF c, double outer, double inner, int teeth) {
  QPainterPath path;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * 2 * M_PI / (teeth * 4);
    const double r = (i % 4 < 2) ? outer : inner;
    const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(c, inner * 0.45, inner * 0.45);
  return path.subtracted(hole);
}

void OptionsLayout(TIcon& ic) {
  Window(ic, QRectF(2, 2.5, 16, 14), kBlue);
  TextLines(ic, 4.5, 15, 10, 2, 3);
  ic.Shape(Gear(QPointF(16.5, 16.5), 6.5, 4.8, 8), kGrey);
}

void Play(TIcon& ic) {
  ic.Shape(ic.Circle(QPointF(12, 12), 9.5), kGreen);
  ic.Flat(Poly({QPointF(9.5, 7), QPointF(17, 12), QPointF(9.5, 17)}), Qt::white);
}

// The orange curve is drawn second, so it lies on top where the two cross.
void Reshuffle(TIcon& ic) {
  QPainterPath a(QPointF(3, 17));
  a.cubicTo(QPointF(9, 17), QPointF(12, 7), QPointF(19.5, 7));
  QPainterPath b(QPointF(3, 7));
  b.cubicTo(QPointF(9, 7), QPointF(12, 17), QPointF(19.5, 17));
  ic.Shape(ic.ArrowStroke(b, 2.6, 5.5), kPurple);
  ic.Shape(ic.ArrowStroke(a, 2.6, 5.5), kOrange);
}

// One top-left corner triangle is rotated into all four corners around the light square.
void FullScreen(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(6.5, 6.5, 11, 11), 1), QColor(0xBB, 0xDE, 0xFB));
  for (int i = 0; i < 4; ++i) {
    ic.p.save();
    ic.p.translate(12, 12);
    ic.p.rotate(90 * i);
    ic.Shape(Poly({QPointF(-10.5, -10.5), QPointF(-3.5, -10.5), QPointF(-10.5, -3.5)}), kBlue);
    ic.p.restore();
  }
}

// A dark door frame, then the open panel 20% lighter with a yellow knob, then a red arrow leaving
// to the right over both.
void Exit(TIcon& ic) {
  ic.Shape(Poly({QPointF(3, 2.5), QPointF(13.5, 2.5), QPointF(13.5, 21.5), QPointF(3, 21.5)}), kBrown);
  ic.Shape(Poly({QPointF(3, 2.5), QPointF(10, 4.5), QPointF(10, 23), QPointF(3, 21.5)}), Mix(kBrown, Qt::white, 0.2));
  ic.Flat(ic.Circle(QPointF(8.6, 13), 0.9), kYellow);
  QPainterPath out(QPointF(12, 12));
  out.lineTo(QPointF(22.5, 12));
  ic.Shape(ic.ArrowStroke(out, 3.2, 5), kRed);
}

// The flag on the tallest bar is a short pole with a triangle.
void Levels(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(2.5, 15, 5.5, 6.5), 0.6), kGreen);
  ic.Shape(ic.Rounded(QRectF(9.2, 10, 5.5, 11.5), 0.6), kYellow);
  ic.Shape(ic.Rounded(QRectF(16, 5, 5.5, 16.5), 0.6), kRed);
  ic.Line(QPointF(18.7, 5), QPointF(18.7, 1), kNavy, 1.2);
  ic.Flat(Poly({QPointF(18.7, 1), QPointF(23, 2.2), QPointF(18.7, 3.6)}), kBlue);
}

// The handle is stroked before the lens ring, so the ring covers its top end. The ring is a circle
// with a smaller one subtracted.
void Select(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(2, 5, 16, 11), 2), QColor(0xFF, 0xE0, 0x82));
  Glyph(ic, QStringLiteral("#"), QPointF(10, 10.5), 8, kNavy);
  QPainterPath handle(QPointF(15.5, 15.5));
  handle.lineTo(QPointF(21.5, 21.5));
  ic.Stroke(handle, 3, kNavy);
  ic.Shape(ic.Circle(QPointF(15, 15), 3.5).subtracted(ic.Circle(QPointF(15, 15), 2)), kGrey);
}

void Bookmark(TIcon& ic) {
  Page(ic, QRectF(4, 2.5, 15, 19));
  TextLines(ic, 7, 16, 12, 3, 3);
  ic.Shape(Poly({QPointF(8, 1.5), QPointF(13, 1.5), QPointF(13, 10), QPointF(10.5, 8), QPointF(8, 10)}), kRed);
}

void Pause(TIcon& ic) {
  ic.Shape(ic.Circle(QPointF(12, 12), 9.5), kOrange);
  ic.Flat(ic.Rounded(QRectF(8, 7, 3, 10), 0.8), Qt::white);
  ic.Flat(ic.Rounded(QRectF(13, 7, 3, 10), 0.8), Qt::white);
}

void Favorites(TIcon& ic) { ic.Shape(StarPath(10.5, 4.6).translated(12, 13), kYellow); }

void Customize(TIcon& ic) {
  QPainterPath palette;
  palette.addEllipse(QRectF(2, 4, 20, 16));
  QPainterPath thumb;
  thumb.addEllipse(QPointF(15, 15), 2.4, 2.4);
  ic.Shape(palette.subtracted(thumb), QColor(0xE8, 0xC9, 0x9B));
  const QColor dots[] = {kRed, kYellow, kGreen, kBlue};
  const QPointF at[] = {QPointF(7, 9), QPointF(12, 7.5), QPointF(17, 9.5), QPointF(6.5, 14.5)};
  for (int i = 0; i < 4; ++i) ic.Shape(ic.Circle(at[i], 1.9), dots[i]);
}

// The head sits 0.45·s above c with radius 0.3·s. The body is a curved top closed by a straight
// bottom 0.65·s below c.
void Person(TIcon& ic, QPointF c, double s, QColor colour) {
  ic.Shape(ic.Circle(c + QPointF(0, -s * 0.45), s * 0.3), QColor(0xF5, 0xC7, 0x9E));
  QPainterPath body;
  body.moveTo(c + QPointF(-s * 0.55, s * 0.65));
  body.cubicTo(c + QPointF(-s * 0.55, -s * 0.1), c + QPointF(s * 0.55, -s * 0.1), c + QPointF(s * 0.55, s * 0.65));
  body.closeSubpath();
  ic.Shape(body, colour);
}

void Players(TIcon& ic) {
  Person(ic, QPointF(15.5, 12), 12, kGreen);
  // The blue figure is drawn second, so it stands in front of the green one.
  Person(ic, QPointF(8.5, 13), 13, kBlue);
}

void WebPage(TIcon& ic) {
  ic.Shape(ic.Circle(QPointF(12, 12), 9.5), kTeal);
  // The globe's grid goes straight through the painter: no brush, and a white pen of alpha 200,
  // one device pixel wide. It draws one narrow ellipse as a meridian, both axes and two parallels.
  ic.p.setBrush(Qt::NoBrush);
  ic.p.setPen(QPen(QColor(255, 255, 255, 200), ic.pixel));
  ic.p.drawEllipse(QPointF(12, 12), 4, 9.5);
  ic.p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
  ic.p.drawLine(QPointF(12, 2.5), QPointF(12, 21.5));
  ic.p.drawLine(QPointF(4, 7), QPointF(20, 7));
  ic.p.drawLine(QPointF(4, 17), QPointF(20, 17));
}

void Score(TIcon& ic) {
  ic.Shape(ic.TrophyCup(), kYellow);
  ic.Shape(ic.Rounded(QRectF(10.5, 13.5, 3, 4), 0.3), QColor(0xD4, 0x9B, 0x1A));
  ic.Shape(ic.Rounded(QRectF(7, 17.5, 10, 4), 0.8), kBrown);
}

void Time(TIcon& ic) {
  ic.Shape(ic.Circle(QPointF(12, 12), 9.5), kBlue);
  ic.Flat(ic.Circle(QPointF(12, 12), 7.5), kPaper);
  // Twelve ticks π/6 apart, each from radius 6.3 to 7.2.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    ic.Line(QPointF(12 + 6.3 * std::cos(a), 12 + 6.3 * std::sin(a)), QPointF(12 + 7.2 * std::cos(a), 12 + 7.2 * std::sin(a)), kNavy);
  }
  ic.Line(QPointF(12, 12), QPointF(12, 6.5), kNavy, 1.6);
  ic.Line(QPointF(12, 12), QPointF(16, 13.5), kRed, 1.6);
}

void Random(TIcon& ic) {
  ic.p.save();
  ic.p.translate(12, 12);
  // Rotating by −12 in the y-down painter tilts the die counter-clockwise. The pips are placed in
  // the die's own turned frame.
  ic.p.rotate(-12);
  ic.Shape(ic.Rounded(QRectF(-8.5, -8.5, 17, 17), 3.5), kPaper);
  const QPointF pips[] = {QPointF(-4, -4), QPointF(4, -4), QPointF(0, 0), QPointF(-4, 4), QPointF(4, 4)};
  for (const QPointF& pip : pips) ic.Flat(ic.Circle(pip, 1.7), kRed);
  ic.p.restore();
}

void Delete(TIcon& ic) {
  // The eraser of the clear buttons.
  ic.p.save();
  ic.p.translate(12, 12);
  // The eraser is tilted −40 degrees, with its pink and blue halves meeting at the rotated origin.
  // The grey floor line is drawn after restore, so it stays level.
  ic.p.rotate(-40);
  ic.Shape(ic.Rounded(QRectF(-9, -5, 10, 10), 1.5), QColor(0xF4, 0x8F, 0xB1));
  ic.Shape(ic.Rounded(QRectF(0, -5, 9, 10), 1.5), kBlue);
  ic.p.restore();
  ic.Line(QPointF(3, 21.5), QPointF(21, 21.5), kGrey, 1.2);
}

void CellBox(TIcon& ic) { ic.Shape(ic.Rounded(QRectF(2.5, 2.5, 19, 19), 2), kPaper); }

void NumberLarge(TIcon& ic) {
  CellBox(ic);
  Glyph(ic, QStringLiteral("5"), QPointF(12, 12.3), 14, kBlue);
}

// The first five pencil-mark digits, on two rows.
void NumberSmall(TIcon& ic) {
  CellBox(ic);
  Glyph(ic, QStringLiteral("1"), QPointF(7, 8), 6.5, kGrey);
  Glyph(ic, QStringLiteral("2"), QPointF(12, 8), 6.5, kGrey);
  Glyph(ic, QStringLiteral("3"), QPointF(17, 8), 6.5, kGrey);
  Glyph(ic, QStringLiteral("4"), QPointF(7, 16), 6.5, kGrey);
  Glyph(ic, QStringLiteral("5"), QPointF(12, 16), 6.5, kGrey);
}

void Note(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(3.5, 3, 14, 18.5), 1), QColor(0xFF, 0xF5, 0x9D));
  TextLines(ic, 6, 15, 8, 4, 3);
  ic.p.save();
  // The pencil is built along the y axis and turned 35 degrees about (17,13), with its tip
  // triangle below the body.
  ic.p.translate(17, 13);
  ic.p.rotate(35);
  ic.Shape(ic.Rounded(QRectF(-1.8, -9, 3.6, 13), 0.5), kOrange);
  ic.Flat(Poly({QPointF(-1.8, 4), QPointF(1.8, 4), QPointF(0, 7.5)}), QColor(0xF0, 0xD0, 0xA0), true);
  ic.p.restore();
}

void Printer(TIcon& ic) {
  Page(ic, QRectF(6.5, 2, 11, 8));
  ic.Shape(ic.Rounded(QRectF(2.5, 8.5, 19, 9), 2), kGrey);
  ic.Flat(ic.Circle(QPointF(18, 11.5), 0.9), kGreen);
  Page(ic, QRectF(6.5, 14, 11, 8));
  TextLines(ic, 8.5, 15, 17, 2, 2.5);
}

// 16-pixel digit icons. The bold one is navy and fitted 17 units high; the plain one is slate blue
// and 16 high.
QImage NumberIcon(int digit, bool bold) {
  return Render(16, [&](TIcon& ic) {
    Glyph(ic, QString::number(digit), QPointF(12, 12), bold ? 17 : 16, bold ? kNavy : QColor(0x44, 0x5A, 0x78), bold);
  });
}

// The application icon: a board with a selected cell and a few digits.
void AppIcon(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(1, 1, 22, 22), 4), QColor(0x3A, 0x55, 0x7A));
  ic.Flat(ic.Rounded(QRectF(3, 3, 18, 18), 1.5), kPaper);
  // Lines at 3 + 2i for i = 1..8 split 3..21 into nine 2-unit cells. Every third line is thicker
  // and navy. Widths are in units, so they scale with the icon.
  for (int i = 1; i < 9; ++i) {
    const double at = 3 + i * 2.0, width = i % 3 == 0 ? 0.55 : 0.18;
    ic.p.setPen(QPen(i % 3 == 0 ? kNavy : QColor(0x9A, 0xA8, 0xBA), width));
    ic.p.drawLine(QPointF(at, 3), QPointF(at, 21));
    ic.p.drawLine(QPointF(3, at), QPointF(21, at));
  }
  // A translucent orange square (alpha 120) centred on (12,12), the middle of cell (4,4).
  ic.Flat(ic.Rounded(QRectF(9.1, 9.1, 5.8, 5.8), 0.6), QColor(0xFF, 0x80, 0x00, 120));
  const struct {
    int c, r, d;
  } digits[] = {{0, 0, 5}, {4, 1, 3}, {7, 0, 9}, {1, 4, 8}, {4, 4, 7}, {8, 5, 1}, {2, 7, 4}, {6, 8, 2}, {5, 6, 6}};
  // Cell (c, r) is centred at (4 + 2c, 4 + 2r), and 4.05 nudges the glyphs slightly down. Digits
  // divisible by 3 are blue.
  for (const auto& d : digits)
    Glyph(ic, QString::number(d.d), QPointF(4 + 2.0 * d.c, 4.05 + 2.0 * d.r), 1.45, d.d % 3 == 0 ? kBlue : kNavy);
}

}  // namespace

void AddToolbarIcons(TResourceSet& set) {
  // Each stem maps to its drawing. map::at throws std::out_of_range for a stem missing here, and
  // main catches and reports it.
  const std::map<QString, TDraw> drawings = {
      {"NEW_", New},           {"OPEN_", Open},           {"RESTART_", Restart},   {"UNDO_", Undo},
      {"REDO_", Redo},         {"LAYOUT_", Layout},       {"STATS_", Stats},       {"HELP_", Help},
      {"CENTER_", Center},     {"MOVELEFT_", MoveLeft},   {"MOVERIGHT_", MoveRight}, {"MOVEUP_", MoveUp},
      {"MOVEDOWN_", MoveDown}, {"SAVE_", Save},           {"OPTIONSLAYOUT_", OptionsLayout}, {"PLAY_", Play},
      {"RESHUFFLE_", Reshuffle}, {"FULL_SCREEN_", FullScreen}, {"EXIT_", Exit},     {"LEVELS_", Levels},
      {"SELECT_", Select},     {"BOOKMARK_", Bookmark},   {"PAUSE_", Pause},       {"FAVORITES_", Favorites},
      {"CUSTOMIZE_", Customize}, {"PLAYERS_", Players},   {"WEBPAGE_", WebPage},   {"SCORE_", Score},
      {"TIME_", Time},         {"RANDOM_", Random},       {"DELETE_", Delete},     {"NUMBER_LARGE_", NumberLarge},
      {"NUMBER_SMALL_", NumberSmall}, {"NOTE_", Note},    {"PRINTER_", Printer},
  };
  // 20 stems rendered at 24 pixels.
  const char* const large[] = {"NEW_",      "OPEN_",    "RESTART_",  "UNDO_",   "REDO_",    "LAYOUT_",
                               "STATS_",    "HELP_",    "CENTER_",   "MOVELEFT_", "MOVERIGHT_", "MOVEUP_",
                               "MOVEDOWN_", "SAVE_",    "OPTIONSLAYOUT_", "PLAY_", "RESHUFFLE_", "FULL_SCREEN_",
                               "EXIT_",     "LEVELS_"};
  // 32 stems rendered at 16 pixels. RESHUFFLE_, EXIT_ and LEVELS_ appear only in the large list.
  const char* const small[] = {"NEW_",     "OPEN_",      "RESTART_",      "UNDO_",      "REDO_",     "LAYOUT_",
                               "STATS_",   "HELP_",      "SELECT_",       "BOOKMARK_",  "PAUSE_",    "SAVE_",
                               "FAVORITES_", "CUSTOMIZE_", "PLAYERS_",    "CENTER_",    "MOVELEFT_", "MOVERIGHT_",
                               "MOVEUP_",  "MOVEDOWN_",  "OPTIONSLAYOUT_", "PLAY_",     "WEBPAGE_",  "SCORE_",
                               "TIME_",    "RANDOM_",    "FULL_SCREEN_",  "DELETE_",    "NUMBER_LARGE_",
                               "NUMBER_SMALL_", "NOTE_", "PRINTER_"};
  // Each name is the stem plus a size suffix, as in "UNDO_xp_24x24".
  for (const char* stem : large) set.AddIcon(QString::fromLatin1(stem) + "xp_24x24", Render(24, drawings.at(stem)));
  for (const char* stem : small) set.AddIcon(QString::fromLatin1(stem) + "xp_16x16", Render(16, drawings.at(stem)));
  // Only undo and redo get a disabled look, and only at 24 pixels.
  set.AddIcon("UNDO_256_24x24_DISABLED", Disabled(Render(24, Undo)));
  set.AddIcon("REDO_256_24x24_DISABLED", Disabled(Render(24, Redo)));
  for (int d = 1; d <= 9; ++d) {
    // The number is zero-padded to two places, so 7 becomes "NUM_BOLD_07_256_16x16".
    set.AddIcon(QStringLiteral("NUM_BOLD_%1_256_16x16").arg(d, 2, 10, QLatin1Char('0')), NumberIcon(d, true));
    set.AddIcon(QStringLiteral("NUM_%1_256_16x16").arg(d, 2, 10, QLatin1Char('0')), NumberIcon(d, false));
  }
  // MAINICON is 256 pixels, with MAINICON_16, MAINICON_32 and MAINICON_48 besides.
  set.AddIcon("MAINICON", AppIconImage(256));
  for (int size : {16, 32, 48}) set.AddIcon(QStringLiteral("MAINICON_%1").arg(size), AppIconImage(size));
}

// The same AppIcon drawing at any size; main also uses it for the icon theme's folders.
QImage AppIconImage(int size) { return Render(size, AppIcon); }
