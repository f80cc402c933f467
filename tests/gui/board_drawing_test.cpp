// Drawing into the composed picture: the table's shadow, cells, pencil marks,
// the halo, a move that redraws one cell, showing the solution, the pause screen.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "board/pause_screen.h"
#include "board_fixture.h"
#include "engine/cell_geometry.h"
#include "engine/moves.h"
#include "engine/pause.h"
#include "event_wait.h"

namespace {

// How many pixels differ between two pictures of the same size outside `allowed`.
int ChangedOutside(const QImage& a, const QImage& b, const QRegion& allowed) {
  int changed = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && !allowed.contains(QPoint(x, y))) ++changed;
  return changed;
}

// The table and one picture drawn on it at `at`, as DrawCell should leave it.
QImage Expected(const QImage& table, const QRect& area, const QImage& picture, const QPoint& at) {
  QImage expected = table.copy(area).convertToFormat(QImage::Format_RGB32);
  QPainter painter(&expected);
  painter.drawImage(at - area.topLeft(), picture);
  return expected;
}

}  // namespace

TEST_F(BoardTest, TableShadowDarkensTheBackgroundOnce) {
  canvas->Renderer().LoadImageSet("0001", 1, "S");
  canvas->resize(1000, 800);
  canvas->BuildBackground(true);
  canvas->Renderer().DrawTableOnly();
  const QImage& bg = canvas->Background().Image();
  const QImage& out = canvas->Renderer().ComposedImage();
  const int w = canvas->Renderer().TableImage().width(), h = canvas->Renderer().TableImage().height(), s = game.GridOriginX;
  const int right = game.GridLeft + w, bottom = game.GridTop + h;
  const auto darker = [](QRgb p) {
    return qRgb(std::max(0, qRed(p) - 50), std::max(0, qGreen(p) - 50), std::max(0, qBlue(p) - 50));
  };
  // Right strip, lower strip, their common corner (darkened once), and the
  // untouched pixels just beyond.
  const QPoint shaded[] = {{right, game.GridTop + s}, {right + s - 1, bottom - 1}, {game.GridLeft + s, bottom},
                           {right - 1, bottom + s - 1}, {right + s - 1, bottom + s - 1}};
  for (const QPoint& p : shaded) EXPECT_EQ(out.pixel(p), darker(bg.pixel(p))) << p.x() << "," << p.y();
  const QPoint plain[] = {{right, game.GridTop + s - 1}, {right + s, bottom}, {game.GridLeft + s - 1, bottom},
                          {right + 5, bottom + s}};
  for (const QPoint& p : plain) EXPECT_EQ(out.pixel(p), bg.pixel(p)) << p.x() << "," << p.y();
  // The table itself lies centred.
  EXPECT_EQ(game.GridLeft, (1000 - w) / 2);
  EXPECT_EQ(game.GridTop, (800 - h) / 2);
  EXPECT_EQ(out.pixel(game.GridLeft + 3, game.GridTop + 3), canvas->Renderer().TableImage().pixel(3, 3));
}

TEST_F(BoardTest, CellsUseTheirDigitRowAndCountGivens) {
  canvas->Renderer().LoadImageSet("0001", 1, "B");
  canvas->resize(800, 700);
  canvas->BuildBackground(true);
  StartPlaying();
  game.Board[1][0] = 4;  // the player's 5
  canvas->RedrawAll(false, false);
  EXPECT_EQ(game.GivenCount, 9);
  const QImage& table = canvas->Renderer().TableImage();
  const QPoint origin(game.GridLeft, game.GridTop);
  const auto cellArea = [&](int c, int r) {
    const TPoint p = CellPosition(game, c, r);
    return QRect(p.X, p.Y, game.CellWidth - 2, game.CellHeight - 2);
  };
  const TPoint given = CellPosition(game, 3, 3);
  EXPECT_EQ(Composed(cellArea(3, 3)),
            Expected(table, cellArea(3, 3).translated(-origin), canvas->Renderer().DigitImage(0, 3), QPoint(given.X, given.Y) - origin));
  const TPoint own = CellPosition(game, 1, 0);
  EXPECT_EQ(Composed(cellArea(1, 0)),
            Expected(table, cellArea(1, 0).translated(-origin), canvas->Renderer().DigitImage(1, 4), QPoint(own.X, own.Y) - origin));
  // Before the first game start the player's digits use the givens' pictures.
  game.NumberStyle = 0;
  canvas->RedrawAll(false, false);
  EXPECT_EQ(game.GivenCount, 10);
}

