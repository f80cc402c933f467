#pragma once
// Shapes and whole-picture effects the backgrounds and pictures are made of.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <vector>

// Outlines centred on (0, 0), pointing up where they have a direction.
QPainterPath PetalPath(double length, double width);  // from (0,0) up to (0,-length)
QPainterPath LeafPath(double length, double width);   // stalk at (0,0), tip at (0,-length)
QPainterPath HeartPath(double size);
QPainterPath StarPath(double outer, double inner, int points = 5);

struct TGradientStop {
  double at;
  QColor colour;
};
// A top-to-bottom gradient over the whole picture.
void FillVertical(QImage& image, const std::vector<TGradientStop>& stops);
// Fine grain of +-amount on every channel, the same for a given seed.
void AddGrain(QImage& image, int amount, uint32_t seed);
// Soft blur (three box passes) of an ARGB32 premultiplied or RGB32 picture.
QImage Blur(const QImage& image, int radius);
// Darkens the corners by up to `strength` (0..1).
void Vignette(QImage& image, double strength);
// A colour along a list of stops, t in [0, 1].
QColor Ramp(const std::vector<TGradientStop>& stops, double t);
