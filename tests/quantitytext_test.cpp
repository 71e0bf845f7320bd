/*
 * Tests the field display's texts. QuantityText formats a value by its rule and the voltage and
 * current ranges, or gives "----" outside the rule's window. CosineText and SineText are derived
 * from a phase angle. TimeStampText turns a day count into a "yy-MM-dd hh:mm:ss:zzz" text, or into
 * no text. The time-stamp texts are checked against what QDateTime prints under several TZ
 * settings, which LocalTimeZone sets and restores around each block.
 */
#include "link/quantitytext.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

#include "platform/daycount.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// One QuantityText call and the text it must give, with a name for the failure message.
struct RuleCase {
  const char* name;
  QuantityRule rule;
  double value;
  std::int32_t voltageRange;
  std::int32_t currentRange;
  const char* text;
};

// The ranges set the decimals: a power of 1.2345 with ranges 3 and 5 gives "1.235", and
// three-phase power gives "999.90" with those ranges but "700.0" with none. A voltage range above
// 3 is read as 0, so 229.64 gives "230".
const RuleCase ruleCases[] = {
    // Both bounds belong to the window.
    {"voltage at 600", VoltageRule, 600, 0, 0, "600"},
    {"voltage at -600", VoltageRule, -600, 0, 0, "-600"},
    {"voltage just above", VoltageRule, 600.01, 0, 0, "----"},
    {"voltage just below", VoltageRule, -600.01, 0, 0, "----"},
    {"voltage not a number", VoltageRule, NaN, 0, 0, "----"},
    {"voltage infinite", VoltageRule, Inf, 0, 0, "----"},
    {"voltage minus infinite", VoltageRule, -Inf, 0, 0, "----"},
    {"voltage of -0.1 with one decimal", VoltageRule, -0.1, 2, 0, "-0.1"},
    {"voltage range beyond 3 reads as 0", VoltageRule, 229.64, 9, 0, "230"},
    {"stored voltage of -5", StoredVoltageRule, -5, 0, 0, "----"},
    {"stored voltage at 750", StoredVoltageRule, 750, 0, 0, "750"},
    {"stored voltage just above", StoredVoltageRule, 750.5, 0, 0, "----"},
    {"frequency at 30", FrequencyRule, 30, 0, 0, "30.0"},
    {"frequency at 999.9", FrequencyRule, 999.9, 0, 0, "999.9"},
    {"frequency one step above 999.9", FrequencyRule, std::nextafter(999.9, Inf), 0, 0, "----"},
    {"frequency below 30", FrequencyRule, 29.99, 0, 0, "----"},
    {"frequency of 1000", FrequencyRule, 1000, 0, 0, "----"},
    {"frequency of 0, as a null reads", FrequencyRule, 0, 0, 0, "----"},
    {"single-phase power of 700", SinglePhasePowerRule, 700, 0, 0, "----"},
    {"three-phase power of 700", ThreePhasePowerRule, 700, 0, 0, "700.0"},
    {"three-phase power at 999.9", ThreePhasePowerRule, 999.9, 3, 5, "999.90"},
    {"three-phase power at -999.9", ThreePhasePowerRule, -999.9, 3, 5, "-999.90"},
    {"three-phase power of 999.95", ThreePhasePowerRule, 999.95, 0, 0, "----"},
    {"three-phase power one step below -999.9", ThreePhasePowerRule, std::nextafter(-999.9, -Inf),
     0, 0, "----"},
    {"power by both ranges", SinglePhasePowerRule, 1.2345, 3, 5, "1.235"},
    {"power factor at 1", PowerFactorRule, 1, 0, 0, "1.000"},
    {"power factor at -1", PowerFactorRule, -1, 0, 0, "-1.000"},
    {"power factor above 1", PowerFactorRule, 1.0001, 0, 0, "----"},
    {"phase angle at -180", PhaseAngleRule, -180, 0, 0, "-180.0"},
    {"phase angle above 180", PhaseAngleRule, 180.5, 0, 0, "----"},
    {"voltage peak at 1000", VoltagePeakRule, 1000, 3, 5, "1000"},
    {"voltage peak below 0", VoltagePeakRule, -0.5, 0, 0, "----"},
    {"current below 0", CurrentRule, -0.1, 0, 0, "----"},
    {"current of negative zero", CurrentRule, -0.0, 0, 3, " 0.0"},
    {"current at 1000, trimmed", CurrentRule, 1000, 0, 5, "1000.0"},
    {"current peak at 1800", CurrentPeakRule, 1800, 0, 0, "1800"},
    {"current peak just above", CurrentPeakRule, 1800.5, 0, 0, "----"},
    {"distortion at 100", DistortionRule, 100, 0, 0, "100.0"},
    {"distortion below 0", DistortionRule, -0.01, 0, 0, "----"},
    {"stored current harmonic", StoredCurrentHarmonicRule, 12.5, 0, 2, "12.5"},
    {"stored current harmonic of 1200", StoredCurrentHarmonicRule, 1200, 0, 2, "----"},
    {"stored voltage harmonic of -12", StoredVoltageHarmonicRule, -12, 3, 0, "-12.0"},
};

