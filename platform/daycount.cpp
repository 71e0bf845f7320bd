/*
 * Converts between QDateTime and a floating day count anchored at dayZero. FromDayCount goes
 * through SplitDayCount, which splits a count into a date and the rounded milliseconds of the day.
 */
#include "platform/daycount.h"

#include <cmath>

namespace {
constexpr double millisecondsPerDay = 86400000.0;
const QDate dayZero(1899, 12, 30);
}  // namespace

double ToDayCount(const QDateTime& dateTime) {
  const QDateTime local = dateTime.toLocalTime();
  // 31 December 1899 at 18:00 local time is 1 day plus 0.75.
  return static_cast<double>(dayZero.daysTo(local.date())) +
         local.time().msecsSinceStartOfDay() / millisecondsPerDay;
}

QDateTime FromDayCount(double days) {
  const DayCountParts parts = SplitDayCount(days);
  return QDateTime(parts.date, QTime::fromMSecsSinceStartOfDay(parts.millisecondsOfDay));
}

DayCountParts SplitDayCount(double days) {
  // floor rather than truncation, so -0.25 is day -1 plus 0.75 of a day: 29 December at 18:00.
  const double whole = std::floor(days);
  qint64 milliseconds = std::llround((days - whole) * millisecondsPerDay);
  QDate date = dayZero.addDays(static_cast<qint64>(whole));
  // A fraction just below 1 can round to 86400000, which is no valid time of day, so it becomes
  // midnight of the next date.
  if (milliseconds >= static_cast<qint64>(millisecondsPerDay)) {
    date = date.addDays(1);
    milliseconds = 0;
  }
  return {date, static_cast<int>(milliseconds)};
}
