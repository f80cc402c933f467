#include "components/hint_balloon.h"

#include <QApplication>
#include <QBitmap>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <array>

#include "components/advanced_form.h"

namespace {

// The text label is laid out at its natural width up to this, then wraps;
// the narrowing of a panel that does not fit stops at the smallest width.
constexpr int kTextWidthLimit = 320;
constexpr int kTextSmallestWidth = 60;
constexpr int kTitleTop = 12;
constexpr int kTitleGap = 8;
constexpr int kBalloonFontPoints = 8;

bool IsAbove(TBalloonSide side) { return side == TBalloonSide::AboveLeft || side == TBalloonSide::AboveRight; }
bool IsLeft(TBalloonSide side) { return side == TBalloonSide::AboveLeft || side == TBalloonSide::BelowLeft; }

struct TRoom {
  TBalloonSide Side;
  int Width, Height;
  long long Area() const { return static_cast<long long>(std::max(0, Width)) * std::max(0, Height); }
};

// The four quarters around the point, in the order the side is chosen.
std::array<TRoom, 4> Rooms(const QRect& screen, const QPoint& point) {
  const int x = point.x() - screen.left(), y = point.y() - screen.top();
  const int left = x + kBalloonStemOffset - kBalloonMargin;
  const int above = y - kBalloonStemHeight - kBalloonMargin;
  const int right = screen.width() + kBalloonStemOffset - x - kBalloonMargin;
  const int below = screen.height() - y - kBalloonStemHeight - kBalloonMargin;
  return {{{TBalloonSide::AboveLeft, left, above},
           {TBalloonSide::AboveRight, right, above},
           {TBalloonSide::BelowLeft, left, below},
           {TBalloonSide::BelowRight, right, below}}};
}

const TRoom& RoomiestQuarter(const std::array<TRoom, 4>& rooms) {
  const TRoom* best = &rooms[0];
  for (const TRoom& room : rooms)
    if (room.Area() > best->Area()) best = &room;
  return *best;
}

QFont BalloonFont(bool bold) {
  InstallFontSubstitutes();
  QFont font(QString::fromLatin1(kDesignFontName), kBalloonFontPoints);
  font.setBold(bold);
  return font;
}

// The one balloon that has the keyboard (the newest open one).
QPointer<C_THintBalloon> focusedBalloon;

}  // namespace

QSize BalloonAllowedSize(const QRect& screen, const QPoint& point) {
  // The rooms are held here: the roomiest one is a reference into them.
  const std::array<TRoom, 4> rooms = Rooms(screen, point);
  const TRoom& room = RoomiestQuarter(rooms);
  return {std::max(0, room.Width), std::max(0, room.Height)};
}

TBalloonPlacement PlaceBalloon(const QRect& screen, const QPoint& point, const QSize& panel) {
  const std::array<TRoom, 4> rooms = Rooms(screen, point);
  TBalloonPlacement placement;
  const TRoom& roomiest = RoomiestQuarter(rooms);
  placement.Allowed = QSize(std::max(0, roomiest.Width), std::max(0, roomiest.Height));
  placement.Side = roomiest.Side;
  for (const TRoom& room : rooms)
    if (panel.width() <= room.Width && panel.height() <= room.Height) {
      placement.Side = room.Side;
      break;
    }

  const bool above = IsAbove(placement.Side), left = IsLeft(placement.Side);
  const int width = std::max(panel.width(), kBalloonMinWidth);
  const int height = std::max(panel.height() + kBalloonStemHeight, kBalloonMinHeight);
  const int bodyTop = above ? 0 : kBalloonStemHeight;
  const int bodyHeight = height - kBalloonStemHeight;
  placement.Panel = QRect(0, bodyTop, width, bodyHeight);

  // The stem: the tip on the point, 20 from the near side; its two other
  // corners on the body's edge, the nearer one straight above (or below) the
  // tip, the farther one 20 pixels further in.
  const int tipX = left ? width - kBalloonStemOffset : kBalloonStemOffset;
  const int farX = left ? tipX - kBalloonStemWidth : tipX + kBalloonStemWidth;
  const int tipY = above ? height : 0;
  const int edgeY = above ? bodyHeight : kBalloonStemHeight;
  placement.Stem = QPolygon({QPoint(tipX, tipY), QPoint(tipX, edgeY), QPoint(farX, edgeY)});
  placement.Window = QRect(point.x() - tipX, point.y() - tipY, width, height);
  return placement;
}

