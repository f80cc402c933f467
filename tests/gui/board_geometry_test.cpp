// Cell sizes, image sets, the hit test, fitting the board to the window and
// the resize tolerance.
#include <QApplication>
#include <algorithm>

#include "board_fixture.h"
#include "engine/cell_geometry.h"
#include "storage/preferences.h"

TEST(BoardSizeChoice, ScreenWidthChoosesTheSize) {
  const struct {
    int width;
    const char* code;
  } cases[] = {{640, "N"}, {780, "N"}, {781, "M"}, {1000, "M"}, {1001, "B"}, {1200, "B"}, {1201, "S"}, {1920, "S"}};
  for (const auto& c : cases) EXPECT_EQ(ChooseAutomaticSize(c.width), c.code) << c.width;
  EXPECT_EQ(SizeTextOf("N"), "030x030");
  EXPECT_EQ(SizeTextOf("S"), "060x060");
  EXPECT_EQ(SizeTextOf("X"), "");
}

TEST_F(BoardTest, EachSizeSetsTheCellGeometry) {
  const struct {
    const char* code;
    int cell, origin, gap, markWidth;
  } cases[] = {{"N", 32, 10, 1, 4}, {"M", 42, 15, 2, 6}, {"B", 52, 20, 3, 8}, {"S", 62, 25, 4, 10}};
  for (const auto& c : cases) {
    canvas->Renderer().LoadImageSet("0001", 1, c.code);
    EXPECT_EQ(game.CellWidth, c.cell) << c.code;
    EXPECT_EQ(game.CellHeight, c.cell) << c.code;
    EXPECT_EQ(game.GridOriginX, c.origin) << c.code;
    EXPECT_EQ(game.GridOriginY, c.origin) << c.code;
    EXPECT_EQ(game.BoxGap, c.gap) << c.code;
    EXPECT_EQ(game.CellLine, 1);
    EXPECT_EQ(canvas->Renderer().MarkImage(0).width(), c.markWidth) << c.code;
    EXPECT_FALSE(canvas->Renderer().TableImage().isNull()) << c.code;
    // The halo: CellWidth * 80 / 62.
    EXPECT_EQ(canvas->Renderer().SelectionImage().width(), c.cell * 80 / 62) << c.code;
  }
}

TEST_F(BoardTest, DigitPicturesHaveATransparentRing) {
  canvas->Renderer().LoadImageSet("0001", 2, "B");
  for (int row = 0; row < 3; ++row)
    for (int digit = 0; digit < 9; ++digit) {
      const QImage& piece = canvas->Renderer().DigitImage(row, digit);
      ASSERT_EQ(piece.size(), QSize(50, 50));
      for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(qAlpha(piece.pixel(i, 0)), 0);
        EXPECT_EQ(qAlpha(piece.pixel(i, 49)), 0);
        EXPECT_EQ(qAlpha(piece.pixel(0, i)), 0);
        EXPECT_EQ(qAlpha(piece.pixel(49, i)), 0);
      }
      // Some of the digit itself is opaque, and no pixel is magenta.
      int opaque = 0;
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
          const QRgb p = piece.pixel(x, y);
          if (qAlpha(p) == 255) ++opaque;
          EXPECT_FALSE(qAlpha(p) != 0 && qRed(p) == 255 && qGreen(p) == 0 && qBlue(p) == 255);
        }
      EXPECT_GT(opaque, 100);
    }
}

TEST_F(BoardTest, OddSizeCodeLoadsTheAutomaticSizeAndKeepsTheCode) {
  canvas->Renderer().LoadImageSet("0001", 1, "X");
  EXPECT_EQ(canvas->Renderer().SizeCode, "X");
  const std::string automatic = SizeTextOf(canvas->Renderer().ChooseAutomaticSize());
  EXPECT_EQ(game.CellWidth, std::stoi(automatic.substr(0, 3)) + 2);
}

TEST_F(BoardTest, MissingImageSetGivesEmptyPicturesAndTwoPixelCells) {
  canvas->Renderer().LoadImageSet("0001", 1, "S");
  // Five digits overflow the four-digit field: numbers_060x060_****.
  canvas->Renderer().LoadImageSet("0001", 12345, "S");
  EXPECT_TRUE(canvas->Renderer().DigitImage(0, 0).isNull());
  EXPECT_EQ(game.CellWidth, 2);
  EXPECT_EQ(game.CellHeight, 2);
  // An unknown width keeps the origin and the gap.
  EXPECT_EQ(game.GridOriginX, 25);
  EXPECT_EQ(game.BoxGap, 4);
}

