// The built-in backgrounds B412 to B426 (no B421): JPEG pictures drawn
// procedurally to match their names, 1280 by 960 so that the game's
// stretching to a window stays sharp.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "backgrounds.h"
#include "generator.h"
#include "paint_kit.h"
#include "shapes.h"

namespace {

// Paints each background picture procedurally with QPainter and direct pixel loops, and
// AddBackgrounds and AddPackPictures register the results with a resource set. Every picture
// starts from Canvas, an opaque black W by H image, and is built in layers: gradient fills,
// per-pixel passes such as Clouds or noise strata, and shapes drawn directly or through Scatter,
// whose transparent layers are blurred and laid on with Composite. Randomness comes from TRandom
// objects seeded with fixed numbers per picture and layer. Draw callbacks share their generator
// with the placement code, so changing the number of draws in one step changes what every later
// step receives. The two list functions return the text that names the pack's resources.
const int W = kBackgroundWidth, H = kBackgroundHeight;

// Every picture starts here: an opaque black W by H premultiplied ARGB image, so later passes that
// write qRgb values or draw over it always meet a defined pixel.
QImage Canvas() {
  QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  return image;
}

// Lays the whole layer over the target at its top-left corner with normal source-over blending;
// opacity scales the layer as a whole on top of its own alpha.
void Composite(QImage& target, const QImage& layer, double opacity = 1.0) {
  QPainter p(&target);
  p.setOpacity(opacity);
  p.drawImage(0, 0, layer);
}

// A layer of scattered shapes, drawn by `draw` at random places, then
// softened: far layers blurred, near ones sharp.
QImage Scatter(int count, uint64_t seed, int blur, const std::function<void(QPainter&, TRandom&)>& draw) {
  QImage layer = Transparent(W, H);
  QPainter p(&layer);
  p.setRenderHint(QPainter::Antialiasing);
  TRandom random(seed);
  for (int i = 0; i < count; ++i) {
    p.save();
    // Positions reach 60 pixels past each edge, so shapes can be cut by the border instead of all
    // lying inside it. The save and restore around draw reset the translation, rotation, opacity,
    // pen and brush the callback leaves, so each shape starts from the same state.
    p.translate(random.Range(-60, W + 60), random.Range(-60, H + 60));
    // The callback draws from the same generator as the positions, so the order is position, then
    // the callback's draws, then the next position; adding or removing a draw in a callback moves
    // every later shape.
    draw(p, random);
    p.restore();
  }
  // Ends the painter before the layer is handed to Blur, so no painter is still open on the image.
  p.end();
  return Blur(layer, blur);
}

// Fills a disc with a radial fade from colour at the centre to the same colour at zero alpha, so
// overlapping glows blend softly. It leaves the painter with no pen and the gradient brush, so
// callers set both again before drawing outlines or fills.
void SoftGlow(QPainter& p, QPointF centre, double radius, QColor colour) {
  QRadialGradient glow(centre, radius);
  glow.setColorAt(0, colour);
  QColor edge = colour;
  edge.setAlpha(0);
  glow.setColorAt(1, edge);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, radius, radius);
}

// fbm clouds over a sky: white where the noise is high.
void Clouds(QImage& image, double scale, double cover, double top, double bottom, uint32_t seed, QColor shade) {
  // Only rows from top*H up to bottom*H are touched; when bottom equals top the loop is empty and
  // the divisions below never run.
  for (int y = int(top * H); y < int(bottom * H); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // fade is a half sine over the band: 0 at its top row, 1 halfway down and back near 0 at its
    // bottom, so clouds thin out at both edges instead of stopping at a line. With top 0 and
    // bottom 0.75, the row at 0.375*H gets fade 1.
    const double fade = std::sin(M_PI * (y - top * H) / ((bottom - top) * H));
    for (int x = 0; x < W; ++x) {
      // The y coordinate is divided by the smaller scale*0.55, so the noise changes faster
      // vertically and its features come out wider than tall.
      const double n = FractalNoise(x / scale, y / (scale * 0.55), seed, 6);
      // Noise below cover leaves the sky unchanged; above it opacity rises steeply. With cover
      // 0.52 and n 0.62, a = 0.10/0.48*2.2 ≈ 0.46 before fade, and it reaches 1 once n is about
      // 0.74.
      double a = std::clamp((n - cover) / (1.0 - cover) * 2.2, 0.0, 1.0) * fade;
      if (a <= 0) continue;
      // light falls as n rises above cover, so the Mix weight between white and shade grows with
      // density: for n 0.62 and cover 0.52, light is 0.88 and the weight is 0.12.
      const double light = std::clamp(1.0 - (n - cover) * 1.2, 0.0, 1.0);
      const QColor cloud = Mix(QColor(255, 255, 255), shade, 1.0 - light);
      const QRgb c = line[x];
      // Moves each channel linearly from the existing sky pixel toward the cloud colour by a; qRgb
      // writes full alpha, matching the opaque canvas.
      line[x] = qRgb(int(qRed(c) + (cloud.red() - qRed(c)) * a), int(qGreen(c) + (cloud.green() - qGreen(c)) * a),
                     int(qBlue(c) + (cloud.blue() - qBlue(c)) * a));
    }
  }
}

QImage PeachAndYellowPetals() {
  QImage image = Canvas();
  {
    QPainter p(&image);
    QRadialGradient base(QPointF(W * 0.45, H * 0.4), W * 0.8);
    base.setColorAt(0, QColor(0xFF, 0xE9, 0xC9));
    base.setColorAt(0.6, QColor(0xFC, 0xC4, 0x95));
    base.setColorAt(1, QColor(0xE8, 0x90, 0x5E));
    p.fillRect(image.rect(), base);
  }
  const QColor peach(0xFF, 0xA8, 0x7A), yellow(0xFF, 0xDD, 0x55), cream(0xFF, 0xF4, 0xD6);
  // petal(scale, alpha) returns a draw callback for Scatter; the inner lambda copies scale, alpha
  // and the three colours, so each layer gets its own size and opacity from one shape routine.
  auto petal = [&](double scale, int alpha) {
    return [=](QPainter& p, TRandom& r) {
      p.rotate(r.Range(0, 360));
      // Length is 60 to 130 pixels times scale and width 45 to 60 percent of the length; at scale
      // 1.5 a petal reaches 195 pixels.
      const double len = r.Range(60, 130) * scale, wid = len * r.Range(0.45, 0.6);
      const QColor tip = Mix(peach, yellow, r.Uniform());
      QColor base = Mix(tip, cream, 0.6);
      // The gradient runs from the base at the origin to the tip at -len, so after the random
      // rotation the colour still runs along each petal's own axis.
      QLinearGradient g(0, 0, 0, -len);
      base.setAlpha(alpha);
      QColor end = tip;
      end.setAlpha(alpha);
      g.setColorAt(0, base);
      g.setColorAt(1, end);
      // The outline uses a third of the layer alpha and the midrib half of it, so faint far petals
      // also get faint edges.
      p.setPen(QPen(QColor(200, 110, 60, alpha / 3), 1.2));
      p.setBrush(g);
      p.drawPath(PetalPath(len, wid));
      p.setPen(QPen(QColor(255, 255, 255, alpha / 2), 1.5));
      p.drawLine(QPointF(0, -len * 0.1), QPointF(0, -len * 0.75));
    };
  };
  // Layers go far to near: many small, faint, heavily blurred petals first (blur 14, alpha 175),
  // then sharper and larger ones, the 22 unblurred largest last so they lie on top. Separate seeds
  // keep the three patterns apart.
  Composite(image, Scatter(90, 412, 14, petal(0.7, 175)));
  Composite(image, Scatter(60, 4121, 5, petal(1.0, 225)));
  Composite(image, Scatter(22, 4122, 0, petal(1.5, 235)));
  Vignette(image, 0.18);
  return image;
}

