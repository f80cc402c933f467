// The winning animations: the choice of the kind, one unit of work for a
// duration of 0, the order of the random draws, the fall and bounce of
// "Festoons", the ring of "Circles", the tiles as they land in the composed
// picture, and the player that runs them from the event loop until a key
// press ends them.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/winning_animation.h"
#include "board/winning_animation_player.h"
#include "board_fixture.h"
#include "engine/random_source.h"
#include "event_wait.h"

namespace {

// The draws of the shared generator between the state `from` and now.
int DrawsSince(uint32_t from) {
  uint32_t state = from;
  for (int draws = 0; draws < 10000; ++draws) {
    if (state == RandomSeed) return draws;
    state = state * 134775813u + 1u;
  }
  return -1;
}

// Random(n) on a copy of the generator's state.
int Replay(uint32_t& state, int n) {
  const uint32_t saved = RandomSeed;
  RandomSeed = state;
  const int value = static_cast<int>(NextRandom(static_cast<uint32_t>(n)));
  state = RandomSeed;
  RandomSeed = saved;
  return value;
}

// A record with the geometry of the 30-pixel set and a board whose cells all
// hold a number, the first row 1..9.
class WinningAnimationTest : public ::testing::Test {
protected:
  WinningAnimationTest() {
    game.CellWidth = game.CellHeight = 32;
    game.GridOriginX = game.GridOriginY = 10;
    game.BoxGap = 1;
    game.CellLine = 1;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) game.Board[c][r] = static_cast<TCell>((c + 3 * r + r / 3) % 9);
    area.Width = 808;
    area.Height = 640;
    area.ClientWidth = 800;
    area.ClientHeight = 610;
    area.Top = 0;
    area.Bottom = 610;
  }

  // Runs `kind` for `seconds` on a clock that stands still at `now` (unless
  // the test moves it), until it ends or `maxSteps` steps have run.
  void Run(const std::string& kind, int seconds, int maxSteps = 100000) {
    animation = std::make_unique<TWinningAnimation>(
        game, area, [this](const TAnimationTile& tile) { Drawn(tile); }, [this] { return Tick(); });
    game.AnimationRunning = true;
    animation->Start(kind, seconds);
    for (int i = 0; i < maxSteps; ++i) {
      const int wait = animation->Step();
      waits.push_back(wait);
      if (wait < 0) break;
    }
  }
  virtual void Drawn(const TAnimationTile& tile) { tiles.push_back(tile); }
  int64_t Tick() { return now += tickStep; }

  TSudoku_Interface game;
  TAnimationArea area;
  std::unique_ptr<TWinningAnimation> animation;
  std::vector<TAnimationTile> tiles;
  std::vector<int> waits;
  int64_t now = 100000;
  int64_t tickStep = 0;
};

}  // namespace

TEST_F(WinningAnimationTest, NoneAndNamesOfNoAnimationEndAtOnceWithoutADraw) {
  for (const char* name : {"(None)", "", "Fireworks", "festoons", "(random)", " Lines"}) {
    SCOPED_TRACE(name);
    tiles.clear();
    waits.clear();
    RandomSeed = 4711;
    Run(name, 30);
    EXPECT_EQ(animation->Kind(), -1);
    EXPECT_FALSE(animation->Running());
    EXPECT_FALSE(game.AnimationRunning);
    EXPECT_EQ(waits, std::vector<int>{-1});
    EXPECT_TRUE(tiles.empty());
    EXPECT_EQ(RandomSeed, 4711u);
  }
}

TEST_F(WinningAnimationTest, RandomChoosesOneOfTheSixByRandomSix) {
  EXPECT_EQ(AnimationIndexOf("Festoons"), 0);
  EXPECT_EQ(AnimationIndexOf("Up to down"), 5);
  std::vector<bool> seen(kAnimationCount, false);
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    uint32_t state = seed;
    const int expected = Replay(state, 6);
    RandomSeed = seed;
    TWinningAnimation chosen(game, area, nullptr, [] { return int64_t{0}; });
    chosen.Start(kAnimationRandom, 30);
    EXPECT_EQ(chosen.Kind(), expected) << seed;  // from the first draw
    seen[static_cast<size_t>(chosen.Kind())] = true;
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kAnimationCount);
}

