#pragma once
// One icon style for every toolbar, menu and status bar picture: shapes
// drawn on a 24-unit square, filled with a soft top-lit gradient and edged
// one device pixel darker. The same drawing serves 16, 24 and larger sizes.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace icon {

const QColor kBlue(0x2F, 0x80, 0xED), kGreen(0x27, 0xAE, 0x60), kRed(0xE0, 0x43, 0x3B),
    kYellow(0xF5, 0xC2, 0x2E), kOrange(0xF2, 0x8C, 0x28), kPurple(0x8E, 0x5C, 0xD9), kGrey(0x8A, 0x94, 0x9E),
    kPaper(0xFB, 0xFC, 0xFE), kNavy(0x24, 0x36, 0x52), kBrown(0x9C, 0x6B, 0x3C), kTeal(0x1A, 0xA3, 0x9C);

class TIcon {
public:
  TIcon(QPainter& painter, int size) : p(painter), pixel(24.0 / size) {}
  // A filled shape with the icon style's gradient and edge.
  void Shape(const QPainterPath& path, QColor fill) const;
  // A flat filled shape without gradient (details, glyphs).
  void Flat(const QPainterPath& path, QColor fill, bool edged = false) const;
  // A stroke `width` units wide, round ends, turned into an edged shape.
  void Stroke(const QPainterPath& path, double width, QColor fill) const;
  // A thin line of `width` device pixels.
  void Line(QPointF a, QPointF b, QColor colour, double width = 1.0) const;
  QPainterPath Rounded(QRectF r, double radius) const;
  QPainterPath Circle(QPointF c, double r) const;
  // An arrow along a path: the stroke plus a head at the end.
  QPainterPath ArrowStroke(const QPainterPath& path, double width, double head) const;
  // The trophy's cup with its two ring handles (the score icon, the
  // hi-score pictures).
  QPainterPath TrophyCup() const;

  QPainter& p;
  double pixel;  // one device pixel in units
};

// Renders a drawing at `size` pixels into a transparent ARGB picture.
QImage Render(int size, const std::function<void(TIcon&)>& draw);
// A disabled look: grey, light, flat.
QImage Disabled(const QImage& image);

}  // namespace icon