TEST_F(BoardTest, PencilMarksFillTheBottomLineThenTheTop) {
  canvas->Renderer().LoadImageSet("0001", 1, "N");  // 32-pixel cells, marks 4 wide
  canvas->resize(500, 500);
  canvas->BuildBackground(true);
  StartPlaying();
  game.SelectedColumn = game.SelectedRow = -1;
  canvas->RedrawAll(false, false);
  const int marked[] = {0, 2, 4, 5, 6, 7, 8};  // seven marks: 1, 3, 5, 6, 7, 8, 9
  for (int d : marked) game.Marks[1][0][d] = 1;
  canvas->Renderer().DrawCell(1, 0, false);
  const TPoint p = CellPosition(game, 1, 0);
  const int mw = canvas->Renderer().MarkImage(0).width(), mh = canvas->Renderer().MarkImage(0).height();
  // Places: x + 1, then mw + 2 further while place + mw stays within x + 30.
  int x = p.X + 1, y = p.Y + game.CellHeight - mh - 1;
  std::vector<QPoint> places;
  for (size_t i = 0; i < std::size(marked); ++i) {
    if (x + mw > p.X + game.CellWidth - 2) {
      x = p.X + 1;
      y = p.Y + 1;
    }
    places.emplace_back(x, y);
    x += mw + 2;
  }
  // Five marks fit on the bottom line; the sixth wraps to the top.
  ASSERT_EQ(places[4].y(), p.Y + game.CellHeight - mh - 1);
  ASSERT_EQ(places[5], QPoint(p.X + 1, p.Y + 1));
  const QPoint origin(game.GridLeft, game.GridTop);
  for (size_t i = 0; i < places.size(); ++i) {
    const QRect area(places[i], QSize(mw, mh));
    EXPECT_EQ(Composed(area), Expected(canvas->Renderer().TableImage(), area.translated(-origin),
                                       canvas->Renderer().MarkImage(marked[i]), places[i] - origin))
        << "mark " << marked[i] + 1;
  }
}

TEST_F(BoardTest, HaloSizeAndPlace) {
  const struct {
    const char* code;
    int width, offset;
  } cases[] = {{"S", 80, 10}, {"N", 41, 5}};
  for (const auto& c : cases) {
    canvas->Renderer().LoadImageSet("0001", 1, c.code);
    canvas->resize(800, 700);
    canvas->BuildBackground(true);
    StartPlaying();
    game.SelectedColumn = 2;
    game.SelectedRow = 5;
    canvas->RedrawAll(false, false);
    const TPoint p = CellPosition(game, 2, 5);
    EXPECT_EQ(canvas->Renderer().SelectionRect(), QRect(p.X - c.offset, p.Y - c.offset, c.width, c.width)) << c.code;
  }
  // The halo is orange on the cell's edge and clear at its outer corner.
  const QRect halo = canvas->Renderer().SelectionRect();
  const QRgb edge = canvas->Renderer().ComposedImage().pixel(halo.left() + 5, halo.center().y());
  EXPECT_GT(qRed(edge), 200);
  EXPECT_LT(qBlue(edge), 90);
  const QImage& image = canvas->Renderer().SelectionImage();
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 10);  // a faint tint inside
  EXPECT_LT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 80);
}

TEST_F(BoardTest, MovingTheSelectionRestoresThePixelsUnderTheHalo) {
  canvas->Renderer().LoadImageSet("0001", 1, "S");
  canvas->resize(900, 800);
  canvas->BuildBackground(true);
  StartPlaying();
  game.SelectedColumn = game.SelectedRow = -1;
  canvas->RedrawAll(false, false);
  const QImage clean = canvas->Renderer().ComposedImage().copy();
  MoveSelection(game, 0, 4, 4);
  EXPECT_FALSE(canvas->Renderer().SelectionRect().isEmpty());
  for (int key : {kKeyRight, kKeyDown, kKeyHome, kKeyPageUp, kKeyLeft}) MoveSelection(game, key, 0, 0);
  // Left from column 0 wraps to the last column.
  EXPECT_EQ(game.SelectedColumn, 8);
  EXPECT_EQ(game.SelectedRow, 0);
  const QRect last = canvas->Renderer().SelectionRect();
  // Everywhere but under the halo the board is as it was.
  EXPECT_EQ(ChangedOutside(clean, canvas->Renderer().ComposedImage(), QRegion(last)), 0);
  EXPECT_EQ(canvas->Renderer().DrawCounters().FullRedraws, 1);
}

