#pragma once
// Balloon hints: a small pop-up in the shape of a speech balloon, with a bold
// title and a text, whose stem points at a spot on the screen. The main
// window owns one control (Duration 1000, batCenter); each ShowBalloon opens
// a new balloon window. A balloon closes when it is clicked or typed in (the
// key goes nowhere else), when it loses the focus (a click anywhere else),
// when the application loses the foreground, after Duration milliseconds
// (0: no limit), or on CloseAll.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPoint>
#include <QPointer>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVariantAnimation;

enum class C_THintBalloonAnimationType {
  batNone,
  batBlend,  // fade in
  batCenter,  // grow from the centre
  batSlideLeftToRight,
  batSlideRightToLeft,
  batSlideTopToBottom,
  batSlideBottomToTop,
  batWipeLeftToRight,  // roll open in that direction
  batWipeRightToLeft,
  batWipeTopToBottom,
  batWipeBottomToTop,
};

// The icon kinds of ShowBalloon: 0 information, 1 error, 2 warning, any
// other none. The balloon shows no icon; the kind is accepted and kept.
inline constexpr int kBalloonInformation = 0;
inline constexpr int kBalloonError = 1;
inline constexpr int kBalloonWarning = 2;

// Fixed measures, in pixels.
inline constexpr int kBalloonStemHeight = 20;
inline constexpr int kBalloonStemWidth = 20;
inline constexpr int kBalloonStemOffset = 20;  // tip to the balloon's near side
inline constexpr int kBalloonCornerEllipse = 7;
inline constexpr int kBalloonMargin = 10;
inline constexpr int kBalloonMinWidth = 41;
inline constexpr int kBalloonMinHeight = 22;
inline const QColor kBalloonBackground{255, 255, 225};

// Where a balloon stands relative to the point its stem touches.
enum class TBalloonSide { AboveLeft, AboveRight, BelowLeft, BelowRight };

// The placement of a balloon, worked out from the screen, the point and the
// panel's wanted size; all pure arithmetic, so it is tested apart.
struct TBalloonPlacement {
  QSize Allowed;     // the largest panel the roomiest quarter takes
  TBalloonSide Side = TBalloonSide::BelowRight;
  QRect Window;      // screen rectangle of the balloon window
  QRect Panel;       // the body (panel) inside the window
  QPolygon Stem;     // the stem's triangle in window coordinates: tip first
};

// The room around `point` on a screen of `screen` (a rectangle in screen
// coordinates): left (x + 20 - 10), above (y - 20 - 10), right
// (width + 20 - x - 10), below (height - y - 20 - 10), x and y counted from
// the screen's corner. The quarter with the largest area gives the allowed
// panel size.
QSize BalloonAllowedSize(const QRect& screen, const QPoint& point);
// The side: above-left, above-right, below-left, below-right, the first whose
// room takes the panel; otherwise the roomiest quarter. The window is the
// panel plus the stem (at least 41 by 22), placed so that the tip is on the
// point.
TBalloonPlacement PlaceBalloon(const QRect& screen, const QPoint& point, const QSize& panel);

class C_THintBalloon;

class C_THintBalloonControl : public QObject {
  Q_OBJECT
public:
  explicit C_THintBalloonControl(QObject* parent = nullptr);
  ~C_THintBalloonControl() override;

  int Duration = 0;  // milliseconds; 0: no time limit
  C_THintBalloonAnimationType AnimationType = C_THintBalloonAnimationType::batBlend;
  int AnimationSpeed = 300;  // milliseconds

  // Opens a balloon at once, without waiting, and returns it. `control`, when
  // given, is pointed at its centre; otherwise `point` (screen coordinates).
  C_THintBalloon* ShowBalloon(int iconKind, const QString& title, QWidget* control, const QPoint& point,
                              const QString& text);
  // Frees every open balloon of the application; returns how many there were.
  int CloseAll();
  // The balloons open now.
  QList<C_THintBalloon*> OpenBalloons() const;

private:
  QList<QPointer<C_THintBalloon>> balloons_;
};

// One balloon window: borderless, on top, shaped like the balloon, light
// yellow with a one-pixel black frame along its outline.
class C_THintBalloon : public QWidget {
  Q_OBJECT
public:
  C_THintBalloon(int iconKind, const QString& title, const QString& text, const QPoint& target,
                 const QRect& screen);
  ~C_THintBalloon() override;

  // Shows the balloon with the animation and takes the focus; a duration
  // above 0 closes it after that many milliseconds.
  void Open(C_THintBalloonAnimationType animation, int speed, int duration);

  int IconKind() const { return iconKind_; }
  QString Title() const;
  QString Text() const;
  QPoint Target() const { return target_; }
  const TBalloonPlacement& Placement() const { return placement_; }
  TBalloonSide Side() const { return placement_.Side; }
  // The panel and its labels (the title label is hidden for an empty title).
  QScrollArea* Panel() const { return panel_; }
  QLabel* TitleLabel() const { return lblTitle_; }
  QLabel* TextLabel() const { return lblText_; }
  // True when the panel was cut to the allowed size and scrolls.
  bool Scrolls() const { return scrolls_; }
  // The window's outline: the rounded body joined with the stem.
  QPainterPath Outline() const;

  // Closes and frees the balloon (deferred to the event loop); true the
  // first time.
  bool Release();
  bool Releasing() const { return releasing_; }

protected:
  // While the balloon is the open one it has the keyboard: a key pressed
  // anywhere in the application closes it and goes nowhere else; a button
  // pressed elsewhere takes the focus away (the balloon closes, the press
  // goes on), a press on the balloon closes it.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void LayOut(const QRect& screen);
  void SetReveal(double progress);

  int iconKind_;
  QPoint target_;
  TBalloonPlacement placement_;
  C_THintBalloonAnimationType animation_ = C_THintBalloonAnimationType::batNone;
  QLabel* face_ = nullptr;  // the balloon's face: background and frame
  QRegion shape_;
  QScrollArea* panel_ = nullptr;
  QWidget* content_ = nullptr;
  QLabel* lblTitle_ = nullptr;
  QLabel* lblText_ = nullptr;
  QVariantAnimation* reveal_ = nullptr;
  bool scrolls_ = false;
  bool releasing_ = false;
};
