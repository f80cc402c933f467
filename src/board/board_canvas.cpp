#include "board/board_canvas.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "board/background_paint.h"
#include "board/board_input_filter.h"
#include "board/event_sound_player.h"
#include "board/keyboard_input.h"
#include "board/number_popup.h"
#include "board/resampler.h"
#include "components/hint_balloon.h"
#include "engine/game_time.h"
#include "engine/game_view.h"
#include "engine/moves.h"
#include "engine/number_format.h"
#include "platform/resource_module.h"
#include "storage/app_config.h"
#include "storage/preferences.h"

namespace {

const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kPauseKey = qRgb(0, 128, 0);
const QColor kHaloColour(255, 128, 0);
constexpr int kShadowDarkening = 50;
// Frames of the pause picture's sway.
constexpr int kPauseStepMs = 80;
constexpr int kPauseStepPixels = 3;

// The picture with every pixel of the key colour made transparent: the
// digit, mark and pause pictures are drawn this way.
QImage KeyedTransparent(const QImage& picture, QRgb key) {
  if (picture.isNull()) return picture;
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if ((line[x] & 0x00FFFFFF) == (key & 0x00FFFFFF)) line[x] = 0;
  }
  return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// 50 taken from each colour channel, floored at 0: the table's shadow.
void Darken(QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgb(std::max(0, qRed(p) - kShadowDarkening), std::max(0, qGreen(p) - kShadowDarkening),
                     std::max(0, qBlue(p) - kShadowDarkening));
    }
  }
}

// Copies `source` onto `target` at `at` as it stands (no blending).
void Put(QImage& target, const QPoint& at, const QImage& source, const QRect& from = QRect()) {
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (from.isNull()) painter.drawImage(at, source);
  else painter.drawImage(at, source, from);
}

QSize ScreenSize(const QWidget* widget) {
  const QScreen* screen = widget->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

bool IsSelected(const TSudoku_Base& game) {
  return game.SelectedColumn >= 0 && game.SelectedColumn <= game.LastColumn && game.SelectedRow >= 0 &&
         game.SelectedRow <= game.LastRow;
}

}  // namespace

std::string ChooseAutomaticSize(int screenWidth) {
  if (screenWidth <= 780) return "N";
  if (screenWidth <= 1000) return "M";
  if (screenWidth <= 1200) return "B";
  return "S";
}

std::string SizeTextOf(const std::string& sizeCode) {
  if (sizeCode == "N") return "030x030";
  if (sizeCode == "M") return "040x040";
  if (sizeCode == "B") return "050x050";
  if (sizeCode == "S") return "060x060";
  return std::string();
}

// ---------------------------------------------------------------------------
// Creation

TBoardCanvas::TBoardCanvas(TSudoku_Interface& game, const TResourceModule& module, QWidget* parent)
    : QWidget(parent), game_(game), module_(module) {
  setObjectName(QStringLiteral("boardCanvas"));
  // Every pixel comes from ComposedImage: nothing is erased before a paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setMinimumSize(1, 1);

  popUp_ = std::make_unique<TfrmKNumPopUp>(module, this);
  popUp_->OnChoice = [this](bool pencil, int x, int y, int digit) {
    MakeMove(game_, pencil, false, kShiftNone, x, y, digit);
  };
  sounds_ = std::make_unique<TEventSoundPlayer>(module);
  pauseFilter_ = std::make_unique<TBoardInputFilter>([this] { EndPauseFromFilter(); }, false);
  animationFilter_ = std::make_unique<TBoardInputFilter>([this] { game_.AnimationRunning = false; }, true);
  LoadCursors();

  const QSize screen = ScreenSize(this);
  composedImage_ = QImage(screen, QImage::Format_RGB32);
  composedImage_.fill(Qt::black);
}

TBoardCanvas::~TBoardCanvas() {
  if (pauseLoop_) pauseLoop_->quit();
}

// ---------------------------------------------------------------------------
// Preferences

