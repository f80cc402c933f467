#pragma once
// The pause screen: over the covered board (the renderer's pause cover) the
// two pause pictures, the upper one swaying left and right until the pause
// ends. It runs from the event loop: Start returns at once and a timer moves
// the picture; the pause command or the pause's input filter ends it.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>

class QPainter;
class TResourceModule;

class TPauseScreen : public QObject {
  Q_OBJECT

public:
  // `repaint` is asked to show a part of the window anew after a sway step.
  TPauseScreen(const TResourceModule& module, std::function<void(const QRect&)> repaint);

  bool Shown() const { return shown_; }
  // Loads the pictures, lays them out for an area of this size and starts
  // the sway.
  void Start(QSize area);
  // Lays the pictures out anew (a resize during the pause).
  void Layout(QSize area);
  // Stops the sway and lets the pictures go.
  void Stop();
  // The pictures over what the window shows.
  void Paint(QPainter& painter) const;

private:
  void Step();

  const TResourceModule& module_;
  std::function<void(const QRect&)> repaint_;
  QTimer timer_;
  bool shown_ = false;
  QImage upper_, lower_;
  QPoint upperPos_, lowerPos_;
  int upperX_ = 0, lowerX_ = 0;  // where each picture was laid out
  bool swayingRight_ = true;
};
