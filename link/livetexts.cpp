#include "link/livetexts.h"

#include <cmath>

#include "link/valueformat.h"
#include "platform/textnumber.h"

namespace {

const QString NoValue = QStringLiteral("----");

// The meter's own approximation of pi, which the readout's cos and sin are computed with.
constexpr double MeterPi = 3.1415926;

std::optional<double> PhaseRadians(const QString& phaseAngle) {
  const double degrees = TextToFloat(phaseAngle);
  if (degrees < -180 || degrees > 180) return std::nullopt;
  return degrees * MeterPi / 180;
}

QString ThreeDecimals(double value) {
  return FormatValue(1, 1, vkThreeDecimals, static_cast<float>(value));
}

}  // namespace

QString PhaseCosText(const QString& phaseAngle) {
  const std::optional<double> radians = PhaseRadians(phaseAngle);
  return radians ? ThreeDecimals(std::cos(*radians)) : NoValue;
}

QString PhaseSinText(const QString& phaseAngle) {
  const std::optional<double> radians = PhaseRadians(phaseAngle);
  return radians ? ThreeDecimals(std::sin(*radians)) : NoValue;
}

double StripSampleValue(const QString& text, double lo, double hi) {
  const double value = TextToFloat(text);
  return value < lo || value > hi ? -1 : value;
}

std::optional<QString> PercentText(double part, double whole) {
  if (whole == 0) return std::nullopt;
  const QString text = FormatValue(1, 1, vkPercent, static_cast<float>(part / whole));
  const double percent = TextToFloat(text);
  return percent < 0 || percent > 100 ? NoValue : text;
}