// Draws around the painter's current origin, so callers translate first. Each petal is rotated by
// turn + i*360/petals degrees inside its own save and restore, so rotations do not add up: with 5
// petals and turn 10 they point at 10, 82, 154, 226 and 298 degrees. The pen and brush are left
// set to the heart's.
void DrawFlower(QPainter& p, double radius, int petals, QColor petal, QColor heart, double turn) {
  for (int i = 0; i < petals; ++i) {
    p.save();
    p.rotate(turn + i * 360.0 / petals);
    QLinearGradient g(0, 0, 0, -radius);
    g.setColorAt(0, Mix(petal, Qt::white, 0.55));
    g.setColorAt(1, petal);
    // Outline width grows with size but never drops below 1 pixel: radius 30 gives 1, radius 120
    // gives 2.
    p.setPen(QPen(Mix(petal, Qt::black, 0.25), std::max(1.0, radius / 60)));
    p.setBrush(g);
    p.drawPath(PetalPath(radius, radius * 0.75));
    p.restore();
  }
  // The heart's gradient centre sits slightly up and left of the origin for a highlight; the heart
  // is drawn after all petals so it covers their inner ends.
  QRadialGradient centre(QPointF(-radius * 0.06, -radius * 0.06), radius * 0.24);
  centre.setColorAt(0, Mix(heart, Qt::white, 0.5));
  centre.setColorAt(1, heart);
  p.setPen(QPen(Mix(heart, Qt::black, 0.35), std::max(1.0, radius / 70)));
  p.setBrush(centre);
  p.drawEllipse(QPointF(0, 0), radius * 0.22, radius * 0.22);
}

QImage PinkFlowers() {
  QImage image = Canvas();
  {
    QPainter p(&image);
    QLinearGradient base(0, 0, W, H);
    base.setColorAt(0, QColor(0xFD, 0xE4, 0xEE));
    base.setColorAt(0.5, QColor(0xF6, 0xBF, 0xD3));
    base.setColorAt(1, QColor(0xD9, 0x8B, 0xAE));
    p.fillRect(image.rect(), base);
  }
  const QColor pinks[] = {QColor(0xFF, 0x8F, 0xB8), QColor(0xF2, 0x5C, 0x94), QColor(0xFF, 0xB6, 0xD0),
                          QColor(0xE0, 0x4A, 0x86), QColor(0xFF, 0xA0, 0xC0)};
  // Each leaf draws its red, green and blue separately within greenish ranges at alpha 170, so
  // leaf tones vary from shape to shape.
  auto leaf = [](QPainter& p, TRandom& r) {
    p.rotate(r.Range(0, 360));
    const double len = r.Range(90, 170);
    p.setPen(QPen(QColor(40, 100, 50, 160), 1.5));
    p.setBrush(QColor(int(r.Range(60, 110)), int(r.Range(140, 180)), int(r.Range(70, 100)), 170));
    p.drawPath(LeafPath(len, len * 0.4));
  };
  // The opacity is set on the painter rather than in the colours, and Scatter's restore undoes it
  // before the next shape. A turn of up to 72 degrees covers every distinct pose of a five-petal
  // flower.
  auto flower = [&](double low, double high, int alpha) {
    return [=](QPainter& p, TRandom& r) {
      p.setOpacity(alpha / 255.0);
      DrawFlower(p, r.Range(low, high), 5, pinks[r.Int(0, 4)], QColor(0xFF, 0xD3, 0x4D), r.Range(0, 72));
    };
  };
  // Blurred small flowers at the back, nearly sharp leaves in the middle, then two layers of
  // full-opacity flowers, the 9 largest last so they lie on top.
  Composite(image, Scatter(50, 413, 16, flower(30, 70, 170)));
  Composite(image, Scatter(30, 4131, 2, leaf));
  Composite(image, Scatter(26, 4132, 0, flower(55, 120, 255)));
  Composite(image, Scatter(9, 4133, 0, flower(110, 170, 255)));
  Vignette(image, 0.15);
  return image;
}

QImage DigitalFlower() {
  QImage image = Canvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient base(QPointF(W / 2.0, H / 2.0), W * 0.7);
  base.setColorAt(0, QColor(0x10, 0x1E, 0x45));
  base.setColorAt(1, QColor(0x02, 0x04, 0x10));
  p.fillRect(image.rect(), base);
  // A faint circuit grid with lit nodes.
  TRandom random(414);
  p.setPen(QPen(QColor(60, 140, 255, 40), 1));
  // Grid lines every 40 pixels; the lit segments below start on the same lattice because their
  // start points are random integers times 40, and their lengths are multiples of 40.
  for (int x = 0; x < W; x += 40) p.drawLine(x, 0, x, H);
  for (int y = 0; y < H; y += 40) p.drawLine(0, y, W, y);
  for (int i = 0; i < 220; ++i) {
    const int x = random.Int(0, W / 40) * 40, y = random.Int(0, H / 40) * 40;
    p.setPen(QPen(QColor(80, 200, 255, 90), 2));
    // A coin flip picks a horizontal or vertical segment; its start node is then marked by a
    // 5-pixel square.
    if (random.Uniform() < 0.5) p.drawLine(x, y, x + 40 * random.Int(1, 4), y);
    else p.drawLine(x, y, x, y + 40 * random.Int(1, 4));
    p.fillRect(QRectF(x - 2.5, y - 2.5, 5, 5), QColor(140, 230, 255, 160));
  }
  // Plus composition stays on for everything after this line, glows, roses and sparks, so
  // overlapping strokes add their colours and brighten toward white instead of covering each
  // other.
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  // Rose curves r = R cos(k t) in glowing lines, several nested flowers.
  auto rose = [&](QPointF c, double radius, double k, int lines, double hueStart, double hueSpan, double width) {
    // Each copy is a full rose turned by phase and shrunk by up to 35 percent: for k 4 and 14
    // lines, copy 7 has phase 7π/14/4 = π/8 and scale 430*(1 - 0.35*7/14) ≈ 354.8.
    for (int j = 0; j < lines; ++j) {
      const double phase = j * M_PI / lines / k;
      const double scale = radius * (1.0 - 0.35 * j / lines);
      QPainterPath path;
      // With t stepping 2π/720, the 1441 points cover t from 0 to 4π, two full turns; for the
      // whole-number k passed here the curve repeats every 2π, so the stroke retraces itself and
      // ends where it began.
      for (int s = 0; s <= 1440; ++s) {
        const double t = s * 2 * M_PI / 720;
        const double r = scale * std::cos(k * (t + phase));
        const QPointF pt = c + QPointF(r * std::cos(t), r * std::sin(t));
        if (s == 0) path.moveTo(pt);
        else path.lineTo(pt);
      }
      // Hue spreads over hueSpan across the copies and wraps past 1 with fmod: for hueStart 0.80,
      // span 0.30 and 10 lines, copy 9 gives 1.07, which wraps to 0.07.
      QColor colour = QColor::fromHsvF(float(std::fmod(hueStart + hueSpan * j / lines, 1.0)), 0.8f, 0.9f);
      colour.setAlpha(70);
      p.setPen(QPen(colour, width));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
    }
  };
  const QPointF centre(W * 0.5, H * 0.5);
  // Drawing order: a wide glow, the large k 4 rose, a smaller k 6 rose inside it, then a bright
  // core glow that, in Plus mode, adds onto the strokes beneath it.
  SoftGlow(p, centre, 420, QColor(80, 60, 200, 90));
  rose(centre, 430, 4, 14, 0.50, 0.35, 1.6);
  rose(centre, 260, 6, 10, 0.80, 0.30, 1.3);
  SoftGlow(p, centre, 70, QColor(255, 230, 255, 220));
  // Four corner flowers at fixed pixel positions, each a glow under a small k 3 rose.
  const QPointF small[] = {QPointF(170, 160), QPointF(1120, 190), QPointF(160, 820), QPointF(1110, 800)};
  for (const QPointF& c : small) {
    SoftGlow(p, c, 120, QColor(40, 120, 220, 60));
    rose(c, 110, 3, 8, 0.45, 0.3, 1.2);
  }
  // Pixel sparks.
  for (int i = 0; i < 500; ++i) {
    // Raising the uniform draw to the power 0.7 pushes sparks outward: a draw of 0.25 becomes
    // about 0.38, a distance of about 228 pixels instead of 150. The 0.8 factor on y squashes the
    // spread into an ellipse.
    const double a = random.Range(0, 2 * M_PI), d = std::pow(random.Uniform(), 0.7) * 600;
    const QPointF pt = centre + QPointF(d * std::cos(a), d * std::sin(a) * 0.8);
    const double s = random.Range(2, 5);
    p.fillRect(QRectF(pt.x(), pt.y(), s, s), QColor::fromHsvF(float(random.Range(0.45, 0.95)), 0.6f, 1.0f, 0.5f));
  }
  return image;
}

