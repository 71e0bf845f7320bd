#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <functional>
#include <vector>

#include "platform/clock.h"

// A clock whose pauses cost no time: a pause is recorded and moves the tick count on at once.
// Between pauses the tick count follows the real time. Installed while the object lives.
class FastClock : public Clock {
 public:
  FastClock() {
    timer_.start();
    SetClock(this);
  }
  ~FastClock() override { SetClock(nullptr); }
  FastClock(const FastClock&) = delete;
  FastClock& operator=(const FastClock&) = delete;

  double TickCount() override {
    skipped_ += tickStep;
    return static_cast<double>(timer_.elapsed()) + skipped_;
  }
  void Sleep(int milliseconds) override {
    pauses.push_back(milliseconds);
    skipped_ += milliseconds;
    if (onSleep) onSleep(milliseconds);
  }
  QDateTime Now() override { return QDateTime::currentDateTime().addMSecs(skipped_); }

  // Time passes without a pause, as while the program waits for the next event.
  void Advance(qint64 milliseconds) { skipped_ += milliseconds; }

  std::vector<int> pauses;
  // Runs during each pause, as if it happened meanwhile.
  std::function<void(int)> onSleep;
  // Milliseconds that pass each time the program reads the tick count, as if what it timed had
  // taken that long.
  qint64 tickStep = 0;

 private:
  QElapsedTimer timer_;
  qint64 skipped_ = 0;
};
