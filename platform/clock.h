#pragma once

#include <QDateTime>

// The tick count, the pauses and the local time that the program's timed steps use. Tests install
// a clock of their own so that fixed pauses cost no time.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed moment, as the system's tick counter.
  virtual double TickCount() = 0;
  // Pauses the calling thread; no window message runs meanwhile.
  virtual void Sleep(int milliseconds) = 0;
  virtual QDateTime Now() = 0;
};

Clock& CurrentClock();
// Installs a clock; nullptr restores the system's.
void SetClock(Clock* clock);
