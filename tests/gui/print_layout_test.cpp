// The print layout on a real PDF page (A4 at 96 page pixels per inch): the
// grid sizes and places of every layout, the numbers written into the cells,
// the page breaks and footers, the solution pages and the lost games they
// record.
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/generator.h"
#include "engine/random_source.h"
#include "printing/page_surface.h"
#include "printing/sudoku_print.h"
#include "statistics/level_record.h"
#include "support/data_folder_test.h"

namespace {

// A PDF page surface that also notes what was drawn where, page by page.
class TNotingPdfSurface : public TDevicePageSurface {
public:
  struct TGrid { int X, Y, Side; };
  struct TText { int X, Y, Points; QString Text; };
  struct TPage {
    std::vector<TGrid> Grids;
    std::vector<TText> Texts;
  };

  explicit TNotingPdfSurface(QPdfWriter& writer) : TDevicePageSurface(writer) {}

  void BeginDoc() override {
    pages.assign(1, TPage());
    TDevicePageSurface::BeginDoc();
  }
  void NewPage() override {
    pages.emplace_back();
    TDevicePageSurface::NewPage();
  }
  void DrawImage(int x, int y, const QImage& image) override {
    pages.back().Grids.push_back({x, y, image.width()});
    TDevicePageSurface::DrawImage(x, y, image);
  }
  void DrawText(int x, int y, const QString& text) override {
    pages.back().Texts.push_back({x, y, FontSize(), text});
    TDevicePageSurface::DrawText(x, y, text);
  }

  std::vector<TPage> pages;
};

using TPlaces = std::vector<std::pair<int, int>>;

class PrintLayoutTest : public TDataFolderTest {
protected:
  void SetUp() override {
    TDataFolderTest::SetUp();
    clock.Set(EncodeDateTime({2008, 3, 15, 21, 5, 9, 0}));
    SetupGrid(game);
    game.PlayerName = "Player 1";
    game.GameIndex = 1;
    game.Level = 1;
    game.GameName = "9x9 Easy";
    game.ScoreType = "01";
    game.GameNumber = "123456789";
    GeneratePuzzle(game);
    writer = std::make_unique<QPdfWriter>(dir.filePath("pages.pdf"));
    writer->setPageSize(QPageSize(QPageSize::A4));
    surface = std::make_unique<TNotingPdfSurface>(*writer);
    print = std::make_unique<TSudoku_Print>(game);
    print->SetSurface(surface.get());
  }

  void Several(int howMany, int gridsPerPage, int64_t start, bool solutions = false) {
    print->SetSeveralGames(true);
    print->SetHowMany(howMany);
    print->SetGridsPerPage(gridsPerPage);
    print->SetRandomNumbers(false);
    print->SetNextNumber(start);
    print->SetLevelIndex(2);
    print->SetPrintSolutions(solutions);
  }

  std::vector<std::pair<int, int>> GridPlaces(const TNotingPdfSurface::TPage& page) const {
    std::vector<std::pair<int, int>> places;
    for (const auto& grid : page.Grids) places.emplace_back(grid.X, grid.Y);
    return places;
  }
  std::vector<size_t> GridsPerPage() const {
    std::vector<size_t> counts;
    for (const auto& page : surface->pages) counts.push_back(page.Grids.size());
    return counts;
  }

