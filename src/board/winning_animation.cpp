#include "board/winning_animation.h"

#include <QImage>
#include <QPainter>
#include <chrono>

#include "board/winning_animation_kinds.h"
#include "engine/random_source.h"

namespace {

constexpr int kRingBox = 300;   // the ring is scanned from a picture this large
constexpr int kRingMiddle = 150;
constexpr size_t kRingPoints = 300;

}  // namespace

int AnimationIndexOf(const std::string& name) {
  for (int i = 0; i < kAnimationCount; ++i)
    if (name == kAnimationNames[i]) return i;
  return -1;
}

std::vector<TPoint> CirclePoints() {
  QImage box(kRingBox, kRingBox, QImage::Format_RGB32);
  box.fill(Qt::white);
  {
    QPainter painter(&box);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // An aliased one-pixel outline covers the box's last row and column too.
    painter.drawEllipse(QRect(0, 0, kRingBox - 1, kRingBox - 1));
  }
  const auto outline = [&box](int x, int y) { return (box.pixel(x, y) & 0x00FFFFFF) == 0; };

  // The right half from the top down, then the left half from the bottom up:
  // in each row the outline pixel nearest the middle.
  std::vector<TPoint> traced;
  for (int y = 0; y < kRingBox; ++y)
    for (int x = kRingMiddle; x < kRingBox; ++x)
      if (outline(x, y)) {
        traced.push_back({x, y});
        break;
      }
  for (int y = kRingBox - 1; y >= 0; --y)
    for (int x = kRingMiddle - 1; x >= 0; --x)
      if (outline(x, y)) {
        traced.push_back({x, y});
        break;
      }

  // The first point and every fourth after it.
  std::vector<TPoint> points;
  for (size_t i = 0; i < traced.size() && points.size() < kRingPoints; i += 4) points.push_back(traced[i]);
  return points;
}

int64_t TWinningAnimation::SteadyTickCount() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TWinningAnimation::TWinningAnimation(TSudoku_Interface& game, const TAnimationArea& area, TDrawTile drawTile,
                                     TTickCount tickCount)
    : game_(game), area_(area), drawTile_(std::move(drawTile)), tickCount_(std::move(tickCount)) {
  if (!tickCount_) tickCount_ = SteadyTickCount;
}

void TWinningAnimation::Start(const std::string& kind, int seconds) {
  script_.reset();
  unitDone_ = false;
  kind_ = kind == kAnimationRandom ? static_cast<int>(NextRandom(kAnimationCount)) : AnimationIndexOf(kind);
  if (kind_ < 0) {
    Finish();
    return;
  }
  deadline_ = tickCount_() + int64_t{seconds} * 1000;
  script_ = MakeAnimationScript(kind_, game_, area_, drawTile_);
}

int TWinningAnimation::Step() {
  if (!script_) return -1;
  for (;;) {
    // Every loop of every animation stops once AnimationRunning is cleared;
    // after each unit of work the deadline decides whether another follows.
    if (!game_.AnimationRunning || (unitDone_ && tickCount_() >= deadline_)) {
      Finish();
      return -1;
    }
    const TAnimationPace pace = script_->Advance();
    unitDone_ = pace.UnitDone;
    if (pace.WaitMs > 0 || pace.HandleMessages) return pace.WaitMs;
  }
}

void TWinningAnimation::Finish() {
  script_.reset();
  unitDone_ = false;
  game_.AnimationRunning = false;
}
