#include "board/winning_animation_player.h"

#include "board/board_renderer.h"

TWinningAnimationPlayer::TWinningAnimationPlayer(TSudoku_Interface& game, TBoardRenderer& renderer,
                                                 std::function<void()> show)
    : game_(game), renderer_(renderer), show_(std::move(show)) {
  timer_.setSingleShot(true);
  // The waits are a few milliseconds long; a coarse timer would stretch them.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

// A player that goes with its window while an animation runs ends it
// without its `finished`: nothing is left to carry it out.
TWinningAnimationPlayer::~TWinningAnimationPlayer() { timer_.stop(); }

void TWinningAnimationPlayer::Run(const std::string& kind, int seconds, const TAnimationArea& area,
                                  std::function<void()> finished) {
  if (animation_) {
    // The one running ends now; AnimationRunning is the new one's.
    const bool running = game_.AnimationRunning;
    game_.AnimationRunning = false;
    Step();
    game_.AnimationRunning = running;
  }
  animation_ = std::make_unique<TWinningAnimation>(game_, area, [this](const TAnimationTile& tile) {
    renderer_.DrawTile(tile.Digit, tile.Given, tile.X, tile.Y);
    if (OnTile) OnTile(tile);
  });
  finished_ = std::move(finished);
  animation_->Start(kind, seconds);
  Step();
}

void TWinningAnimationPlayer::Step() {
  timer_.stop();
  if (!animation_) return;
  const int wait = animation_->Step();
  if (show_) show_();
  if (wait >= 0) {
    timer_.start(wait);
    return;
  }
  // Ended: the player is free again before `finished` runs, which may start
  // another animation or close the window.
  animation_.reset();
  const std::function<void()> finished = std::move(finished_);
  finished_ = nullptr;
  if (finished) finished();
}
