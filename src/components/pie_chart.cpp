/*
 * Paints a flat three-dimensional pie from the share value / maximum, clamped to 0..1. The side
 * band is built by drawing shadow-coloured copies of the pie shifted down one pixel at a time,
 * then outlined, and the top face is drawn last over it. Each setter stores its value and
 * schedules a repaint.
 */
#include "components/pie_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

C_TPieChart::C_TPieChart(QWidget* parent) : QWidget(parent) {
  // Nothing fills the widget, so only the drawn ellipses cover the parent.
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
}

void C_TPieChart::SetWinColours() {
  UsedColor = QColor(153, 255, 102);
  UsedShadowColor = QColor(91, 183, 0);
  FreeColor = QColor(255, 121, 75);
  FreeShadowColor = QColor(177, 54, 1);
  update();
}

void C_TPieChart::SetValue(int value) {
  value_ = value;
  update();
}

void C_TPieChart::SetMaximum(int maximum) {
  maximum_ = maximum;
  update();
}

void C_TPieChart::SetDepth(int depth) {
  depth_ = std::max(0, depth);
  update();
}

double C_TPieChart::BorderAngle() const {
  // A maximum of 0 or less gives share 0. Example: value 25 of 100 gives share 0.25 and a border
  // at 270 - 90 = 180 degrees, nine o'clock.
  const double share = maximum_ > 0 ? std::clamp(static_cast<double>(value_) / maximum_, 0.0, 1.0) : 0.0;
  return 270.0 - 360.0 * share;
}

void C_TPieChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double share = maximum_ > 0 ? std::clamp(static_cast<double>(value_) / maximum_, 0.0, 1.0) : 0.0;
  // The half-pixel offset centres the one-pixel pen on pixels; at 90 by 70 with depth 12 the top
  // ellipse is 89 by 57.
  const QRectF top(0.5, 0.5, width() - 1.0, height() - 1.0 - depth_);
  if (top.width() <= 0 || top.height() <= 0) return;

  // Angles in sixteenths of a degree, counter-clockwise from three o'clock:
  // the used part runs from the border up to six o'clock.
  const int usedStart = static_cast<int>(BorderAngle() * 16.0);
  const int usedSpan = static_cast<int>(360.0 * share * 16.0);
  const int freeStart = 270 * 16;
  const int freeSpan = 360 * 16 - usedSpan;

  auto wedges = [&](const QRectF& at, const QColor& used, const QColor& free, const QPen& pen) {
    p.setPen(pen);
    // When one span is 0 the other part is drawn as a whole ellipse, so no radial edge appears on
    // a full or empty pie.
    if (usedSpan > 0) {
      p.setBrush(used);
      if (freeSpan > 0) p.drawPie(at, usedStart, usedSpan);
      else p.drawEllipse(at);
    }
    if (freeSpan > 0) {
      p.setBrush(free);
      if (usedSpan > 0) p.drawPie(at, freeStart, freeSpan);
      else p.drawEllipse(at);
    }
  };

  // The side band: the pie stacked downwards in the shadow colours.
  for (int i = depth_; i >= 1; --i)
    wedges(top.translated(0, i), UsedShadowColor, FreeShadowColor, Qt::NoPen);
  if (depth_ > 0) {
    // Its outline: the lower half of the bottom ellipse and the two sides.
    p.setPen(QPen(LineColor, 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath band;
    band.moveTo(top.left(), top.center().y());
    band.lineTo(top.left(), top.center().y() + depth_);
    // Sweeping 180 degrees from nine o'clock passes through six o'clock, tracing the bottom
    // ellipse's visible lower half.
    band.arcTo(top.translated(0, depth_), 180, 180);
    band.lineTo(top.right(), top.center().y());
    p.drawPath(band);
  }
  wedges(top, UsedColor, FreeColor, QPen(LineColor, 1));
}
