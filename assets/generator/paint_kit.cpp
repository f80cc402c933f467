/*
 * Shared drawing helpers for the generator: a splitmix64 random source whose Next feeds Uniform,
 * Int and Gauss; hash-based value noise summed over octaves; text outlines from two font families
 * held in file-level strings; and compositing that turns a transparent picture into an opaque
 * keyed one. SetPictureFonts must run before TextPath, which reads those strings. Centred and
 * FitHeight only move and scale outlines.
 */
#include "paint_kit.h"

#include <QFont>
#include <QPainter>
#include <QTransform>
#include <cmath>

uint64_t TRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits of Next are divided by 2^53, so the result lies in [0, 1) and never reaches 1.
double TRandom::Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

int TRandom::Int(int low, int high) { return low + int(Next() % uint64_t(high - low + 1)); }

double TRandom::Gauss() {
  double u = Uniform();
  if (u < 1e-12) u = 1e-12;
  return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * Uniform());
}

namespace {

double Lattice(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

// Quintic 6t^5 - 15t^4 + 10t^3 maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends so
// neighbouring cells join without creases.
double Smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

QString regularFontFamily, boldFontFamily;

}  // namespace

double ValueNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const double tx = Smooth(x - fx), ty = Smooth(y - fy);
  const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  // Blends the lower corners by tx, then the upper corners, and mixes those two rows by ty; since
  // every corner lies in [0, 1], so does the result.
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double FractalNoise(double x, double y, uint32_t seed, int octaves, double gain) {
  double sum = 0, amplitude = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets its own seed and doubled coordinates, and the sum is divided by the total
    // weight: with 3 octaves and gain 0.5 the weights 1, 0.5 and 0.25 are divided by 1.75.
    sum += amplitude * ValueNoise(x, y, seed + uint32_t(i) * 101u);
    total += amplitude;
    amplitude *= gain;
    x *= 2.0;
    y *= 2.0;
  }
  return sum / total;
}

void SetPictureFonts(const QString& regularFamily, const QString& boldFamily) {
  regularFontFamily = regularFamily;
  boldFontFamily = boldFamily;
}

QPainterPath TextPath(const QString& text, double pixelSize, bool bold) {
  QFont font(bold ? boldFontFamily : regularFontFamily);
  font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  // NoFontMerging stops Qt from drawing a missing glyph with another installed font.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
  font.setKerning(true);
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path;
}

QPainterPath Centred(const QPainterPath& path, QPointF centre) {
  const QRectF box = path.boundingRect();
  return path.translated(centre - box.center());
}

QPainterPath FitHeight(const QPainterPath& path, double height, QPointF centre) {
  const QRectF box = path.boundingRect();
  // A zero-height box, such as an empty path, is returned as it is, neither scaled nor centred.
  if (box.height() <= 0) return path;
  const double k = height / box.height();
  return Centred(QTransform::fromScale(k, k).map(path), centre);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage FlattenOnKey(const QImage& art, QColor backing, QColor key) {
  const QImage src = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage out(src.size(), QImage::Format_RGB32);
  const QRgb keyRgb = key.rgb();
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a == 0) {
        dst[x] = keyRgb;
        continue;
      }
      const int inv = 255 - a;
      // The source is premultiplied, so adding backing weighted by 255 - a gives source-over
      // compositing; e.g. alpha 128, premultiplied red 100 and backing red 200 give 100 + (200*127
      // + 127)/255 = 200.
      const int r = qRed(in[x]) + (backing.red() * inv + 127) / 255;
      const int g = qGreen(in[x]) + (backing.green() * inv + 127) / 255;
      const int b = qBlue(in[x]) + (backing.blue() * inv + 127) / 255;
      QRgb value = qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255));
      // A blend that lands exactly on the key has its lowest red bit flipped, so only fully
      // transparent pixels carry the key colour.
      if ((value & 0xFFFFFF) == (keyRgb & 0xFFFFFF))
        value = qRgb(qRed(value) ^ 1, qGreen(value), qBlue(value));
      dst[x] = value;
    }
  }
  return out;
}

QImage Transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}