TEST_F(BoardTest, MoveRedrawsOneCellAndTheHaloNotTheBoard) {
  canvas->Renderer().LoadImageSet("0001", 1, "S");
  ShowCanvas(1000, 800);
  canvas->ForgetRecordedSize();
  canvas->ResizeBoard(true);
  StartPlaying();
  canvas->RedrawAll(false, true);
  QApplication::processEvents();
  MoveSelection(game, 0, 2, 1);
  const QImage before = canvas->Renderer().ComposedImage().copy();
  const int redraws = canvas->Renderer().DrawCounters().FullRedraws;
  const int backgrounds = canvas->Background().Builds();
  const int loads = canvas->Renderer().DrawCounters().ImageSetLoads;
  const QRect oldHalo = canvas->Renderer().SelectionRect();

  // Place a 1 in (6, 4) from the keyboard's point of view: at the cell's centre.
  const TPoint centre = CellCentre(game, 6, 4);
  MakeMove(game, false, false, kShiftNone, centre.X, centre.Y, 0);
  ASSERT_EQ(game.Board[6][4], 0);

  EXPECT_EQ(canvas->Renderer().DrawCounters().FullRedraws, redraws);
  EXPECT_EQ(canvas->Background().Builds(), backgrounds);
  EXPECT_EQ(canvas->Renderer().DrawCounters().ImageSetLoads, loads);
  const QRect newHalo = canvas->Renderer().SelectionRect();
  const QRegion allowed = QRegion(oldHalo) | QRegion(newHalo);
  EXPECT_EQ(ChangedOutside(before, canvas->Renderer().ComposedImage(), allowed), 0);
  EXPECT_GT(ChangedOutside(before, canvas->Renderer().ComposedImage(), QRegion(oldHalo)), 0);
  // Only the two halo places were shown, not the window.
  EXPECT_TRUE((QRegion(canvas->LastShownRect()) - (QRegion(oldHalo.united(newHalo)))).isEmpty());
  EXPECT_LT(canvas->LastShownRect().width() * canvas->LastShownRect().height(), 1000 * 800 / 4);
  // The changed cell is the selected one.
  EXPECT_EQ(game.SelectedColumn, 6);
  EXPECT_EQ(game.SelectedRow, 4);
  // What the window shows is the composed picture.
  const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixel(newHalo.center()), canvas->Renderer().ComposedImage().pixel(newHalo.center()));
}

TEST_F(BoardTest, ShowSolutionDrawsRevealedCellsWithTheThirdRow) {
  canvas->Renderer().LoadImageSet("0001", 1, "B");
  canvas->resize(800, 700);
  canvas->BuildBackground(true);
  StartPlaying();
  game.SelectedColumn = game.SelectedRow = -1;
  game.Board[1][0] = 7;
  game.RevealedCells[1][0] = 1;  // a wrong digit replaced
  game.Board[2][0] = 3;
  game.RevealedCells[2][0] = 1;
  canvas->RedrawAll(true, false);
  const QPoint origin(game.GridLeft, game.GridTop);
  for (int c : {1, 2}) {
    const TPoint p = CellPosition(game, c, 0);
    const QRect area(p.X, p.Y, game.CellWidth - 2, game.CellHeight - 2);
    EXPECT_EQ(Composed(area), Expected(canvas->Renderer().TableImage(), area.translated(-origin),
                                       canvas->Renderer().DigitImage(2, game.Board[c][0]), QPoint(p.X, p.Y) - origin));
  }
  // The givens keep the first row.
  EXPECT_EQ(game.GivenCount, 9);
  // A resize afterwards keeps the solution's digits.
  game.SolutionShown = true;
  canvas->resize(820, 700);
  canvas->ForgetRecordedSize();
  canvas->ResizeBoard(true);
  const TPoint p = CellPosition(game, 1, 0);
  const QRect area(p.X, p.Y, game.CellWidth - 2, game.CellHeight - 2);
  const QPoint moved(game.GridLeft, game.GridTop);
  EXPECT_EQ(Composed(area), Expected(canvas->Renderer().TableImage(), area.translated(-moved), canvas->Renderer().DigitImage(2, 7),
                                     QPoint(p.X, p.Y) - moved));
}

