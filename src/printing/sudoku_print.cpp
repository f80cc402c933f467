#include "printing/sudoku_print.h"

#include <QPainter>
#include <algorithm>

#include "engine/game_clock.h"
#include "engine/generator.h"
#include "engine/random_source.h"
#include "printing/page_surface.h"
#include "shared/failure.h"
#include "statistics/game_recording.h"

namespace {

const QString kPrintFont = QStringLiteral("Arial");

// Cell side as per cent of the paper width over nine cells, for one, two and
// four puzzles a page and for the six solutions a page.
constexpr int kCellPercent[4] = {50, 45, 40, 25};

int ThickLineFor(int cellSize) { return std::clamp(cellSize / 25, 2, 3); }
int ThinLineFor(int thickLine) { return std::max(thickLine / 4, 1); }
int GridSideFor(int cellSize) { return 9 * cellSize + 4 * ThickLineFor(cellSize) + 6; }

// The gaps of the tables below: a between and beside the two columns, b the
// vertical gap of the two-row layouts.
int ColumnGap(int pageWidth, int side) { return (pageWidth - 2 * side) / 3; }
int RowGap(int pageHeight, int side) { return (pageHeight - 2 * side) / 3; }
// The vertical spacing of the two-a-page layout is not symmetric: the upper
// grid sits at a third of what is left after 2.1 grids, the lower one 1.8
// gaps below it.
int UpperGridTop(int pageHeight, int side) { return (10 * pageHeight - 21 * side) / 30; }
int LowerGridTop(int pageHeight, int side) { return side + RowGap(pageHeight, side) * 18 / 10; }
int SolutionRowGap(int pageHeight, int side) { return (pageHeight - 3 * side) / 4; }

}  // namespace

TSudoku_Print::TSudoku_Print(const TSudoku_Interface& liveGame) : live_(liveGame) {
  SetupGrid(Game);
  Game.AttachView(&live_.View());  // what the recording cannot write is shown on the live game's view
}

TSudoku_Print::~TSudoku_Print() = default;

int TSudoku_Print::FittingCellSize(int gridsPerPage) const {
  const int width = Surface->PageWidth(), height = Surface->PageHeight();
  const int index = std::clamp(gridsPerPage, 0, 3);
  int cellSize = width * kCellPercent[index] / 900;
  // The width gives the size; on paper wider than it is high the grids of
  // the two-row layouts would reach past the bottom edge and over each
  // other, so the size comes down until every gap is at least zero.
  auto fits = [&](int cell) {
    const int side = GridSideFor(cell);
    switch (index) {
      case 0: return side <= width && side <= height;
      case 1: return side <= width && UpperGridTop(height, side) >= 0 && RowGap(height, side) >= 0;
      case 2: return ColumnGap(width, side) >= 0 && RowGap(height, side) >= 0;
      default: return ColumnGap(width, side) >= 0 && SolutionRowGap(height, side) >= 0;
    }
  };
  while (cellSize > 1 && !fits(cellSize)) --cellSize;
  return std::max(cellSize, 1);
}

void TSudoku_Print::ComputeLayout() {
  cellSize_ = FittingCellSize(GridsPerPage);
  thickLine_ = ThickLineFor(cellSize_);
  thinLine_ = ThinLineFor(thickLine_);
  const int side = GridSideFor(cellSize_);
  gridImage_ = QImage(side, side, QImage::Format_RGB888);
  gridImage_.fill(Qt::white);
  const int box = 3 * cellSize_ + 2 * thickLine_ + 2;
  boxImage_ = QImage(box, box, QImage::Format_RGB888);
}

void TSudoku_Print::DrawBox() {
  const int side = boxImage_.width();
  boxImage_.fill(Qt::white);
  QPainter painter(&boxImage_);
  // The frame, ThickLine wide along the four edges.
  painter.fillRect(0, 0, side, thickLine_, Qt::black);
  painter.fillRect(0, side - thickLine_, side, thickLine_, Qt::black);
  painter.fillRect(0, 0, thickLine_, side, Qt::black);
  painter.fillRect(side - thickLine_, 0, thickLine_, side, Qt::black);
  // The two lines between the cells each way.
  const int first = cellSize_ + thickLine_;
  for (const int at : {first, first + cellSize_ + thinLine_}) {
    painter.fillRect(0, at, side - thickLine_, thinLine_, Qt::black);
    painter.fillRect(at, 0, thinLine_, side - thickLine_, Qt::black);
  }
}

