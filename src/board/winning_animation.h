#pragma once
// The winning animations: after a won game, flying tiles (copies of an empty
// cell of the table image, most with a digit) decorate the board until the
// time is up or a key or button press clears AnimationRunning. Six kinds:
// "Festoons", "Circles", "Lines", "Open order", "Left to right" and "Up to
// down"; "(Random)" picks one of them.
//
// This is the animation without a window: a state machine that the event
// loop drives. Each Step draws tiles through a callback until the animation
// waits or lets the application handle its messages, and tells how long to
// wait before the next Step. Every random choice comes from the shared
// RandomSeed, drawn only when it is needed, so the draws (and what the next
// game number is drawn from) are the same as if the animation ran in one go.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/cell_geometry.h"
#include "engine/sudoku_class.h"

// The names of the preference "Winning_Animations", in the order of the
// random choice.
inline constexpr const char* kAnimationRandom = "(Random)";
inline constexpr const char* kAnimationNone = "(None)";
inline constexpr const char* kAnimationNames[] = {"Festoons",   "Circles",       "Lines",
                                                  "Open order", "Left to right", "Up to down"};
inline constexpr int kAnimationCount = 6;

// -1 for a text that names none of the six (and so shows no animation).
int AnimationIndexOf(const std::string& name);

// Where the tiles fly, in the board canvas's coordinates: the outer size of
// the main window (W, H), the client size (CW, CH) and the free area's top
// and bottom (the bottom being the first pixel row below it).
struct TAnimationArea {
  int Width = 0, Height = 0;
  int ClientWidth = 0, ClientHeight = 0;
  int Top = 0, Bottom = 0;
};

// One tile: digit 1..9, or 0 for an empty tile; given-style or the player's;
// the window position of its top-left corner.
struct TAnimationTile {
  int Digit = 0;
  bool Given = false;
  int X = 0, Y = 0;
};

// The ring of "Circles": up to 300 offsets from the ring's top-left corner,
// traced clockwise from the top along a one-pixel circle inscribed in a
// 300 by 300 box.
std::vector<TPoint> CirclePoints();

// What a piece of an animation asks for before the next one.
struct TAnimationPace {
  int WaitMs = 0;               // milliseconds to wait
  bool HandleMessages = false;  // let the application handle its messages
  bool UnitDone = false;        // a unit of work ended: the deadline decides
};

// One kind of animation, resumable piece by piece.
class TAnimationScript {
public:
  virtual ~TAnimationScript() = default;
  // One piece of work (a tile, or one turn of an inner loop that draws none).
  virtual TAnimationPace Advance() = 0;
};

class TWinningAnimation {
public:
  using TDrawTile = std::function<void(const TAnimationTile&)>;
  // Milliseconds of a steady clock: the deadline's tick count.
  using TTickCount = std::function<int64_t()>;

  // The record (its geometry fields and its board, for "Festoons") outlives
  // the animation.
  TWinningAnimation(TSudoku_Interface& game, const TAnimationArea& area, TDrawTile drawTile,
                    TTickCount tickCount = SteadyTickCount);

  // Chooses the kind ("(Random)" draws one) and sets the deadline `seconds`
  // from now. A name that is none of the six, "(None)" among them, ends at
  // once: AnimationRunning is false and nothing is drawn.
  void Start(const std::string& kind, int seconds);
  // Runs pieces until one waits or hands the messages over. Returns the
  // milliseconds to wait before the next Step (0: only the messages), or -1
  // once the animation has ended: its time is up after a unit of work, or
  // AnimationRunning turned false. AnimationRunning is false after the end.
  int Step();
  bool Running() const { return script_ != nullptr; }
  // The kind chosen by Start (index into kAnimationNames), -1 for none.
  int Kind() const { return kind_; }

  static int64_t SteadyTickCount();

private:
  void Finish();

  TSudoku_Interface& game_;
  TAnimationArea area_;
  TDrawTile drawTile_;
  TTickCount tickCount_;
  std::unique_ptr<TAnimationScript> script_;
  int kind_ = -1;
  int64_t deadline_ = 0;
  bool unitDone_ = false;  // the deadline test is due before the next piece
};
