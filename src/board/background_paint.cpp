/*
 * Game-free painting helpers. MulDiv's rounded scaling sets both the band bounds and the band
 * colours of the fade, WindowsColour unpacks stored colour values, FitPicture tiles a small
 * picture or resamples a large one, and DisplayHasManyColours gates the fade.
 */
#include "board/background_paint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cstdint>
#include <cstdlib>

#include "board/resampler.h"

int MulDiv(int x, int y, int z) {
  if (z == 0) return -1;
  // 64 bits keep the product of two large ints from overflowing.
  const int64_t product = int64_t{x} * y;
  const bool negative = (product < 0) != (z < 0);
  const int64_t a = std::llabs(product), b = std::llabs(int64_t{z});
  // (2a + b) / 2b is floor(a/b + 1/2) on the magnitudes: 3 * 1 / 2 gives 8 / 4 = 2, and the sign
  // then makes -3 * 1 / 2 give -2.
  const int64_t q = (2 * a + b) / (2 * b);  // halves away from zero
  return static_cast<int>(negative ? -q : q);
}

QColor WindowsColour(int value) {
  if (value < 0) value = kDefaultGreenColour;
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void PaintVerticalGradient(QPainter& painter, const QRect& rectangle, const QColor& topColour,
                           const QColor& bottomColour) {
  const int left = rectangle.left(), width = rectangle.width();
  const int top = rectangle.top(), bottom = rectangle.top() + rectangle.height();
  const int height = bottom - top;
  for (int k = 0; k < 256; ++k) {
    // Example for height 100: band 1 runs from bottom - 1 to bottom, while band 0, with MulDiv(1,
    // 100, 256) = 0, is empty and is skipped.
    const int y1 = k == 255 ? top : bottom - MulDiv(k + 1, height, 256);
    const int y2 = bottom - MulDiv(k, height, 256);
    if (y2 <= y1) continue;
    const QColor colour(bottomColour.red() + MulDiv(k, topColour.red() - bottomColour.red(), 256),
                        bottomColour.green() + MulDiv(k, topColour.green() - bottomColour.green(), 256),
                        bottomColour.blue() + MulDiv(k, topColour.blue() - bottomColour.blue(), 256));
    painter.fillRect(QRect(left, y1, width, y2 - y1), colour);
  }
}

void FitPicture(QImage& target, const QImage& picture, int w, int h) {
  if (picture.isNull()) return;
  const int pw = picture.width(), ph = picture.height();
  if (pw < 512 || ph < 384) {
    if (target.isNull()) return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Tiles go on while x <= w, so the last one may pass the edge and is clipped; the painted top
    // band is then copied down the same way.
    for (int x = 0; x <= w; x += pw) painter.drawImage(x, 0, picture);
    const QImage band = target.copy(0, 0, target.width(), ph);
    for (int y = ph; y <= h; y += ph) painter.drawImage(0, y, band);
    return;
  }
  target = Resample(picture, std::max(1, w), std::max(1, h), TResampleFilter::BSpline2)
               .convertToFormat(QImage::Format_RGB32);
}

bool DisplayHasManyColours() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // No primary screen counts as many colours.
  return !screen || screen->depth() > 8;
}