QImage SurrealFrog() {
  QImage image = Canvas();
  // The stops at 0.62 and 0.66 are close, so the orange sunset meets the dark teal water in a
  // sharp horizon.
  FillVertical(image, {{0, QColor(0x3B, 0x1C, 0x5A)}, {0.45, QColor(0xC8, 0x4B, 0x6E)},
                       {0.62, QColor(0xFF, 0xA2, 0x5C)}, {0.66, QColor(0x1E, 0x4D, 0x5C)},
                       {1, QColor(0x0B, 0x22, 0x2E)}});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A striped spiral sun and floating spheres in the sky.
  const QPointF sun(W * 0.72, H * 0.3);
  SoftGlow(p, sun, 260, QColor(255, 220, 120, 120));
  // Twelve arms spaced π/6 apart, each a spiral whose radius grows from 20 to 190 while its angle
  // turns 2.4 radians; they are drawn before the 95-pixel disc so it hides their inner ends.
  for (int i = 0; i < 12; ++i) {
    QPainterPath arm;
    for (int s = 0; s <= 200; ++s) {
      const double t = s / 200.0, r = 20 + 170 * t, a = i * M_PI / 6 + t * 2.4;
      const QPointF pt = sun + QPointF(r * std::cos(a), r * std::sin(a));
      if (s == 0) arm.moveTo(pt);
      else arm.lineTo(pt);
    }
    p.setPen(QPen(QColor(255, 240, 180, 150), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
  }
  QRadialGradient disc(sun - QPointF(30, 30), 120);
  disc.setColorAt(0, QColor(255, 250, 210));
  disc.setColorAt(1, QColor(255, 170, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(sun, 95, 95);
  // One generator drives the spheres, ripples and frog spots in that order, so changing the count
  // of one moves the others.
  TRandom random(415);
  for (int i = 0; i < 14; ++i) {
    // Sphere centres stay above 0.55*H, in the sky above the horizon.
    const QPointF c(random.Range(40, W - 40), random.Range(30, H * 0.55));
    const double r = random.Range(12, 46);
    QRadialGradient ball(c - QPointF(r / 3, r / 3), r * 1.3);
    ball.setColorAt(0, QColor(255, 255, 255, 220));
    ball.setColorAt(0.5, QColor::fromHsvF(float(random.Range(0.45, 0.85)), 0.5f, 0.95f, 0.7f));
    ball.setColorAt(1, QColor(40, 20, 80, 120));
    p.setBrush(ball);
    p.drawEllipse(c, r, r);
  }
  // Ripples and lily pads on the water.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 40; ++i) {
    // Ripple ellipses are about eight times wider than tall (ry = 0.12*rx) and lie between 0.68*H
    // and 0.98*H, below the horizon.
    const double y = H * 0.68 + random.Range(0, H * 0.3), x = random.Range(0, W), rx = random.Range(40, 160);
    p.setPen(QPen(QColor(120, 200, 210, 50), 2));
    p.drawEllipse(QPointF(x, y), rx, rx * 0.12);
  }
  auto pad = [&](QPointF c, double r) {
    QPainterPath leaf;
    leaf.moveTo(c);
    // The arc starts at 20 degrees and sweeps 330, leaving a 30-degree gap; because the path
    // starts at the centre, the line to the arc and the closing line form the pad's notch. The
    // arc's box is 0.7*r tall against 2*r wide, which flattens the pad.
    leaf.arcTo(QRectF(c.x() - r, c.y() - r * 0.35, 2 * r, r * 0.7), 20, 330);
    leaf.closeSubpath();
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(0x8C, 0xD1, 0x5A));
    g.setColorAt(1, QColor(0x2E, 0x7D, 0x32));
    p.setPen(QPen(QColor(0x1B, 0x4D, 0x20), 2));
    p.setBrush(g);
    p.drawPath(leaf);
  };
  pad(QPointF(180, 760), 110);
  pad(QPointF(1100, 880), 140);
  pad(QPointF(980, 700), 70);
  // The big pad is drawn last so it lies over the others; the frog centre at (520, 690) sits on
  // it.
  pad(QPointF(520, 800), 230);
  // The frog, sitting on the big pad.
  const QPointF f(520, 690);
  const QColor skin(0x5C, 0xC2, 0x3E), dark(0x2F, 0x6B, 0x1F), belly(0xE8, 0xF5, 0x9A);
  // blob draws a shaded ellipse whose gradient centre is shifted up and left by 30 and 40 percent
  // of the radii, outlined darker than deep. Later blobs cover earlier ones, so the order below is
  // back legs, body, belly, feet, head, eyes.
  auto blob = [&](QPointF c, double rx, double ry, QColor light, QColor deep) {
    QRadialGradient g(c - QPointF(rx * 0.3, ry * 0.4), std::max(rx, ry) * 1.2);
    g.setColorAt(0, light);
    g.setColorAt(1, deep);
    p.setPen(QPen(Mix(deep, Qt::black, 0.4), 3));
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
  };
  blob(f + QPointF(-150, 60), 95, 55, skin, dark);  // back legs
  blob(f + QPointF(150, 60), 95, 55, skin, dark);
  blob(f, 170, 130, Mix(skin, Qt::white, 0.25), dark);  // body
  blob(f + QPointF(0, 40), 100, 80, Qt::white, belly);  // belly
  blob(f + QPointF(-95, 110), 45, 25, skin, dark);      // front feet
  blob(f + QPointF(95, 110), 45, 25, skin, dark);
  blob(f + QPointF(0, -90), 150, 85, Mix(skin, Qt::white, 0.3), skin);  // head
  // side is -1 for the left eye and 1 for the right; the pupil shifts 4 pixels outward by side,
  // while the catchlight offset (-12, -18) is the same for both eyes, so both catch light from one
  // direction.
  for (int side : {-1, 1}) {
    const QPointF eye = f + QPointF(side * 85, -165);
    blob(eye, 58, 58, Mix(skin, Qt::white, 0.3), dark);
    blob(eye + QPointF(0, -4), 44, 44, Qt::white, QColor(0xFF, 0xD5, 0x4F));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(eye + QPointF(side * 4, 0), 14, 30);  // a slit pupil
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(eye + QPointF(-12, -18), 9, 9);
  }
  p.setPen(QPen(QColor(0x1E, 0x40, 0x10), 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree: start 200 and span 140 cover 200 to 340 degrees,
  // the lower part of the ellipse, so the stroke curves up at both ends like a smile.
  p.drawArc(QRectF(f.x() - 90, f.y() - 120, 180, 80), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  // Nine darker spots at random offsets within 140 by 40 pixels of the frog centre, drawn after
  // the body and head so they lie over them.
  for (int i = 0; i < 9; ++i) {
    p.setBrush(QColor(0x3E, 0x8E, 0x2A, 200));
    p.drawEllipse(f + QPointF(random.Range(-140, 140), random.Range(-40, 40)), random.Range(6, 14), random.Range(5, 11));
  }
  // Cheek blush for the surreal smile.
  SoftGlow(p, f + QPointF(-105, -70), 28, QColor(255, 120, 150, 140));
  SoftGlow(p, f + QPointF(105, -70), 28, QColor(255, 120, 150, 140));
  return image;
}

QImage Leaves() {
  QImage image = Canvas();
  {
    QPainter p(&image);
    QRadialGradient base(QPointF(W * 0.5, H * 0.45), W * 0.75);
    base.setColorAt(0, QColor(0x3F, 0x6B, 0x2E));
    base.setColorAt(1, QColor(0x12, 0x24, 0x10));
    p.fillRect(image.rect(), base);
  }
  const QColor tones[] = {QColor(0x7C, 0xB3, 0x42), QColor(0xC0, 0xCA, 0x33), QColor(0xF9, 0xA8, 0x25),
                          QColor(0xE6, 0x5C, 0x1E), QColor(0xB7, 0x1C, 0x1C), QColor(0x55, 0x8B, 0x2F)};
  // leaf(low, high, alpha) picks a length in pixels, a width 38 to 50 percent of it and one of the
  // six tones; the gradient runs diagonally from the leaf's lower left to its tip, lighter to
  // darker.
  auto leaf = [&](double low, double high, int alpha) {
    return [=](QPainter& p, TRandom& r) {
      p.rotate(r.Range(0, 360));
      const double len = r.Range(low, high), wid = len * r.Range(0.38, 0.5);
      const QColor c = tones[r.Int(0, 5)];
      QLinearGradient g(-wid / 2, 0, wid / 2, -len);
      QColor a = Mix(c, Qt::white, 0.25), b = Mix(c, Qt::black, 0.3);
      a.setAlpha(alpha);
      b.setAlpha(alpha);
      g.setColorAt(0, a);
      g.setColorAt(1, b);
      p.setPen(QPen(Mix(c, Qt::black, 0.5), 1.5));
      p.setBrush(g);
      p.drawPath(LeafPath(len, wid));
      QColor vein = Mix(c, Qt::white, 0.5);
      // Veins use two thirds of the layer alpha; the midrib runs from 0.15*len below the base to
      // 0.92*len above it, and five pairs of side veins start len*i/6.5 up, the last at about
      // 0.77*len, slanting out to 30 percent of the width.
      vein.setAlpha(alpha * 2 / 3);
      p.setPen(QPen(vein, std::max(1.0, len / 90)));
      p.drawLine(QPointF(0, len * 0.15), QPointF(0, -len * 0.92));
      for (int i = 1; i <= 5; ++i) {
        const double y = -len * i / 6.5;
        p.drawLine(QPointF(0, y), QPointF(wid * 0.3, y - len * 0.09));
        p.drawLine(QPointF(0, y), QPointF(-wid * 0.3, y - len * 0.09));
      }
    };
  };
  // 110 small, blurred, translucent leaves, then 60 mid-sized, then 20 large, sharp, opaque ones;
  // each layer covers the one before, giving depth.
  Composite(image, Scatter(110, 416, 12, leaf(60, 110, 170)));
  Composite(image, Scatter(60, 4161, 3, leaf(90, 160, 230)));
  Composite(image, Scatter(20, 4162, 0, leaf(170, 260, 255)));
  Vignette(image, 0.25);
  return image;
}

// Unlike DrawFlower it takes the centre and translates inside each petal's save and restore, and
// it draws from the caller's generator: two draws per petal, 88 per flower, so the number of
// flowers drawn before changes every later flower's jitter.
void DrawSunflower(QPainter& p, QPointF c, double r, TRandom& random) {
  for (int ring = 0; ring < 2; ++ring)
    for (int i = 0; i < 22; ++i) {
      p.save();
      p.translate(c);
      // The second ring is turned 8 degrees, about half the 16.4-degree spacing, and made 15
      // percent shorter so its petals show between the first ring's; up to 3 degrees of jitter
      // varies the spacing.
      p.rotate(i * 360.0 / 22 + ring * 8 + random.Range(-3, 3));
      const double len = r * (ring == 0 ? 1.0 : 0.85) * random.Range(0.9, 1.05);
      QLinearGradient g(0, -r * 0.3, 0, -len);
      g.setColorAt(0, QColor(0xE6, 0x8A, 0x00));
      g.setColorAt(1, ring == 0 ? QColor(0xFF, 0xC1, 0x07) : QColor(0xFF, 0xD8, 0x40));
      p.setPen(QPen(QColor(0xB2, 0x6A, 0x00), 1.2));
      p.setBrush(g);
      // Petals are moved out by 0.3*r so they begin inside the 0.42*r disc, which is painted
      // afterwards and hides their joins.
      p.drawPath(PetalPath(len, r * 0.2).translated(0, -r * 0.3));
      p.restore();
    }
  QRadialGradient disc(c, r * 0.42);
  disc.setColorAt(0, QColor(0x6D, 0x3B, 0x12));
  disc.setColorAt(1, QColor(0x3E, 0x1F, 0x08));
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(c, r * 0.42, r * 0.42);
  // Seeds on the golden-angle spiral.
  const double golden = M_PI * (3 - std::sqrt(5.0));
  for (int i = 1; i < 260; ++i) {
    const double d = r * 0.4 * std::sqrt(i / 260.0), a = i * golden;
    // lighter with factors 90, 105 and 120 cycles three shades; a factor under 100 darkens in Qt.
    p.setBrush(QColor(0x8D, 0x5A, 0x1E).lighter(90 + (i % 3) * 15));
    p.drawEllipse(c + QPointF(d * std::cos(a), d * std::sin(a)), r * 0.018, r * 0.018);
  }
}

QImage SunflowerAndSky() {
  QImage image = Canvas();
  FillVertical(image, {{0, QColor(0x1E, 0x6F, 0xD9)}, {0.6, QColor(0x7E, 0xC0, 0xF5)}, {1, QColor(0xC9, 0xE8, 0xFF)}});
  Clouds(image, 260, 0.52, 0, 0.75, 417, QColor(0xA8, 0xB8, 0xCC));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  TRandom random(4171);
  // Distant field of small flowers, then the big ones with stems and leaves.
  for (int i = 0; i < 70; ++i) {
    // Seventy small flowers in the band from 0.78*H to 1.02*H, drawn first so the large ones cover
    // them.
    const QPointF c(random.Range(0, W), random.Range(H * 0.78, H * 1.02));
    DrawSunflower(p, c, random.Range(18, 34), random);
  }
  // Large flowers placed by hand: head x, y and radius in pixels, painted in this order so each
  // covers the one before where they overlap.
  const struct {
    double x, y, r;
  } big[] = {{180, 430, 150}, {560, 560, 190}, {980, 380, 170}, {1200, 700, 120}};
  for (const auto& f : big) {
    p.setPen(QPen(QColor(0x33, 0x69, 0x1E), f.r * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem(QPointF(f.x, f.y));
    // The stem ends at H + 40, below the bottom edge, so its end never shows; its width is 12
    // percent of the head radius.
    stem.cubicTo(QPointF(f.x + 30, f.y + 250), QPointF(f.x - 40, f.y + 400), QPointF(f.x + 10, H + 40));
    p.drawPath(stem);
    for (int side : {-1, 1}) {
      p.save();
      // Two leaves hang 1.6 radii below the head, tilted 60 degrees to each side; the head is
      // drawn after stem and leaves so it hides the stem's top end.
      p.translate(f.x + side * 10, f.y + f.r * 1.6);
      p.rotate(side * 60);
      p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 2));
      p.setBrush(QColor(0x4C, 0x9A, 0x2A));
      p.drawPath(LeafPath(f.r * 0.9, f.r * 0.55));
      p.restore();
    }
    DrawSunflower(p, QPointF(f.x, f.y), f.r, random);
  }
  return image;
}

QImage Abstract() {
  QImage image = Canvas();
  FillVertical(image, {{0, QColor(0x0F, 0x3A, 0x5F)}, {0.5, QColor(0x1B, 0x5E, 0x7E)}, {1, QColor(0x0A, 0x25, 0x3D)}});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  TRandom random(418);
  // Eighteen faint blue-green glows (hue 0.48 to 0.62, alpha 0.18) give the dark base a mottled
  // light before the ribbons.
  for (int i = 0; i < 18; ++i)
    SoftGlow(p, QPointF(random.Range(0, W), random.Range(0, H)), random.Range(80, 260),
             QColor::fromHsvF(float(random.Range(0.48, 0.62)), 0.5f, 1.0f, 0.18f));
  // Flowing ribbons: bands between two sums of sines, translucent.
  const QColor ribbon[] = {QColor(0x4F, 0xC3, 0xF7), QColor(0x26, 0xA6, 0x9A), QColor(0x7E, 0x57, 0xC2),
                           QColor(0x29, 0xB6, 0xF6), QColor(0x80, 0xDE, 0xEA), QColor(0x5C, 0x6B, 0xC0)};
  for (int i = 0; i < 12; ++i) {
    const double base = random.Range(0.1, 0.9) * H, amp = random.Range(60, 160), f1 = random.Range(1.0, 2.2),
                 f2 = random.Range(2.5, 4.5), ph = random.Range(0, 6.28), thick = random.Range(20, 110);
    // y(x, off) is the ribbon's top line: t runs 0 to 2π across the width, two sine terms with
    // random frequencies and related phases shape it, and off pushes it down.
    auto y = [&](double x, double off) {
      const double t = x / W * 2 * M_PI;
      return base + amp * std::sin(f1 * t + ph) + amp * 0.3 * std::sin(f2 * t + ph * 1.7) + off;
    };
    QPainterPath band;
    band.moveTo(-10, y(-10, 0));
    // The top edge is traced left to right, then the bottom edge right to left, offset by
    // thick*(0.6 + 0.4*sin(x/200 + i)); the thickness swings between 0.2 and 1 times thick, so for
    // thick 100, from 20 to 100 pixels.
    for (int x = 0; x <= W + 10; x += 8) band.lineTo(x, y(x, 0));
    for (int x = W + 10; x >= -10; x -= 8) band.lineTo(x, y(x, thick * (0.6 + 0.4 * std::sin(x / 200.0 + i))));
    band.closeSubpath();
    QColor c = ribbon[i % 6];
    // A horizontal gradient with alpha 20, 90 and 30 makes each ribbon faint at the sides and
    // strongest mid-picture; colours cycle through the six with i % 6.
    QLinearGradient g(0, 0, W, 0);
    c.setAlpha(20);
    g.setColorAt(0, c);
    c.setAlpha(90);
    g.setColorAt(0.5, c);
    c.setAlpha(30);
    g.setColorAt(1, c);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.2));
    p.setBrush(g);
    p.drawPath(band);
  }
  // Ends the painter before Vignette works on the image.
  p.end();
  Vignette(image, 0.3);
  return image;
}

QImage HeavenlyPeace() {
  QImage image = Canvas();
  FillVertical(image, {{0, QColor(0x9F, 0xA8, 0xDA)}, {0.45, QColor(0xF3, 0xD1, 0xDC)},
                       {0.8, QColor(0xFF, 0xE5, 0xC4)}, {1, QColor(0xFF, 0xF3, 0xE0)}});
  // Clouds span the full height here, so the half-sine fade keeps the top and bottom rows clear
  // and puts the densest clouds mid-picture.
  Clouds(image, 320, 0.5, 0.0, 1.0, 419, QColor(0xC5, 0xB3, 0xD6));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Rays of light from a hidden sun above the picture.
  const QPointF sun(W * 0.55, -H * 0.15);
  TRandom random(4191);
  for (int i = 0; i < 16; ++i) {
    // Angles near π/2 point down in image coordinates. Each ray is a thin triangle 2000 pixels
    // long whose half-width is spread radians, about 1.1 to 3.4 degrees, and its gradient fades to
    // nothing 1300 pixels from the sun.
    const double a = M_PI / 2 + random.Range(-0.75, 0.75), spread = random.Range(0.02, 0.06);
    QPainterPath ray(sun);
    ray.lineTo(sun + QPointF(2000 * std::cos(a - spread), 2000 * std::sin(a - spread)));
    ray.lineTo(sun + QPointF(2000 * std::cos(a + spread), 2000 * std::sin(a + spread)));
    ray.closeSubpath();
    QRadialGradient g(sun, 1300);
    g.setColorAt(0, QColor(255, 255, 240, 110));
    g.setColorAt(1, QColor(255, 255, 240, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ray);
  }
  SoftGlow(p, QPointF(W * 0.55, 0), 500, QColor(255, 255, 235, 160));
  // Two doves gliding far away.
  auto dove = [&](QPointF c, double s) {
    // Four quadratic curves go out to the left wing tip and back to c, then out to the right tip
    // and back, giving two wings reaching s pixels to each side.
    QPainterPath wings(c);
    wings.quadTo(c + QPointF(-s * 0.6, -s * 0.5), c + QPointF(-s, -s * 0.1));
    wings.quadTo(c + QPointF(-s * 0.5, -s * 0.15), c);
    wings.quadTo(c + QPointF(s * 0.5, -s * 0.15), c + QPointF(s, -s * 0.1));
    wings.quadTo(c + QPointF(s * 0.6, -s * 0.5), c);
    p.setBrush(QColor(255, 255, 255, 230));
    p.setPen(QPen(QColor(150, 140, 170, 150), 1));
    p.drawPath(wings);
  };
  dove(QPointF(W * 0.25, H * 0.32), 46);
  dove(QPointF(W * 0.31, H * 0.38), 32);
  return image;
}

QImage TransparentLights() {
  QImage image = Canvas();
  FillVertical(image, {{0, QColor(0x12, 0x06, 0x2B)}, {0.5, QColor(0x2A, 0x0E, 0x4A)}, {1, QColor(0x07, 0x03, 0x18)}});
  // Each bokeh disc has 55 percent of alpha at the centre, full alpha at 88 percent of the radius
  // and zero at the edge, a bright rim. Hue ranges may pass 1 and fmod wraps them, so 0.72 to 1.12
  // covers 0.72 to 1 and then 0 to 0.12.
  auto bokeh = [](double low, double high, double hueLow, double hueHigh, double alpha) {
    return [=](QPainter& p, TRandom& r) {
      const double radius = r.Range(low, high);
      const QColor c = QColor::fromHsvF(float(std::fmod(r.Range(hueLow, hueHigh), 1.0)), 0.65f, 1.0f);
      QRadialGradient g(QPointF(0, 0), radius);
      QColor inner = c, rim = c, out = c;
      inner.setAlphaF(float(alpha * 0.55));
      rim.setAlphaF(float(alpha));
      out.setAlpha(0);
      g.setColorAt(0, inner);
      g.setColorAt(0.88, rim);
      g.setColorAt(1, out);
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(QPointF(0, 0), radius, radius);
    };
  };
  // Back layer large and heavily blurred, front layer small and nearly sharp, each with its own
  // hue range and higher alpha toward the front.
  Composite(image, Scatter(160, 420, 14, bokeh(40, 110, 0.72, 1.12, 0.35)));
  Composite(image, Scatter(90, 4201, 5, bokeh(30, 80, 0.05, 0.16, 0.45)));
  Composite(image, Scatter(50, 4202, 1, bokeh(18, 50, 0.5, 0.62, 0.55)));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  TRandom random(4203);
  // 120 tiny glows, 3 to 8 pixels across, sparkle over all layers.
  for (int i = 0; i < 120; ++i) SoftGlow(p, QPointF(random.Range(0, W), random.Range(0, H)), random.Range(3, 8), QColor(255, 250, 230, 220));
  return image;
}

QImage StarsAndFlowers() {
  QImage image = Canvas();
  FillVertical(image, {{0, QColor(0x05, 0x0B, 0x2E)}, {0.6, QColor(0x1F, 0x1B, 0x5C)}, {1, QColor(0x4A, 0x2A, 0x6E)}});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  TRandom random(422);
  for (int i = 0; i < 900; ++i) {
    const QPointF c(random.Range(0, W), random.Range(0, H));
    // One draw b sets both alpha (80 to 250) and radius (0.6 to 1.8), so brighter stars are also
    // bigger.
    const double b = random.Uniform();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, int(80 + 170 * b)));
    p.drawEllipse(c, 0.6 + 1.2 * b, 0.6 + 1.2 * b);
  }
  for (int i = 0; i < 24; ++i) {
    // 24 larger stars in the upper 70 percent, each over a glow three times its radius and tilted
    // up to 20 degrees.
    const QPointF c(random.Range(30, W - 30), random.Range(20, H * 0.7));
    const double r = random.Range(8, 22);
    SoftGlow(p, c, r * 3, QColor(255, 240, 180, 70));
    p.save();
    p.translate(c);
    p.rotate(random.Range(-20, 20));
    p.setBrush(QColor(0xFF, 0xF1, 0xA8));
    p.setPen(QPen(QColor(0xFF, 0xC8, 0x3D), 1.2));
    p.drawPath(StarPath(r, r * 0.45));
    p.restore();
  }
  // Glowing flowers rising from the bottom and a few floating among stars.
  const QColor petals[] = {QColor(0xB3, 0x9D, 0xDB), QColor(0xF4, 0x8F, 0xB1), QColor(0x81, 0xD4, 0xFA),
                           QColor(0xFF, 0xF5, 0x9D)};
  for (int i = 0; i < 34; ++i) {
    // The first 24 flowers are large ones along the bottom with stems, the last 10 small ones
    // among the stars; each stem runs 200 pixels down and is drawn before its flower so the head
    // covers its top.
    const bool low = i < 24;
    const QPointF c(random.Range(0, W), low ? random.Range(H * 0.78, H * 1.02) : random.Range(H * 0.1, H * 0.65));
    const double r = low ? random.Range(40, 85) : random.Range(18, 34);
    if (low) {
      p.setPen(QPen(QColor(0x2E, 0x5E, 0x4E), 5));
      p.drawLine(c, c + QPointF(random.Range(-20, 20), 200));
    }
    SoftGlow(p, c, r * 1.8, QColor(200, 180, 255, 60));
    p.save();
    p.translate(c);
    DrawFlower(p, r, 6, petals[random.Int(0, 3)], QColor(0xFF, 0xE0, 0x82), random.Range(0, 60));
    p.restore();
  }
  return image;
}

QImage FourHearts() {
  QImage image = Canvas();
  {
    QPainter p(&image);
    QRadialGradient base(QPointF(W / 2.0, H / 2.0), W * 0.75);
    base.setColorAt(0, QColor(0xFF, 0xF3, 0xF0));
    base.setColorAt(1, QColor(0xF3, 0xC6, 0xCF));
    p.fillRect(image.rect(), base);
  }
  // 260 faint pinkish hearts, unblurred and tilted up to 25 degrees, pattern the background.
  Composite(image, Scatter(260, 423, 0, [](QPainter& p, TRandom& r) {
    p.rotate(r.Range(-25, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsvF(float(r.Range(0.93, 1.0)), 0.35f, 1.0f, 0.35f));
    p.drawPath(HeartPath(r.Range(14, 40)));
  }));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colours[4] = {QColor(0xE5, 0x39, 0x35), QColor(0xEC, 0x40, 0x7A), QColor(0x8E, 0x24, 0xAA),
                             QColor(0xFB, 0x8C, 0x00)};
  const QPointF centres[4] = {QPointF(W * 0.27, H * 0.28), QPointF(W * 0.73, H * 0.28), QPointF(W * 0.27, H * 0.74),
                              QPointF(W * 0.73, H * 0.74)};
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(centres[i]);
    // Hearts 0 and 2 in the left column tilt -8 degrees and hearts 1 and 3 on the right +8, so the
    // columns tilt opposite ways.
    p.rotate(i % 2 == 0 ? -8 : 8);
    const QPainterPath heart = HeartPath(380);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 20, 40, 60));
    // A dark translucent copy offset by (10, 14) goes down first as a drop shadow, then the heart
    // with an 8-pixel white outline and a gradient lit from the upper left, then an oval
    // highlight.
    p.drawPath(heart.translated(10, 14));
    QRadialGradient g(QPointF(-60, -70), 260);
    g.setColorAt(0, Mix(colours[i], Qt::white, 0.45));
    g.setColorAt(1, Mix(colours[i], Qt::black, 0.2));
    p.setPen(QPen(Qt::white, 8));
    p.setBrush(g);
    p.drawPath(heart);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(-80, -70), 34, 20);
    p.restore();
  }
  return image;
}

