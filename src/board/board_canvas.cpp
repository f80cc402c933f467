/*
 * Shows the board the renderer composes: paintEvent copies the requested parts of the renderer's
 * composed picture and lays the pause pictures over them. Resizes, preference reads, background
 * builds and pause changes all follow one path. The renderer or the background redraws into the
 * composed picture and records dirty areas, and ShowBoard turns those areas into an update
 * request. Mouse events become the game's MakeMove calls, and PopUpKeep lets the press that
 * follows a double click leave the number pop-up open. The canvas owns the pop-up, a fallback
 * balloon control, the sound player and two application-wide input filters whose callbacks end the
 * pause or the winning animation.
 */
#include "board/board_canvas.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <cstdlib>

#include "board/board_input_filter.h"
#include "board/event_sound_player.h"
#include "board/keyboard_input.h"
#include "board/number_popup.h"
#include "components/hint_balloon.h"
#include "engine/moves.h"
#include "engine/pause.h"
#include "platform/resource_module.h"
#include "shared/game_view.h"
#include "shared/number_format.h"
#include "storage/app_config.h"
#include "storage/preferences.h"

namespace {

// Tries the widget's own screen, then the primary screen, and gives 1024x768 only when Qt reports
// no screen at all, so callers always get a usable size.
QSize ScreenSizeOf(const QWidget* widget) {
  const QScreen* screen = widget->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation

TBoardCanvas::TBoardCanvas(TSudoku_Interface& game, const TResourceModule& module, QWidget* parent)
    : QWidget(parent),
      game_(game),
      module_(module),
      background_(game, module),
      renderer_(game, module, background_, [this] { return size(); }, [this] { return ScreenSize(); }),
      pause_(module, [this](const QRect& area) { update(area); }) {
  setObjectName(QStringLiteral("boardCanvas"));
  // Every pixel comes from ComposedImage: nothing is erased before a paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Move events arrive even with no button held, so game_.MouseX and MouseY follow the pointer;
  // FormDblClick later reads them.
  setMouseTracking(true);
  setMinimumSize(1, 1);

  sounds_ = std::make_unique<TEventSoundPlayer>(module);
  // The pause filter is built with false, so Alt combinations still reach the menus; the animation
  // filter on the next line passes true and takes them too.
  pauseFilter_ = std::make_unique<TBoardInputFilter>([this] { EndPauseFromFilter(); }, false);
  // Ending the animation is only clearing the record's AnimationRunning flag; nothing is redrawn
  // here.
  animationFilter_ = std::make_unique<TBoardInputFilter>([this] { game_.AnimationRunning = false; }, true);
  // Needs module_, which the initializer list has already set.
  LoadCursors();
}

TBoardCanvas::~TBoardCanvas() = default;

QSize TBoardCanvas::ScreenSize() const { return ScreenSizeOf(this); }

// ---------------------------------------------------------------------------
// Preferences

void TBoardCanvas::ReadBoardPreferences() {
  const TPreferences prefs = Preferences();
  const QSize screen = ScreenSize();
  TBoardRenderer& r = renderer_;
  // The automatic size is only the default for a missing preference; the next check also replaces
  // a size that is stored but empty.
  r.SizeCode = prefs.Read(Pref::Grid_Set_Size, r.ChooseAutomaticSize());
  if (r.SizeCode.empty()) r.SizeCode = r.ChooseAutomaticSize();
  r.GridSetNumber = prefs.Read(Pref::Grid_Set);
  // A missing ScreenWidth or ScreenHeight reads as the current value, so it never counts as a new
  // screen. For example, if 1280 is stored, the screen is now 1024 wide and AutomaticSize holds,
  // the size code becomes "B".
  r.AutomaticSize = prefs.Read(Pref::Automatic_Grid_Size);
  // On another screen the automatic size is chosen anew.
  if (r.AutomaticSize && (screen.width() != prefs.Read(Pref::ScreenWidth, screen.width()) ||
                          screen.height() != prefs.Read(Pref::ScreenHeight, screen.height())))
    r.SizeCode = r.ChooseAutomaticSize();

  TBackgroundSettings& b = background_.Settings;
  b.DefaultBackground = prefs.Read(Pref::Background_Def);
  // Only whether these two preferences hold any text is kept, not the text itself.
  b.CustomizedBackground = !prefs.Read(Pref::Customized_Background).empty();
  b.AdditionalBackground = !prefs.Read(Pref::Additional_Background).empty();
  b.BackgroundNumber = prefs.Read(Pref::Background_bmp);
  // The button-face colour is a system colour, painted as green.
  constexpr int kButtonFaceColour = static_cast<int>(0x8000000F);
  b.BackgroundColour = ReadBackgroundColour(prefs, kButtonFaceColour);
  b.FixedColour = prefs.Read(Pref::Background_Fixed_Col);
  b.FadeBackground = prefs.Read(Pref::Fade_Background);

  // Index 10 leaves the canvas with the inherited cursor; see ApplyCursorChoice.
  ApplyCursorChoice(prefs.Read(Pref::Cursor));
  // Comes last because it uses the size code and set number read above. It also sets the record's
  // cell size, grid origin and box gap.
  r.LoadImageSet("0001", r.GridSetNumber, r.SizeCode);
}

void TBoardCanvas::WriteBoardPreferences() const {
  TPreferences prefs = Preferences();
  const QSize screen = ScreenSize();
  prefs.Write(Pref::Grid_Set, renderer_.GridSetNumber);
  prefs.Write(Pref::Grid_Set_Size, renderer_.SizeCode);
  // The stored screen size lets the next ReadBoardPreferences tell that the program now runs on
  // another screen.
  prefs.Write(Pref::ScreenWidth, screen.width());
  prefs.Write(Pref::ScreenHeight, screen.height());
}

// ---------------------------------------------------------------------------
// Size

void TBoardCanvas::ResizeBoard(bool force) {
  // Resizes of a hidden window are skipped; a forced call, as in the window refresh, still lays
  // the board out.
  if (!force && !window()->isVisible()) return;
  const QSize now = size();
  // For example, with 800x600 recorded and 803x598 now, both differences are within 4, so there is
  // no new layout. With no size recorded (invalid), the layout always runs.
  if (recordedSize_.isValid() && std::abs(now.width() - recordedSize_.width()) <= 4 &&
      std::abs(now.height() - recordedSize_.height()) <= 4) {
    // Not laid out again, but a strip the canvas gained shows no old picture.
    if (pause_.Shown()) renderer_.DrawPauseCover();
    else renderer_.DrawBackgroundMargin();
    ShowBoard();
    return;
  }
  TBusyCursor busy(game_.View());
  recordedSize_ = now;
  // Read before BuildBackground, whose DrawBackground call resets the renderer's content to
  // BackgroundOnly and would hide what the picture held.
  const TComposedContent shown = renderer_.Content();
  // With AutomaticSize, this starts from the largest set "S" and steps down until the table fits;
  // otherwise the loaded set stays.
  renderer_.FitBoardToWindow(renderer_.AutomaticSize, renderer_.AutomaticSize);
  BuildBackground(true);
  // A paused board stays hidden: the pause screen is laid out anew instead.
  // A shown solution keeps its own digits through a resize, and a board
  // emptied at a game's end stays empty.
  if (pause_.Shown()) {
    CoverForPause();
  } else if (shown == TComposedContent::TableOnly) {
    renderer_.DrawTableOnly();
    ShowBoard();
  } else if (shown == TComposedContent::BackgroundOnly) {
    ShowBoard();
  } else {
    RedrawAll(game_.SolutionShown, true);
  }
}

void TBoardCanvas::ForgetRecordedSize() { recordedSize_ = QSize(); }

void TBoardCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Grows the composed picture before any paint, because paintEvent copies canvas-sized areas from
  // it at the same coordinates.
  renderer_.EnsureComposedSize();
  // Active once start-up is over; until then the window refresh draws.
  if (HasApplicationConfig() && ApplicationConfig().StartingUp) return;
  ResizeBoard(false);
}

// ---------------------------------------------------------------------------
// Drawing and showing

void TBoardCanvas::ShowBoard() {
  // TakeDirty empties the renderer's region, so each drawn area is requested once; the composed
  // picture can be larger than the canvas, hence the clip.
  const QRegion shown = renderer_.TakeDirty() & rect();
  // Empty when nothing was drawn since the last show.
  lastShown_ = shown.boundingRect();
  if (!shown.isEmpty()) update(shown);
}

void TBoardCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Copied pixels replace what is there; with WA_OpaquePaintEvent nothing beneath needs to show.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QImage& composed = renderer_.ComposedImage();
  // The canvas and the composed picture share coordinates, so each rectangle is copied from the
  // same spot.
  for (const QRect& area : event->region()) painter.drawImage(area.topLeft(), composed, area);
  // The pause pictures lie on top of the covered board.
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  pause_.Paint(painter);
  // boardPainted_ is never reset, so the signal fires at most once, on the first paint of a game
  // in play whose picture holds the board.
  if (!boardPainted_ && game_.Playing && renderer_.Content() == TComposedContent::Board) {
    boardPainted_ = true;
    emit firstBoardPainted();
  }
}

