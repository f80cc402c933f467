#pragma once
// Small drawing tools shared by every picture of the generator: a seeded
// random source, value noise, text as outlines of a font file we name
// ourselves (so no font setting of the machine changes a picture), and the
// keyed-transparency compositing of the board pictures.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

// splitmix64: the same numbers on every machine for a given seed.
class TRandom {
public:
  explicit TRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Uniform();  // [0, 1)
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  int Int(int low, int high);  // [low, high]
  double Gauss();  // mean 0, deviation 1

private:
  uint64_t state_;
};

// Smooth value noise in [0, 1] over a lattice of unit cells, and its sum over
// octaves (each twice as fine and `gain` as strong).
double ValueNoise(double x, double y, uint32_t seed);
double FractalNoise(double x, double y, uint32_t seed, int octaves, double gain = 0.5);

// The font files of the pictures (set once by main from the build's paths).
void SetPictureFonts(const QString& regularFamily, const QString& boldFamily);
// A text as a filled outline, its baseline at (0, 0), unhinted.
QPainterPath TextPath(const QString& text, double pixelSize, bool bold);
// The outline moved so that its bounding box is centred on `centre`.
QPainterPath Centred(const QPainterPath& path, QPointF centre);
// The outline scaled to fit `height` (keeping its shape), centred on `centre`.
QPainterPath FitHeight(const QPainterPath& path, double height, QPointF centre);

QColor Mix(const QColor& a, const QColor& b, double t);

// An ARGB picture flattened onto a keyed bitmap: where it is fully
// transparent the key colour, elsewhere the picture blended over `backing`,
// the colour the piece will sit on, so that soft edges carry no key colour
// fringe. No drawn pixel is left equal to the key.
QImage FlattenOnKey(const QImage& art, QColor backing, QColor key);

// A transparent ARGB32 premultiplied picture of the given size.
QImage Transparent(int width, int height);