QImage SymbolsOfAmerica() {
  // A flat flag, then waved: each column shifted by a travelling wave and
  // shaded by its slope.
  QImage flat(W, H, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&flat);
    p.setRenderHint(QPainter::Antialiasing);
    // flat is never filled, so the stripes must cover it: 13 stripes of H/13 pixels, each
    // rectangle a pixel taller than its stripe so fractional edges leave no gap.
    const double stripe = H / 13.0;
    for (int i = 0; i < 13; ++i)
      p.fillRect(QRectF(0, i * stripe, W, stripe + 1), i % 2 == 0 ? QColor(0xB2, 0x22, 0x34) : QColor(0xF5, 0xF5, 0xF0));
    // The canton is 42 percent of the width and seven stripes tall.
    const QRectF canton(0, 0, W * 0.42, stripe * 7);
    p.fillRect(canton, QColor(0x3C, 0x3B, 0x6E));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFA, 0xFA, 0xF5));
    // Nine rows alternate 6 and 5 stars, 50 in all: even rows at 1, 3, ..., 11 twelfths of the
    // canton width, odd rows at 2, 4, ..., 10 twelfths, and row r at (r+1)/10 of its height.
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < (row % 2 == 0 ? 6 : 5); ++col) {
        const double x = canton.width() * (col * 2 + (row % 2 == 0 ? 1 : 2)) / 12.0;
        const double y = canton.height() * (row + 1) / 10.0;
        p.drawPath(StarPath(stripe * 0.32, stripe * 0.13).translated(x, y));
      }
  }
  QImage image = Canvas();
  for (int x = 0; x < W; ++x) {
    const double t = x / double(W) * 2 * M_PI;
    // wave is the vertical shift of column x in pixels and slope its derivative with respect to t;
    // light = 1 + 0.0045*slope brightens columns where slope is positive and darkens them where it
    // is negative. slope can reach 26*1.6 + 10*3.3 = 74.6, so light stays within about 0.66 to
    // 1.34.
    const double wave = 26 * std::sin(t * 1.6 + 0.5) + 10 * std::sin(t * 3.3 + 1.2);
    const double slope = 26 * 1.6 * std::cos(t * 1.6 + 0.5) + 10 * 3.3 * std::cos(t * 3.3 + 1.2);
    const double light = 1.0 + 0.0045 * slope;
    for (int y = 0; y < H; ++y) {
      // y*1.08 - 0.04*H enlarges the flag about 8 percent vertically around its middle (y = H/2
      // with no wave reads row H/2), then the wave shifts it; source rows outside the flag clamp
      // to its first or last row.
      const int sy = std::clamp(int(std::lround(y * 1.08 - 0.04 * H + wave)), 0, H - 1);
      const QRgb c = reinterpret_cast<const QRgb*>(flat.constScanLine(sy))[x];
      // Channels are scaled by light and clamped to 0..255; qRgb writes them opaque.
      reinterpret_cast<QRgb*>(image.scanLine(y))[x] =
          qRgb(std::clamp(int(qRed(c) * light), 0, 255), std::clamp(int(qGreen(c) * light), 0, 255),
               std::clamp(int(qBlue(c) * light), 0, 255));
    }
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A great star in gold over the stripes.
  const QPointF star(W * 0.73, H * 0.62);
  SoftGlow(p, star, 260, QColor(255, 240, 200, 90));
  p.setPen(QPen(QColor(0x8D, 0x6E, 0x00), 5));
  QRadialGradient gold(star - QPointF(40, 60), 260);
  gold.setColorAt(0, QColor(0xFF, 0xF1, 0x76));
  gold.setColorAt(1, QColor(0xE0, 0xA8, 0x00));
  p.setBrush(gold);
  p.drawPath(StarPath(190, 78).translated(star));
  // Ends the painter before Vignette works on the finished pixels.
  p.end();
  Vignette(image, 0.35);
  return image;
}