TEST_F(BoardTest, SixtyPixelColumnsAndTheHitTest) {
  canvas->Renderer().LoadImageSet("0001", 1, "S");
  game.GridLeft = 100;
  game.GridTop = 40;
  const int starts[9] = {26, 89, 152, 219, 282, 345, 412, 475, 538};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(CellPosition(game, i, 0).X - game.GridLeft, starts[i]);
    EXPECT_EQ(CellPosition(game, 0, i).Y - game.GridTop, starts[i]);
  }
  const struct {
    int x, y;  // relative to the grid's corner
    int column, row;
  } points[] = {
      {26, 26, 0, 0},    // first pixel of the first cell
      {25, 25, 0, 0},    // one pixel left of and above it: the line before the cell
      {87, 30, 0, 0},    // the cell's last pixel column
      {88, 30, 1, 0},    // one pixel left of the second cell
      {213, 30, 2, 0},   // the last pixel of the third cell's rectangle
      {214, 30, -1, -1},  // the four pixels of the gap between two boxes
      {217, 30, -1, -1},
      {218, 30, 3, 0},   // one pixel left of the fourth cell
      {599, 599, 8, 8},  // the last cell's last pixel
      {600, 599, -1, -1},
      {24, 30, -1, -1},  // the frame
  };
  for (const auto& p : points) {
    int column = 0, row = 0;
    const bool hit = CellAtPoint(game, game.GridLeft + p.x, game.GridTop + p.y, column, row);
    EXPECT_EQ(hit, p.column >= 0) << p.x << "," << p.y;
    EXPECT_EQ(column, p.column) << p.x << "," << p.y;
    EXPECT_EQ(row, p.row) << p.x << "," << p.y;
  }
}

TEST_F(BoardTest, FitChoosesTheLargestSizeThatFits) {
  // The table sides, measured from the pictures themselves.
  int tables[4];
  const char* codes[4] = {"N", "M", "B", "S"};
  for (int i = 0; i < 4; ++i) {
    canvas->Renderer().LoadImageSet("0001", 1, codes[i]);
    tables[i] = canvas->Renderer().TableImage().width();
  }
  for (int i = 0; i < 4; ++i) {
    // Just big enough (15 pixels to spare), and one pixel short.
    canvas->resize(tables[i] + 15, tables[i] + 15);
    EXPECT_TRUE(canvas->Renderer().FitBoardToWindow(true, true));
    EXPECT_EQ(canvas->Renderer().SizeCode, codes[i]);
    if (i > 0) {
      canvas->resize(tables[i] + 14, tables[i] + 200);
      EXPECT_TRUE(canvas->Renderer().FitBoardToWindow(true, true));
      EXPECT_EQ(canvas->Renderer().SizeCode, codes[i - 1]);
    }
  }
  // Too small for any size: "N" stays and the board overhangs the window.
  canvas->resize(200, 150);
  EXPECT_FALSE(canvas->Renderer().FitBoardToWindow(true, true));
  EXPECT_EQ(canvas->Renderer().SizeCode, "N");
  canvas->BuildBackground(true);
  canvas->RedrawAll(false, false);
  EXPECT_LT(game.GridLeft, 0);
  EXPECT_LT(game.GridTop, 0);
  // Without shrinking the size stays as it is.
  canvas->Renderer().LoadImageSet("0001", 1, "B");
  EXPECT_TRUE(canvas->Renderer().FitBoardToWindow(false, false));
  EXPECT_EQ(canvas->Renderer().SizeCode, "B");
}

TEST_F(BoardTest, FittingAgainReusesTheCutPictures) {
  canvas->resize(1900, 1000);
  canvas->Renderer().FitBoardToWindow(true, true);
  canvas->resize(500, 500);
  canvas->Renderer().FitBoardToWindow(true, true);
  const int loads = canvas->Renderer().DrawCounters().ImageSetLoads;
  for (int i = 0; i < 5; ++i) {
    canvas->resize(1900, 1000);
    canvas->Renderer().FitBoardToWindow(true, true);
    canvas->resize(500, 500);
    canvas->Renderer().FitBoardToWindow(true, true);
  }
  EXPECT_EQ(canvas->Renderer().DrawCounters().ImageSetLoads, loads);
}

TEST_F(BoardTest, ResizesOfUpToFourPixelsAreIgnored) {
  canvas->Renderer().LoadImageSet("0001", 1, "N");
  ShowCanvas(700, 650);
  canvas->ForgetRecordedSize();
  canvas->ResizeBoard(false);
  const int redraws = canvas->Renderer().DrawCounters().FullRedraws;
  const struct {
    int dw, dh;
    bool redrawn;
  } steps[] = {{3, 0, false}, {4, 4, false}, {-4, -4, false}, {5, 0, true}, {0, -5, true}, {2, 3, false}};
  int expected = redraws;
  QSize at = canvas->size();
  for (const auto& s : steps) {
    // Each step from the size recorded by the last redraw.
    canvas->resize(at.width() + s.dw, at.height() + s.dh);
    QApplication::processEvents();
    if (s.redrawn) {
      ++expected;
      at = canvas->size();
    }
    EXPECT_EQ(canvas->Renderer().DrawCounters().FullRedraws, expected) << s.dw << "," << s.dh;
  }
  // The window refresh forgets the size: the next call always redraws.
  canvas->ForgetRecordedSize();
  canvas->ResizeBoard(false);
  EXPECT_EQ(canvas->Renderer().DrawCounters().FullRedraws, expected + 1);
}