// ---------------------------------------------------------------------------

C_THintBalloonControl::C_THintBalloonControl(QObject* parent) : QObject(parent) {}

C_THintBalloonControl::~C_THintBalloonControl() {
  for (const QPointer<C_THintBalloon>& balloon : balloons_) delete balloon.data();
}

C_THintBalloon* C_THintBalloonControl::ShowBalloon(int iconKind, const QString& title, QWidget* control,
                                                   const QPoint& point, const QString& text) {
  const QPoint target = control ? control->mapToGlobal(control->rect().center()) : point;
  QScreen* screen = QGuiApplication::screenAt(target);
  if (!screen) screen = control ? control->screen() : QGuiApplication::primaryScreen();
  const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);

  auto* balloon = new C_THintBalloon(iconKind, title, text, target, screenRect);
  balloons_.removeAll(nullptr);
  balloons_.append(balloon);
  balloon->Open(AnimationType, AnimationSpeed, Duration);
  return balloon;
}

QList<C_THintBalloon*> C_THintBalloonControl::OpenBalloons() const {
  QList<C_THintBalloon*> open;
  for (const QPointer<C_THintBalloon>& balloon : balloons_)
    if (balloon && !balloon->Releasing()) open.append(balloon.data());
  return open;
}

int C_THintBalloonControl::CloseAll() {
  int closed = 0;
  for (C_THintBalloon* balloon : OpenBalloons())
    if (balloon->Release()) ++closed;
  balloons_.removeAll(nullptr);
  return closed;
}

// ---------------------------------------------------------------------------

// A tool-tip window is never activated, so the window that was active keeps
// its active caption while the balloon is up; the balloon takes the keyboard
// through its application-wide event filter instead of the window focus.
C_THintBalloon::C_THintBalloon(int iconKind, const QString& title, const QString& text, const QPoint& target,
                               const QRect& screen)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      iconKind_(iconKind),
      target_(target) {
  setObjectName(QStringLiteral("HintBalloon"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);

  face_ = new QLabel(this);
  face_->setObjectName(QStringLiteral("BalloonFace"));

  panel_ = new QScrollArea(face_);
  panel_->setObjectName(QStringLiteral("BalloonPanel"));
  panel_->setFrameShape(QFrame::NoFrame);  // a panel without bevel
  panel_->setWidgetResizable(false);
  panel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  panel_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  panel_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  panel_->viewport()->setAutoFillBackground(false);
  for (QScrollBar* bar : {panel_->horizontalScrollBar(), panel_->verticalScrollBar()})
    bar->setStyleSheet(QStringLiteral("QScrollBar { background: #fffff0; border: none; }"
                                      "QScrollBar::handle { background: #c8c8a8; min-width: 12px; min-height: 12px; }"
                                      "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"));

  content_ = new QWidget;
  content_->setAutoFillBackground(false);
  lblTitle_ = new QLabel(title, content_);
  lblTitle_->setObjectName(QStringLiteral("BalloonTitle"));
  lblTitle_->setFont(BalloonFont(true));
  lblTitle_->setTextFormat(Qt::PlainText);
  lblText_ = new QLabel(text, content_);
  lblText_->setObjectName(QStringLiteral("BalloonText"));
  lblText_->setFont(BalloonFont(false));
  lblText_->setTextFormat(Qt::PlainText);
  lblText_->setWordWrap(true);
  lblText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QLabel* label : {lblTitle_, lblText_}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
  }
  panel_->setWidget(content_);

  LayOut(screen);
}

C_THintBalloon::~C_THintBalloon() {
  if (qApp) qApp->removeEventFilter(this);
}

QString C_THintBalloon::Title() const { return lblTitle_->text(); }
QString C_THintBalloon::Text() const { return lblText_->text(); }

