#include "board/winning_animation_kinds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/random_source.h"

namespace {

// A whole number from 0 to n - 1 from the shared generator (0 for n <= 0,
// which still advances it).
int Random(int n) { return static_cast<int>(NextRandom(static_cast<uint32_t>(std::max(n, 0)))); }

// Shares of the given style: 1 in 5 when Random(5) is 4, 4 in 5 when it is
// at most 3.
bool OneInFiveGiven() { return Random(5) == 4; }
bool FourInFiveGiven() { return Random(5) <= 3; }

TAnimationPace Wait(int ms, bool handleMessages) {
  TAnimationPace pace;
  pace.WaitMs = ms;
  pace.HandleMessages = handleMessages;
  return pace;
}

class TAnimationBase : public TAnimationScript {
public:
  TAnimationBase(TSudoku_Interface& game, const TAnimationArea& area, const TWinningAnimation::TDrawTile& drawTile)
      : game_(game), area_(area), drawTile_(drawTile) {}

protected:
  void Draw(int digit, bool given, int x, int y) {
    if (drawTile_) drawTile_(TAnimationTile{digit, given, x, y});
  }
  int CellWidth() const { return game_.CellWidth; }
  int CellHeight() const { return game_.CellHeight; }

  TSudoku_Interface& game_;
  const TAnimationArea area_;
  const TWinningAnimation::TDrawTile drawTile_;
};

// "Open order": tiles at random places, a short pause after every fifth.
class TOpenOrder final : public TAnimationBase {
public:
  using TAnimationBase::TAnimationBase;

  TAnimationPace Advance() override {
    const int halfHeight = CellHeight() / 2, halfWidth = CellWidth() / 2;
    const int y = Random(halfHeight + area_.Height) - halfHeight;
    const int x = Random(halfWidth + area_.Width) - halfWidth;
    const int digit = Random(game_.LastColumn + 2);
    const bool given = OneInFiveGiven();
    Draw(digit, given, x, y);
    ++tiles_;
    TAnimationPace pace = tiles_ % 5 == 0 ? Wait(5, true) : TAnimationPace{};
    pace.UnitDone = true;
    return pace;
  }

private:
  int tiles_ = 0;
};

// "Left to right": rows of tiles from the free area's top down, drawn over
// again from the top once they reach the bottom.
class TLeftToRight final : public TAnimationBase {
public:
  TLeftToRight(TSudoku_Interface& game, const TAnimationArea& area, const TWinningAnimation::TDrawTile& drawTile)
      : TAnimationBase(game, area, drawTile), x_(-game.CellWidth), y_(area.Top) {}

  TAnimationPace Advance() override {
    const int digit = Random(game_.LastColumn + 2);
    const bool given = OneInFiveGiven();
    Draw(digit, given, x_, y_);
    ++steps_;
    x_ += CellWidth();
    if (x_ >= area_.Width) {
      y_ += CellHeight();
      x_ = -Random(CellWidth()) - 5;
      if (y_ + CellHeight() >= area_.Height) {
        y_ = area_.Top;
        x_ = -Random(CellWidth()) - 5;
      }
    }
    TAnimationPace pace = Wait(25, steps_ % 5 == 0);
    pace.UnitDone = true;
    return pace;
  }

private:
  int x_, y_;
  int steps_ = 0;
};

// "Up to down": the same by columns, from the left; the columns start a
// little above the window, each at another height.
class TUpToDown final : public TAnimationBase {
public:
  TUpToDown(TSudoku_Interface& game, const TAnimationArea& area, const TWinningAnimation::TDrawTile& drawTile)
      : TAnimationBase(game, area, drawTile), x_(0), y_(-game.CellHeight) {}

  TAnimationPace Advance() override {
    const int digit = Random(game_.LastColumn + 2);
    const bool given = OneInFiveGiven();
    Draw(digit, given, x_, y_);
    ++steps_;
    y_ += CellHeight();
    if (y_ >= area_.Height) {
      x_ += CellWidth();
      y_ = -Random(CellHeight()) - 5;
      if (x_ >= area_.Width) {
        x_ = -Random(CellWidth()) - 5;
        y_ = -Random(CellHeight()) - 5;
      }
    }
    TAnimationPace pace = Wait(25, steps_ % 5 == 0);
    pace.UnitDone = true;
    return pace;
  }

private:
  int x_, y_;
  int steps_ = 0;
};

// "Lines": one tile travelling in diagonal lines that bounce off the free
// area's edges; each line has its own speed, digit and style and starts
// where the last one ended.
class TLines final : public TAnimationBase {
public:
  TLines(TSudoku_Interface& game, const TAnimationArea& area, const TWinningAnimation::TDrawTile& drawTile)
      : TAnimationBase(game, area, drawTile), y_(area.Top) {
    x_ = Random(area.ClientWidth);
    if (x_ + game.CellWidth > area.ClientWidth) x_ = area.ClientWidth - game.CellWidth;
  }

