#pragma once

#include <QDateTime>

// Time stamps are stored as a day count: days since 30 December 1899 00:00 local time, the
// fraction being the time of day. Both directions keep milliseconds.
double ToDayCount(const QDateTime& dateTime);
QDateTime FromDayCount(double days);

// The date and the time of day that a day count holds, as they stand: no time zone takes part.
// The time is the fraction in whole milliseconds, rounded; one that rounds to a whole day is
// midnight of the next.
struct DayCountParts {
  QDate date;
  int millisecondsOfDay;
};
DayCountParts SplitDayCount(double days);