QImage NeutralEarthTones() {
  QImage image = Canvas();
  // Seven stops alternate lighter and darker sand tones; the first and last are close in colour,
  // so the jump where band wraps from near 1 back to 0 stays soft.
  const std::vector<TGradientStop> strata = {
      {0.0, QColor(0xD7, 0xC4, 0xA6)}, {0.18, QColor(0xB9, 0x9D, 0x7B)}, {0.32, QColor(0xE6, 0xD8, 0xC0)},
      {0.5, QColor(0x9C, 0x7E, 0x5E)},  {0.64, QColor(0xC8, 0xAF, 0x8C)}, {0.8, QColor(0x8A, 0x6E, 0x55)},
      {1.0, QColor(0xD2, 0xBE, 0x9E)}};
  for (int y = 0; y < H; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < W; ++x) {
      // warp bends the strata with large-scale noise, and 0.12*sin(x/170) adds a regular ripple.
      const double warp = FractalNoise(x / 380.0, y / 380.0, 425, 4) * 0.9;
      double band = y / double(H) * 1.6 + warp + 0.12 * std::sin(x / 170.0);
      // band runs through the ramp about 1.6 times down the picture before warping, and dropping
      // the whole part wraps it into 0..1. Halfway down with warp 0.3 and a zero sine term, band
      // is 0.8 + 0.3 = 1.1, which wraps to 0.1, between the first two stops.
      band -= std::floor(band);
      const QColor c = Ramp(strata, band);
      // Fine noise at 1/6 scale gives per-pixel grain: grain is 0.88 + 0.24*n, so n of 0.5 leaves
      // the colour unchanged, and clamping keeps brightened channels within 255.
      const double grain = 0.88 + 0.24 * FractalNoise(x / 6.0, y / 6.0, 4251, 3);
      line[x] = qRgb(std::clamp(int(c.red() * grain), 0, 255), std::clamp(int(c.green() * grain), 0, 255),
                     std::clamp(int(c.blue() * grain), 0, 255));
    }
  }
  AddGrain(image, 4, 4252);
  Vignette(image, 0.2);
  return image;
}

