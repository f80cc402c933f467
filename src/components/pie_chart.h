#pragma once
// The win pie of the statistics: one value out of a maximum shown as a flat
// three-dimensional pie. The used part is Value / Maximum of the ellipse, its
// border with the free part at 270 - 360 x Value / Maximum degrees; a side
// band of Depth pixels below the ellipse is drawn in the shadow colours, the
// outlines in LineColor. The widget's background stays transparent.
#include <QColor>
#include <QWidget>

class C_TPieChart : public QWidget {
  Q_OBJECT
public:
  explicit C_TPieChart(QWidget* parent = nullptr);

  // The colours every statistics pie is set to: won part green, lost part red.
  void SetWinColours();

  int Value() const { return value_; }
  void SetValue(int value);
  int Maximum() const { return maximum_; }
  void SetMaximum(int maximum);
  int Depth() const { return depth_; }
  void SetDepth(int depth);

  QColor UsedColor{0, 0, 255}, UsedShadowColor{0, 0, 128};
  QColor FreeColor{255, 255, 255}, FreeShadowColor{128, 128, 128};
  QColor LineColor{0, 0, 0};

  // The angle of the border between the used and the free part, in degrees
  // (counter-clockwise from three o'clock, as the platform counts them).
  double BorderAngle() const;

  QSize sizeHint() const override { return {90, 70}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int value_ = 0;
  int maximum_ = 100;
  int depth_ = 12;
};