void C_THintBalloon::LayOut(const QRect& screen) {
  const QSize allowed = BalloonAllowedSize(screen, target_);

  // The title at (10, 12), sized to its text; the text below it.
  int textTop = kBalloonMargin;
  int titleRight = 0;
  if (lblTitle_->text().isEmpty()) {
    lblTitle_->hide();
  } else {
    const QSize titleSize = lblTitle_->sizeHint();
    lblTitle_->setGeometry(kBalloonMargin, kTitleTop, titleSize.width(), titleSize.height());
    textTop = kTitleTop + titleSize.height() + kTitleGap;
    titleRight = kBalloonMargin + titleSize.width();
  }

  const QFontMetrics metrics(lblText_->font());
  const int natural =
      metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextExpandTabs, lblText_->text()).width() + 2;
  auto panelFor = [&](int width) {
    const int height = lblText_->text().isEmpty() ? 0 : lblText_->heightForWidth(width);
    return QSize(kBalloonMargin + width + kBalloonMargin, textTop + std::max(0, height) + kBalloonMargin);
  };
  auto fits = [&](int width) {
    const QSize panel = panelFor(width);
    return panel.width() <= allowed.width() && panel.height() <= allowed.height();
  };

  // A panel that does not fit narrows its text in steps of 10 pixels; when
  // no width fits, the width it started with is kept (and scrolls below).
  int textWidth = std::max(1, std::min(natural, kTextWidthLimit));
  if (!fits(textWidth)) {
    int width = textWidth;
    while (width - 10 >= kTextSmallestWidth) {
      width -= 10;
      if (fits(width)) {
        textWidth = width;
        break;
      }
    }
  }
  QSize panel = panelFor(textWidth);
  // A title wider than the panel widens it and the text.
  if (titleRight + kBalloonMargin > panel.width()) {
    textWidth = titleRight - kBalloonMargin;
    panel = panelFor(textWidth);
    panel.setWidth(titleRight + kBalloonMargin);
  }
  const QSize content = panel;
  lblText_->setGeometry(kBalloonMargin, textTop, textWidth, content.height() - textTop - kBalloonMargin);
  content_->resize(content);

  // Still too large: cut to the allowed size, the contents scroll.
  scrolls_ = panel.width() > allowed.width() || panel.height() > allowed.height();
  if (scrolls_) panel = panel.boundedTo(allowed).expandedTo(QSize(kBalloonMinWidth, 2 * kBalloonMargin));

  placement_ = PlaceBalloon(screen, target_, panel);
  setGeometry(placement_.Window);
  const QSize size = placement_.Window.size();
  face_->setGeometry(0, 0, size.width(), size.height());
  panel_->setGeometry(placement_.Panel);
  // The panel's own rounded shape, 1 pixel inside the body, keeps the frame.
  QPainterPath inner;
  inner.addRoundedRect(QRectF(QPointF(1, 1), QSizeF(placement_.Panel.size()) - QSizeF(2, 2)),
                       kBalloonCornerEllipse / 2.0, kBalloonCornerEllipse / 2.0);
  panel_->setMask(QRegion(inner.toFillPolygon().toPolygon()));

  // The face: the light yellow shape with a one-pixel black frame along its
  // outline, the outline being the pixels of the shape next to the outside.
  QImage shape(size, QImage::Format_ARGB32);
  shape.fill(Qt::transparent);
  {
    QPainter p(&shape);
    p.setPen(Qt::NoPen);
    p.setBrush(kBalloonBackground);
    p.drawPath(Outline());
  }
  QImage face = shape.copy();
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < shape.width() && y < shape.height() && qAlpha(shape.pixel(x, y)) > 0;
  };
  for (int y = 0; y < shape.height(); ++y)
    for (int x = 0; x < shape.width(); ++x)
      if (inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)))
        face.setPixel(x, y, qRgb(0, 0, 0));
  face_->setPixmap(QPixmap::fromImage(face));
  shape_ = QRegion(QBitmap::fromImage(shape.createAlphaMask()));
  setMask(shape_);
}

QPainterPath C_THintBalloon::Outline() const {
  QPainterPath body;
  body.addRoundedRect(QRectF(placement_.Panel), kBalloonCornerEllipse / 2.0, kBalloonCornerEllipse / 2.0);
  QPolygonF stem(placement_.Stem);
  // The stem overlaps the body's edge by a pixel so the two join.
  const bool above = IsAbove(placement_.Side);
  for (int i = 1; i < stem.size(); ++i) stem[i].ry() += above ? -1 : 1;
  QPainterPath triangle;
  triangle.addPolygon(stem);
  triangle.closeSubpath();
  return body.united(triangle);
}