  QTemporaryDir dir;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<TNotingPdfSurface> surface;
  std::unique_ptr<TSudoku_Print> print;
};


TEST_F(PrintLayoutTest, A4PortraitIsSizedAndPlacedLikeTheWorkedExample) {
  ASSERT_EQ(surface->PageWidth(), 794);
  ASSERT_EQ(surface->PageHeight(), 1123);
  struct TCase {
    int GridsPerPage, CellSize, ThickLine, Side, NumberPoints, CaptionPoints;
    TPlaces Grids;
  };
  const TCase cases[] = {
      {0, 44, 2, 410, 22, 11, {{192, 356}}},
      {1, 39, 2, 365, 19, 10, {{214, 118}, {214, 600}}},
      {2, 35, 2, 329, 17, 10, {{45, 155}, {419, 155}, {45, 623}, {419, 623}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.GridsPerPage);
    Several(int(c.Grids.size()), c.GridsPerPage, 1000, true);
    print->ComputeLayout();
    EXPECT_EQ(print->CellSize(), c.CellSize);
    EXPECT_EQ(print->ThickLine(), c.ThickLine);
    EXPECT_EQ(print->ThinLine(), 1);
    print->BuildPages();
    ASSERT_EQ(surface->pages.size(), 2u) << "a full page of puzzles, then one of solutions";
    const auto& page = surface->pages[0];
    EXPECT_EQ(GridPlaces(page), c.Grids);
    EXPECT_EQ(page.Grids[0].Side, c.Side);
    // Numbers, then the caption of each grid, and the footer last.
    EXPECT_EQ(page.Texts.front().Points, c.NumberPoints);
    EXPECT_EQ(page.Texts.back().Points, 8);
    EXPECT_EQ(page.Texts.back().Text, kPrintFooterText);
    EXPECT_EQ(page.Texts[page.Texts.size() - 2].Points, c.CaptionPoints);
  }

  // The solutions of six puzzles fill one page.
  Several(6, 0, 1000, true);
  print->BuildPages();
  ASSERT_EQ(surface->pages.size(), 7u);
  const auto& solutions = surface->pages.back();
  EXPECT_EQ(GridPlaces(solutions), (TPlaces{{123, 121}, {458, 121}, {123, 454}, {458, 454}, {123, 787}, {458, 787}}));
  EXPECT_EQ(solutions.Grids[0].Side, 212);
  EXPECT_EQ(solutions.Texts.front().Points, 11);
  EXPECT_EQ(solutions.Texts[81].Text, "Solution - Medium - 1000");
  EXPECT_EQ(solutions.Texts[81].Points, 7);
}

TEST_F(PrintLayoutTest, GridPictureHasItsCellsWhereCellOriginSays) {
  Several(1, 0, 1);
  print->ComputeLayout();
  print->DrawGrid();
  const QImage& grid = print->GridImage();
  const int expected[9] = {2, 47, 92, 138, 183, 228, 274, 319, 364};
  const int middle = print->CellOrigin(0) + 20;
  for (int x = 0; x < 9; ++x) {
    SCOPED_TRACE(x);
    const int left = print->CellOrigin(x);
    EXPECT_EQ(left, expected[x]);
    // A white cell of CellSize pixels between two black lines, both ways.
    EXPECT_EQ(grid.pixelColor(left - 1, middle), QColor(Qt::black));
    EXPECT_EQ(grid.pixelColor(left, middle), QColor(Qt::white));
    EXPECT_EQ(grid.pixelColor(left + 43, middle), QColor(Qt::white));
    EXPECT_EQ(grid.pixelColor(left + 44, middle), QColor(Qt::black));
    EXPECT_EQ(grid.pixelColor(middle, left - 1), QColor(Qt::black));
    EXPECT_EQ(grid.pixelColor(middle, left), QColor(Qt::white));
  }
  // Box lines and the frame are ThickLine wide, cell lines ThinLine.
  EXPECT_EQ(grid.pixelColor(136, middle), QColor(Qt::black));
  EXPECT_EQ(grid.pixelColor(137, middle), QColor(Qt::black));
  EXPECT_EQ(grid.pixelColor(0, middle), QColor(Qt::black));
  EXPECT_EQ(grid.pixelColor(409, middle), QColor(Qt::black));
}

TEST_F(PrintLayoutTest, EveryGivenIsWrittenInItsCellAndNothingElse) {
  Several(1, 0, 424242);
  print->BuildPages();
  TSudoku_Interface expected;
  SetupGrid(expected);
  expected.Level = 2;
  expected.GameNumber = "424242";
  GeneratePuzzle(expected);

  print->ComputeLayout();
  const auto& page = surface->pages.at(0);
  const int gx = page.Grids.at(0).X, gy = page.Grids.at(0).Y;
  std::map<std::pair<int, int>, QString> written;
  for (const auto& text : page.Texts) {
    if (text.Points != 22) continue;
    const int column = (text.X - gx) / (print->CellSize() + 1), row = (text.Y - gy) / (print->CellSize() + 1);
    written[{column, row}] = text.Text;
  }
  std::map<std::pair<int, int>, QString> givens;
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r)
      if (expected.Givens[c][r] != kEmptyCell) givens[{c, r}] = QString::number(expected.Givens[c][r] + 1);
  EXPECT_EQ(written, givens);
  EXPECT_EQ(page.Texts.at(page.Texts.size() - 2).Text, "Medium - 424242");
}

TEST_F(PrintLayoutTest, PageBreaksFootersAndSolutionPages) {
  // HowMany 0 prints one puzzle, as 1 does.
  Several(0, 2, 77);
  print->BuildPages();
  EXPECT_EQ(GridsPerPage(), (std::vector<size_t>{1}));
  EXPECT_EQ(print->PrintedNumbers(), (std::vector<std::string>{"77"}));

  // An odd count, two a page: the last page holds one upper grid, then the
  // footer three text heights under its caption.
  Several(3, 1, 77);
  print->BuildPages();
  ASSERT_EQ(GridsPerPage(), (std::vector<size_t>{2, 1}));
  const auto& last = surface->pages[1];
  EXPECT_EQ(GridPlaces(last), (TPlaces{{214, 118}}));
  const auto& caption = last.Texts[last.Texts.size() - 2];
  EXPECT_EQ(caption.Text, "Medium - 79");
  EXPECT_EQ(last.Texts.back().Text, kPrintFooterText);
  EXPECT_GT(last.Texts.back().Y, caption.Y);
  EXPECT_LT(last.Texts.back().Y, caption.Y + 100);

  // Solutions start on a page of their own after every puzzle page, six a
  // page, each page with its footer.
  Several(7, 2, 500, true);
  print->BuildPages();
  EXPECT_EQ(GridsPerPage(), (std::vector<size_t>{4, 3, 6, 1}));
  for (const auto& page : surface->pages) EXPECT_EQ(page.Texts.back().Text, kPrintFooterText);
  EXPECT_EQ(surface->pages[3].Texts[81].Text, "Solution - Medium - 506");
}

TEST_F(PrintLayoutTest, CurrentGamePrintsTheLiveBoardWithThePlayersNumbersSmaller) {
  print->SetCurrentGame(true);
  print->SetLevelIndex(4);  // another level in the dialog: the live game's own is printed
  print->SetPrintSolutions(true);
  print->SetPrintPass(true);
  auto sizes = [&] {
    std::map<int, int> count;  // points -> texts
    for (const auto& text : surface->pages.at(0).Texts) ++count[text.Points];
    return count;
  };

  // No player numbers: every given at full size, nothing smaller.
  print->BuildPages();
  const int givens = 81 - std::count(&game.Givens[0][0], &game.Givens[0][0] + 81, kEmptyCell);
  EXPECT_EQ(sizes()[22], givens);
  EXPECT_EQ(sizes().count(15), 0u);
  EXPECT_EQ(surface->pages.at(0).Texts.at(givens).Text, "Easy - 123456789");

  // Two numbers placed, one of them wrong, and a pencil mark: both numbers
  // are printed at seven tenths of the size, the mark not at all.
  int placed = 0;
  for (int c = 0; c < 9 && placed < 2; ++c)
    for (int r = 0; r < 9 && placed < 2; ++r)
      if (game.Board[c][r] == kEmptyCell) {
        game.Board[c][r] = placed == 0 ? game.Solution[c][r] : TCell((game.Solution[c][r] + 1) % 9);
        ++placed;
      }
  game.Marks[0][0][3] = 1;
  print->BuildPages();
  EXPECT_EQ(sizes()[22], givens);
  EXPECT_EQ(sizes()[15], 2);
  // The solution page solves the puzzle on the board.
  const auto& solution = surface->pages.at(1).Texts;
  EXPECT_EQ(solution.at(0).Text, QString::number(game.Solution[0][0] + 1));
  EXPECT_EQ(solution.at(81).Text, "Solution - Easy - 123456789");
}

TEST_F(PrintLayoutTest, LandscapePaperShrinksTheGridsUntilTheyFit) {
  writer->setPageOrientation(QPageLayout::Landscape);
  ASSERT_EQ(surface->PageWidth(), 1123);
  for (int gridsPerPage : {0, 1, 2}) {
    SCOPED_TRACE(gridsPerPage);
    Several(6, gridsPerPage, 1, true);
    print->BuildPages();
    for (const auto& page : surface->pages) {
      for (size_t g = 0; g < page.Grids.size(); ++g) {
        const auto& grid = page.Grids[g];
        EXPECT_GE(grid.X, 0);
        EXPECT_GE(grid.Y, 0);
        EXPECT_LE(grid.X + grid.Side, 1123);
        EXPECT_LE(grid.Y + grid.Side, 794);
        for (size_t h = 0; h < g; ++h) {
          const auto& other = page.Grids[h];
          const bool apart = grid.X >= other.X + other.Side || grid.Y >= other.Y + other.Side;
          EXPECT_TRUE(apart) << "grid " << g << " covers grid " << h;
        }
      }
    }
  }
  // One grid a page already fits at the width's size.
  Several(1, 0, 1);
  print->ComputeLayout();
  EXPECT_EQ(print->CellSize(), 62);
}

TEST_F(PrintLayoutTest, OnlyThePreviewPassRecordsThePrintedSolutionsAsLost) {
  // Printing level Difficult while the live game is Easy: the losses go to
  // the printed level.
  Several(3, 0, 9000, true);
  print->SetLevelIndex(3);
  print->BuildPages();
  EXPECT_EQ(ReadLevelRecord(game, 3, "Player 1").Record.Lost, 3);
  EXPECT_EQ(ReadLevelRecord(game, 1, "Player 1").Record.Lost, 0);
  const std::string log = Data("Stat_log.dat");
  for (const char* number : {"9000", "9001", "9002"}) EXPECT_NE(log.find(number), std::string::npos) << number;

  print->SetPrintPass(true);
  print->BuildPages();
  EXPECT_EQ(print->PrintedNumbers(), (std::vector<std::string>{"9000", "9001", "9002"}))
      << "the print pass starts again at the starting number";
  EXPECT_EQ(ReadLevelRecord(game, 3, "Player 1").Record.Lost, 3);
  EXPECT_EQ(Data("Stat_log.dat"), log);

  // With the player's statistics switched off nothing is recorded.
  game.StatisticsDisabled = 1;
  print->SetPrintPass(false);
  print->BuildPages();
  EXPECT_EQ(ReadLevelRecord(game, 3, "Player 1").Record.Lost, 3);
}

TEST_F(PrintLayoutTest, RandomNumbersOfThePreviewAreTheOnesPrinted) {
  Several(5, 2, 0, true);
  print->SetRandomNumbers(true);
  RandomSeed = 2008;
  print->BuildPages();
  const std::vector<std::string> previewed = print->PrintedNumbers();
  ASSERT_EQ(previewed.size(), 5u);
  EXPECT_EQ(std::set<std::string>(previewed.begin(), previewed.end()).size(), 5u);

  print->SetPrintPass(true);
  RandomSeed = 1;
  print->BuildPages();
  EXPECT_EQ(print->PrintedNumbers(), previewed);
}

TEST_F(PrintLayoutTest, AnAbortStopsBeforeTheNextGridAndRecordsNoMore) {
  Several(10, 0, 300, true);
  print->ProcessEvents = [&] {
    if (surface->pages.size() == 3) surface->Abort();
  };
  print->BuildPages();
  EXPECT_EQ(GridsPerPage(), (std::vector<size_t>{1, 1, 0})) << "the page begun before the abort stays empty";
  EXPECT_EQ(ReadLevelRecord(game, 2, "Player 1").Record.Lost, 0);
}

}  // namespace
