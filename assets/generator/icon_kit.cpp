/*
 * Paints icons in one style on a painter already scaled to a 24-unit square. Render creates that
 * painter, hands one TIcon to a drawing function and returns the result, so every helper here
 * works in units rather than pixels. Shape fills a path with a vertical gradient (45% toward white
 * at the top, plain fill at the bottom) and edges it 45% toward black. Stroke and ArrowStroke turn
 * centre lines into outlines, and ArrowStroke and TrophyCup return paths for the caller to fill.
 * Disabled recolours a finished icon afterwards. Each drawing call sets the pen it needs, so calls
 * may come in any order.
 */
#include "icon_kit.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <cmath>

#include "paint_kit.h"

namespace icon {

void TIcon::Shape(const QPainterPath& path, QColor fill) const {
  const QRectF box = path.boundingRect();
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, Mix(fill, Qt::white, 0.45));
  g.setColorAt(1, fill);
  // pixel is 24/size units, so after Render's scale the edge is one device pixel at any size. At
  // size 16, pixel is 1.5 units, and 1.5 × 16/24 = 1 pixel.
  p.setPen(QPen(Mix(fill, Qt::black, 0.45), pixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(path);
}

void TIcon::Flat(const QPainterPath& path, QColor fill, bool edged) const {
  if (edged) p.setPen(QPen(Mix(fill, Qt::black, 0.45), pixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  else p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
}

void TIcon::Stroke(const QPainterPath& path, double width, QColor fill) const {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // simplified merges the stroke's overlapping pieces into one outline, so Shape's edge pen does
  // not draw seams where the path crosses itself.
  Shape(stroker.createStroke(path).simplified(), fill);
}

void TIcon::Line(QPointF a, QPointF b, QColor colour, double width) const {
  // Unlike Shape's edge, the width here is multiplied by pixel, so `width` stays in device pixels
  // at every size.
  p.setPen(QPen(colour, width * pixel, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

QPainterPath TIcon::Rounded(QRectF r, double radius) const {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

QPainterPath TIcon::Circle(QPointF c, double r) const {
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

QPainterPath TIcon::ArrowStroke(const QPainterPath& path, double width, double head) const {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  const double length = path.length();
  // Stop the shaft where the head begins.
  const double cut = path.percentAtLength(std::max(0.0, length - head * 0.6));
  QPainterPath shaft;
  // The shaft is resampled as 41 points joined by straight segments, to keep only the part of a
  // curve up to `cut`.
  for (int i = 0; i <= 40; ++i) {
    const QPointF pt = path.pointAtPercent(cut * i / 40.0);
    if (i == 0) shaft.moveTo(pt);
    else shaft.lineTo(pt);
  }
  QPainterPath outline = stroker.createStroke(shaft);
  const QPointF tip = path.pointAtPercent(1.0);
  // angleAtPercent gives degrees counter-clockwise with y up. Negating and converting to radians
  // gives the direction (cos, sin) in the painter's y-down space.
  const double angle = -path.angleAtPercent(1.0) * M_PI / 180.0;
  const QPointF dir(std::cos(angle), std::sin(angle)), normal(-dir.y(), dir.x());
  QPainterPath arrowHead;
  // The head's point lies 0.15·head past the tip, and its base lies head behind it, 1.7·head wide.
  // Head 6 gives a base 10.2 wide.
  arrowHead.moveTo(tip + dir * (head * 0.15));
  arrowHead.lineTo(tip - dir * head + normal * head * 0.85);
  arrowHead.lineTo(tip - dir * head - normal * head * 0.85);
  arrowHead.closeSubpath();
  // Shaft and head are merged into one outline, so Shape draws a single edge around the whole
  // arrow.
  return outline.united(arrowHead).simplified();
}

QImage Render(int size, const std::function<void(TIcon&)>& draw) {
  // The scale maps the 24-unit square onto size pixels, so size 16 scales by 2/3.
  QImage image = Transparent(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 24.0, size / 24.0);
  TIcon ic(p, size);
  draw(ic);
  p.end();
  // Returns ARGB32 whatever format Transparent produced.
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Disabled(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int grey = qGray(line[x]);
      // Grey 0..255 is lifted into 150..245, and alpha drops to 3/5, so 255 becomes 153. A black
      // pixel ends up 150.
      const int light = 150 + grey * 95 / 255;
      line[x] = qRgba(light, light, light, qAlpha(line[x]) * 3 / 5);
    }
  }
  return out;
}

QPainterPath TIcon::TrophyCup() const {
  // The cup runs from (6,3) across to (18,3), then curves down to its bottom at (12,14) and back.
  // The rings are 6-unit circles with 3-unit holes. Uniting them with the cup fills whatever part
  // of the rings the cup overlaps.
  QPainterPath cup(QPointF(6, 3));
  cup.lineTo(18, 3);
  cup.cubicTo(QPointF(18, 11), QPointF(15, 14), QPointF(12, 14));
  cup.cubicTo(QPointF(9, 14), QPointF(6, 11), QPointF(6, 3));
  QPainterPath handles;
  handles.addEllipse(QRectF(2, 4, 6, 6));
  handles.addEllipse(QRectF(16, 4, 6, 6));
  QPainterPath holes;
  holes.addEllipse(QRectF(3.5, 5.5, 3, 3));
  holes.addEllipse(QRectF(17.5, 5.5, 3, 3));
  return handles.subtracted(holes).united(cup);
}

}  // namespace icon