TEST_F(BoardTest, GivingUpLeavesTheTableAndClosingLeavesTheBackground) {
  canvas->Renderer().LoadImageSet("0001", 1, "B");
  canvas->resize(800, 700);
  canvas->BuildBackground(true);
  StartPlaying();
  canvas->RedrawAll(false, false);
  canvas->Renderer().DrawTableOnly();
  const TPoint p = CellPosition(game, 0, 0);
  EXPECT_EQ(canvas->Renderer().ComposedImage().pixel(p.X + 25, p.Y + 25),
            canvas->Renderer().TableImage().pixel(p.X + 25 - game.GridLeft, p.Y + 25 - game.GridTop));
  canvas->ShowBackgroundOnly();
  EXPECT_EQ(canvas->Renderer().ComposedImage().pixel(p.X + 25, p.Y + 25), canvas->Background().Image().pixel(p.X + 25, p.Y + 25));
}

TEST_F(BoardTest, OnceTheBoardIsEmptiedTheKeysMoveNoHaloAndBringNoOldPixelsBack) {
  ShowGameInProgress();

  // Giving up leaves the table; closing the game won dialog the background.
  const struct {
    const char* end;
    bool tableStays;
  } ends[] = {{"given up", true}, {"game won dialog closed", false}};
  for (const auto& e : ends) {
    MoveSelection(game, 0, 3, 3);  // the halo on a given, the old board saved under it
    ASSERT_FALSE(canvas->Renderer().SelectionRect().isEmpty());
    game.Playing = false;
    if (e.tableStays) {
      canvas->Renderer().DrawTableOnly();
      canvas->ShowBoard();
    } else {
      canvas->ShowBackgroundOnly();
    }
    EXPECT_TRUE(canvas->Renderer().SelectionRect().isEmpty()) << e.end;
    const QImage ended = canvas->Renderer().ComposedImage().copy();
    for (int key : {kKeyRight, kKeyDown, kKeyLeft, kKeyUp, kKeyHome, kKeyPageDown}) KeyEntry(game, key, kShiftNone);
    EXPECT_EQ(ChangedOutside(ended, canvas->Renderer().ComposedImage(), QRegion()), 0) << e.end;
    EXPECT_TRUE(canvas->Renderer().SelectionRect().isEmpty()) << e.end;

    // Laid out again for a new size, the board stays as the game's end left
    // it: no digit of the old game on the given's cell.
    canvas->resize(840, 730);
    QApplication::processEvents();
    const TPoint p = CellPosition(game, 3, 3);
    const QRect cell(p.X, p.Y, game.CellWidth - 2, game.CellHeight - 2);
    const QImage expected = e.tableStays ? canvas->Renderer().TableImage().copy(cell.translated(-game.GridLeft, -game.GridTop))
                                         : canvas->Background().Image().copy(cell);
    EXPECT_EQ(Composed(cell), expected.convertToFormat(QImage::Format_RGB32)) << e.end;
    EXPECT_TRUE(canvas->Renderer().SelectionRect().isEmpty()) << e.end;

    // The next game brings the board and the halo back.
    canvas->resize(800, 700);
    QApplication::processEvents();
    StartPlaying();
    canvas->RedrawAll(false, true);
    KeyEntry(game, kKeyRight, kShiftNone);
    EXPECT_FALSE(canvas->Renderer().SelectionRect().isEmpty()) << e.end;
  }
}

