// The win pie: the used part, the side band and the transparent corners.
#include <gtest/gtest.h>

#include <QImage>

#include "components/pie_chart.h"

namespace {

TEST(PieChartTest, TheUsedPartRunsFromTheBorderToSixOClock) {
  C_TPieChart pie;
  pie.SetWinColours();
  pie.resize(100, 72);  // a 100 by 60 ellipse and a band of 12
  pie.SetValue(25);
  EXPECT_DOUBLE_EQ(pie.BorderAngle(), 180.0);
  QImage image(pie.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  pie.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  // 25 of 100: the quarter between nine and six o'clock is used.
  EXPECT_EQ(QColor(image.pixel(30, 40)), pie.UsedColor);
  EXPECT_EQ(QColor(image.pixel(70, 40)), pie.FreeColor);
  EXPECT_EQ(QColor(image.pixel(30, 20)), pie.FreeColor);
  // The side band in the shadow colours under the ellipse.
  EXPECT_EQ(QColor(image.pixel(20, 60)), pie.UsedShadowColor);
  EXPECT_EQ(QColor(image.pixel(80, 60)), pie.FreeShadowColor);
  // The corners stay transparent.
  EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);

  pie.SetValue(0);
  EXPECT_DOUBLE_EQ(pie.BorderAngle(), 270.0);
  pie.SetValue(100);
  EXPECT_DOUBLE_EQ(pie.BorderAngle(), -90.0);
  image.fill(Qt::transparent);
  pie.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(QColor(image.pixel(70, 20)), pie.UsedColor);
}

}  // namespace