TEST_F(WinningAnimationTest, ADurationOfZeroDrawsOneUnitOfWork) {
  // The unit of each kind and the draws it takes: a tile (digit, style; "Open
  // order" adds its place), a line after the start's x (speed, digit,
  // style), a ring (corner, digit, style), the fall of one throw (direction,
  // an unused draw, the cell, the place, the speed, the style).
  struct TCase {
    const char* Name;
    int Draws;
  };
  for (const TCase& c : {TCase{"Open order", 4}, TCase{"Left to right", 2}, TCase{"Up to down", 2},
                         TCase{"Lines", 4}, TCase{"Circles", 4}, TCase{"Festoons", 7}}) {
    SCOPED_TRACE(c.Name);
    tiles.clear();
    waits.clear();
    RandomSeed = 20261213;
    Run(c.Name, 0);
    EXPECT_FALSE(game.AnimationRunning);
    EXPECT_EQ(waits.back(), -1);
    EXPECT_EQ(DrawsSince(20261213), c.Draws);
    ASSERT_FALSE(tiles.empty());
    const std::string name = c.Name;
    if (name == "Open order" || name == "Left to right" || name == "Up to down") {
      EXPECT_EQ(tiles.size(), 1u);
    }
    for (const TAnimationTile& tile : tiles) {
      EXPECT_EQ(tile.Digit, tiles[0].Digit);
      EXPECT_EQ(tile.Given, tiles[0].Given);
    }
    if (name == "Lines") {
      // One straight diagonal line, which ends where the next step would
      // touch an edge of the free area.
      const TAnimationTile& last = tiles.back();
      ASSERT_GE(tiles.size(), 2u);
      const int dx = tiles[1].X - tiles[0].X, dy = tiles[1].Y - tiles[0].Y;
      EXPECT_EQ(std::abs(dx), std::abs(dy));
      EXPECT_GE(std::abs(dx), 4);
      EXPECT_LE(std::abs(dx), 11);
      for (size_t i = 1; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].X - tiles[i - 1].X, dx);
        EXPECT_EQ(tiles[i].Y - tiles[i - 1].Y, dy);
      }
      const int x = last.X + dx, y = last.Y + dy;
      EXPECT_TRUE(x <= 0 || x + 32 >= area.ClientWidth || y <= area.Top || y + 32 >= area.Bottom);
    }
    if (name == "Festoons") {
      // The fall only: downward all the way, the last tile reaching the bottom.
      for (size_t i = 1; i < tiles.size(); ++i) EXPECT_GE(tiles[i].Y, tiles[i - 1].Y);
      EXPECT_GE(tiles.back().Y + 41 + 32, area.Bottom);
    }
  }
}

TEST_F(WinningAnimationTest, OpenOrderDrawsRowThenColumnThenDigitThenStyle) {
  RandomSeed = 987654321;
  tickStep = 100;  // a second is up after ten units
  Run("Open order", 1);
  ASSERT_EQ(tiles.size(), 10u);
  uint32_t state = 987654321;
  for (const TAnimationTile& tile : tiles) {
    const int y = Replay(state, 16 + area.Height) - 16;
    const int x = Replay(state, 16 + area.Width) - 16;
    const int digit = Replay(state, 10);
    const bool given = Replay(state, 5) == 4;
    EXPECT_EQ(tile.Y, y);
    EXPECT_EQ(tile.X, x);
    EXPECT_EQ(tile.Digit, digit);
    EXPECT_EQ(tile.Given, given);
  }
  EXPECT_EQ(RandomSeed, state);
  // A wait of 5 ms after every fifth tile, none between.
  EXPECT_EQ(waits, (std::vector<int>{5, 5, -1}));
}

