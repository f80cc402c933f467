// The twelve board cursors: arrows and pointing hands, right and left, each
// small ("1") and large ("2"), in two colourings ("A" white with a black
// edge, "B" the other way round); and the 35-pixel pointer icons that the
// advanced options show for the six choices.
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

#include "generator.h"
#include "paint_kit.h"

namespace {

// The classic arrow, tip at (0, 0), 12 units wide and 19 high.
QPainterPath ArrowShape() {
  QPainterPath path(QPointF(0, 0));
  for (QPointF pt : {QPointF(0, 16), QPointF(4, 12.2), QPointF(6.8, 18.6), QPointF(9.4, 17.4), QPointF(6.7, 11.2),
                     QPointF(12, 11.2)})
    path.lineTo(pt);
  path.closeSubpath();
  return path;
}

QPainterPath RoundRect(QRectF r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// A right hand pointing up with the index finger, fingertip at (6, 0);
// 20 units wide, 24 high.
QPainterPath HandShape() {
  QPainterPath hand = RoundRect(QRectF(4, 0, 4.2, 14), 2.1);               // index finger
  hand = hand.united(RoundRect(QRectF(7.6, 8, 4, 8), 2));                  // middle
  hand = hand.united(RoundRect(QRectF(11.2, 9, 3.8, 7.5), 1.9));           // ring
  hand = hand.united(RoundRect(QRectF(14.6, 10.2, 3.6, 6.6), 1.8));        // little
  hand = hand.united(RoundRect(QRectF(4, 12, 14.2, 9), 3));                // palm
  QPainterPath thumb(QPointF(4.5, 13.5));
  thumb.cubicTo(QPointF(2.5, 11.5), QPointF(0, 11.5), QPointF(0.2, 13.2));
  thumb.cubicTo(QPointF(0.4, 15), QPointF(3, 18), QPointF(5, 20));
  thumb.closeSubpath();
  hand = hand.united(thumb);
  hand = hand.united(RoundRect(QRectF(5.5, 19.5, 11.5, 4.5), 1));          // cuff
  return hand.simplified();
}

// Creases between the folded fingers and above the cuff.
QPainterPath HandCreases() {
  QPainterPath lines;
  lines.moveTo(11.6, 10.5);
  lines.lineTo(11.6, 14.5);
  lines.moveTo(15, 11.5);
  lines.lineTo(15, 15);
  lines.moveTo(6, 20.2);
  lines.lineTo(16.5, 20.2);
  return lines;
}

struct TCursorPicture {
  QImage image;
  QPoint hotSpot;
};

// Draws a shape scaled by `scale`, mirrored when `mirror`, with the fill and
// edge colours of the variant.
TCursorPicture DrawCursor(bool hand, double scale, bool mirror, bool inverted, int side) {
  const QPainterPath shape = hand ? HandShape() : ArrowShape();
  const QPointF tip = hand ? QPointF(6, 0) : QPointF(0, 0);
  const double width = hand ? 20 : 12;
  QImage image = Transparent(side, side);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double edge = 1.0 / scale;
  // One pixel of margin so the edge is whole.
  p.translate(1.0, 1.0);
  if (mirror) {
    p.translate(width * scale, 0);
    p.scale(-1, 1);
  }
  p.scale(scale, scale);
  const QColor fill = inverted ? QColor(20, 20, 20) : QColor(255, 255, 255);
  const QColor line = inverted ? QColor(255, 255, 255) : QColor(0, 0, 0);
  p.setPen(QPen(line, edge * 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(shape);
  if (hand) {
    p.setPen(QPen(line, edge, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(HandCreases());
  }
  p.end();
  // The hot spot is the first solid pixel at the tip, as the eye sees it.
  const QImage out = image.convertToFormat(QImage::Format_ARGB32);
  const double tipX = 1.0 + (mirror ? (width - tip.x()) : tip.x()) * scale;
  for (int y = 0; y < side; ++y) {
    int best = -1;
    for (int x = std::max(0, int(tipX) - 2); x <= std::min(side - 1, int(tipX) + 2); ++x)
      if (qAlpha(out.pixel(x, y)) >= 128 && (best < 0 || std::abs(x + 0.5 - tipX) < std::abs(best + 0.5 - tipX)))
        best = x;
    if (best >= 0) return {out, QPoint(best, y)};
  }
  return {out, QPoint(int(tipX), 0)};
}

}  // namespace

void AddCursors(TResourceSet& set) {
  struct TKind {
    const char* name;
    bool hand;
    bool mirror;
    double scale;
    const char* pointerIcon;
  };
  // Small arrows are the usual size; large ones fill the 32-pixel cursor.
  const TKind kinds[] = {
      {"ARROW1", false, false, 1.0, "POINTER_ARROW_SMALL"},  {"ARROW2", false, false, 1.55, "POINTER_ARROW_LARGE"},
      {"RIGHT_HAND1", true, false, 0.95, "POINTER_RIGHT_HAND1"}, {"RIGHT_HAND2", true, false, 1.25, "POINTER_RIGHT_HAND2"},
      {"LEFT_HAND1", true, true, 0.95, "POINTER_LEFT_HAND1"},   {"LEFT_HAND2", true, true, 1.25, "POINTER_LEFT_HAND2"},
  };
  for (const TKind& kind : kinds) {
    for (const char variant : {'A', 'B'}) {
      const TCursorPicture cursor = DrawCursor(kind.hand, kind.scale, kind.mirror, variant == 'B', 32);
      set.AddCursor(QStringLiteral("CUR_%1%2").arg(QLatin1String(kind.name)).arg(QLatin1Char(variant)), cursor.image,
                    cursor.hotSpot);
    }
    // The options list shows the A pointer centred in a 35-pixel square.
    const TCursorPicture cursor = DrawCursor(kind.hand, kind.scale, kind.mirror, false, 32);
    QImage icon = Transparent(35, 35);
    QPainter p(&icon);
    const double w = kind.hand ? 20 : 12, h = kind.hand ? 24 : 19;
    p.drawImage(QPointF((35 - w * kind.scale) / 2.0 - 1, (35 - h * kind.scale) / 2.0 - 1), cursor.image);
    p.end();
    set.AddIcon(QString::fromLatin1(kind.pointerIcon), icon.convertToFormat(QImage::Format_ARGB32));
  }
}