  TAnimationPace Advance() override {
    if (!inLine_) StartLine();
    Draw(digit_, given_, x_, y_);
    x_ += dx_;
    y_ += dy_;
    ++steps_;
    if (x_ <= 0 || x_ + CellWidth() >= area_.ClientWidth || y_ <= area_.Top ||
        y_ + CellHeight() >= area_.Bottom) {
      // The line ends without drawing there; the next starts at that place.
      inLine_ = false;
      TAnimationPace pace = Wait(0, true);
      pace.UnitDone = true;
      return pace;
    }
    return Wait((steps_ % 2 == 0 ? 5 : 0) + 5, steps_ % 4 == 0);
  }

private:
  void StartLine() {
    const int size = Random(8) + 4;
    dx_ = dx_ >= 0 ? size : -size;  // a step of 0 counts as positive
    dy_ = dy_ >= 0 ? size : -size;
    digit_ = Random(10);
    given_ = FourInFiveGiven();
    if (x_ + dx_ <= 0 || x_ + dx_ + CellWidth() >= area_.ClientWidth) dx_ = -dx_;
    if (y_ + dy_ <= area_.Top || y_ + dy_ + CellHeight() >= area_.Bottom) dy_ = -dy_;
    steps_ = 0;
    inLine_ = true;
  }

  int x_ = 0, y_;
  int dx_ = 0, dy_ = 0;
  int digit_ = 0;
  bool given_ = false;
  int steps_ = 0;
  bool inLine_ = false;
};

// "Circles": rings of tiles at random places, traced clockwise from the top.
class TCircles final : public TAnimationBase {
public:
  TCircles(TSudoku_Interface& game, const TAnimationArea& area, const TWinningAnimation::TDrawTile& drawTile)
      : TAnimationBase(game, area, drawTile) {}

  TAnimationPace Advance() override {
    const std::vector<TPoint>& points = Ring();
    if (!inRing_) {
      StartRing();
      if (points.empty()) {
        TAnimationPace pace = Wait(0, true);
        pace.UnitDone = true;
        return pace;
      }
    }
    const int cw = area_.ClientWidth, ch = area_.ClientHeight;
    const int x = x0_ + points[i_].X, y = y0_ + points[i_].Y;
    const auto within = [](int v, int limit) { return v >= 0 && v <= limit; };
    // Drawn when an edge of the tile lies within the client area each way.
    const bool drawn = (within(x, cw) || within(x + CellWidth(), cw)) && (within(y, ch) || within(y + CellHeight(), ch));
    if (drawn) Draw(digit_, given_, x, y);
    TAnimationPace pace = i_ % 4 == 0 ? Wait(drawn ? 5 : 0, true) : TAnimationPace{};
    if (++i_ >= points.size()) {
      inRing_ = false;
      pace.UnitDone = true;
    }
    return pace;
  }

private:
  static const std::vector<TPoint>& Ring() {
    static const std::vector<TPoint> points = CirclePoints();
    return points;
  }

  void StartRing() {
    // A corner near the right or bottom edge is moved to the other side of
    // the edge's limit, so the ring may start left of or above the window.
    const int cw = area_.ClientWidth, ch = area_.ClientHeight;
    y0_ = Random(ch);
    if (y0_ > ch - 150) y0_ = ch - 150 - y0_;
    x0_ = Random(cw);
    if (x0_ > cw - 150) x0_ = cw - 150 - x0_;
    digit_ = Random(10);
    given_ = OneInFiveGiven();
    i_ = 0;
    inRing_ = true;
  }

  int x0_ = 0, y0_ = 0;
  int digit_ = 0;
  bool given_ = false;
  size_t i_ = 0;
  bool inRing_ = false;
};

// "Festoons": tiles thrown in from above that fall in an arc, then bounce
// along the bottom in smaller and smaller hops until they leave the window
// at a side.
class TFestoons final : public TAnimationBase {
public:
  using TAnimationBase::TAnimationBase;

  TAnimationPace Advance() override {
    switch (phase_) {
      case TPhase::Throw:
        Throw();
        return {};
      case TPhase::Fall:
        return Fall();
      case TPhase::Bounce:
        return Bounce();
    }
    return {};
  }

private:
  enum class TPhase { Throw, Fall, Bounce };

