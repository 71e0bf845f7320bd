/*
 * Turns measured values into the texts that fields display. Values outside a rule's window, or
 * angles with no trigonometric value, give OutOfRangeText. Kept values are formatted by range and
 * kind. Day counts become time stamps with milliseconds.
 */
#include "link/fielddisplay.h"

#include "link/phasetrig.h"
#include "platform/daycount.h"

namespace {

// Three decimals, rounded through single precision, never trimmed.
QString TrigText(Trig function, double phaseAngle, double voltage, double current) {
  const std::optional<double> y = PhaseTrig(function, phaseAngle);
  // PhaseTrig gives no value for an angle it cannot use, and this is checked before the zero test.
  if (!y) return OutOfRangeText;
  // With both voltage and current at 0, the text is "0" whatever the angle.
  if (voltage == 0 && current == 0) return QStringLiteral("0");
  // Worked example: y = -0.70711 gives -707.11, which rounds to -707 and shows as "-0.707"; y = 1
  // shows as "1.000".
  const std::int32_t n = RoundHalfAway(static_cast<float>(*y * 1000));
  return QString::number(n / 1000.0, 'f', 3);
}

// The day counts of 1 January 0001 and of the first moment after 31 December 9999.
constexpr double firstDay = -693593;
constexpr double pastLastDay = 2958466;

}  // namespace

QString QuantityText(const QuantityRule& rule, double value, std::int32_t voltageRange,
                     std::int32_t currentRange) {
  // The test is written as !(value >= Lo), so a NaN value also shows OutOfRangeText.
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
  // A NaN fails this check as well, so FromDayCount only sees days within years 1 to 9999.
  if (!(days >= firstDay && days < pastLastDay)) return std::nullopt;
  const QDateTime stamp = FromDayCount(days);
  return stamp.date().toString(QStringLiteral("yy-MM-dd")) + QLatin1Char(' ') +
         stamp.time().toString(QStringLiteral("hh:mm:ss:zzz"));
}
