/*
 * Shows the two pause pictures over the window and sways the upper one from the event loop. Start
 * loads both pictures, lays them out from their sizes and starts an 80 ms timer. Each timeout runs
 * Step, which moves the upper picture 3 pixels and asks repaint for the union of its old and new
 * rectangles. Paint draws the lower picture, then the upper one, only while shown. Stop halts the
 * timer and drops both images.
 */
#include "board/pause_screen.h"

#include <QPainter>
#include <algorithm>

#include "board/board_renderer.h"
#include "platform/resource_module.h"

namespace {

// The key colour passed to KeyedTransparent when both pictures are loaded.
const QRgb kPauseKey = qRgb(0, 128, 0);
// Frames of the pause picture's sway.
constexpr int kPauseStepMs = 80;
constexpr int kPauseStepPixels = 3;

}  // namespace

TPauseScreen::TPauseScreen(const TResourceModule& module, std::function<void(const QRect&)> repaint)
    : module_(module), repaint_(std::move(repaint)) {
  timer_.setInterval(kPauseStepMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

void TPauseScreen::Start(QSize area) {
  // Loading happens before Layout because Layout centres the pictures by their sizes.
  upper_ = KeyedTransparent(module_.Image(QStringLiteral("BMP_PAUSE_1"), TResourceKind::Bitmap), kPauseKey);
  lower_ = KeyedTransparent(module_.Image(QStringLiteral("BMP_PAUSE_2"), TResourceKind::Bitmap), kPauseKey);
  shown_ = true;
  Layout(area);
  timer_.start();
}

void TPauseScreen::Layout(QSize area) {
  upperX_ = std::max(5, (area.width() - upper_.width()) / 2);
  // The top of the upper picture is never above row 100, however small the area.
  const int y = std::max(100, (area.height() - upper_.height() - 45 - lower_.height()) / 2);
  lowerX_ = std::max(5, (area.width() - lower_.width()) / 2);
  upperPos_ = QPoint(upperX_, y);
  // The lower picture sits 15 pixels below the upper one's bottom edge.
  lowerPos_ = QPoint(lowerX_, y + upper_.height() + 15);
  swayingRight_ = true;
}

void TPauseScreen::Stop() {
  shown_ = false;
  timer_.stop();
  upper_ = lower_ = QImage();
}

void TPauseScreen::Paint(QPainter& painter) const {
  if (!shown_) return;
  painter.drawImage(lowerPos_, lower_);
  painter.drawImage(upperPos_, upper_);
}

void TPauseScreen::Step() {
  if (!shown_) return;
  // The upper picture sways evenly about its laid-out place, out as far as
  // 2 pixels beyond the lower picture's left edge.
  const int p = upperPos_.x();
  int next = swayingRight_ ? p + kPauseStepPixels : p - kPauseStepPixels;
  // The limits lie evenly about upperX_. For example, with upperX_ 100 and lowerX_ 80 the right
  // limit is 122 and the left limit is 78. From 100 the picture moves to 103 and onward to 121.
  // The next step would reach 124, so it turns instead of moving.
  if (swayingRight_ && next > 2 * upperX_ - lowerX_ + 2) {
    swayingRight_ = false;
    next = p;
  } else if (!swayingRight_ && next < lowerX_ - 2) {
    swayingRight_ = true;
    next = p;
  }
  // On a turning tick the picture stays put and nothing is repainted, so it rests for one frame at
  // each end.
  if (next == p) return;
  const QRect old(upperPos_, upper_.size());
  upperPos_.setX(next);
  if (repaint_) repaint_(old | QRect(upperPos_, upper_.size()));
}