TEST(FieldDisplay, QuantityTextKeepsTheWindowAndFormatsInside) {
  EXPECT_EQ(OutOfRangeText, "----");
  for (const RuleCase& c : ruleCases) {
    // The case's name is printed with a failure so the failing row can be found.
    EXPECT_EQ(QuantityText(c.rule, c.value, c.voltageRange, c.currentRange), c.text) << c.name;
  }
}

TEST(FieldDisplay, CosineAndSineFromThePhaseAngle) {
  struct Case {
    double phaseAngle, voltage, current;
    const char* cosine;
    const char* sine;
  };
  // A record with zero voltage and zero current, negative zero included, gives "0". A current of
  // 0.1 alone is enough for the real value. An angle outside the window gives "----" before the
  // empty record is considered.
  for (const Case& c : {
           Case{60, 230, 1, "0.500", "0.866"},
           Case{-60, 230, 1, "0.500", "-0.866"},
           Case{90, 230, 1, "0.000", "1.000"},
           Case{-180, 230, 1, "-1.000", "0.000"},
           Case{180, 230, 1, "-1.000", "0.000"},
           Case{45, 230, 1, "0.707", "0.707"},
           Case{180.5, 230, 1, "----", "----"},
           Case{-180.5, 230, 1, "----", "----"},
           Case{NaN, 230, 1, "----", "----"},
           Case{60, 0, 0, "0", "0"},
           Case{200, 0, 0, "----", "----"},  // the window comes before the empty record
           Case{60, 0, 0.1, "0.500", "0.866"},
           Case{60, -0.0, 0, "0", "0"},
       }) {
    SCOPED_TRACE(testing::Message() << c.phaseAngle << " " << c.voltage << " " << c.current);
    EXPECT_EQ(CosineText(c.phaseAngle, c.voltage, c.current), c.cosine);
    EXPECT_EQ(SineText(c.phaseAngle, c.voltage, c.current), c.sine);
  }
}

TEST(FieldDisplay, TimeStampTextOfADayCount) {
  // Day 46366 is 10 December 2026 and day 0 is 30 December 1899, as the expected texts show.
  constexpr double december10th2026 = 46366;
  // One millisecond as a fraction of a day.
  constexpr double millisecond = 1.0 / 86'400'000;
  struct Case {
    double days;
    const char* text;  // nullptr: no text
  };
  // A quarter of a millisecond before midnight rounds up to the next day, while a whole
  // millisecond before stays at 23:59:59:999. Non-finite and huge counts give no text.
  for (const Case& c : {
           Case{december10th2026 + (16 * 3600 + 13 * 60 + 55.123) / 86400, "26-12-10 16:13:55:123"},
           Case{46388, "27-01-01 00:00:00:000"},
           Case{0, "99-12-30 00:00:00:000"},
           Case{december10th2026 + 1 - millisecond / 4, "26-12-11 00:00:00:000"},
           Case{december10th2026 + 1 - millisecond, "26-12-10 23:59:59:999"},
           Case{NaN, nullptr},
           Case{Inf, nullptr},
           Case{1e300, nullptr},
           Case{-1e300, nullptr},
       }) {
    SCOPED_TRACE(c.days);
    const std::optional<QString> text = TimeStampText(c.days);
    if (c.text) {
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(*text, c.text);
    } else {
      // The message is built only when the expectation fails, that is when text has a value, so
      // the dereference is reached only then.
      EXPECT_FALSE(text.has_value()) << text->toStdString();
    }
  }
}