void TBoardCanvas::RedrawAll(bool showSolution, bool show) {
  renderer_.RedrawAll(showSolution);
  if (show) {
    ShowBoard();
    // repaint paints at once instead of waiting for the queued update from ShowBoard.
    if (isVisible()) repaint();
  }
}

void TBoardCanvas::ShowBackgroundOnly() {
  // The background is rebuilt only if still empty. DrawBackground leaves the content as
  // BackgroundOnly, so a later resize keeps showing only the background.
  BuildBackground(false);
  ShowBoard();
  if (isVisible()) repaint();
}

// The halo goes where the record's selection now is; the column and row arguments are not read.
void TBoardCanvas::ShowSelection(int, int) {
  renderer_.MoveHalo();
  ShowBoard();
  // Carries IsSuggestMoveEnabled so the window can enable or disable the show-valid-moves command.
  emit selectionChanged(IsSuggestMoveEnabled(game_));
}

// ---------------------------------------------------------------------------
// Backgrounds

void TBoardCanvas::BuildBackground(bool force) {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QSize screenSize = ScreenSize();
  // availableGeometry leaves out the screen parts the desktop reserves; with no screen the full
  // height is used.
  const int availableHeight = screen ? screen->availableGeometry().height() : screenSize.height();
  background_.Build(BackgroundArea(size(), screenSize, availableHeight), screenSize, force);
  renderer_.DrawBackground();
}

