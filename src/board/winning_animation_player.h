#pragma once
// Runs a winning animation from the event loop: each step draws its tiles
// into ComposedImage (the renderer's tiles), shows them, and a timer brings
// the next step after the animation's wait. Nothing blocks and no event loop
// is nested, so the window paints and the animation's input filter sees the
// player's key or button press between any two steps.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "board/winning_animation.h"

class TBoardRenderer;

class TWinningAnimationPlayer : public QObject {
  Q_OBJECT

public:
  // The record, the renderer and whatever `show` shows outlive the player.
  // `show` copies what was drawn to the window after every step.
  TWinningAnimationPlayer(TSudoku_Interface& game, TBoardRenderer& renderer, std::function<void()> show);
  ~TWinningAnimationPlayer() override;

  // Starts the animation `kind` (a name of the preference, "(Random)" or
  // "(None)") for `seconds` over `area`, and returns. The caller has set
  // AnimationRunning; when the animation has ended it is false and
  // `finished` runs, from the event loop, or before Run returns when nothing
  // runs at all ("(None)", an unknown name). A Run while another animation
  // runs ends that one first, its `finished` included.
  void Run(const std::string& kind, int seconds, const TAnimationArea& area, std::function<void()> finished);
  bool Running() const { return animation_ != nullptr; }
  // Draws go through here as well as to the renderer (tests watch them).
  std::function<void(const TAnimationTile&)> OnTile;

private:
  void Step();

  TSudoku_Interface& game_;
  TBoardRenderer& renderer_;
  std::function<void()> show_;
  QTimer timer_;
  std::unique_ptr<TWinningAnimation> animation_;
  std::function<void()> finished_;
};
