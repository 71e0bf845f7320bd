/*
 * Provides the program's clock: a QElapsedTimer-based SystemClock by default, replaceable through
 * SetClock, with CurrentClock returning the installed clock if there is one.
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

class SystemClock : public Clock {
 public:
  SystemClock() { timer_.start(); }
  // Counts milliseconds since the system clock was built, at the first CurrentClock call.
  double TickCount() override { return static_cast<double>(timer_.elapsed()); }
  void Sleep(int milliseconds) override {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
  }
  QDateTime Now() override { return QDateTime::currentDateTime(); }

 private:
  QElapsedTimer timer_;
};

Clock* installed = nullptr;

}  // namespace

Clock& CurrentClock() {
  static SystemClock system;
  return installed != nullptr ? *installed : system;
}

// Passing null returns to the system clock; the pointer is only stored, never deleted here.
void SetClock(Clock* clock) { installed = clock; }
