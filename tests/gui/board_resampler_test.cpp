// Our resampler: the two kernels, sizes, flat colours and identity at scale 1.
#include <QImage>
#include <gtest/gtest.h>

#include "board/resampler.h"

TEST(BoardResampler, Kernels) {
  // Lanczos 3: 1 at 0, 0 at every other whole number, 0 from 3 on.
  EXPECT_DOUBLE_EQ(ResampleKernel(TResampleFilter::Lanczos3, 0), 1.0);
  for (double x : {1.0, 2.0, -1.0, 3.0, 3.5}) EXPECT_NEAR(ResampleKernel(TResampleFilter::Lanczos3, x), 0.0, 1e-12) << x;
  EXPECT_LT(ResampleKernel(TResampleFilter::Lanczos3, 1.5), 0.0);  // the lobe that sharpens
  // Cubic B-spline of radius 2: 2/3 at 0, 1/6 at 1, 0 from 2 on, never negative.
  EXPECT_NEAR(ResampleKernel(TResampleFilter::BSpline2, 0), 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(ResampleKernel(TResampleFilter::BSpline2, 1), 1.0 / 6.0, 1e-12);
  EXPECT_DOUBLE_EQ(ResampleKernel(TResampleFilter::BSpline2, 2), 0.0);
  for (double x = 0; x < 2; x += 0.1) EXPECT_GE(ResampleKernel(TResampleFilter::BSpline2, x), 0.0);
  EXPECT_EQ(ResampleRadius(TResampleFilter::Lanczos3), 3.0);
  EXPECT_EQ(ResampleRadius(TResampleFilter::BSpline2), 2.0);
}

TEST(BoardResampler, SizesAndFlatColoursForBothFilters) {
  QImage flat(37, 23, QImage::Format_RGB32);
  flat.fill(QColor(200, 100, 7));
  for (TResampleFilter filter : {TResampleFilter::Lanczos3, TResampleFilter::BSpline2})
    for (QSize size : {QSize(1, 1), QSize(80, 80), QSize(12, 5), QSize(500, 300)}) {
      const QImage out = Resample(flat, size.width(), size.height(), filter);
      ASSERT_EQ(out.size(), size);
      EXPECT_EQ(out.format(), QImage::Format_RGB32);
      for (QPoint p : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1), QPoint(size.width() / 2, 0)})
        EXPECT_EQ(out.pixel(p), qRgb(200, 100, 7)) << size.width() << "x" << size.height();
    }
  EXPECT_TRUE(Resample(QImage(), 10, 10, TResampleFilter::Lanczos3).isNull());
  EXPECT_TRUE(Resample(flat, 0, 10, TResampleFilter::Lanczos3).isNull());
}

TEST(BoardResampler, LanczosKeepsAPictureOfTheSameSize) {
  QImage picture(41, 29, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
  EXPECT_EQ(Resample(picture, 41, 29, TResampleFilter::Lanczos3), picture);
  // The B-spline smooths even at scale 1, but keeps the mean of a stripe.
  QImage stripes(40, 4, QImage::Format_RGB32);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 4; ++y) stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  const QImage smooth = Resample(stripes, 40, 4, TResampleFilter::BSpline2);
  EXPECT_NEAR(qRed(smooth.pixel(20, 2)), 128, 50);
}

TEST(BoardResampler, AlphaIsResampledWithoutColourBleeding) {
  QImage picture(20, 20, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 20; ++x) picture.setPixel(x, y, qRgba(255, 128, 0, 255));
  const QImage out = Resample(picture, 40, 40, TResampleFilter::Lanczos3);
  EXPECT_EQ(out.format(), QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(out.pixel(2, 20)), 0);
  EXPECT_EQ(out.pixel(36, 20), qRgba(255, 128, 0, 255));
  // Half-covered pixels at the edge keep the colour, not a darkened one.
  const QRgb edge = out.pixel(19, 20);
  ASSERT_GT(qAlpha(edge), 0);
  EXPECT_NEAR(qRed(edge), 255, 3);
  EXPECT_NEAR(qGreen(edge), 128, 3);
}
