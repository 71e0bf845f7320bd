#include "link/valueformat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/errors.h"

std::array<std::uint8_t, 4> FloatBytes{};

std::int32_t RoundHalfAway(float x) {
  // Truncation to a 64-bit integer must be possible: finite and below 2^63 in magnitude.
  constexpr double twoTo63 = 9223372036854775808.0;
  if (!std::isfinite(x) || std::fabs(static_cast<double>(x)) >= twoTo63) {
    throw ArithmeticError("Invalid floating point operation");
  }
  const std::int64_t t = static_cast<std::int64_t>(x);
  const float f = static_cast<float>(static_cast<double>(x) - static_cast<double>(t));
  std::int64_t result = t;
  if (f >= 0.5f) {
    result = t + 1;
  } else if (f <= -0.5f) {
    result = t - 1;
  }
  if (result < std::numeric_limits<std::int32_t>::min() ||
      result > std::numeric_limits<std::int32_t>::max()) {
    throw ArithmeticError("Integer overflow");
  }
  return static_cast<std::int32_t>(result);
}

namespace {

// The number of decimals of a kind; nullopt for the percentage form.
std::optional<int> Decimals(std::int32_t voltageRange, std::int32_t currentRange, TValueKind kind) {
  const auto current = (currentRange < 0 || currentRange > 5) ? 0 : currentRange;
  const auto voltage = (voltageRange < 0 || voltageRange > 3) ? 0 : voltageRange;
  switch (kind) {
    case vkCurrent:
      return CurrentDecimals[current];
    case vkCurrentPeak:
      return CurrentPeakDecimals[current];
    case vkVoltage:
      return VoltageDecimals[voltage];
    case vkPower:
      return PowerDecimals[voltage][current];
    case vkOneDecimal:
      return 1;
    case vkThreeDecimals:
      return 3;
    case vkPercent:
      return std::nullopt;
    case vkWhole:
      break;
  }
  return 0;
}

constexpr std::array<double, 4> powersOfTen{1, 10, 100, 1000};

// n / 10^decimals (at most three) with exactly that many decimals and "." as the point, written
// from n's digits: the quotient as a double, printed to as many decimals, reads the same, since n
// has at most ten digits. A text longer than longest characters loses its last one; a shorter one
// than four is right-aligned in four ("%4.1f", "%4.2f", "%4.3f").
QString FixedText(std::int32_t n, int decimals,
                  qsizetype longest = std::numeric_limits<qsizetype>::max()) {
  std::array<char16_t, 16> text{};
  const auto end = text.end();
  auto start = end;
  auto magnitude = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  int place = 0;
  do {
    *--start = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
    if (++place == decimals) *--start = u'.';
  } while (place <= decimals || magnitude > 0);
  if (n < 0) *--start = u'-';
  const qsizetype length = end - start > longest ? end - start - 1 : end - start;
  while (end - start < 4) *--start = u' ';
  return QString::fromUtf16(start, std::max<qsizetype>(length, 4));
}

// Rounds x scaled by 10^decimals (the product first rounded to single precision).
std::int32_t RoundScaled(float x, int decimals) {
  const float product = static_cast<float>(static_cast<double>(x) * powersOfTen[decimals]);
  if (!std::isfinite(product)) throw ArithmeticError("Floating point overflow");
  return RoundHalfAway(product);
}

// The text of x with the kind's decimals; trims for the readout when asked to: a text that is
// longer than five characters without its blanks (six for a negative x) loses its last one.
QString Format(std::int32_t voltageRange, std::int32_t currentRange, TValueKind kind, float x,
               bool trim) {
  const std::optional<int> decimals = Decimals(voltageRange, currentRange, kind);
  if (!decimals) return FixedText(RoundScaled(x, 3), 1);
  if (*decimals == 0) return QString::number(RoundHalfAway(x));
  if (!trim) return FixedText(RoundScaled(x, *decimals), *decimals);
  return FixedText(RoundScaled(x, *decimals), *decimals, x < 0 ? 6 : 5);
}

}  // namespace

QString FormatValue(std::int32_t voltageRange, std::int32_t currentRange, TValueKind kind,
                    float value) {
  try {
    return Format(voltageRange, currentRange, kind, value, true);
  } catch (const ArithmeticError&) {
    return QStringLiteral("0");
  }
}

QString FormatFrameFloat(std::int32_t voltageRange, std::int32_t currentRange, TValueKind kind) {
  const std::uint32_t bits = std::uint32_t{FloatBytes[0]} | std::uint32_t{FloatBytes[1]} << 8 |
                             std::uint32_t{FloatBytes[2]} << 16 |
                             std::uint32_t{FloatBytes[3]} << 24;
  const auto value = std::bit_cast<float>(bits);
  try {
    return Format(voltageRange, currentRange, kind, value, false);
  } catch (const ArithmeticError&) {
    return QStringLiteral("32568");
  }
}
