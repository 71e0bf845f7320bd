#pragma once

#include <QDateTime>

// Time stamps are stored as a day count: days since 30 December 1899 00:00 local time, the
// fraction being the time of day. Both directions keep milliseconds.
double ToDayCount(const QDateTime& dateTime);
QDateTime FromDayCount(double days);