void TBoardCanvas::ReadBoardPreferences() {
  const TPreferences prefs = Preferences();
  const QSize screen = ScreenSize(this);
  SizeCode = prefs.Read(Pref::Grid_Set_Size, ChooseAutomaticSize());
  if (SizeCode.empty()) SizeCode = ChooseAutomaticSize();
  GridSetNumber = prefs.Read(Pref::Grid_Set);
  AutomaticSize = prefs.Read(Pref::Automatic_Grid_Size);
  // On another screen the automatic size is chosen anew.
  if (AutomaticSize && (screen.width() != prefs.Read(Pref::ScreenWidth, screen.width()) ||
                        screen.height() != prefs.Read(Pref::ScreenHeight, screen.height())))
    SizeCode = ChooseAutomaticSize();

  Background.DefaultBackground = prefs.Read(Pref::Background_Def);
  Background.CustomizedBackground = !prefs.Read(Pref::Customized_Background).empty();
  Background.AdditionalBackground = !prefs.Read(Pref::Additional_Background).empty();
  Background.BackgroundNumber = prefs.Read(Pref::Background_bmp);
  // The button-face colour is a system colour, painted as green.
  constexpr int kButtonFaceColour = static_cast<int>(0x8000000F);
  Background.BackgroundColour = ReadBackgroundColour(prefs, kButtonFaceColour);
  Background.FixedColour = prefs.Read(Pref::Background_Fixed_Col);
  Background.FadeBackground = prefs.Read(Pref::Fade_Background);

  ApplyCursorChoice(prefs.Read(Pref::Cursor));
  LoadImageSet("0001", GridSetNumber, SizeCode);
}

void TBoardCanvas::WriteBoardPreferences() const {
  TPreferences prefs = Preferences();
  const QSize screen = ScreenSize(this);
  prefs.Write(Pref::Grid_Set, GridSetNumber);
  prefs.Write(Pref::Grid_Set_Size, SizeCode);
  prefs.Write(Pref::ScreenWidth, screen.width());
  prefs.Write(Pref::ScreenHeight, screen.height());
}

// ---------------------------------------------------------------------------
// Image sets and geometry

std::string TBoardCanvas::ChooseAutomaticSize() const { return ::ChooseAutomaticSize(ScreenSize(this).width()); }

const TBoardCanvas::TImageSet& TBoardCanvas::CutImageSet(const QString& sizeText, const std::string& tableSet,
                                                         int imageSet) {
  const QString setText = QString::fromStdString(FormatNumber(imageSet, 4));
  const QString key = sizeText + "|" + QString::fromStdString(tableSet) + "|" + setText;
  for (const auto& entry : imageSets_)
    if (entry.first == key) return *entry.second;

  ++counters_.ImageSetLoads;
  auto set = std::make_unique<TImageSet>();
  const QString table = QStringLiteral("table_%1x%2_%3_%4")
                            .arg(QString::fromStdString(FormatNumber(game_.LastColumn + 1, 2)),
                                 QString::fromStdString(FormatNumber(game_.LastRow + 1, 2)), sizeText,
                                 QString::fromStdString(tableSet));
  set->Table = module_.Image(table, TResourceKind::Bitmap).convertToFormat(QImage::Format_RGB32);

  // The digit strip: three rows (givens, the player's, the solution's) of
  // nine pieces; each piece gets a one-pixel magenta ring, so its outermost
  // pixels never show.
  const QImage strip = module_.Image("numbers_" + sizeText + "_" + setText, TResourceKind::Bitmap);
  const int w = strip.width() / 9, h = strip.height() / 3;
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 9; ++k) {
      if (w <= 0 || h <= 0) continue;
      QImage piece = strip.copy(k * w, r * h, w, h).convertToFormat(QImage::Format_RGB32);
      {
        QPainter ring(&piece);
        ring.setPen(QColor(kMagenta));
        ring.setBrush(Qt::NoBrush);
        ring.drawRect(0, 0, w - 1, h - 1);
      }
      set->Digits[r][k] = KeyedTransparent(piece, kMagenta);
    }

  // The mark strip: nine pieces side by side, the strip's full height.
  const QImage marks = module_.Image("numbers_small_" + sizeText + "_" + setText, TResourceKind::Bitmap);
  const int mw = marks.width() / 9;
  for (int k = 0; k < 9; ++k)
    if (mw > 0 && marks.height() > 0) set->Marks[k] = KeyedTransparent(marks.copy(k * mw, 0, mw, marks.height()), kMagenta);

  imageSets_.emplace_back(key, std::move(set));
  return *imageSets_.back().second;
}