QImage SkyAndGrass() {
  QImage image = Canvas();
  FillVertical(image, {{0, QColor(0x29, 0x79, 0xFF)}, {0.55, QColor(0x90, 0xCA, 0xF9)}, {0.7, QColor(0xE3, 0xF2, 0xFD)}});
  // Clouds stay in the top 62 percent of the height, fading out near the tops of the far hills.
  Clouds(image, 240, 0.5, 0.0, 0.62, 426, QColor(0x9A, 0xB0, 0xC8));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Rolling hills, far to near, lighter to richer green.
  const QColor hills[] = {QColor(0x9C, 0xCC, 0x65), QColor(0x7C, 0xB3, 0x42), QColor(0x55, 0x8B, 0x2F)};
  for (int i = 0; i < 3; ++i) {
    // Three hills with bases at 0.58, 0.68 and 0.78 of the height, drawn far to near; each top
    // edge sums a long and a short sine wave and has a vertical gradient darkened toward the
    // bottom.
    const double base = H * (0.58 + 0.1 * i);
    QPainterPath hill(QPointF(0, H));
    for (int x = 0; x <= W; x += 10)
      hill.lineTo(x, base + 40 * std::sin(x / (180.0 + 60 * i) + i * 2.0) + 20 * std::sin(x / 70.0 + i));
    hill.lineTo(W, H);
    hill.closeSubpath();
    QLinearGradient g(0, base - 60, 0, H);
    g.setColorAt(0, hills[i]);
    g.setColorAt(1, Mix(hills[i], Qt::black, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(hill);
  }
  // Blades of grass in the front, with a few small flowers.
  TRandom random(4261);
  // Blades keep the Qt::NoPen left by the hill loop, so they have no outline. y runs from 0.8*H to
  // 1.05*H and height is scaled by y/H, so lower blades are taller: a 60-pixel draw gives 60 at y
  // = H and 48 at 0.8*H.
  for (int i = 0; i < 2600; ++i) {
    const double x = random.Range(-20, W + 20), y = H * random.Range(0.8, 1.05);
    const double h = random.Range(30, 90) * (y / H), lean = random.Range(-25, 25);
    // Two quadratic curves go up one side to the tip, leaning by lean pixels, and back down the
    // other, so each blade is 4 pixels wide at its base.
    QPainterPath blade(QPointF(x - 2, y));
    blade.quadTo(QPointF(x + lean * 0.3, y - h * 0.6), QPointF(x + lean, y - h));
    blade.quadTo(QPointF(x + lean * 0.3 + 2, y - h * 0.6), QPointF(x + 2, y));
    blade.closeSubpath();
    p.setBrush(QColor::fromHsvF(float(random.Range(0.22, 0.32)), float(random.Range(0.6, 0.85)),
                                float(random.Range(0.45, 0.8))));
    p.drawPath(blade);
  }
  // Forty small white or yellow flowers drawn after the grass so they sit on top.
  for (int i = 0; i < 40; ++i) {
    p.save();
    p.translate(random.Range(0, W), H * random.Range(0.82, 0.98));
    DrawFlower(p, random.Range(6, 12), 5, random.Uniform() < 0.5 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xFF, 0xEB, 0x3B),
               QColor(0xFF, 0xB3, 0x00), random.Range(0, 72));
    p.restore();
  }
  return image;
}

// The gp pack's own pictures.
QImage Aurora() {
  QImage image = Canvas();
  FillVertical(image, {{0, QColor(0x02, 0x06, 0x1A)}, {0.7, QColor(0x0B, 0x1E, 0x3A)}, {1, QColor(0x10, 0x2A, 0x40)}});
  // Curtains of light: bright where a wavy line passes, streaked upwards.
  for (int y = 0; y < H * 3 / 4; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < W; ++x) {
      double light = 0;
      // Three curtains, k 0 to 2, each a wavy line at about 0.3, 0.42 and 0.54 of the height. d is
      // how far the pixel lies above the line: light fades slowly upward as exp(-d/(90+30k)), fast
      // below as exp(d/8), and is skipped outside -20 < d < 260. For k 0 and d 90 the falloff is
      // e^-1 ≈ 0.37.
      for (int k = 0; k < 3; ++k) {
        const double curve = H * (0.3 + 0.12 * k) + 70 * std::sin(x / (210.0 + 40 * k) + k * 1.9) +
                             30 * std::sin(x / 73.0 + k);
        const double d = curve - y;
        // The noise factor depends on x and k only, not y, so it is the same down each column and
        // draws the vertical streaks.
        if (d > -20 && d < 260)
          light += (d < 0 ? std::exp(d / 8.0) : std::exp(-d / (90.0 + 30 * k))) *
                   (0.55 + 0.45 * FractalNoise(x / 9.0, k * 10.0, 500 + uint32_t(k), 2));
      }
      // Overlapping curtains add up, capped at 1.
      light = std::min(1.0, light);
      const QRgb c = line[x];
      // hue is 0.36 at or below 0.3*H and falls linearly to 0.26 at the top row, so the colour
      // shifts toward the curtain tops.
      const double hue = 0.36 - 0.1 * std::min(1.0, std::max(0.0, (H * 0.3 - y) / (H * 0.3)));
      const QColor glow = QColor::fromHsvF(float(hue), 0.8f, 1.0f);
      // The glow is added onto the sky at 80 percent and capped at 255 per channel, so bright
      // curtains saturate instead of wrapping.
      line[x] = qRgb(std::min(255, int(qRed(c) + glow.red() * light * 0.8)),
                     std::min(255, int(qGreen(c) + glow.green() * light * 0.8)),
                     std::min(255, int(qBlue(c) + glow.blue() * light * 0.8)));
    }
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  TRandom random(501);
  // Stars only in the top three quarters; the Qt::NoPen set here carries over to the mountains and
  // lake.
  for (int i = 0; i < 500; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, random.Int(60, 220)));
    const double r = random.Range(0.5, 1.6);
    p.drawEllipse(QPointF(random.Range(0, W), random.Range(0, H * 0.75)), r, r);
  }
  // Dark mountains and a lake.
  QPainterPath hills(QPointF(0, H));
  for (int x = 0; x <= W; x += 8)
    hills.lineTo(x, H * 0.74 - 90 * std::abs(std::sin(x / 260.0)) - 40 * FractalNoise(x / 60.0, 0, 502, 3));
  hills.lineTo(W, H);
  hills.closeSubpath();
  p.setBrush(QColor(0x05, 0x0C, 0x14));
  p.drawPath(hills);
  QLinearGradient lake(0, H * 0.8, 0, H);
  lake.setColorAt(0, QColor(0x10, 0x40, 0x3A));
  lake.setColorAt(1, QColor(0x03, 0x10, 0x14));
  p.setBrush(lake);
  // The lake covers the bottom fifth, over the foot of the mountains.
  p.drawRect(QRectF(0, H * 0.8, W, H * 0.2));
  return image;
}

