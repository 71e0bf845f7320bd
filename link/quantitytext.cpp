/*
 * Turns measured values and day counts into display texts. Quantities are checked against a rule's
 * window before formatting. Cos and sin go through PhaseTrig and are rounded to three decimals.
 * Time stamps are written digit by digit into a fixed pattern.
 */
#include "link/quantitytext.h"

#include "link/phasetrig.h"
#include "platform/daycount.h"

namespace {

// Three decimals, rounded through single precision, never trimmed.
QString TrigText(Trig function, double phaseAngle, double voltage, double current) {
  const std::optional<double> y = PhaseTrig(function, phaseAngle);
  if (!y) return OutOfRangeText;
  if (voltage == 0 && current == 0) return QStringLiteral("0");
  // Worked example: cos 30° ≈ 0.866025, which scales to 866.025, rounds to 866 and prints as
  // "0.866". Small values keep their three decimals, as in "0.050".
  const std::int32_t n = RoundHalfAway(static_cast<float>(*y * 1000));
  return QString::number(n / 1000.0, 'f', 3);
}

// The day counts of 1 January 0001 and of the first moment after 31 December 9999.
constexpr double firstDay = -693593;
constexpr double pastLastDay = 2958466;

}  // namespace

QString QuantityText(const QuantityRule& rule, double value, std::int32_t voltageRange,
                     std::int32_t currentRange) {
  // The negated test also catches NaN, because every comparison with NaN is false.
  if (value > rule.Hi || !(value >= rule.Lo)) return OutOfRangeText;
  return FormatValue(voltageRange, currentRange, rule.Kind, static_cast<float>(value));
}

QString CosineText(double phaseAngle, double voltage, double current) {
  return TrigText(Trig::Cosine, phaseAngle, voltage, current);
}

QString SineText(double phaseAngle, double voltage, double current) {
  return TrigText(Trig::Sine, phaseAngle, voltage, current);
}

std::optional<QString> TimeStampText(double days) {
  // The negated test also rejects NaN. The bounds keep the date inside years 1 to 9999.
  if (!(days >= firstDay && days < pastLastDay)) return std::nullopt;
  const auto [date, milliseconds] = SplitDayCount(days);
  int year = 0;
  int month = 0;
  int day = 0;
  date.getDate(&year, &month, &day);
  char16_t text[] = u"yy-MM-dd hh:mm:ss:zzz";
  const auto put = [&text](int at, int value, int digits) {
    // Digits are written right to left, so every field is zero-padded to its width; put(18, 7, 3)
    // writes "007".
    for (int digit = at + digits - 1; digit >= at; --digit, value /= 10) {
      text[digit] = static_cast<char16_t>(u'0' + value % 10);
    }
  };
  put(0, year % 100, 2);
  put(3, month, 2);
  put(6, day, 2);
  // Whole hours in the day's milliseconds, for example 45,000,000 ms gives 12.
  put(9, milliseconds / 3'600'000, 2);
  put(12, milliseconds / 60'000 % 60, 2);
  put(15, milliseconds / 1000 % 60, 2);
  put(18, milliseconds % 1000, 3);
  return QString::fromUtf16(text, std::size(text) - 1);
}