void TBoardCanvas::LoadImageSet(const std::string& tableSet, int imageSet, const std::string& sizeCode) {
  std::string sizeText = SizeTextOf(sizeCode);
  if (sizeText.empty()) sizeText = SizeTextOf(ChooseAutomaticSize());  // an odd code keeps its letter
  SizeCode = sizeCode;
  GridSetNumber = imageSet;

  const QString text = QString::fromStdString(sizeText);
  const TImageSet& set = CutImageSet(text, tableSet, imageSet);
  tableImage_ = set.Table;
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 9; ++k) digitImages_[r][k] = set.Digits[r][k];
  for (int k = 0; k < 9; ++k) markImages_[k] = set.Marks[k];

  const int digitWidth = digitImages_[0][0].width();
  const bool sizeChanged = loadedSizeText_ != text || game_.CellWidth != digitWidth + 2;
  loadedSizeText_ = text;
  game_.CellWidth = digitWidth + 2;
  game_.CellHeight = digitImages_[0][0].height() + 2;
  switch (digitWidth) {
    case 30: game_.GridOriginX = game_.GridOriginY = 10; game_.BoxGap = 1; break;
    case 40: game_.GridOriginX = game_.GridOriginY = 15; game_.BoxGap = 2; break;
    case 50: game_.GridOriginX = game_.GridOriginY = 20; game_.BoxGap = 3; break;
    case 60: game_.GridOriginX = game_.GridOriginY = 25; game_.BoxGap = 4; break;
    default: break;  // any other width keeps the origin and the gap
  }
  game_.CellLine = 1;
  if (sizeChanged || selectionImage_.isNull()) BuildSelectionImages();
}

QRect TBoardCanvas::FreeBoardArea() const { return QRect(0, 0, width(), height()); }

bool TBoardCanvas::BoardFits() const {
  const QRect area = FreeBoardArea();
  return tableImage_.width() <= area.width() - 15 && tableImage_.height() <= area.height() - 15;
}

bool TBoardCanvas::FitBoardToWindow(bool startLargest, bool shrink) {
  if (startLargest) LoadImageSet("0001", GridSetNumber, "S");
  if (!shrink) return true;
  while (!BoardFits() && SizeCode != "N") {
    const std::string next = SizeCode == "S" ? "B" : SizeCode == "B" ? "M" : "N";
    LoadImageSet("0001", GridSetNumber, next);
  }
  return BoardFits();
}

void TBoardCanvas::ResizeBoard(bool force) {
  if (!force && !window()->isVisible()) return;
  const QSize now = size();
  if (recordedSize_.isValid() && std::abs(now.width() - recordedSize_.width()) <= 4 &&
      std::abs(now.height() - recordedSize_.height()) <= 4)
    return;
  TBusyCursor busy;
  recordedSize_ = now;
  FitBoardToWindow(AutomaticSize, AutomaticSize);
  BuildBackground(true);
  // A paused board stays hidden: the pause screen is laid out anew instead.
  // A shown solution keeps its own digits through a resize.
  if (pauseShown_) CoverForPause();
  else RedrawAll(game_.SolutionShown, true);
}

void TBoardCanvas::ForgetRecordedSize() { recordedSize_ = QSize(); }

// ---------------------------------------------------------------------------
// Showing

void TBoardCanvas::EnsureComposedSize() {
  const QSize need = size().expandedTo(ScreenSize(this));
  if (composedImage_.width() >= need.width() && composedImage_.height() >= need.height()) return;
  QImage larger(need.expandedTo(composedImage_.size()), QImage::Format_RGB32);
  larger.fill(Qt::black);
  Put(larger, QPoint(0, 0), composedImage_);
  composedImage_ = larger;
}

void TBoardCanvas::MarkDirty(const QRect& rect) { dirty_ += rect; }

void TBoardCanvas::ShowBoard() {
  const QRegion shown = dirty_ & rect();
  dirty_ = QRegion();
  lastShown_ = shown.boundingRect();
  if (!shown.isEmpty()) update(shown);
}

void TBoardCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& area : event->region()) painter.drawImage(area.topLeft(), composedImage_, area);
  if (pauseShown_) {
    // The pause pictures lie on top of the covered board.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(pause2Pos_, pause2_);
    painter.drawImage(pause1Pos_, pause1_);
  }
}

// ---------------------------------------------------------------------------
// Drawing the board

void TBoardCanvas::RedrawAll(bool showSolution, bool show) {
  ++counters_.FullRedraws;
  selectionRect_ = QRect();
  haloColumn_ = haloRow_ = -1;
  DrawTableOnly();
  game_.GivenCount = 0;
  for (int row = 0; row <= game_.LastRow; ++row)
    for (int column = 0; column <= game_.LastColumn; ++column) {
      const TCell value = game_.Board[column][row];
      if (showSolution && game_.RevealedCells[column][row] == 1) {
        if (value >= 0 && value < 9) {
          const TPoint p = CellPosition(column, row);
          QPainter painter(&composedImage_);
          painter.drawImage(p.X, p.Y, digitImages_[2][value]);
        }
      } else {
        DrawCell(column, row, true);
      }
    }
  DrawSelection(true);
  if (show) {
    MarkDirty(rect());
    ShowBoard();
    if (isVisible()) repaint();
  }
}

void TBoardCanvas::DrawTableOnly() {
  EnsureComposedSize();
  Put(composedImage_, QPoint(0, 0), backgroundImage_);
  const QRect area = FreeBoardArea();
  const int w = tableImage_.width(), h = tableImage_.height();
  game_.GridLeft = area.left() + (area.width() - w) / 2;
  game_.GridTop = area.top() + (area.height() - h) / 2;
  if (!tableImage_.isNull()) Put(composedImage_, QPoint(game_.GridLeft, game_.GridTop), tableImage_);

  // The shadow: a strip right of the table and one below it, both taken from
  // the plain background, so their common corner is darkened once.
  const int s = game_.GridOriginX;
  if (s > 0 && w > 0 && !backgroundImage_.isNull()) {
    const QRect strips[2] = {QRect(game_.GridLeft + w, game_.GridTop + s, s, h),
                             QRect(game_.GridLeft + s, game_.GridTop + h, w, s)};
    for (const QRect& strip : strips) {
      const QRect part = strip & backgroundImage_.rect();
      if (part.isEmpty()) continue;
      QImage shade = backgroundImage_.copy(part).convertToFormat(QImage::Format_RGB32);
      Darken(shade);
      Put(composedImage_, part.topLeft(), shade);
    }
  }
  MarkDirty(rect());
}