TEST_F(BoardTest, ASmallResizePaintsTheUncoveredStripWithTheBackground) {
  // The default green fades over the area it was painted for and leaves the
  // rest of its picture black; a large picture is stretched to that area
  // exactly; a plain colour without the fade.
  const struct {
    const char* name;
    bool defaultGreen;
    int number;
    bool fade;
  } cases[] = {{"faded green", true, 418, true}, {"picture 418", false, 418, true}, {"plain colour", false, 0, false}};
  canvas->Renderer().LoadImageSet("0001", 1, "N");
  for (const auto& c : cases) {
    // An earlier, larger layout leaves its picture beyond the later area.
    canvas->Background().Settings = TBackgroundSettings();
    ShowCanvas(780, 720);
    canvas->ForgetRecordedSize();
    canvas->ResizeBoard(false);
    StartPlaying();
    canvas->RedrawAll(false, true);

    TBackgroundSettings& b = canvas->Background().Settings;
    b.DefaultBackground = c.defaultGreen;
    b.BackgroundNumber = c.number;
    b.BackgroundColour = 0x3070C0;
    b.FadeBackground = c.fade;
    canvas->resize(700, 650);
    QApplication::processEvents();
    ASSERT_EQ(canvas->size(), QSize(700, 650));
    const QImage background = canvas->Background().Image().copy(0, 0, 700, 650);
    const int redraws = canvas->Renderer().DrawCounters().FullRedraws;
    const int gridLeft = game.GridLeft, gridTop = game.GridTop;

    canvas->resize(703, 652);
    QApplication::processEvents();
    // Not laid out again.
    EXPECT_EQ(canvas->Renderer().DrawCounters().FullRedraws, redraws) << c.name;
    EXPECT_EQ(game.GridLeft, gridLeft) << c.name;
    EXPECT_EQ(game.GridTop, gridTop) << c.name;
    // The gained strip carries on the background's edge; a full redraw at
    // this size (a new game) leaves it so, but for the table and its shadow.
    for (int pass = 0; pass < 2; ++pass) {
      const QSize table = canvas->Renderer().TableImage().size();
      const QRect board(game.GridLeft, game.GridTop, table.width() + game.GridOriginX,
                        table.height() + game.GridOriginX);
      const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
      int wrong = 0;
      for (int y = 0; y < 652; ++y)
        for (int x = (y < 650 ? 700 : 0); x < 703; ++x)
          if (!board.contains(x, y) && shown.pixel(x, y) != background.pixel(std::min(x, 699), std::min(y, 649)))
            ++wrong;
      EXPECT_EQ(wrong, 0) << c.name << " pass " << pass;
      canvas->RedrawAll(false, true);
    }
  }
}

TEST_F(BoardTest, HiddenWindowIsNotResizedUnlessForced) {
  canvas->resize(700, 700);
  canvas->ResizeBoard(false);
  EXPECT_EQ(canvas->Renderer().DrawCounters().FullRedraws, 0);
  canvas->ResizeBoard(true);
  EXPECT_EQ(canvas->Renderer().DrawCounters().FullRedraws, 1);
}

TEST_F(BoardTest, StartUpChoosesTheSizeAnewOnAnotherScreen) {
  TPreferences prefs = Preferences();
  prefs.Write(Pref::Grid_Set_Size, std::string("B"));
  prefs.Write(Pref::Grid_Set, 2);
  // The same screen keeps the stored size.
  canvas->WriteBoardPreferences();
  prefs.Write(Pref::Grid_Set_Size, std::string("B"));
  prefs.Write(Pref::Grid_Set, 2);
  canvas->ReadBoardPreferences();
  EXPECT_EQ(canvas->Renderer().SizeCode, "B");
  EXPECT_EQ(canvas->Renderer().GridSetNumber, 2);
  // Another screen size: the automatic size is chosen.
  prefs.Write(Pref::ScreenWidth, 12345);
  canvas->ReadBoardPreferences();
  EXPECT_EQ(canvas->Renderer().SizeCode, canvas->Renderer().ChooseAutomaticSize());
  // Without the automatic size the stored one stays.
  prefs.Write(Pref::Automatic_Grid_Size, false);
  canvas->ReadBoardPreferences();
  EXPECT_EQ(canvas->Renderer().SizeCode, "B");
}