QImage OceanWaves() {
  QImage image = Canvas();
  FillVertical(image, {{0, QColor(0xFF, 0xB0, 0x6E)}, {0.35, QColor(0xFF, 0xDD, 0xB0)}, {0.4, QColor(0x2E, 0x86, 0xC1)},
                       {1, QColor(0x0B, 0x30, 0x5B)}});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The sun is drawn whole, then the blue rectangle from 0.4*H covers the lower part of its glow,
  // making the horizon.
  SoftGlow(p, QPointF(W * 0.62, H * 0.36), 220, QColor(255, 240, 200, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 230));
  p.drawEllipse(QPointF(W * 0.62, H * 0.36), 60, 60);
  p.setBrush(QColor(0x2E, 0x86, 0xC1));
  p.drawRect(QRectF(0, H * 0.4, W, H * 0.6));
  for (int row = 0; row < 26; ++row) {
    // The 1.6 power packs rows toward the horizon: row 1 is about 0.0034*H below it, row 13 about
    // 0.20*H, row 25 about 0.58*H. Far rows have small, short waves (row 0: amplitude 3,
    // wavelength 40) and near ones big, long waves (row 25: 43 and 390).
    const double y0 = H * 0.4 + std::pow(row / 26.0, 1.6) * H * 0.62, amp = 3 + row * 1.6, len = 40 + row * 14;
    // Each crest is filled down to the bottom edge, so each nearer row covers the ones behind it.
    QPainterPath crest(QPointF(-20, H));
    for (int x = -20; x <= W + 20; x += 6) crest.lineTo(x, y0 - amp * std::sin(x / len * 2 * M_PI + row * 1.3));
    crest.lineTo(W + 20, H);
    crest.closeSubpath();
    QLinearGradient g(0, y0 - amp, 0, y0 + 60);
    g.setColorAt(0, QColor(0x5D, 0xAD, 0xE2).lighter(100 + row));
    g.setColorAt(1, QColor(0x15, 0x4F, 0x84));
    p.setBrush(g);
    // Foam outlines grow more opaque and thicker toward the viewer: alpha 60 + 4*row and width 1 +
    // 0.08*row.
    p.setPen(QPen(QColor(255, 255, 255, 60 + row * 4), 1 + row * 0.08));
    p.drawPath(crest);
  }
  // The sun's path on the water.
  TRandom random(503);
  for (int i = 0; i < 260; ++i) {
    // Glints spread wider farther below the horizon: x stays within 0.28*(y - 0.4*H) of the sun's
    // column, so at y = 0.6*H within about 0.056*H.
    const double y = H * random.Range(0.41, 0.75), spread = (y - H * 0.4) * 0.7;
    p.setPen(QPen(QColor(255, 240, 200, random.Int(80, 200)), random.Range(1, 2.5)));
    const double x = W * 0.62 + random.Range(-spread, spread) * 0.4, len = random.Range(6, 30);
    p.drawLine(QPointF(x - len, y), QPointF(x + len, y));
  }
  return image;
}