void TSudoku_Print::DrawGrid() {
  // Neighbouring boxes overlap by ThickLine, so their frames fall on each
  // other and every box line is as wide as the outer frame.
  const int step = boxImage_.width() - thickLine_;
  QPainter painter(&gridImage_);
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) {
      DrawBox();
      painter.drawImage(k * step, r * step, boxImage_);
    }
  }
}

int TSudoku_Print::CellOrigin(int x) const {
  return thickLine_ + x * cellSize_ + (x - x / 3) * thinLine_ + (x / 3) * thickLine_;
}

void TSudoku_Print::FindPlayerEntries() {
  PlayerEntries = false;
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      if (live_.Givens[c][r] != live_.Board[c][r]) PlayerEntries = true;
}

void TSudoku_Print::DrawNumbers(bool solution, int gx, int gy) {
  const int size = Surface->FontSize();
  FindPlayerEntries();
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      TCell value;
      if (solution) {
        value = Game.Solution[column][row];
      } else if (CurrentGame) {
        // The live board: the player's own numbers, right or wrong, smaller
        // than the givens. Pencil marks are not printed.
        value = live_.Board[column][row];
        if (PlayerEntries && live_.Givens[column][row] == kEmptyCell) Surface->SetFontSize(size * 7 / 10);
      } else {
        value = Game.Givens[column][row];
      }
      if (value != kEmptyCell) {
        const int dx = (cellSize_ - Surface->TextWidth(QStringLiteral("0"))) / 2;
        const int dy = (cellSize_ - Surface->TextHeight(QStringLiteral("0"))) / 2;
        Surface->DrawText(gx + CellOrigin(column) + dx, gy + CellOrigin(row) + dy, QString::number(value + 1));
      }
      Surface->SetFontSize(size);
    }
  }
}

void TSudoku_Print::DrawCaption(const QString& text, int minimumPoints, int& x, int& y) {
  const int size = Surface->FontSize();
  Surface->SetFontSize(std::max(size / 2, minimumPoints));
  const int side = gridImage_.width();
  x += (side - Surface->TextWidth(text)) / 2;
  y += side + Surface->TextHeight(text);
  Surface->DrawText(x, y, text);
  Surface->SetFontSize(size);
}

void TSudoku_Print::WriteFooter(int y) {
  // Three text heights below the caption just drawn, centred on the page:
  // on a page that is not full it follows the last caption.
  const int size = Surface->FontSize();
  Surface->SetFontSize(8);
  const QString text = QString::fromLatin1(kPrintFooterText);
  const int x = (Surface->PageWidth() - Surface->TextWidth(text)) / 2;
  Surface->DrawText(x, y + 3 * Surface->TextHeight(text), text);
  Surface->SetFontSize(size);
}

void TSudoku_Print::LetEventsRun() {
  if (ProcessEvents) ProcessEvents();
}