void TBoardCanvas::PickRandomBackground() {
  background_.PickRandom();
  // Forced, because the chosen picture changed even if one is already built.
  BuildBackground(true);
}

// ---------------------------------------------------------------------------
// The pause screen

void TBoardCanvas::CoverForPause() {
  // Used when a resize happens while paused: covers the board again and lays the pause pictures
  // out for the new size without calling Start.
  renderer_.DrawPauseCover();
  pause_.Layout(size());
  ShowBoard();
}

void TBoardCanvas::ShowPauseScreen() {
  // A second call while shown would otherwise start the pause pictures again.
  if (pause_.Shown()) return;
  renderer_.DrawPauseCover();
  pause_.Start(size());
  ShowBoard();
}

void TBoardCanvas::EndPauseScreen() {
  // Read before Stop, so pauseEnded is emitted only when a pause screen was showing; the board is
  // redrawn either way, without the solution.
  const bool wasShown = pause_.Shown();
  pause_.Stop();
  if (wasShown) emit pauseEnded();
  RedrawAll(false, true);
}

void TBoardCanvas::EndPauseFromFilter() {
  // The engine's pause ends first; if that did not take the pause screen away, it is ended here.
  SetPaused(game_, false);
  // Without a view that forwards the pause's end, it ends here.
  if (pause_.Shown()) EndPauseScreen();
  pauseFilter_->Install(false);
}

void TBoardCanvas::SetPauseInputFilter(bool on) { pauseFilter_->Install(on); }

void TBoardCanvas::SetAnimationInputFilter(bool on) { animationFilter_->Install(on); }

// ---------------------------------------------------------------------------
// The valid-move hint

void TBoardCanvas::ShowValidMovesHint(int column, int row, const std::vector<int>& digits) {
  const TValidMovesHintText hint = ValidMovesHintText(digits);
  const TPoint p = CellPosition(game_, column, row);
  // For example, a 32x32 cell gives an offset of 32/7 = 4 right and 32/1.5 = 21 down, inside the
  // cell. The point is mapped to global because the balloon takes screen coordinates.
  const QPoint point = mapToGlobal(QPoint(p.X + game_.CellWidth / 7, p.Y + static_cast<int>(game_.CellHeight / 1.5)));
  ShowHintBalloon(QString::fromStdString(hint.Title), QString::fromStdString(hint.Text), point);
}

