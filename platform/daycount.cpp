#include "platform/daycount.h"

#include <cmath>

namespace {
constexpr double millisecondsPerDay = 86400000.0;
const QDate dayZero(1899, 12, 30);
}  // namespace

double ToDayCount(const QDateTime& dateTime) {
  const QDateTime local = dateTime.toLocalTime();
  return static_cast<double>(dayZero.daysTo(local.date())) +
         local.time().msecsSinceStartOfDay() / millisecondsPerDay;
}

QDateTime FromDayCount(double days) {
  const double whole = std::floor(days);
  qint64 milliseconds = std::llround((days - whole) * millisecondsPerDay);
  QDate date = dayZero.addDays(static_cast<qint64>(whole));
  if (milliseconds >= static_cast<qint64>(millisecondsPerDay)) {
    date = date.addDays(1);
    milliseconds = 0;
  }
  return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds)));
}