void TBoardCanvas::DrawCell(int column, int row, bool count) {
  ++counters_.CellDraws;
  const TPoint p = CellPosition(column, row);
  const int cw = game_.CellWidth, ch = game_.CellHeight, line = game_.CellLine;
  // Erase from the table image: the cell, its line before it and one pixel
  // of the next cell's space, which a digit's transparent ring never covers.
  const QRect erase(p.X - line, p.Y - line, cw + 3 * line, ch + 3 * line);
  QPainter painter(&composedImage_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(erase.topLeft(), tableImage_, erase.translated(-game_.GridLeft, -game_.GridTop));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

  const TCell value = game_.Board[column][row];
  if (value >= 0 && value < 9) {
    const bool given = game_.Givens[column][row] != kEmptyCell;
    if (game_.NumberStyle >= 2 && !given) {
      painter.drawImage(p.X, p.Y, digitImages_[1][value]);
    } else {
      painter.drawImage(p.X, p.Y, digitImages_[0][value]);
      if (count) ++game_.GivenCount;
    }
  }

  // Pencil marks from the bottom left; those that do not fit go on the top line.
  const int mw = markImages_[0].width(), mh = markImages_[0].height();
  const bool tall = loadedSizeText_ == "050x050" || loadedSizeText_ == "060x060";
  int x = p.X + 1;
  int y = p.Y + ch - mh - 1 - (tall ? 1 : 0);
  for (int d = 0; d < 9; ++d) {
    if (!game_.Marks[column][row][d]) continue;
    if (x + mw > p.X + cw - 2) {
      x = p.X + 1;
      y = p.Y + 1;
    }
    painter.drawImage(x, y, markImages_[d]);
    x += mw + 2;
  }
  MarkDirty(erase);
}

// ---------------------------------------------------------------------------
// The halo

void TBoardCanvas::BuildSelectionImages() {
  const int sw = game_.CellWidth * 80 / 62, sh = game_.CellHeight * 80 / 62;
  selectionRect_ = QRect();
  if (sw <= 0 || sh <= 0) {
    selectionImage_ = selectionWork_ = selectionUnder_ = QImage();
    return;
  }
  selectionWork_ = QImage(sw, sh, QImage::Format_RGB32);
  selectionUnder_ = QImage(sw, sh, QImage::Format_RGB32);
  selectionImage_ = QImage(sw, sh, QImage::Format_ARGB32);
  selectionImage_.fill(kHaloColour);
  // The lighter the mask, the more opaque the halo.
  const QImage mask = Resample(module_.Image(QStringLiteral("sel_cell_alph"), TResourceKind::Bitmap), sw, sh,
                               TResampleFilter::Lanczos3);
  for (int y = 0; y < sh; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(selectionImage_.scanLine(y));
    const QRgb* m = mask.isNull() ? nullptr : reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < sw; ++x) {
      const int alpha = m ? (61 * qRed(m[x]) + 174 * qGreen(m[x]) + 21 * qBlue(m[x])) / 256 : 0;
      line[x] = qRgba(kHaloColour.red(), kHaloColour.green(), kHaloColour.blue(), alpha);
    }
  }
  selectionImage_ = selectionImage_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TBoardCanvas::SaveUnderSelection() {
  if (!IsSelected(game_) || selectionImage_.isNull()) return;
  const TPoint p = CellPosition(game_.SelectedColumn, game_.SelectedRow);
  const int sw = selectionImage_.width(), sh = selectionImage_.height();
  selectionRect_ = QRect(p.X - (sw - game_.CellWidth) / 2 - 1, p.Y - (sh - game_.CellHeight) / 2 - 1, sw, sh);
  haloColumn_ = game_.SelectedColumn;
  haloRow_ = game_.SelectedRow;
  selectionUnder_.fill(Qt::black);
  Put(selectionUnder_, QPoint(0, 0), composedImage_, selectionRect_);
}

void TBoardCanvas::DrawSelection(bool save) {
  if (!IsSelected(game_) || selectionImage_.isNull()) return;
  if (save || selectionRect_.isEmpty()) SaveUnderSelection();
  // Blended in a scratch picture of the halo's size, not in the whole board.
  Put(selectionWork_, QPoint(0, 0), composedImage_, selectionRect_);
  {
    QPainter painter(&selectionWork_);
    painter.drawImage(0, 0, selectionImage_);
  }
  Put(composedImage_, selectionRect_.topLeft(), selectionWork_);
  MarkDirty(selectionRect_);
}

void TBoardCanvas::EraseSelection() {
  // The halo is taken away wherever it was drawn, even when the record no
  // longer names a selected cell.
  if (selectionRect_.isEmpty()) return;
  Put(composedImage_, selectionRect_.topLeft(), selectionUnder_);
  MarkDirty(selectionRect_);
  selectionRect_ = QRect();
  haloColumn_ = haloRow_ = -1;
}

void TBoardCanvas::RedrawSelectedCell() {
  const int column = haloColumn_ >= 0 ? haloColumn_ : game_.SelectedColumn;
  const int row = haloColumn_ >= 0 ? haloRow_ : game_.SelectedRow;
  if (column < 0 || column > game_.LastColumn || row < 0 || row > game_.LastRow) return;
  DrawCell(column, row, false);
}

void TBoardCanvas::MoveSelection(int key, int column, int row) {
  // The record moves the selection and asks the view to show it (ShowSelection).
  ::MoveSelection(game_, key, column, row);
}

void TBoardCanvas::ShowSelection(int, int) {
  RedrawSelectedCell();
  EraseSelection();
  DrawSelection(true);
  ShowBoard();
  const bool selected = IsSelected(game_);
  emit selectionChanged(selected && game_.Givens[game_.SelectedColumn][game_.SelectedRow] == kEmptyCell);
}

void TBoardCanvas::RedrawCell(int column, int row) {
  // The halo may cover the cell: taken away first, put back over the new cell.
  EraseSelection();
  DrawCell(column, row, false);
  DrawSelection(true);
}

void TBoardCanvas::ClearSelectionHalo() {
  selectionRect_ = QRect();
  haloColumn_ = haloRow_ = -1;
}

void TBoardCanvas::ShowBackgroundOnly() {
  EnsureComposedSize();
  Put(composedImage_, QPoint(0, 0), backgroundImage_);
  selectionRect_ = QRect();
  haloColumn_ = haloRow_ = -1;
  MarkDirty(rect());
  ShowBoard();
}

// ---------------------------------------------------------------------------
// The pause screen

void TBoardCanvas::CoverForPause() {
  EnsureComposedSize();
  {
    QPainter painter(&composedImage_);
    const QRect cover(0, 0, width() + 1, height() + 1);
    if (DisplayHasManyColours()) PaintVerticalGradient(painter, cover, WindowsColour(kDefaultGreenColour), Qt::black);
    else painter.fillRect(cover, WindowsColour(kDefaultGreenColour));
  }
  selectionRect_ = QRect();
  haloColumn_ = haloRow_ = -1;
  pauseX1_ = std::max(5, (width() - pause1_.width()) / 2);
  const int y1 = std::max(100, (height() - pause1_.height() - 45 - pause2_.height()) / 2);
  pauseX2_ = std::max(5, (width() - pause2_.width()) / 2);
  pause1Pos_ = QPoint(pauseX1_, y1);
  pause2Pos_ = QPoint(pauseX2_, y1 + pause1_.height() + 15);
  pauseRight_ = true;
  MarkDirty(rect());
  ShowBoard();
}

void TBoardCanvas::ShowPauseScreen() {
  if (pauseShown_) return;
  pause1_ = KeyedTransparent(module_.Image(QStringLiteral("BMP_PAUSE_1"), TResourceKind::Bitmap), kPauseKey);
  pause2_ = KeyedTransparent(module_.Image(QStringLiteral("BMP_PAUSE_2"), TResourceKind::Bitmap), kPauseKey);
  pauseShown_ = true;
  CoverForPause();

  // The picture sways until the pause ends; the window keeps handling its
  // events meanwhile, and the input filter or the pause command ends it.
  QEventLoop loop;
  QTimer timer;
  connect(&timer, &QTimer::timeout, this, [this] { PauseStep(); });
  timer.start(kPauseStepMs);
  pauseLoop_ = &loop;
  if (pauseShown_) loop.exec();
  pauseLoop_ = nullptr;
  timer.stop();
  pause1_ = pause2_ = QImage();
}

void TBoardCanvas::PauseStep() {
  if (!pauseShown_) return;
  const int p = pause1Pos_.x();
  int next = pauseRight_ ? p + kPauseStepPixels : p - kPauseStepPixels;
  if (pauseRight_ && next > 2 * pauseX1_ - pauseX2_ + 2) {
    pauseRight_ = false;
    next = p;
  } else if (!pauseRight_ && next < pauseX2_ - 2) {
    pauseRight_ = true;
    next = p;
  }
  if (next == p) return;
  const QRect old(pause1Pos_, pause1_.size());
  pause1Pos_.setX(next);
  update(old | QRect(pause1Pos_, pause1_.size()));
}

void TBoardCanvas::EndPauseScreen() {
  const bool wasShown = pauseShown_;
  pauseShown_ = false;
  if (pauseLoop_) pauseLoop_->quit();
  if (wasShown) emit pauseEnded();
  Put(composedImage_, QPoint(0, 0), backgroundImage_);
  RedrawAll(false, true);
}

void TBoardCanvas::EndPauseFromFilter() {
  SetPaused(game_, false);
  // Without a view that forwards the pause's end, it ends here.
  if (pauseShown_) EndPauseScreen();
  pauseFilter_->Install(false);
}

void TBoardCanvas::SetPauseInputFilter(bool on) { pauseFilter_->Install(on); }

void TBoardCanvas::SetAnimationInputFilter(bool on) { animationFilter_->Install(on); }

// ---------------------------------------------------------------------------
// The valid-move hint

void TBoardCanvas::ShowValidMovesHint(int column, int row, const std::vector<int>& digits) {
  const TValidMovesHintText hint = ValidMovesHintText(digits);
  const TPoint p = CellPosition(column, row);
  const QPoint point = mapToGlobal(QPoint(p.X + game_.CellWidth / 7, p.Y + static_cast<int>(game_.CellHeight / 1.5)));
  ShowHintBalloon(QString::fromStdString(hint.Title), QString::fromStdString(hint.Text), point);
}

void TBoardCanvas::ShowHintBalloon(const QString& title, const QString& text, QPoint screenPoint) {
  if (!balloons_) {
    if (!ownBalloons_) ownBalloons_ = std::make_unique<C_THintBalloonControl>();
    balloons_ = ownBalloons_.get();
  }
  // This balloon stays until it is dismissed: no time limit for it alone.
  const int duration = balloons_->Duration;
  balloons_->Duration = 0;
  balloons_->ShowBalloon(kBalloonInformation, title, nullptr, screenPoint, text);
  balloons_->Duration = duration;
}

// ---------------------------------------------------------------------------
// Input

void TBoardCanvas::ShowNumberPopUp(int x, int y) {
  popUp_->ShowFor(x, y, mapToGlobal(QPoint(x, y)) + QPoint(10, 10));
}

void TBoardCanvas::HideNumberPopUp() { popUp_->hide(); }

void TBoardCanvas::LoadCursors() {
  static const char* const kNames[] = {"CUR_ARROW1", "CUR_ARROW2", "CUR_RIGHT_HAND1",
                                       "CUR_RIGHT_HAND2", "CUR_LEFT_HAND1", "CUR_LEFT_HAND2"};
  for (int i = 0; i < 6; ++i) {
    const QString name = QString::fromLatin1(kNames[i]);
    cursors_.emplace_back(10 + i, module_.Cursor(name + "A"));
    cursors_.emplace_back(20 + i, module_.Cursor(name + "B"));
  }
}

QCursor TBoardCanvas::CursorAt(int index) const {
  if (index != 10)
    for (const auto& entry : cursors_)
      if (entry.first == index) return entry.second;
  return QCursor(Qt::ArrowCursor);
}

void TBoardCanvas::ApplyCursorChoice(int index) {
  cursorChoice_ = index;
  if (index == 10) unsetCursor();
  else setCursor(CursorAt(index));
}

void TBoardCanvas::FormMouseMove(int x, int y) {
  game_.MouseX = x;
  game_.MouseY = y;
}

void TBoardCanvas::FormMouseDown() {
  if (PopUpKeep) PopUpKeep = false;
  else HideNumberPopUp();
}

void TBoardCanvas::FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
  MakeMove(game_, !game_.NumberMode, button == Qt::RightButton, BoardShiftState(modifiers), x, y, kDigitSelect);
}

void TBoardCanvas::FormDblClick() {
  PopUpKeep = true;
  MakeMove(game_, false, true, kShiftNone, game_.MouseX, game_.MouseY, 0);
}

void TBoardCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  EnsureComposedSize();
  // Active once start-up is over; until then the window refresh draws.
  if (HasApplicationConfig() && ApplicationConfig().StartingUp) return;
  ResizeBoard(false);
}

void TBoardCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  FormMouseMove(at.x(), at.y());
}

void TBoardCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  FormMouseMove(at.x(), at.y());
  FormMouseDown();
}

void TBoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  FormMouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TBoardCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: the double click first, then the
  // press, which PopUpKeep stops from closing the pop-up just opened.
  const QPoint at = event->position().toPoint();
  FormMouseMove(at.x(), at.y());
  if (event->button() == Qt::LeftButton) FormDblClick();
  FormMouseDown();
}

// ---------------------------------------------------------------------------
// Sounds

void TBoardCanvas::PlaySound(const std::string& name) { sounds_->Play(QString::fromStdString(name)); }
