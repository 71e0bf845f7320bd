#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

// How long a test waits for what it checks before it fails; a bound for a broken program, not a
// pace: every wait ends as soon as its condition holds.
constexpr int FailureBoundMs = 60000;

// Lets events run until the condition holds or the bound is up; tells whether it held.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = FailureBoundMs) {
  const QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Waits without letting events run, as a window does that is busy, until the condition holds or
// the bound is up; tells whether it held.
inline bool WaitWithoutEvents(const std::function<bool()>& condition,
                              int milliseconds = FailureBoundMs) {
  const QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::yieldCurrentThread();
  }
  return true;
}