void TBoardCanvas::ShowHintBalloon(const QString& title, const QString& text, QPoint screenPoint) {
  // The main window's control is used when set; otherwise the canvas makes its own once and keeps
  // it.
  if (!balloons_) {
    if (!ownBalloons_) ownBalloons_ = std::make_unique<C_THintBalloonControl>();
    balloons_ = ownBalloons_.get();
  }
  // This balloon stays until it is dismissed: no time limit for it alone.
  const int duration = balloons_->Duration;
  // The old Duration is kept and restored below, so other balloons keep their time limit.
  balloons_->Duration = 0;
  balloons_->ShowBalloon(kBalloonInformation, title, nullptr, screenPoint, text);
  balloons_->Duration = duration;
}

// ---------------------------------------------------------------------------
// Input

TfrmKNumPopUp& TBoardCanvas::NumberPopUp() {
  // Made when first needed: building its bars is a good part of a start-up.
  if (!popUp_) {
    popUp_ = std::make_unique<TfrmKNumPopUp>(module_, this);
    // A chosen digit goes straight to MakeMove, with no shift state and the pop-up's pencil flag.
    popUp_->OnChoice = [this](bool pencil, int x, int y, int digit) {
      MakeMove(game_, pencil, false, kShiftNone, x, y, digit);
    };
  }
  return *popUp_;
}

void TBoardCanvas::ShowNumberPopUp(int x, int y) {
  // The pop-up opens 10 pixels right of and below the click, in screen coordinates.
  NumberPopUp().ShowFor(x, y, mapToGlobal(QPoint(x, y)) + QPoint(10, 10));
}

void TBoardCanvas::HideNumberPopUp() {
  // No pop-up has been made yet, so there is nothing to hide.
  if (popUp_) popUp_->hide();
}

void TBoardCanvas::LoadCursors() {
  // Each name gives an A cursor at 10+i and a B cursor at 20+i. For example, "CUR_ARROW1A" becomes
  // 10 and "CUR_RIGHT_HAND1B" becomes 22.
  static const char* const kNames[] = {"CUR_ARROW1", "CUR_ARROW2", "CUR_RIGHT_HAND1",
                                       "CUR_RIGHT_HAND2", "CUR_LEFT_HAND1", "CUR_LEFT_HAND2"};
  for (int i = 0; i < 6; ++i) {
    const QString name = QString::fromLatin1(kNames[i]);
    cursors_.emplace_back(10 + i, module_.Cursor(name + "A"));
    cursors_.emplace_back(20 + i, module_.Cursor(name + "B"));
  }
}

QCursor TBoardCanvas::CursorAt(int index) const {
  // Index 10 always gives the standard arrow even though an entry with that index exists; any
  // index without an entry gives the arrow too.
  if (index != 10)
    for (const auto& entry : cursors_)
      if (entry.first == index) return entry.second;
  return QCursor(Qt::ArrowCursor);
}

void TBoardCanvas::ApplyCursorChoice(int index) {
  cursorChoice_ = index;
  // unsetCursor makes the canvas show its parent's cursor.
  if (index == 10) unsetCursor();
  else setCursor(CursorAt(index));
}

void TBoardCanvas::FormMouseMove(int x, int y) {
  // Only stored; FormDblClick later uses these as the position of the double click.
  game_.MouseX = x;
  game_.MouseY = y;
}

void TBoardCanvas::FormMouseDown() {
  // PopUpKeep is used up by one press, so the press after it closes the pop-up again.
  if (PopUpKeep) PopUpKeep = false;
  else HideNumberPopUp();
}

void TBoardCanvas::FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
  // Outside number mode the release writes a pencil mark; the right button sets MakeMove's second
  // flag, and kDigitSelect asks for no particular digit.
  MakeMove(game_, !game_.NumberMode, button == Qt::RightButton, BoardShiftState(modifiers), x, y, kDigitSelect);
}

void TBoardCanvas::FormDblClick() {
  PopUpKeep = true;
  // Uses the position stored by the last move event, with the same second flag that a right-button
  // release sets.
  MakeMove(game_, false, true, kShiftNone, game_.MouseX, game_.MouseY, 0);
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
