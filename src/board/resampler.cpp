#include "board/resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

double Sinc(double x) {
  if (x == 0.0) return 1.0;
  const double px = kPi * x;
  return std::sin(px) / px;
}

// The taps of one output coordinate: the first source index and the
// normalised weights that follow it.
struct TTaps {
  int First = 0;
  std::vector<float> Weights;
};

std::vector<TTaps> MakeTaps(int sourceSize, int targetSize, TResampleFilter filter) {
  const double scale = static_cast<double>(sourceSize) / targetSize;
  const double stretch = std::max(1.0, scale);  // shrinking widens the kernel
  const double radius = ResampleRadius(filter) * stretch;
  std::vector<TTaps> taps(static_cast<size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    const double centre = (i + 0.5) * scale - 0.5;
    const int first = static_cast<int>(std::floor(centre - radius)) + 1;
    const int last = static_cast<int>(std::ceil(centre + radius)) - 1;
    TTaps& t = taps[static_cast<size_t>(i)];
    // Taps beyond the edge repeat the edge pixel: fold them onto it.
    const int lo = std::clamp(first, 0, sourceSize - 1);
    const int hi = std::clamp(last, 0, sourceSize - 1);
    t.First = lo;
    t.Weights.assign(static_cast<size_t>(hi - lo + 1), 0.0f);
    double sum = 0.0;
    for (int s = first; s <= last; ++s) {
      const double w = ResampleKernel(filter, (s - centre) / stretch);
      const int at = std::clamp(s, 0, sourceSize - 1);
      t.Weights[static_cast<size_t>(at - lo)] += static_cast<float>(w);
      sum += w;
    }
    if (sum != 0.0)
      for (float& w : t.Weights) w = static_cast<float>(w / sum);
  }
  return taps;
}

// Four channels summed side by side: the same multiply and add per channel,
// in the same order, as four separate sums, in one instruction each.
typedef float TFloat4 __attribute__((vector_size(16)));

inline TFloat4 Splat(float w) { return TFloat4{w, w, w, w}; }

inline TFloat4 Load4(const float* p) {
  TFloat4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void Store4(float* p, TFloat4 v) { std::memcpy(p, &v, sizeof v); }

inline uint8_t ToByte(float v) { return static_cast<uint8_t>(v <= 0.0f ? 0 : v >= 255.0f ? 255 : static_cast<int>(v + 0.5f)); }

}  // namespace

double ResampleRadius(TResampleFilter filter) { return filter == TResampleFilter::Lanczos3 ? 3.0 : 2.0; }

double ResampleKernel(TResampleFilter filter, double x) {
  x = std::fabs(x);
  if (filter == TResampleFilter::Lanczos3) return x < 3.0 ? Sinc(x) * Sinc(x / 3.0) : 0.0;
  // Cubic B-spline: smooth, never negative, so no ringing on photographs.
  if (x < 1.0) return (4.0 - 6.0 * x * x + 3.0 * x * x * x) / 6.0;
  if (x < 2.0) {
    const double t = 2.0 - x;
    return t * t * t / 6.0;
  }
  return 0.0;
}

QImage Resample(const QImage& source, int width, int height, TResampleFilter filter) {
  if (source.isNull() || width < 1 || height < 1) return QImage();
  const bool alpha = source.hasAlphaChannel();
  // Premultiplied so colours of transparent pixels do not bleed.
  const QImage src = source.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  const int sw = src.width(), sh = src.height();
  const std::vector<TTaps> across = MakeTaps(sw, width, filter);
  const std::vector<TTaps> down = MakeTaps(sh, height, filter);

  // The horizontal pass, one source row at a time taken as float channels
  // (each tap is four multiply-adds), into a ring of the rows the vertical
  // taps still need: they move down the source, never back.
  size_t span = 1;
  for (const TTaps& t : down) span = std::max(span, t.Weights.size());
  const size_t rowFloats = static_cast<size_t>(width) * 4;
  // (The buffers are filled before they are read: no zeroing.)
  std::unique_ptr<float[]> line(new float[static_cast<size_t>(sw) * 4]);
  std::unique_ptr<float[]> ring(new float[rowFloats * span]);
  int made = 0;  // source rows passed so far
  const auto passRow = [&](int y) {
    const QRgb* pixels = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    float* in = line.get();
    for (int x = 0; x < sw; ++x) {
      in[x * 4 + 0] = static_cast<float>(qAlpha(pixels[x]));
      in[x * 4 + 1] = static_cast<float>(qRed(pixels[x]));
      in[x * 4 + 2] = static_cast<float>(qGreen(pixels[x]));
      in[x * 4 + 3] = static_cast<float>(qBlue(pixels[x]));
    }
    float* out = &ring[static_cast<size_t>(y) % span * rowFloats];
    for (int x = 0; x < width; ++x) {
      const TTaps& t = across[static_cast<size_t>(x)];
      const float* p = in + static_cast<size_t>(t.First) * 4;
      TFloat4 sum = Splat(0.0f);
      for (size_t k = 0; k < t.Weights.size(); ++k, p += 4) sum += Splat(t.Weights[k]) * Load4(p);
      Store4(out + x * 4, sum);
    }
  };

  QImage target(width, height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  std::vector<float> row(static_cast<size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    const TTaps& t = down[static_cast<size_t>(y)];
    const int needed = t.First + static_cast<int>(t.Weights.size());
    for (; made < needed; ++made) passRow(made);
    float* __restrict acc = row.data();
    // The first tap sets the sums (0 + w x is w x), the others add to them.
    for (size_t k = 0; k < t.Weights.size(); ++k) {
      const TFloat4 w = Splat(t.Weights[k]);
      const float* __restrict in = &ring[static_cast<size_t>(t.First + static_cast<int>(k)) % span * rowFloats];
      if (k == 0)
        for (int i = 0; i < width * 4; i += 4) Store4(acc + i, w * Load4(in + i));
      else
        for (int i = 0; i < width * 4; i += 4) Store4(acc + i, Load4(acc + i) + w * Load4(in + i));
    }
    if (t.Weights.empty()) std::fill(row.begin(), row.end(), 0.0f);
    QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y));
    if (!alpha) {
      for (int x = 0; x < width; ++x)
        out[x] = qRgb(ToByte(row[x * 4 + 1]), ToByte(row[x * 4 + 2]), ToByte(row[x * 4 + 3]));
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const uint8_t a = ToByte(row[x * 4 + 0]);
      // Premultiplied colours never exceed their alpha.
      const auto cap = [a](uint8_t c) { return std::min(c, a); };
      out[x] = qRgba(cap(ToByte(row[x * 4 + 1])), cap(ToByte(row[x * 4 + 2])), cap(ToByte(row[x * 4 + 3])), a);
    }
  }
  return alpha ? target.convertToFormat(QImage::Format_ARGB32) : target;
}
