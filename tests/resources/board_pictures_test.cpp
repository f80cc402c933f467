// The board pictures fit the board geometry: digit strips cut into 9 by 3
// pieces of the cell sizes, every cell that CellPosition computes is a cell
// of the table picture, the marks fit a cell on two lines and stay readable
// on the smallest cells, and soft edges carry no fringe of the transparent
// colour.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "module_fixture.h"

namespace {

struct TSize {
  const char* text;
  int digit, origin, gap;
};
const TSize kSizes[] = {{"030x030", 30, 10, 1}, {"040x040", 40, 15, 2}, {"050x050", 50, 20, 3}, {"060x060", 60, 25, 4}};

int Band(int i) { return i / 3; }

// CellPosition of the board with the table at (0, 0).
QPoint CellPosition(int column, int row, int cellWidth, int cellHeight, int origin, int gap) {
  const int line = 1;
  return QPoint(origin + line + column * (cellWidth + line) + Band(column) * gap,
                origin + line + row * (cellHeight + line) + Band(row) * gap);
}

int Brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

bool IsMagenta(QRgb c) { return (c & 0xFFFFFF) == 0xFF00FF; }

}  // namespace

TEST_F(ModuleTest, DigitStripsCutIntoNineByThreePiecesOfTheCellSize) {
  for (const TSize& size : kSizes)
    for (const char* set : {"0001", "0002"}) {
      SCOPED_TRACE(std::string(size.text) + "_" + set);
      const QImage strip = module_->Image(QStringLiteral("numbers_%1_%2").arg(size.text, set), TResourceKind::Bitmap);
      ASSERT_EQ(strip.width() / 9, size.digit);
      ASSERT_EQ(strip.height() / 3, size.digit);
      for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 9; ++k) {
          const QImage piece = strip.copy(k * size.digit, row * size.digit, size.digit, size.digit);
          int drawn = 0, ringDrawn = 0;
          for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x) {
              const QRgb c = piece.pixel(x, y);
              if (IsMagenta(c)) continue;
              ++drawn;
              if (x == 0 || y == 0 || x == piece.width() - 1 || y == piece.height() - 1) ++ringDrawn;
              // A soft edge is blended toward the light cell, never toward
              // the transparent magenta.
              EXPECT_FALSE(qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 110)
                  << "magenta fringe at piece " << row << "," << k << " (" << x << "," << y << ")";
            }
          EXPECT_GT(drawn, size.digit * size.digit / 20) << "piece " << row << "," << k << " is empty";
          // The loader paints the outer ring transparent; nothing of the
          // digit may be lost there.
          EXPECT_EQ(ringDrawn, 0) << "piece " << row << "," << k;
        }
    }
}

TEST_F(ModuleTest, EveryCellOfTheGeometryIsACellOfTheTable) {
  for (const TSize& size : kSizes) {
    SCOPED_TRACE(size.text);
    const QImage table = module_->Image(QStringLiteral("table_09x09_%1_0001").arg(size.text), TResourceKind::Bitmap);
    const QImage strip = module_->Image(QStringLiteral("numbers_%1_0001").arg(size.text), TResourceKind::Bitmap);
    const int cellWidth = strip.width() / 9 + 2, cellHeight = strip.height() / 3 + 2;
    // The table is exactly frame + 9 cells + 10 lines + 2 box gaps + frame.
    const int side = 2 * size.origin + 9 * cellWidth + 10 + 2 * size.gap;
    ASSERT_EQ(table.width(), side);
    ASSERT_EQ(table.height(), side);
    int lightestLine = 0;
    for (int row = 0; row < 9; ++row)
      for (int column = 0; column < 9; ++column) {
        const QPoint at = CellPosition(column, row, cellWidth, cellHeight, size.origin, size.gap);
        const QRgb cell = table.pixel(at);
        EXPECT_GT(Brightness(cell), 3 * 200) << "cell " << column << "," << row;
        for (int y = 0; y < cellHeight; ++y)
          for (int x = 0; x < cellWidth; ++x)
            ASSERT_EQ(table.pixel(at.x() + x, at.y() + y), cell)
                << "cell " << column << "," << row << " is not whole at " << x << "," << y;
        // The line before the cell and the one after it are darker.
        for (const QPoint line : {at - QPoint(1, 0), at - QPoint(0, 1), at + QPoint(cellWidth, 0),
                                  at + QPoint(0, cellHeight)}) {
          EXPECT_LT(Brightness(table.pixel(line)), Brightness(cell) - 60) << "cell " << column << "," << row;
          lightestLine = std::max(lightestLine, Brightness(table.pixel(line)));
        }
      }
    // Box lines: the line plus the gap between cells 2 and 3, all of it
    // darker than any thin line between cells.
    const QPoint c2 = CellPosition(2, 0, cellWidth, cellHeight, size.origin, size.gap);
    const QPoint c3 = CellPosition(3, 0, cellWidth, cellHeight, size.origin, size.gap);
    EXPECT_EQ(c3.x() - (c2.x() + cellWidth), 1 + size.gap);
    const QPoint c1 = CellPosition(1, 0, cellWidth, cellHeight, size.origin, size.gap);
    const int thin = Brightness(table.pixel(c1.x() - 1, c1.y() + 5));
    for (int x = c2.x() + cellWidth; x < c3.x(); ++x)
      EXPECT_LT(Brightness(table.pixel(x, c2.y() + 5)), thin - 100) << "box line at " << x;
    // The frame fills the margin: no pixel of it is a cell colour.
    for (int i = 0; i < size.origin - size.gap; ++i)
      EXPECT_LT(Brightness(table.pixel(i, side / 2)), 3 * 200) << "margin at " << i;
  }
}