void C_THintBalloon::Open(C_THintBalloonAnimationType animation, int speed, int duration) {
  // The newest balloon takes the focus, so the one that had it closes.
  if (focusedBalloon && focusedBalloon != this) focusedBalloon->Release();
  focusedBalloon = this;
  qApp->installEventFilter(this);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) Release();
  });

  animation_ = animation;
  const bool animate = animation != C_THintBalloonAnimationType::batNone && speed > 0;
  SetReveal(animate ? 0.0 : 1.0);
  show();
  raise();
  if (animate) {
    reveal_ = new QVariantAnimation(this);
    reveal_->setStartValue(0.0);
    reveal_->setEndValue(1.0);
    reveal_->setDuration(speed);
    connect(reveal_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { SetReveal(value.toDouble()); });
    reveal_->start();
  }
  if (duration > 0) QTimer::singleShot(duration, this, [this] { Release(); });
}

void C_THintBalloon::SetReveal(double progress) {
  using A = C_THintBalloonAnimationType;
  const int w = width(), h = height();
  const int pw = static_cast<int>(w * progress + 0.5), ph = static_cast<int>(h * progress + 0.5);
  QRect visible(0, 0, w, h);
  QPoint offset(0, 0);
  switch (animation_) {
    case A::batNone:
      break;
    case A::batBlend:
      setWindowOpacity(progress);
      break;
    case A::batCenter:
      visible = QRect(0, 0, pw, ph);
      visible.moveCenter(QRect(0, 0, w, h).center());
      break;
    case A::batSlideLeftToRight:
      visible = QRect(0, 0, pw, h);
      offset = QPoint(pw - w, 0);
      break;
    case A::batSlideRightToLeft:
      visible = QRect(w - pw, 0, pw, h);
      offset = QPoint(w - pw, 0);
      break;
    case A::batSlideTopToBottom:
      visible = QRect(0, 0, w, ph);
      offset = QPoint(0, ph - h);
      break;
    case A::batSlideBottomToTop:
      visible = QRect(0, h - ph, w, ph);
      offset = QPoint(0, h - ph);
      break;
    case A::batWipeLeftToRight:
      visible = QRect(0, 0, pw, h);
      break;
    case A::batWipeRightToLeft:
      visible = QRect(w - pw, 0, pw, h);
      break;
    case A::batWipeTopToBottom:
      visible = QRect(0, 0, w, ph);
      break;
    case A::batWipeBottomToTop:
      visible = QRect(0, h - ph, w, ph);
      break;
  }
  face_->move(offset);
  QRegion region = shape_.translated(offset).intersected(QRegion(visible));
  // An empty mask would show the whole window: keep one transparent pixel.
  if (region.isEmpty()) region = QRegion(0, 0, 1, 1);
  setMask(region);
}

bool C_THintBalloon::Release() {
  if (releasing_) return false;
  releasing_ = true;
  if (qApp) qApp->removeEventFilter(this);
  if (reveal_) reveal_->stop();
  if (focusedBalloon == this) focusedBalloon = nullptr;
  close();  // hidden now, freed by the event loop
  return true;
}

bool C_THintBalloon::eventFilter(QObject* watched, QEvent* event) {
  if (releasing_) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // The key belongs to the balloon: no shortcut fires for it.
      if (focusedBalloon == this) {
        event->accept();
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (focusedBalloon == this) {
        Release();
        return true;
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress: {
      if (!watched->isWidgetType()) break;
      auto* widget = static_cast<QWidget*>(watched);
      if (widget == this || isAncestorOf(widget)) {
        // The scroll bars of a panel cut to the screen scroll it.
        if (qobject_cast<QScrollBar*>(widget) || (widget->parentWidget() && qobject_cast<QScrollBar*>(widget->parentWidget())))
          break;
        // A click on the balloon: it closes, the click goes nowhere else.
        Release();
        return true;
      }
      // A click elsewhere takes the focus away; the press goes on.
      if (focusedBalloon == this) Release();
      break;
    }
    default:
      break;
  }
  return false;
}