QImage DesertDunes() {
  QImage image = Canvas();
  // The sky gradient ends at 0.45*H, where the first dune's base lies.
  FillVertical(image, {{0, QColor(0x5D, 0x9C, 0xEC)}, {0.45, QColor(0xFF, 0xE0, 0xB2)}});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor sand[] = {QColor(0xE8, 0xB8, 0x7A), QColor(0xDB, 0xA0, 0x5E), QColor(0xCD, 0x88, 0x48),
                         QColor(0xB8, 0x70, 0x38)};
  // Four dunes, far to near, with bases 0.13*H apart; each ridge rises up to 70 pixels above its
  // base and touches it where the sine is zero, and each sand tone runs lighter at the top left to
  // darker at the bottom right.
  for (int i = 0; i < 4; ++i) {
    const double base = H * (0.45 + 0.13 * i);
    QPainterPath dune(QPointF(0, H));
    for (int x = 0; x <= W; x += 6)
      dune.lineTo(x, base - 70 * std::pow(std::abs(std::sin(x / (300.0 - 40 * i) + i)), 1.5));
    dune.lineTo(W, H);
    dune.closeSubpath();
    QLinearGradient g(0, base - 80, W, H);
    g.setColorAt(0, sand[i].lighter(115));
    g.setColorAt(1, sand[i].darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(dune);
  }
  // Ends the painter before AddGrain works on the pixels.
  p.end();
  AddGrain(image, 5, 504);
  return image;
}

}  // namespace

// Registers the pack's three JPEG pictures and one table bitmap; the same keys appear in the lists
// from PackBackgroundList and PackTableList.
void AddPackPictures(TResourceSet& set) {
  set.AddJpeg("GP01_AURORA", Aurora());
  set.AddJpeg("GP01_OCEAN", OceanWaves());
  set.AddJpeg("GP01_DUNES", DesertDunes());
  // Six colours handed to DrawTable in TTableColours order; the table is drawn for
  // BoardSizes()[3].
  const TTableColours slate = {QColor(0x8A, 0x8F, 0x98), QColor(0x3D, 0x41, 0x48), QColor(0x26, 0x29, 0x2E),
                               QColor(0xA9, 0xAE, 0xB5), QColor(0xFA, 0xF8, 0xF2), QColor(0xEE, 0xEA, 0xDF)};
  set.AddBitmap("GP01_TABLE_SLATE", DrawTable(BoardSizes()[3], slate));
}

// A bracketed header line followed by one KEY=display name line for each of the three pictures,
// encoded as UTF-8.
QByteArray PackBackgroundList() {
  return QStringLiteral("[Vornix 图片包]\nGP01_AURORA=Aurora\nGP01_OCEAN=Ocean Waves\nGP01_DUNES=Desert Dunes\n").toUtf8();
}

// The same layout as the picture list, with one line for the slate table.
QByteArray PackTableList() { return QStringLiteral("[Vornix 图片包]\nGP01_TABLE_SLATE=Slate\n").toUtf8(); }

// Each entry pairs a number with its painting function, and the resource name is B followed by the
// number, so 412 becomes B412. The functions run in array order, each painting a full picture
// before AddJpeg stores it.
void AddBackgrounds(TResourceSet& set) {
  const std::pair<int, QImage (*)()> pictures[] = {
      {412, PeachAndYellowPetals}, {413, PinkFlowers}, {414, DigitalFlower}, {415, SurrealFrog},
      {416, Leaves},               {417, SunflowerAndSky}, {418, Abstract}, {419, HeavenlyPeace},
      {420, TransparentLights},    {422, StarsAndFlowers}, {423, FourHearts}, {424, SymbolsOfAmerica},
      {425, NeutralEarthTones},    {426, SkyAndGrass}};
  for (const auto& picture : pictures) set.AddJpeg(QStringLiteral("B%1").arg(picture.first), picture.second());
}