TEST_F(BoardTest, PauseCoversTheBoardUntilAKeyEndsIt) {
  canvas->Renderer().LoadImageSet("0001", 1, "S");
  ShowCanvas(1000, 760);
  canvas->ForgetRecordedSize();
  canvas->ResizeBoard(true);
  StartPlaying();
  canvas->RedrawAll(false, true);
  bool ended = false;
  QObject::connect(canvas.get(), &TBoardCanvas::pauseEnded, [&ended] { ended = true; });
  QImage covered;
  int keysSeen = 0;
  // The key that ends the pause is swallowed: the canvas never sees it.
  struct TKeyCounter : QObject {
    int* seen;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress) ++*seen;
      return false;
    }
  } counter;
  counter.seen = &keysSeen;
  canvas->installEventFilter(&counter);
  QRgb underResize = 0;
  QTimer::singleShot(300, [&] {
    covered = canvas->Renderer().ComposedImage().copy();
    EXPECT_TRUE(canvas->PauseScreenShown());
    // A resize during the pause lays the pause screen out anew: no board shows.
    canvas->resize(1060, 790);
    QApplication::processEvents();
    underResize = canvas->Renderer().ComposedImage().pixel(canvas->width() / 2, canvas->height() / 3);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(canvas.get(), &press);
  });
  SetPaused(game, true);
  // The pause runs from the event loop: it shows at once and lasts until the key.
  EXPECT_TRUE(canvas->PauseScreenShown());
  EXPECT_TRUE(WaitUntil([&] { return !canvas->PauseScreenShown(); }));
  EXPECT_TRUE(ended);
  EXPECT_FALSE(canvas->PauseScreenShown());
  EXPECT_EQ(keysSeen, 0);
  EXPECT_TRUE(game.ClockRunning);
  ASSERT_FALSE(covered.isNull());
  // Green at the top fading to black at the bottom.
  const QRgb top = covered.pixel(2, 0), bottom = covered.pixel(2, 760 - 1);
  // The top band: 0 + MulDiv(255, 128, 256), rounded half away from zero.
  EXPECT_EQ(top, qRgb(0, 128, 0));
  EXPECT_EQ(covered.pixel(2, 760 / 2), qRgb(0, 64, 0));
  EXPECT_EQ(qRed(underResize), 0);
  EXPECT_EQ(qBlue(underResize), 0);
  EXPECT_GT(qGreen(underResize), 60);
  EXPECT_LT(qGreen(bottom), 3);
  // The board is back.
  EXPECT_EQ(canvas->Renderer().ComposedImage().pixel(game.GridLeft + 3, game.GridTop + 3), canvas->Renderer().TableImage().pixel(3, 3));
}

TEST_F(BoardTest, PausePictureSwaysFromTheEventLoopUntilStopped) {
  std::vector<QRect> repaints;
  TPauseScreen pause(module, [&repaints](const QRect& area) { repaints.push_back(area); });
  const QSize area(1000, 760);
  pause.Start(area);
  EXPECT_TRUE(pause.Shown());
  // The upper picture is laid out centred with the lower one 15 pixels below;
  // each step repaints the upper picture's old and new place, 3 pixels apart,
  // no further out than 2 pixels beyond the lower picture's edge each way.
  const QImage upper = module.Image(QStringLiteral("BMP_PAUSE_1"), TResourceKind::Bitmap);
  const QImage lower = module.Image(QStringLiteral("BMP_PAUSE_2"), TResourceKind::Bitmap);
  const int x1 = (area.width() - upper.width()) / 2, x2 = (area.width() - lower.width()) / 2;
  const int y1 = std::max(100, (area.height() - upper.height() - 45 - lower.height()) / 2);
  ASSERT_TRUE(WaitUntil([&] { return repaints.size() >= 3; }, 5000));
  for (const QRect& r : repaints) {
    EXPECT_EQ(r.top(), y1);
    EXPECT_EQ(r.height(), upper.height());
    EXPECT_EQ(r.width(), upper.width() + 3);
    EXPECT_GE(r.left(), std::min(x1, x2 - 2));
    EXPECT_LE(r.left() + 3, std::max(x1, 2 * x1 - x2 + 2));
  }
  EXPECT_EQ(repaints.front().left(), x1);  // first to the right
  // Stopped, it repaints nothing more.
  pause.Stop();
  EXPECT_FALSE(pause.Shown());
  repaints.clear();
  EXPECT_FALSE(WaitUntil([&] { return !repaints.empty(); }, 300));
}
