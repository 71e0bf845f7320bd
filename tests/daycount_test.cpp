/*
 * Checks conversion between QDateTime and a day count from midnight on 1899-12-30 whose fraction
 * is the time of day, and that round trips keep every millisecond.
 */
#include "platform/daycount.h"

#include <gtest/gtest.h>

namespace {

TEST(DayCount, CountsDaysSinceTheEndOf1899WithTheTimeAsFraction) {
  struct Case {
    QDateTime dateTime;
    double days;
  };
  for (const Case& c : {
           Case{QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
           Case{QDateTime(QDate(1900, 1, 1), QTime(18, 0)), 2.75},
           Case{QDateTime(QDate(2000, 1, 1), QTime(12, 0)), 36526.5},
           Case{QDateTime(QDate(2024, 2, 29), QTime(6, 0)), 45351.25},
       }) {
    SCOPED_TRACE(c.dateTime.toString(Qt::ISODateWithMs).toStdString());
    // Exact comparison holds because 0.75, 0.5 and 0.25 are exact in binary; 1900-01-01 18:00 is
    // two days plus 0.75.
    EXPECT_EQ(ToDayCount(c.dateTime), c.days);
    EXPECT_EQ(FromDayCount(c.days), c.dateTime);
  }
}

TEST(DayCount, KeepsMillisecondsBothWays) {
  const QDateTime first(QDate(2024, 12, 31), QTime(0, 0));
  for (qint64 ms : {0LL, 1LL, 999LL, 43'200'001LL, 86'399'999LL, 86'400'000LL}) {
    const QDateTime dateTime = first.addMSecs(ms);
    EXPECT_EQ(FromDayCount(ToDayCount(dateTime)), dateTime) << ms;
  }
}

}  // namespace
