#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

// Lets events run until the condition holds or the time is up; tells whether it held.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 2000) {
  const QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}
