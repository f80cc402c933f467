// Pictures of the dialogs and windows: the splash picture, the hi-score and
// no-values pictures, the hold-and-exit icon, the two advice pictures, the
// marks of the customize trees, COMMENT_YES and SOUND_ENABLED.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "generator.h"
#include "icon_kit.h"
#include "paint_kit.h"
#include "shapes.h"

using namespace icon;

namespace {

// Fills the text's outline centred on `centre` with no pen; the painter keeps the cleared pen and
// the new brush afterwards, so a caller that strokes later must set its own pen again.
void Glyphs(QPainter& p, const QString& text, double size, bool bold, QPointF centre, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(Centred(TextPath(text, size, bold), centre));
}

// Paints in layers, each over the last: the diagonal gradient, a tilted nine-by-nine board with
// scattered digits and a marked centre cell, a darkening glow, the shadowed title with its rule
// and subtitle, two footer lines and a one-pixel border; the alpha is dropped on return.
QImage Splash() {
  const int w = 479, h = 311;
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, w, h);
  sky.setColorAt(0, QColor(0x16, 0x2B, 0x4E));
  sky.setColorAt(1, QColor(0x0E, 0x63, 0x7A));
  p.fillRect(image.rect(), sky);
  // A board in perspective, fading into the distance on the right.
  p.save();
  // The board's corner goes to (318, 40), then the board turns 18 degrees about the vertical axis
  // and 12 about the horizontal one; a QTransform turned about those axes projects in perspective,
  // so the far columns come out smaller.
  QTransform tilt;
  tilt.translate(318, 40);
  tilt.rotate(-18, Qt::YAxis);
  tilt.rotate(12, Qt::XAxis);
  p.setTransform(tilt);
  const double cell = 26;
  p.setBrush(QColor(255, 255, 255, 30));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(0, 0, 9 * cell, 9 * cell));
  for (int i = 0; i <= 9; ++i) {
    p.setPen(QPen(QColor(255, 255, 255, i % 3 == 0 ? 140 : 60), i % 3 == 0 ? 2.2 : 1));
    p.drawLine(QPointF(i * cell, 0), QPointF(i * cell, 9 * cell));
    p.drawLine(QPointF(0, i * cell), QPointF(9 * cell, i * cell));
  }
  // The seed is a constant. For each cell that gets a digit the generator is called three times in
  // a fixed order (whether to fill, which colour, which digit), so changing that order changes the
  // whole layout. At a chance of 0.38, about 31 of the 81 cells are filled, and about 3 in 10 of
  // those use the blue colour.
  TRandom random(2008);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (random.Uniform() < 0.38) {
        const bool player = random.Uniform() < 0.3;
        Glyphs(p, QString::number(random.Int(1, 9)), 19, true, QPointF(c * cell + cell / 2, r * cell + cell / 2),
               player ? QColor(0x8F, 0xD3, 0xFF, 200) : QColor(255, 255, 255, 170));
      }
  p.setBrush(QColor(255, 128, 0, 90));
  p.setPen(QPen(QColor(255, 160, 60), 2));
  // Cell (4, 4) is the middle one: x and y run from 4 × 26 + 1 = 105 to 129, one pixel inside the
  // grid lines.
  p.drawRoundedRect(QRectF(4 * cell + 1, 4 * cell + 1, cell - 2, cell - 2), 4, 4);
  // Restoring removes the tilt, so everything below is placed in plain image pixels.
  p.restore();
  // A soft glow behind the title, the title with a shadow, and the subtitle.
  QRadialGradient glow(QPointF(150, 140), 210);
  glow.setColorAt(0, QColor(0, 0, 0, 110));
  glow.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(image.rect(), glow);
  const QPainterPath title = TextPath(QStringLiteral("Vornix 2008"), 54, true);
  // Subtracting the outline's left edge puts the first glyph's ink at exactly x = 28, whatever
  // space the font leaves before it.
  const QPointF at(28 - title.boundingRect().left(), 150);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  // The shadow, offset by (3, 3) at partial alpha, is drawn first so the face covers all of it
  // except the lower-right fringe.
  p.drawPath(title.translated(at + QPointF(3, 3)));
  // The gradient covers the 45 pixels above the title's vertical position, which is roughly the
  // height of 54-pixel text.
  QLinearGradient face(0, at.y() - 45, 0, at.y());
  face.setColorAt(0, QColor(255, 255, 255));
  face.setColorAt(1, QColor(0xFF, 0xD5, 0x80));
  p.setBrush(face);
  p.drawPath(title.translated(at));
  const QPainterPath sub = TextPath(QStringLiteral("数独 · 九宫格数字游戏"), 22, false);
  p.setBrush(QColor(0xD6, 0xEA, 0xF8));
  p.drawPath(sub.translated(QPointF(32 - sub.boundingRect().left(), 192)));
  p.setPen(QPen(QColor(0xFF, 0xB3, 0x47), 2));
  // The rule at y = 165 falls between the title at 150 and the subtitle at 192.
  p.drawLine(QPointF(32, 165), QPointF(300, 165));
  const QPainterPath foot = TextPath(QStringLiteral("正在启动…"), 13, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawPath(foot.translated(QPointF(32 - foot.boundingRect().left(), 286)));
  const QPainterPath maker = TextPath(QStringLiteral("Pellwood"), 13, true);
  // Subtracting the outline's right edge makes the ink end 20 pixels from the right border.
  p.drawPath(maker.translated(QPointF(w - 20 - maker.boundingRect().right(), 286)));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  // The half-pixel offset puts the one-pixel border on pixel centres, so antialiasing does not
  // blur it across two pixels.
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  p.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

// A trophy on a plinth; the new-score picture adds rays, stars and a banner.
QImage HiScore(bool newEntry) {
  const int w = 112, h = 136;
  QImage image = Transparent(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Sixteen rays at 22.5-degree steps go all the way round (16 × 22.5 = 360). Each is a triangle
  // from (56, 50), 56 pixels long and 14 wide at its end, fading out with distance. They are drawn
  // before the trophy so they stay behind it.
  if (newEntry) {
    for (int i = 0; i < 16; ++i) {
      p.save();
      p.translate(56, 50);
      p.rotate(i * 22.5);
      QLinearGradient ray(0, 0, 0, -56);
      ray.setColorAt(0, QColor(255, 215, 64, 170));
      ray.setColorAt(1, QColor(255, 215, 64, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(ray);
      p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-7, -56), QPointF(7, -56)}));
      p.restore();
    }
  }
  p.save();
  p.translate(16, 6);
  // The trophy is drawn in 24 units and scaled to 80 pixels; the offset of 16 centres it, because
  // 16 + 80 + 16 = 112.
  p.scale(80 / 24.0, 80 / 24.0);
  TIcon ic(p, 80);
  ic.Shape(ic.TrophyCup(), kYellow);
  ic.Flat(ic.Rounded(QRectF(8.5, 4, 1.4, 7), 0.7), QColor(255, 255, 255, 150));
  ic.Shape(ic.Rounded(QRectF(10.5, 13.5, 3, 4), 0.3), QColor(0xD4, 0x9B, 0x1A));
  ic.Shape(ic.Rounded(QRectF(6.5, 17.5, 11, 5), 0.8), kBrown);
  ic.Shape(ic.Rounded(QRectF(9, 18.7, 6, 2.4), 0.4), QColor(0xF5, 0xD5, 0x6E));
  p.restore();
  if (newEntry) {
    const QPointF stars[] = {QPointF(14, 18), QPointF(98, 22), QPointF(20, 70), QPointF(94, 74)};
    for (const QPointF& s : stars) {
      p.setPen(QPen(QColor(0xC6, 0x8A, 0x00), 1));
      p.setBrush(QColor(0xFF, 0xE0, 0x4D));
      p.drawPath(StarPath(8, 3.4).translated(s));
    }
    QPainterPath banner;
    banner.addRoundedRect(QRectF(6, 104, 100, 26), 6, 6);
    p.setPen(QPen(QColor(0x8E, 0x1B, 0x1B), 1.2));
    QLinearGradient red(0, 104, 0, 130);
    red.setColorAt(0, QColor(0xF0, 0x5A, 0x4F));
    red.setColorAt(1, QColor(0xC6, 0x28, 0x28));
    p.setBrush(red);
    // The banner runs from y = 104 to 130, so its middle is 117, where the caption below is
    // centred.
    p.drawPath(banner);
    Glyphs(p, QStringLiteral("新的高分!"), 17, true, QPointF(56, 117), Qt::white);
  } else {
    Glyphs(p, QStringLiteral("高分榜"), 17, true, QPointF(56, 118), QColor(0x24, 0x36, 0x52));
  }
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

// Where a pie would show no games: a grey empty pie and "没有数值".
QImage NoValues() {
  const int w = 150, h = 120;
  QImage image = Transparent(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF top(15, 14, 120, 66);
  p.setPen(QPen(QColor(0x90, 0x99, 0xA4), 1.2));
  p.setBrush(QColor(0xC9, 0xCF, 0xD6));
  // The rim goes down 12 pixels at the left, follows the lower half of the ellipse shifted down 12
  // (from 180 degrees through the bottom to 0), and climbs at the right; the face drawn next hides
  // its upper half.
  QPainterPath side;
  side.moveTo(top.left(), top.center().y());
  side.lineTo(top.left(), top.center().y() + 12);
  side.arcTo(top.translated(0, 12), 180, 180);
  side.lineTo(top.right(), top.center().y());
  side.closeSubpath();
  p.drawPath(side);
  // The gradient's centre is moved up and to the left of the ellipse's centre, so the face is
  // lighter toward that corner.
  QRadialGradient face(top.center() - QPointF(20, 12), 80);
  face.setColorAt(0, QColor(0xF4, 0xF6, 0xF8));
  face.setColorAt(1, QColor(0xDD, 0xE2, 0xE7));
  p.setBrush(face);
  p.drawEllipse(top);
  p.setPen(QPen(QColor(0xA0, 0xA8, 0xB2), 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(top.adjusted(14, 8, -14, -8));
  Glyphs(p, QStringLiteral("没有数值"), 18, true, QPointF(75, 104), QColor(0x6B, 0x75, 0x80));
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

void HoldAndExit(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(1.5, 1.5, 17, 17), 2), QColor(0x3A, 0x55, 0x7A));
  ic.Flat(ic.Rounded(QRectF(3, 3, 14, 14), 1), kPaper);
  // Lines at a third and two thirds of the 14-unit square (3 + 4.67 and 3 + 9.33) make a
  // three-by-three grid; the orange disc drawn after it covers the lower-right corner.
  for (int i = 1; i < 3; ++i) {
    ic.p.setPen(QPen(kNavy, 0.5));
    ic.p.drawLine(QPointF(3 + i * 14 / 3.0, 3), QPointF(3 + i * 14 / 3.0, 17));
    ic.p.drawLine(QPointF(3, 3 + i * 14 / 3.0), QPointF(17, 3 + i * 14 / 3.0));
  }
  ic.Shape(ic.Circle(QPointF(16.5, 16.5), 6.5), kOrange);
  ic.Flat(ic.Rounded(QRectF(13.8, 13, 2, 7), 0.5), Qt::white);
  ic.Flat(ic.Rounded(QRectF(17.2, 13, 2, 7), 0.5), Qt::white);
}

QImage AdviceColours() {
  QImage image = Transparent(64, 80);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Twelve 30-degree slices: drawPie takes sixteenths of a degree, and each slice starts at 90 −
  // 30i and has a span of −30, so the slices go clockwise from twelve o'clock while the hue moves
  // one twelfth round the colour wheel.
  for (int i = 0; i < 12; ++i) {
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(QColor::fromHsvF(float(i / 12.0), 0.85f, 0.95f));
    p.drawPie(QRectF(4, 4, 56, 56), int((90 - i * 30) * 16), -30 * 16);
  }
  // The white disc with radius 11 covers the middle of the pie and turns it into a ring.
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(32, 32), 11, 11);
  Glyphs(p, QStringLiteral("颜色"), 15, true, QPointF(32, 71), QColor(0x24, 0x36, 0x52));
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage AdviceScreen() {
  QImage image = Transparent(64, 80);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(64 / 24.0, 64 / 24.0);
  TIcon ic(p, 64);
  ic.Shape(ic.Rounded(QRectF(1.5, 3, 21, 15), 1.2), QColor(0x45, 0x55, 0x65));
  QLinearGradient screen(0, 4.5, 0, 16);
  screen.setColorAt(0, QColor(0x64, 0xB5, 0xF6));
  screen.setColorAt(1, QColor(0x15, 0x65, 0xC0));
  p.setPen(Qt::NoPen);
  p.setBrush(screen);
  p.drawRect(QRectF(3, 4.5, 18, 12));
  ic.Shape(QPainterPath(ic.Rounded(QRectF(9.5, 18, 5, 2.2), 0.3)), QColor(0x45, 0x55, 0x65));
  ic.Shape(ic.Rounded(QRectF(6.5, 20, 11, 1.8), 0.8), QColor(0x45, 0x55, 0x65));
  // With the scale reset, the first label is placed in pixels at the screen's centre: x = (3 + 21)
  // / 2 × 64/24 = 32 and y = (4.5 + 16.5) / 2 × 64/24 = 28.
  p.resetTransform();
  Glyphs(p, QStringLiteral("640x480"), 11, true, QPointF(32, 28), Qt::white);
  Glyphs(p, QStringLiteral("640x480"), 13, true, QPointF(32, 71), QColor(0x24, 0x36, 0x52));
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

void Included(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(2.5, 2.5, 19, 19), 3.5), kGreen);
  QPainterPath tick(QPointF(7, 12.5));
  tick.lineTo(10.5, 16);
  tick.lineTo(17, 8);
  ic.p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  ic.p.setBrush(Qt::NoBrush);
  ic.p.drawPath(tick);
}

void Excluded(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(2.5, 2.5, 19, 19), 3.5), QColor(0xB0, 0xB8, 0xC0));
  ic.p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  ic.p.drawLine(QPointF(8, 8), QPointF(16, 16));
  ic.p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

void CommentYes(TIcon& ic) {
  ic.Shape(ic.Rounded(QRectF(3, 2.5, 17, 19), 1.5), QColor(0xFF, 0xF1, 0x76));
  // The four lines are 3.6 units apart (y = 7.5, 11.1, 14.7, 18.3); the second and fourth end 3
  // units sooner, which makes the right edge ragged like lines of text.
  for (int i = 0; i < 4; ++i) ic.Line(QPointF(6.5, 7.5 + i * 3.6), QPointF(16.5 - (i % 2) * 3, 7.5 + i * 3.6), QColor(0x8D, 0x6E, 0x00), 1.2);
}

void SoundEnabled(TIcon& ic) {
  QPainterPath speaker(QPointF(2.5, 9));
  speaker.lineTo(7, 9);
  speaker.lineTo(12.5, 3.5);
  speaker.lineTo(12.5, 20.5);
  speaker.lineTo(7, 15);
  speaker.lineTo(2.5, 15);
  speaker.closeSubpath();
  ic.Shape(speaker, kBlue);
  ic.p.setBrush(Qt::NoBrush);
  ic.p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap));
  // Each arc starts at −55 degrees and spans 110, so it is centred on three o'clock and opens to
  // the right of the speaker; the outer box is larger, so the second wave sits further out.
  ic.p.drawArc(QRectF(9, 7, 8, 10), -55 * 16, 110 * 16);
  ic.p.drawArc(QRectF(8, 3.5, 14, 17), -55 * 16, 110 * 16);
}

}  // namespace

// Every resource name is paired with a picture that is built on the spot. The splash goes in as a
// plain bitmap, while the pictures drawn on transparency go in as alpha bitmaps or icons; the
// icons are rendered at 48 or 16 pixels.
void AddDialogPictures(TResourceSet& set) {
  set.AddBitmap("SPLASH", Splash());
  set.AddAlphaBitmap("HISCORE_VIEW", HiScore(false));
  set.AddAlphaBitmap("HISCORE_NEW", HiScore(true));
  set.AddAlphaBitmap("NO_VALUES", NoValues());
  set.AddIcon("HOLD_AND_EXIT", Render(48, HoldAndExit));
  set.AddAlphaBitmap("ADVICE_COLORS", AdviceColours());
  set.AddAlphaBitmap("ADVICE_640X480", AdviceScreen());
  set.AddIcon("TREE_INCLUDED", Render(16, Included));
  set.AddIcon("TREE_EXCLUDED", Render(16, Excluded));
  set.AddAlphaBitmap("COMMENT_YES", Render(16, CommentYes));
  set.AddAlphaBitmap("SOUND_ENABLED", Render(16, SoundEnabled));
}