TEST_F(ModuleTest, SixtyPixelColumnsStartWhereTheBoardExpects) {
  const std::vector<int> expected = {26, 89, 152, 219, 282, 345, 412, 475, 538};
  for (int column = 0; column < 9; ++column)
    EXPECT_EQ(CellPosition(column, 0, 62, 62, 25, 4).x(), expected[column]);
  const QImage table = module_->Image("table_09x09_060x060_0001", TResourceKind::Bitmap);
  for (int x : expected) EXPECT_GT(Brightness(table.pixel(x, 26)), Brightness(table.pixel(x - 1, 26)) + 60);
}

TEST_F(ModuleTest, NineMarksFitACellOnTwoLines) {
  for (const TSize& size : kSizes)
    for (const char* set : {"0001", "0002"}) {
      SCOPED_TRACE(std::string(size.text) + "_" + set);
      const QImage strip = module_->Image(QStringLiteral("numbers_small_%1_%2").arg(size.text, set), TResourceKind::Bitmap);
      const int mw = strip.width() / 9, mh = strip.height();
      ASSERT_GT(mw, 2);
      ASSERT_EQ(strip.width(), 9 * mw);
      const int cell = size.digit + 2;
      const bool large = size.digit >= 50;
      // The board's layout of all nine marks in a cell at (0, 0).
      int x = 1, y = cell - mh - 1 - (large ? 1 : 0), lines = 1;
      std::vector<QRect> placed;
      for (int d = 0; d < 9; ++d) {
        if (x + mw > cell - 2) {
          x = 1;
          y = 1;
          ++lines;
        }
        placed.push_back(QRect(x, y, mw, mh));
        x += mw + 2;
      }
      EXPECT_EQ(lines, 2);
      for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(QRect(0, 0, cell, cell).contains(placed[i])) << "mark " << i + 1;
        for (size_t j = i + 1; j < placed.size(); ++j)
          EXPECT_FALSE(placed[i].intersects(placed[j])) << "marks " << i + 1 << " and " << j + 1 << " overlap";
      }
      for (int d = 0; d < 9; ++d) {
        int drawn = 0;
        for (int py = 0; py < mh; ++py)
          for (int px = 0; px < mw; ++px) {
            const QRgb c = strip.pixel(d * mw + px, py);
            if (IsMagenta(c)) continue;
            ++drawn;
            EXPECT_FALSE(qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 110) << "fringe in mark " << d + 1;
          }
        EXPECT_GT(drawn, 3) << "mark " << d + 1 << " is empty";
      }
    }
}

TEST_F(ModuleTest, MarksOfTheSmallestCellsAreTallAndDarkEnoughToRead) {
  // Four pixels wide with one-pixel strokes, they need the height of the
  // next size's marks and a dark colour; nothing pale at their edges.
  const int nextHeight = module_->Image("numbers_small_040x040_0001", TResourceKind::Bitmap).height();
  for (const char* set : {"0001", "0002"}) {
    SCOPED_TRACE(set);
    const QImage strip = module_->Image(QStringLiteral("numbers_small_030x030_%1").arg(set), TResourceKind::Bitmap);
    const int mw = strip.width() / 9, mh = strip.height();
    for (int d = 0; d < 9; ++d) {
      int top = mh, bottom = -1, palest = 0;
      for (int py = 0; py < mh; ++py)
        for (int px = 0; px < mw; ++px) {
          const QRgb c = strip.pixel(d * mw + px, py);
          if (IsMagenta(c)) continue;
          top = std::min(top, py);
          bottom = std::max(bottom, py);
          palest = std::max(palest, qGray(c));
        }
      EXPECT_GE(bottom - top + 1, nextHeight) << "mark " << d + 1;
      EXPECT_LE(palest, 80) << "mark " << d + 1;
    }
  }
}

TEST_F(ModuleTest, HaloMaskIsLightOnTheCellEdgeAndDarkOutside) {
  const QImage mask = module_->Image("sel_cell_alph", TResourceKind::Bitmap);
  ASSERT_EQ(mask.size(), QSize(80, 80));
  EXPECT_EQ(Brightness(mask.pixel(0, 0)), 0);
  EXPECT_GT(qGreen(mask.pixel(10, 40)), 230);  // on the 62-pixel cell's edge
  EXPECT_LT(qGreen(mask.pixel(40, 40)), 80);   // the digit stays visible
}

TEST_F(ModuleTest, PausePicturesUseGreenAsTransparentColour) {
  for (const char* name : {"BMP_PAUSE_1", "BMP_PAUSE_2"}) {
    SCOPED_TRACE(name);
    const QImage picture = module_->Image(name, TResourceKind::Bitmap);
    ASSERT_FALSE(picture.hasAlphaChannel());
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0x008000u);
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) drawn += (picture.pixel(x, y) & 0xFFFFFF) != 0x008000u;
    EXPECT_GT(drawn, picture.width() * picture.height() / 10);
  }
}