TEST_F(WinningAnimationTest, FestoonsThrowsFromItsDrawsFallsByItsTableAndBounces) {
  RandomSeed = 31337;
  // Stop by the running flag once a bounce is well under way.
  tiles.clear();
  animation = std::make_unique<TWinningAnimation>(
      game, area,
      [this](const TAnimationTile& tile) {
        tiles.push_back(tile);
        if (tiles.size() == 80) game.AnimationRunning = false;
      },
      [this] { return Tick(); });
  game.AnimationRunning = true;
  animation->Start("Festoons", 30);
  while (animation->Step() >= 0) {
  }
  // Nothing is drawn once the flag is cleared.
  ASSERT_EQ(tiles.size(), 80u);

  uint32_t state = 31337;
  const int s = Replay(state, 10) + 1;
  const int direction = s % 2 == 0 ? 1 : -1;
  Replay(state, 10);
  const int idx = Replay(state, 65);
  int x = Replay(state, area.Width);
  if (x + 32 > area.ClientWidth) x = area.ClientWidth - 32;
  const int y = area.Top - 50 + Replay(state, 40);
  const int dx = (Replay(state, 5) + 3) * direction;
  const bool given = Replay(state, 5) <= 3;
  EXPECT_EQ(tiles[0].X, x);
  EXPECT_EQ(tiles[0].Y, y);
  EXPECT_EQ(tiles[0].Given, given);
  EXPECT_EQ(tiles[0].Digit, game.Board[idx % 8][idx / 8] + 1);

  // The fall: a tile at every seventh inner turn and at each step's last, so
  // the first steps of the table (0; 3, 3; 5, 5; 7, 7) give these heights.
  const int fallen[] = {0, 0, 3, 6, 11, 16, 23, 30};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(tiles[static_cast<size_t>(i)].Y - y, fallen[i]) << i;
    EXPECT_EQ(tiles[static_cast<size_t>(i)].X - x, i * dx) << i;
  }
  // The bounce: the first rise of the table, two single tiles, then two
  // tiles at each of the next steps.
  size_t up = 1;
  while (up < tiles.size() && tiles[up].Y >= tiles[up - 1].Y) ++up;
  ASSERT_LT(up + 4, tiles.size());
  EXPECT_GE(tiles[up - 1].Y + 32, area.Bottom);
  const int rises[] = {-38, -34, -30, -30};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(tiles[up + i].Y - tiles[up + i - 1].Y, rises[i]) << i;
}

TEST_F(WinningAnimationTest, TheRingIsTracedClockwiseFromTheTop) {
  const std::vector<TPoint> ring = CirclePoints();
  ASSERT_GE(ring.size(), 140u);
  ASSERT_LE(ring.size(), 300u);
  EXPECT_EQ(ring[0].Y, 0);
  EXPECT_GE(ring[0].X, 150);
  int maxX = 0, maxY = 0;
  size_t turn = 0;  // where the left half begins
  for (size_t i = 0; i < ring.size(); ++i) {
    const double dx = ring[i].X - 149.5, dy = ring[i].Y - 149.5;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 149.5, 2.0) << i;
    maxX = std::max(maxX, ring[i].X);
    maxY = std::max(maxY, ring[i].Y);
    if (turn == 0 && ring[i].X < 150) turn = i;
  }
  EXPECT_EQ(maxX, 299);
  EXPECT_GE(maxY, 298);
  // Down the right half, then up the left half.
  for (size_t i = 1; i < ring.size(); ++i) {
    if (i < turn) {
      EXPECT_GT(ring[i].Y, ring[i - 1].Y) << i;
    } else if (i > turn) {
      EXPECT_LT(ring[i].Y, ring[i - 1].Y) << i;
    }
  }
}

