/*
 * Outline shapes and pixel effects for the generator's pictures. The outlines are plain
 * QPainterPaths in local coordinates for the caller to place. The effects read and write 32-bit
 * pixels as QRgb in place, except Blur, which works on a premultiplied copy. FillVertical calls
 * Ramp once per row, and AddGrain draws from TRandom, so a given seed always gives the same grain.
 */
#include "shapes.h"

#include <QPainter>
#include <cmath>

#include "paint_kit.h"

QPainterPath PetalPath(double length, double width) {
  QPainterPath path(QPointF(0, 0));
  // Two mirrored cubics run from the base up to the tip at (0, -length) and back, so the outline
  // is symmetric about the y axis and ends at its start.
  path.cubicTo(QPointF(width * 0.9, -length * 0.25), QPointF(width * 0.6, -length * 0.95), QPointF(0, -length));
  path.cubicTo(QPointF(-width * 0.6, -length * 0.95), QPointF(-width * 0.9, -length * 0.25), QPointF(0, 0));
  return path;
}

QPainterPath LeafPath(double length, double width) {
  QPainterPath path(QPointF(0, 0));
  path.cubicTo(QPointF(width * 0.75, -length * 0.2), QPointF(width * 0.65, -length * 0.75), QPointF(0, -length));
  path.cubicTo(QPointF(-width * 0.65, -length * 0.75), QPointF(-width * 0.75, -length * 0.2), QPointF(0, 0));
  return path;
}

QPainterPath HeartPath(double size) {
  const double s = size / 2;
  QPainterPath path(QPointF(0, s * 0.95));
  path.cubicTo(QPointF(-s * 0.35, s * 0.6), QPointF(-s, s * 0.2), QPointF(-s, -s * 0.3));
  path.cubicTo(QPointF(-s, -s * 0.85), QPointF(-s * 0.25, -s * 1.0), QPointF(0, -s * 0.5));
  path.cubicTo(QPointF(s * 0.25, -s * 1.0), QPointF(s, -s * 0.85), QPointF(s, -s * 0.3));
  path.cubicTo(QPointF(s, s * 0.2), QPointF(s * 0.35, s * 0.6), QPointF(0, s * 0.95));
  path.closeSubpath();
  return path;
}

QPainterPath StarPath(double outer, double inner, int points) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    // Vertices alternate outer and inner radius, stepping pi / points radians clockwise from
    // straight up (negative y); five points give ten vertices 36 degrees apart.
    const double a = -M_PI / 2 + i * M_PI / points;
    const QPointF p(r * std::cos(a), r * std::sin(a));
    if (i == 0) path.moveTo(p);
    else path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

QColor Ramp(const std::vector<TGradientStop>& stops, double t) {
  // Needs at least one stop, in ascending order of at. A t below the first stop takes its colour
  // and a t above the last takes the last; in between, neighbouring colours mix linearly, so red
  // at 0 and blue at 1 give a colour a quarter of the way to blue at t = 0.25.
  if (t <= stops.front().at) return stops.front().colour;
  for (size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].at) {
      const double span = stops[i].at - stops[i - 1].at;
      return Mix(stops[i - 1].colour, stops[i].colour, span > 0 ? (t - stops[i - 1].at) / span : 0);
    }
  return stops.back().colour;
}

void FillVertical(QImage& image, const std::vector<TGradientStop>& stops) {
  for (int y = 0; y < image.height(); ++y) {
    // Row y maps to t = y / (height - 1), so the top row gets the first stop and the bottom row
    // the last; five rows take 0, 0.25, 0.5, 0.75 and 1.
    const QRgb c = Ramp(stops, double(y) / (image.height() - 1)).rgb();
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = c;
  }
}

void AddGrain(QImage& image, int amount, uint32_t seed) {
  TRandom random(seed);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // One offset in [-amount, amount] goes to all three colour channels, so grain shifts
      // brightness rather than hue; amount 3 gives Next() % 7 - 3.
      const int d = int(random.Next() % uint64_t(2 * amount + 1)) - amount;
      const QRgb c = line[x];
      line[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                      std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
    }
  }
}

namespace {

// One box pass along rows (or columns when `vertical`), all four channels.
void BoxPass(const QImage& src, QImage& dst, int radius, bool vertical) {
  const int w = src.width(), h = src.height();
  const int lines = vertical ? w : h, length = vertical ? h : w;
  const int span = 2 * radius + 1;
  std::vector<int> sum(4);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> QRgb {
      // Positions past either end repeat the edge pixel, so borders are not darkened by zeros from
      // outside.
      i = std::clamp(i, 0, length - 1);
      return vertical ? reinterpret_cast<const QRgb*>(src.constScanLine(i))[l]
                      : reinterpret_cast<const QRgb*>(src.constScanLine(l))[i];
    };
    int a = 0, r = 0, g = 0, b = 0;
    for (int i = -radius; i <= radius; ++i) {
      const QRgb c = at(i);
      a += qAlpha(c), r += qRed(c), g += qGreen(c), b += qBlue(c);
    }
    for (int i = 0; i < length; ++i) {
      const QRgb value = qRgba(r / span, g / span, b / span, a / span);
      if (vertical) reinterpret_cast<QRgb*>(dst.scanLine(i))[l] = value;
      else reinterpret_cast<QRgb*>(dst.scanLine(l))[i] = value;
      // Slides the window by dropping the pixel that leaves on the left and adding the one that
      // enters on the right, so each output costs the same whatever the radius.
      const QRgb out = at(i - radius), in = at(i + radius + 1);
      a += qAlpha(in) - qAlpha(out), r += qRed(in) - qRed(out);
      g += qGreen(in) - qGreen(out), b += qBlue(in) - qBlue(out);
    }
  }
}

}  // namespace

QImage Blur(const QImage& image, int radius) {
  if (radius <= 0) return image;
  QImage a = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage b(a.size(), a.format());
  // Each pass uses half the radius, at least 1, and three passes in each direction soften like a
  // Gaussian; radius 5 gives six passes with a window 5 pixels wide.
  const int r = std::max(1, radius / 2);
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(a, b, r, false);
    BoxPass(b, a, r, true);
  }
  return a.convertToFormat(image.format());
}

void Vignette(QImage& image, double strength) {
  const double cx = image.width() / 2.0, cy = image.height() / 2.0;
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      // (dx² + dy²) / 2 is 0 at the centre and 1 at the corners; with strength 0.4 a corner is
      // scaled by 0.6 and the middle of an edge by 0.8.
      const double k = 1.0 - strength * std::clamp((dx * dx + dy * dy) / 2.0, 0.0, 1.0);
      const QRgb c = line[x];
      line[x] = qRgba(int(qRed(c) * k), int(qGreen(c) * k), int(qBlue(c) * k), qAlpha(c));
    }
  }
}