  // Pixels per drawn tile of the fall, and the inner iterations of its steps.
  static constexpr int kFall[21] = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41};
  static constexpr int kCount[21] = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 100};
  // Pixels per drawn tile of the bounce: four hops, each lower than the last.
  static constexpr int kRise[65] = {
      -38, -34, -30, -26, -22, -18, -14, -10, -6, -2, 0, 0, 2,  6,  10, 14, 18, 22, 26, 30, 34, 38,
      -30, -26, -22, -18, -14, -10, -6,  -2,  0,  0, 2, 6, 10, 14, 18, 22, 26, 30,
      -22, -18, -14, -10, -6,  -2,  0,   0,   2,  6, 10, 14, 18, 22,
      -14, -10, -6,  -2,  0,   0,   2,   6,   10, 14, 0};
  // Inner iterations of the bounce's steps: the first hop depends on a draw
  // at the start of the bounce; the last entry lets the tile slide on at the
  // final height until it leaves the window.
  static constexpr int kHopsEven[22] = {0, 0, 3, 4, 5, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 5, 4, 3, 0, 0};
  static constexpr int kHopsOdd[22] = {0, 0, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 4, 3, 2, 0, 0};
  static constexpr int kHopsLast[43] = {1, 3, 4, 5, 5, 4, 3, 1, 0, 0, 1, 3, 4, 5, 4, 4, 3, 1, 0, 1, 3, 4,
                                        3, 1, 0, 0, 1, 3, 4, 3, 1, 0, 0, 1, 3, 4, 3, 0, 1, 3, 4, 3, 1000};

  void Throw() {
    const int s = Random(10) + 1;
    const int direction = s % 2 == 0 ? 1 : -1;
    (void)Random(10);  // drawn and not used
    const int columns = game_.LastColumn;
    const int idx = Random(game_.LastColumn * game_.LastRow + 1);
    const TCell cell = columns > 0 ? game_.Board[idx % columns][idx / columns] : kEmptyCell;
    digit_ = cell >= 0 && cell < 9 ? cell + 1 : 0;
    x_ = Random(area_.Width);
    if (x_ + CellWidth() > area_.ClientWidth) x_ = area_.ClientWidth - CellWidth();
    y_ = area_.Top - 50 + Random(40);
    dx_ = (Random(5) + 3) * direction;
    given_ = FourInFiveGiven();
    phase_ = TPhase::Fall;
    k_ = i_ = 0;
    bounceStarted_ = false;
  }

  TAnimationPace Fall() {
    TAnimationPace pace;
    bool ended = false;
    if (i_ % 7 == 0 || i_ == kCount[k_]) {
      Draw(digit_, given_, x_, y_);
      y_ += kFall[k_];
      x_ += dx_;
      if (i_ % 4 == 0) pace = Wait(7, true);
      ended = y_ + CellHeight() >= area_.Bottom;
    }
    if (!ended && ++i_ > kCount[k_]) {
      i_ = 0;
      ended = ++k_ > 20;
    }
    if (ended) {
      // Between the fall and the bounce: the messages, then the deadline.
      phase_ = TPhase::Bounce;
      pace.HandleMessages = true;
      pace.UnitDone = true;
    }
    return pace;
  }

  int Hops(int k) const {
    if (k >= 22) return kHopsLast[k - 22];
    return evenHops_ ? kHopsEven[k] : kHopsOdd[k];
  }

  bool OutSideways() const { return x_ > area_.Width || x_ < -CellWidth(); }

  TAnimationPace Bounce() {
    if (!bounceStarted_) {
      evenHops_ = (Random(10) + 1) % 2 == 0;
      bounceStarted_ = true;
      k_ = i_ = 0;
      return {};
    }
    TAnimationPace pace;
    bool left = false;
    if (i_ % 2 == 0) {
      Draw(digit_, given_, x_, y_);
      y_ += kRise[k_];
      x_ += dx_;
      if (i_ % 4 == 0) pace = Wait(7, true);
      left = OutSideways();
    }
    if (!left && ++i_ <= Hops(k_)) return pace;
    // After each step of the bounce: the messages; the throw is over once
    // the tile has left the window sideways or the last step is done.
    pace.HandleMessages = true;
    i_ = 0;
    if (left || OutSideways() || ++k_ > 64) {
      phase_ = TPhase::Throw;
      pace.UnitDone = true;
    }
    return pace;
  }

  TPhase phase_ = TPhase::Throw;
  int x_ = 0, y_ = 0, dx_ = 0;
  int digit_ = 0;
  bool given_ = false;
  int k_ = 0, i_ = 0;
  bool bounceStarted_ = false;
  bool evenHops_ = false;
};

}  // namespace

std::unique_ptr<TAnimationScript> MakeAnimationScript(int kind, TSudoku_Interface& game,
                                                      const TAnimationArea& area,
                                                      const TWinningAnimation::TDrawTile& drawTile) {
  switch (kind) {
    case 0:
      return std::make_unique<TFestoons>(game, area, drawTile);
    case 1:
      return std::make_unique<TCircles>(game, area, drawTile);
    case 2:
      return std::make_unique<TLines>(game, area, drawTile);
    case 3:
      return std::make_unique<TOpenOrder>(game, area, drawTile);
    case 4:
      return std::make_unique<TLeftToRight>(game, area, drawTile);
    case 5:
      return std::make_unique<TUpToDown>(game, area, drawTile);
    default:
      return nullptr;
  }
}
