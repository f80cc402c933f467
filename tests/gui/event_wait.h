#pragma once
// Waiting in a test for what the event loop brings about (a pause ended by a
// key press, a timer-driven state run out), bounded so a fault fails the
// test instead of hanging it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <functional>

// Handles events until `done` holds or `milliseconds` have passed; whether it holds.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 10000) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  return done();
}
