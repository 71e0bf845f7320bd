#pragma once

#include <QString>

#include <qcustomplot.h>

// Ticks for an axis whose coordinates are date-times in days (days since 30 December 1899, the
// time of day as the fraction): ticks fall on round times and are labelled with the time of day.

// The round duration, in days, nearest to spanDays / tickCount: 1-2-5 steps below a second, the
// steps that divide a day evenly from a second to a day, whole days beyond.
double TimeOfDayTickStep(double spanDays, int tickCount);

// "hh:mm:ss", or "hh:mm:ss.zzz" with milliseconds, of a date-time rounded to the millisecond.
QString TimeOfDayLabel(double days, bool milliseconds);

class TimeOfDayTicker : public QCPAxisTicker {
 protected:
  double getTickStep(const QCPRange& range) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override;

 private:
  // Labels show milliseconds only when the ticks are less than a second apart; the step is
  // chosen before the labels of the same ticks are made.
  bool labelMilliseconds_ = false;
};