TEST_F(WinningAnimationTest, ARingNearTheRightEdgeStartsLeftOfTheWindow) {
  // A state whose corner x falls within 150 pixels of the right edge.
  uint32_t seed = 1;
  for (;; ++seed) {
    uint32_t state = seed;
    const int y0 = Replay(state, area.ClientHeight);
    const int x0 = Replay(state, area.ClientWidth);
    if (x0 > area.ClientWidth - 150 && y0 <= area.ClientHeight - 150) break;
  }
  uint32_t state = seed;
  const int y0 = Replay(state, area.ClientHeight);
  const int x0 = area.ClientWidth - 150 - Replay(state, area.ClientWidth);
  ASSERT_LT(x0, 0);
  RandomSeed = seed;
  Run("Circles", 0);
  const std::vector<TPoint> ring = CirclePoints();
  ASSERT_FALSE(tiles.empty());
  // Every tile lies on the ring from that corner, and only tiles with an
  // edge inside the window are drawn.
  size_t next = 0;
  for (const TAnimationTile& tile : tiles) {
    while (next < ring.size() && (ring[next].X + x0 != tile.X || ring[next].Y + y0 != tile.Y)) ++next;
    ASSERT_LT(next, ring.size()) << tile.X << "," << tile.Y;
    EXPECT_TRUE(tile.X + 32 >= 0 && tile.X <= area.ClientWidth);
  }
  EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(), [](const TAnimationTile& tile) { return tile.X < 0; }));
}

// ---- On the board canvas -----------------------------------------------------------

TEST_F(BoardTest, ATileLooksLikeTheTopLeftCellHoldingItsDigit) {
  ShowGameInProgress();
  const int line = game.CellLine;
  const QSize size(game.CellWidth + 2 * line, game.CellHeight + 2 * line);
  const TPoint cell = CellPosition(game, 0, 0);
  // The piece of the table image: a pixel before the cell's line on to the
  // cell's last pixel.
  const QRect cellRect(QPoint(cell.X - 2 * line, cell.Y - 2 * line), size);
  struct TCase {
    TCell Board, Given;  // the top-left cell
    int Digit;
    bool GivenStyle;
  };
  for (const TCase& c : {TCase{0, 0, 1, true}, TCase{6, kEmptyCell, 7, false}, TCase{kEmptyCell, kEmptyCell, 0, false}}) {
    SCOPED_TRACE(c.Digit);
    game.Board[0][0] = c.Board;
    game.Givens[0][0] = c.Given;
    canvas->RedrawAll(false, true);
    const QPoint at(300, 20);
    canvas->Renderer().DrawTile(c.Digit, c.GivenStyle, at.x(), at.y());
    EXPECT_EQ(Composed(QRect(at, size)), Composed(cellRect));
    // Drawn, and marked to be shown.
    EXPECT_TRUE(canvas->Renderer().TakeDirty().contains(QRect(at, size)));
  }
}

TEST_F(BoardTest, AKeyPressStopsFestoonsWithinOneTileAndTheEndFollows) {
  ShowGameInProgress();
  TWinningAnimationPlayer player(game, canvas->Renderer(), [this] { canvas->ShowBoard(); });
  size_t drawn = 0;
  player.OnTile = [&drawn](const TAnimationTile&) { ++drawn; };
  bool finished = false;
  TAnimationArea area;
  area.Width = area.ClientWidth = canvas->width();
  area.Height = area.ClientHeight = area.Bottom = canvas->height();

  game.AnimationRunning = true;
  canvas->SetAnimationInputFilter(true);
  player.Run("Festoons", 30, area, [&finished] { finished = true; });
  ASSERT_TRUE(player.Running());
  ASSERT_TRUE(WaitUntil([&] { return drawn >= 12; }));
  EXPECT_FALSE(finished);

  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(canvas.get(), &press);
  EXPECT_FALSE(game.AnimationRunning);
  const size_t atPress = drawn;
  ASSERT_TRUE(WaitUntil([&] { return finished; }));
  EXPECT_LE(drawn, atPress + 1);
  EXPECT_FALSE(player.Running());
}

TEST_F(BoardTest, NoneEndsBeforeRunReturns) {
  ShowGameInProgress();
  TWinningAnimationPlayer player(game, canvas->Renderer(), nullptr);
  const QImage before = canvas->Renderer().ComposedImage().copy();
  bool finished = false;
  game.AnimationRunning = true;
  player.Run("(None)", 30, TAnimationArea{800, 700, 800, 700, 0, 700}, [&finished] { finished = true; });
  EXPECT_TRUE(finished);
  EXPECT_FALSE(game.AnimationRunning);
  EXPECT_EQ(canvas->Renderer().ComposedImage(), before);
}
