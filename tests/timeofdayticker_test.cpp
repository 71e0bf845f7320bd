/*
 * Checks two helpers for time axes that take a day count, where a whole day is 1.0: the label for
 * a time of day, rounded to the millisecond, and the step between ticks for a span and a wanted
 * tick count.
 */
#include "platform/timeofdayticker.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One second as a fraction of a day; kNoon is half a day past a whole day count, so it labels as
// 12:00:00.
constexpr double kSecond = 1.0 / 86400;
constexpr double kNoon = 45000.5;

TEST(TimeOfDayTicker, LabelsTheTimeOfDayRoundedToTheMillisecond) {
  const struct {
    double days;
    bool milliseconds;
    const char* label;
  } cases[] = {
      {kNoon, false, "12:00:00"},
      {kNoon + 1.5 * kSecond, true, "12:00:01.500"},
      {kNoon + 1.5 * kSecond, false, "12:00:01"},
      {kNoon + 5 * kSecond - 1e-12, false, "12:00:05"},  // a tick computed a hair short
      {45000.0 + 0.9999999999, false, "00:00:00"},       // rounds up to the next midnight
      {-5 * kSecond, false, "23:59:55"},                 // before day 0 the clock runs on
      {std::numeric_limits<double>::quiet_NaN(), false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeOfDayLabel(c.days, c.milliseconds).toStdString(), c.label) << c.days;
  }
}

TEST(TimeOfDayTicker, StepsByRoundDurationsNearestToTheWantedCount) {
  const struct {
    double spanSeconds;
    int tickCount;
    double stepSeconds;
  } cases[] = {
      {30, 5, 5},   {30, 3, 10},           {24, 5, 5},
      {30, 0, 30},  {0.5, 5, 0.1},         {3600, 6, 600},
      {100, 4, 30}, {7 * 86400, 7, 86400}, {30 * 86400, 5, 5 * 86400},
      {0, 5, 1},    {-30, 5, 1},
  };
  for (const auto& c : cases) {
    // Span and step are given in seconds and converted to days: 100 s in 4 ticks wants 25 s and
    // gets 30 s, and a zero or negative span gives 1 s.
    EXPECT_NEAR(TimeOfDayTickStep(c.spanSeconds * kSecond, c.tickCount) / kSecond, c.stepSeconds,
                1e-6 * c.stepSeconds)
        << c.spanSeconds << " s in " << c.tickCount;
  }
}

}  // namespace
