/*
 * Turns record values into the texts of the main window's fields: a quantity checked against its
 * rule's window, cos and sin of a phase angle, and a time stamp.
 */
#include "mainwindow/fielddisplay.h"

#include <cmath>

#include "platform/daycount.h"

namespace {

enum class Trig { Cosine, Sine };

QString TrigText(Trig function, double phaseAngle, double voltage, double current) {
  // Written as !(>=) so that a NaN angle also gives OutOfRangeText.
  if (phaseAngle > 180 || !(phaseAngle >= -180)) return OutOfRangeText;
  if (voltage == 0 && current == 0) return QStringLiteral("0");
  // Pi to seven decimals only, as these texts have always been computed.
  const double radians = phaseAngle * 3.1415926 / 180;
  const double y = function == Trig::Cosine ? std::cos(radians) : std::sin(radians);
  // Rounded to thousandths through single precision; for example, 60 degrees gives 500 and the
  // text 0.500.
  const std::int32_t n = RoundHalfAway(static_cast<float>(y * 1000));
  return QString::number(n / 1000.0, 'f', 3);
}

// The day counts of 1 January 0001 and of the first moment after 31 December 9999.
constexpr double firstDay = -693593;
constexpr double pastLastDay = 2958466;

}  // namespace

QString QuantityText(const QuantityRule& rule, double value, std::int32_t voltageRange,
                     std::int32_t currentRange) {
  // NaN fails value >= rule.Lo, so it also counts as out of range.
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
  // The negated test also rejects NaN, and the upper bound is exclusive.
  if (!(days >= firstDay && days < pastLastDay)) return std::nullopt;
  const QDateTime stamp = FromDayCount(days);
  return stamp.date().toString(QStringLiteral("yy-MM-dd")) + QLatin1Char(' ') +
         stamp.time().toString(QStringLiteral("hh:mm:ss:zzz"));
}