// The time zone named by TZ while it lives.
class LocalTimeZone {
 public:
  // hadZone_ and previous_ are default member initialisers that run before this body, so they hold
  // the TZ from before the change.
  explicit LocalTimeZone(const char* zone) {
    qputenv("TZ", zone);
    // tzset makes the C library read TZ again, so local time follows the new zone.
    tzset();
  }
  ~LocalTimeZone() {
    // Puts back the earlier TZ, or removes it when there was none, then has the library read it
    // again.
    if (hadZone_) {
      qputenv("TZ", previous_);
    } else {
      qunsetenv("TZ");
    }
    tzset();
  }
  LocalTimeZone(const LocalTimeZone&) = delete;
  LocalTimeZone& operator=(const LocalTimeZone&) = delete;

 private:
  const bool hadZone_ = qEnvironmentVariableIsSet("TZ");
  const QByteArray previous_ = qgetenv("TZ");
};

// The text as a local QDateTime of the day count prints it.
QString DateTimeText(double days) {
  // QDateTime's own conversion of the day count serves as the expected text.
  const QDateTime stamp = FromDayCount(days);
  return stamp.date().toString(QStringLiteral("yy-MM-dd")) + QLatin1Char(' ') +
         stamp.time().toString(QStringLiteral("hh:mm:ss:zzz"));
}

// In time zones with and without daylight-saving time, that of Sao Paulo changing at midnight.
TEST(FieldDisplay, TimeStampTextIsTheDateAndTimeThatADateTimePrints) {
  constexpr double millisecond = 1.0 / 86'400'000;
  // The fixed days are the texts of the earlier test, both ends of the anyDay range, and negative
  // counts with a fraction.
  std::vector<double> days{46366 + (16 * 3600 + 13 * 60 + 55.123) / 86400,
                           46388,
                           0,
                           46367 - millisecond / 4,
                           46367 - millisecond,
                           -693593,
                           2958466 - millisecond,
                           2958466 - millisecond / 4,
                           -0.5,
                           -1.25};
  // A fixed seed gives the same 20000 rounds of days on every run, so a failure repeats.
  std::mt19937_64 random(13);
  std::uniform_real_distribution<double> anyDay(-693593, 2958466);
  std::uniform_real_distribution<double> recentDay(0, 73051);  // 1899 ... 2099
  std::uniform_real_distribution<double> fraction(0, 1);
  std::uniform_real_distribution<double> nearMidnight(-2 * millisecond, 2 * millisecond);
  std::uniform_int_distribution<int> year(1, 9998);  // the month after stays within the range
  std::uniform_int_distribution<int> month(1, 12);
  const QDate dayZero(1899, 12, 30);
  for (int i = 0; i < 20000; ++i) {
    days.push_back(anyDay(random));
    days.push_back(recentDay(random));
    // The last day of a month (29 February in leap years) and the first of the next, at any time
    // and around midnight.
    const QDate first(year(random), month(random), 1);
    // The day count of the last day of the month, found by going from the first one month on and
    // one day back.
    const double last = static_cast<double>(dayZero.daysTo(first.addMonths(1).addDays(-1)));
    days.push_back(last + fraction(random));
    // Around the midnight that starts the next month, within two milliseconds either side.
    days.push_back(last + 1 + nearMidnight(random));
    // A whole day of the recent range, shifted a little around its midnight.
    days.push_back(std::floor(recentDay(random)) + nearMidnight(random));
  }
  for (const char* zone : {"UTC", "Europe/Berlin", "America/Sao_Paulo"}) {
    // Each zone is set for its round and restored when local goes out of scope.
    const LocalTimeZone local(zone);
    for (const double day : days) {
      const std::optional<QString> text = TimeStampText(day);
      ASSERT_TRUE(text.has_value()) << day;
      // 17 significant digits print the failing day exactly enough to repeat it.
      ASSERT_EQ(*text, DateTimeText(day)) << zone << " " << std::setprecision(17) << day;
    }
  }
}

TEST(FieldDisplay, TimeStampTextKeepsATimeThatTheLocalZoneSkips) {
  {
    const LocalTimeZone berlin("Europe/Berlin");  // 31 March 2024: from 02:00 on to 03:00
    // 45382 + 2.5 / 24 is 02:30 on that day, a time the zone skips; the expected text still shows
    // 02:30.
    EXPECT_EQ(TimeStampText(45382 + 2.5 / 24), "24-03-31 02:30:00:000");
  }
  // Set after Berlin's block has restored TZ. 43408 + 0.25 / 24 is 00:15, inside the skipped hour.
  const LocalTimeZone saoPaulo("America/Sao_Paulo");  // 4 November 2018: from 00:00 on to 01:00
  EXPECT_EQ(TimeStampText(43408 + 0.25 / 24), "18-11-04 00:15:00:000");
}

}  // namespace