void TSudoku_Print::BuildPages() {
  if (!Surface) return;
  // The live game prints with its own level, so that the caption and the
  // solution page belong to the puzzle on the board.
  int8_t level = Game.Level;
  StoredToLevel(LevelIndex, level);
  Game.Level = CurrentGame ? live_.Level : level;
  const int chosenGridsPerPage = GridsPerPage;
  if (CurrentGame) GridsPerPage = 0;
  const int howMany = CurrentGame ? 1 : HowMany;

  ComputeLayout();
  printed_.clear();
  NextNumber = StartNumber;
  const int width = Surface->PageWidth(), height = Surface->PageHeight();
  int i = 1;
  bool pageFull = false;
  Surface->BeginDoc();
  while (!Surface->Aborted()) {
    Surface->SetFont(kPrintFont, cellSize_ / 2);
    pageFull = false;
    if (CurrentGame) {
      Game.GameNumber = live_.GameNumber;
    } else if (RandomNumbers && PrintPass && size_t(i) <= drawn_.size()) {
      Game.GameNumber = drawn_[i - 1];  // the numbers the preview showed
    } else if (RandomNumbers) {
      DrawGameNumber(Game);
    } else {
      Game.GameNumber = std::to_string(NextNumber++);
    }
    GeneratePuzzle(Game);
    printed_.push_back(Game.GameNumber);
    DrawGrid();

    const int side = gridImage_.width();
    const bool more = i < howMany;
    int x = 0, y = 0;
    switch (GridsPerPage) {
      case 1:
        x = (width - side) / 2;
        y = i % 2 == 1 ? UpperGridTop(height, side) : LowerGridTop(height, side);
        pageFull = i % 2 == 0 && more;
        break;
      case 2: {
        const int a = ColumnGap(width, side), b = RowGap(height, side);
        x = i % 2 == 1 ? a : side + 2 * a;
        y = i % 4 == 1 || i % 4 == 2 ? b : side + b * 19 / 10;
        pageFull = i % 4 == 0 && more;
        break;
      }
      default:
        x = (width - side) / 2;
        y = (height - side) / 2;
        pageFull = more;
        break;
    }
    Surface->DrawImage(x, y, gridImage_);
    DrawNumbers(false, x, y);
    DrawCaption(QString::fromStdString(LevelName(Game.Level) + " - " + Game.GameNumber), 10, x, y);

    ++i;
    const bool last = i > howMany;
    if (pageFull || last) WriteFooter(y);
    if (pageFull) Surface->NewPage();
    if (last) break;
    LetEventsRun();
  }
  if (!PrintPass && RandomNumbers) drawn_ = printed_;

  if (PrintSolutions && !Surface->Aborted()) {
    if (!pageFull) Surface->NewPage();
    BuildSolutionPages(printed_);
  }
  Surface->EndDoc();
  GridsPerPage = chosenGridsPerPage;
}

void TSudoku_Print::BuildSolutionPages(const std::vector<std::string>& numbers) {
  if (numbers.empty()) return;
  const int chosenGridsPerPage = GridsPerPage;
  GridsPerPage = 3;
  ComputeLayout();
  const int width = Surface->PageWidth(), height = Surface->PageHeight();
  const size_t count = numbers.size();
  size_t i = 1;
  while (!Surface->Aborted()) {
    Surface->SetFont(kPrintFont, cellSize_ / 2);
    Game.GameNumber = numbers[i - 1];
    GeneratePuzzle(Game);
    DrawGrid();

    // Six a page, two columns of three.
    const int side = gridImage_.width();
    const int a = ColumnGap(width, side), b = SolutionRowGap(height, side);
    const int place = int((i - 1) % 6);  // 0..5 in reading order
    int x = place % 2 == 0 ? a : side + 2 * a;
    int y = (place / 2) * side + (place / 2 + 1) * b;
    const bool pageFull = place == 5 && i < count;
    Surface->DrawImage(x, y, gridImage_);
    DrawNumbers(true, x, y);
    DrawCaption(QString::fromStdString("Solution - " + LevelName(Game.Level) + " - " + Game.GameNumber), 7, x, y);

    ++i;
    const bool last = i > count;
    if (pageFull || last) WriteFooter(y);
    if (pageFull) Surface->NewPage();
    if (!PrintPass) RecordPrintedSolution();
    if (last) break;
    LetEventsRun();
  }
  GridsPerPage = chosenGridsPerPage;
}

void TSudoku_Print::RecordPrintedSolution() {
  // A printed solution is a lost game of its number, booked for the live
  // game's player under the level that was printed; the player's switch
  // that turns the statistics off holds here too.
  Game.GameIndex = Game.Level;
  Game.GameName = GameListName(Game, Game.GameIndex);
  Game.PlayerName = live_.PlayerName;
  Game.ScoreType = live_.ScoreType;
  Game.StatisticsDisabled = live_.StatisticsDisabled;
  const TDateTime now = Now();
  ShowFailures(Game.View(), RecordFinishedGame(Game, false, 0, now, now).Failures);
}
