/*
 * Checks how a measured float becomes its display text and its frame text, by voltage range,
 * current range and value kind. FormatValue takes the value as an argument, while FormatFrameFloat
 * takes none and reads the four bytes of the global FloatBytes, so each test stores the value's
 * bits there first. PrintedText models both texts from the scaled and rounded integer. A seeded
 * random run compares them on 400000 values. Any overflow shows as "0" on the display and as
 * "32568" in the frame.
 */
#include "link/valueformat.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "platform/errors.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

struct FormatCase {
  std::int32_t voltageRange;
  std::int32_t currentRange;
  TValueKind kind;
  float value;
  const char* displayText;  // FormatValue
  const char* frameText;    // FormatFrameFloat
};

const FormatCase formatCases[] = {
    {0, 0, vkCurrent, 1.25f, "1", "1"},
    {0, 2, vkCurrent, 1.25f, " 1.3", " 1.3"},
    {0, 4, vkCurrent, 0.125f, "0.13", "0.13"},
    {0, 7, vkCurrent, 1.25f, "1", "1"},   // current range beyond 5 reads as 0
    {0, -1, vkCurrent, 1.25f, "1", "1"},  // so does a negative one
    {0, 4, vkCurrentPeak, 12.34f, "12.3", "12.3"},
    {3, 5, vkPower, 1.2345f, "1.235", "1.235"},
    {0, 0, vkPower, 1.25f, " 1.3", " 1.3"},
    {9, 0, vkVoltage, 229.6f, "230", "230"},  // voltage range beyond 3 reads as 0
    {-2, 0, vkVoltage, 229.6f, "230", "230"},
    {2, 0, vkVoltage, 229.64f, "229.6", "229.6"},
    {0, 0, vkOneDecimal, -0.04f, " 0.0", " 0.0"},  // no minus sign on a zero
    {0, 0, vkThreeDecimals, -0.5f, "-0.500", "-0.500"},
    {0, 0, vkWhole, 0.5f, "1", "1"},
    {0, 0, vkWhole, -0.5f, "-1", "-1"},
    {0, 0, vkWhole, -12.2f, "-12", "-12"},
    {0, 0, vkWhole, 2.4999f, "2", "2"},
    {0, 4, vkCurrent, 1234.56f, "1234.5", "1234.56"},
    {0, 4, vkCurrent, 123.45f, "123.4", "123.45"},  // trimmed to five characters
    {0, 2, vkCurrent, 1234.5f, "1234.", "1234.5"},  // a trailing point can remain
    {0, 0, vkThreeDecimals, -12.345f, "-12.34", "-12.345"},
    {0, 0, vkThreeDecimals, 10.5f, "10.50", "10.500"},
    {0, 2, vkCurrent, 1.5f, " 1.5", " 1.5"},  // short texts keep their blank
    {0, 0, vkPercent, 0.12345f, "12.3", "12.3"},
    {0, 0, vkPercent, 1.0f, "100.0", "100.0"},  // never trimmed
    {0, 0, vkPercent, 0.5f, "50.0", "50.0"},
    {0, 0, vkPercent, 0.004f, " 0.4", " 0.4"},
    {0, 0, vkWhole, NaN, "0", "32568"},
    {0, 0, vkOneDecimal, Inf, "0", "32568"},
    {0, 0, vkThreeDecimals, 3e38f, "0", "32568"},  // scaled beyond single precision
    {0, 0, vkThreeDecimals, 3e6f, "0", "32568"},   // scaled beyond 32 bits
    {0, 0, vkWhole, 3e9f, "0", "32568"},
    {0, 0, vkWhole, 2147483520.0f, "2147483520", "2147483520"},
};

TEST(ValueFormat, FormatsByRangeAndKind) {
  for (const FormatCase& c : formatCases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " ranges " << c.voltageRange << ","
                                    << c.currentRange << " value " << c.value);
    EXPECT_EQ(FormatValue(c.voltageRange, c.currentRange, c.kind, c.value).toStdString(),
              c.displayText);
    const auto bits = std::bit_cast<std::uint32_t>(c.value);
    // Low byte first: byte b holds bits 8b to 8b+7, so 1.25f (0x3FA00000) is stored as 00 00 A0
    // 3F.
    for (int b = 0; b < 4; ++b) FloatBytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
    EXPECT_EQ(FormatFrameFloat(c.voltageRange, c.currentRange, c.kind).toStdString(), c.frameText);
  }
}

TEST(ValueFormat, FormatsWithPointWhateverTheLocale) {
  // In German the default locale would use a comma. The previous default is restored after the
  // EXPECT, which does not abort on failure.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(FormatValue(0, 2, vkCurrent, 1.25f), QStringLiteral(" 1.3"));
  QLocale::setDefault(previous);
}

TEST(ValueFormat, RoundsHalvesAwayFromZero) {
  const std::pair<float, std::int32_t> cases[] = {
      {2.5f, 3},    {-2.5f, -3},
      {2.4999f, 2}, {-2.4999f, -2},
      {0.0f, 0},    {-0.4f, 0},
      {7.0f, 7},    {-2147483648.0f, std::numeric_limits<std::int32_t>::min()}};
  // Halves go away from zero (2.5 to 3, -2.5 to -3), and -2^31 converts exactly. NaN, the
  // infinities and 2^31 or more throw ArithmeticError.
  for (const auto& [x, rounded] : cases) EXPECT_EQ(RoundHalfAway(x), rounded) << x;
  for (float bad : {NaN, Inf, -Inf, 2147483648.0f, 1e30f}) {
    EXPECT_THROW(RoundHalfAway(bad), ArithmeticError) << bad;
  }
}

// The texts as printed from the quotient by QString::number: FormatValue (trimmed) and
// FormatFrameFloat, by the decimals of the kind and the ranges.
QString PrintedText(std::int32_t voltageRange, std::int32_t currentRange, TValueKind kind, float x,
                    bool trim) {
  // A current range outside 0..5 or a voltage range outside 0..3 reads as range 0, as the table's
  // cases 7, -1, 9 and -2 show.
  const auto current = (currentRange < 0 || currentRange > 5) ? 0 : currentRange;
  const auto voltage = (voltageRange < 0 || voltageRange > 3) ? 0 : voltageRange;
  // Stays 0 for vkWhole. nullopt marks the percent path, which scales by 1000 and prints one
  // decimal, so 0.12345 gives 123 and then 12.3, and that text is never trimmed.
  std::optional<int> decimals = 0;
  switch (kind) {
    case vkCurrent:
      decimals = CurrentDecimals[current];
      break;
    case vkCurrentPeak:
      decimals = CurrentPeakDecimals[current];
      break;
    case vkVoltage:
      decimals = VoltageDecimals[voltage];
      break;
    case vkPower:
      decimals = PowerDecimals[voltage][current];
      break;
    case vkOneDecimal:
      decimals = 1;
      break;
    case vkThreeDecimals:
      decimals = 3;
      break;
    case vkPercent:
      decimals = std::nullopt;
      break;
    case vkWhole:
      break;
  }
  // Divides the integer back by 10^places and right-justifies it to four characters: 13 with one
  // place prints 1.3 and becomes " 1.3".
  const auto fixed = [](std::int32_t n, int places) {
    return QString::number(n / std::pow(10.0, places), 'f', places)
        .rightJustified(4, QLatin1Char(' '));
  };
  const auto scaled = [](float value, int places) {
    // The product is taken in double and narrowed to float. So 3e38f times 1000 becomes infinity
    // and throws here, while 3e6f times 1000 stays finite and fails in RoundHalfAway because it
    // exceeds 32 bits.
    const float product = static_cast<float>(static_cast<double>(value) * std::pow(10.0, places));
    if (!std::isfinite(product)) throw ArithmeticError("Floating point overflow");
    return RoundHalfAway(product);
  };
  try {
    if (!decimals) return fixed(scaled(x, 3), 1);
    if (*decimals == 0) return QString::number(RoundHalfAway(x));
    const QString text = fixed(scaled(x, *decimals), *decimals);
    if (!trim) return text;
    const QString trimmed = text.trimmed();
    // The last character is dropped only when the text without blanks is longer than 5 characters,
    // or 6 for a negative value. So 123.45 becomes 123.4 and -12.345 becomes -12.34, while " 1.5"
    // keeps its blank.
    return trimmed.size() > (x < 0 ? 6 : 5) ? trimmed.chopped(1) : text;
  } catch (const ArithmeticError&) {
    return trim ? QStringLiteral("0") : QStringLiteral("32568");
  }
}

TEST(ValueFormat, TextsReadAsTheQuotientPrinted) {
  // A fixed seed makes every run draw the same values, so a failure repeats.
  std::mt19937 random(13);
  std::uniform_real_distribution<float> measured(-2000, 2000);
  std::uniform_real_distribution<float> exponent(-8, 10);
  std::uniform_int_distribution<std::uint32_t> anyBits;
  // Ranges -1 to 6 include the negative and too-large ranges that read as 0.
  std::uniform_int_distribution<int> range(-1, 6);
  std::uniform_int_distribution<int> thousandths(-2'000'000, 2'000'000);
  const TValueKind kinds[] = {vkCurrent, vkCurrentPeak, vkVoltage,       vkPower,
                              vkWhole,   vkOneDecimal,  vkThreeDecimals, vkPercent};
  for (int i = 0; i < 100000; ++i) {
    // Measured values, halves of the last decimal, magnitudes from 1e-8 to 1e10 and any bits.
    const float sign = i % 2 == 0 ? 1.0f : -1.0f;
    // thousandths/1000 + 0.0005 lands near a half of the third decimal, where the direction of
    // rounding matters. The last value is any bit pattern, NaN and infinity included.
    for (const float x :
         {measured(random), thousandths(random) / 1000.0f + 0.0005f,
          sign * std::pow(10.0f, exponent(random)), std::bit_cast<float>(anyBits(random))}) {
      const int voltageRange = range(random);
      const int currentRange = range(random);
      // The kind cycles with i, so each kind meets all four sorts of value.
      const TValueKind kind = kinds[i % std::size(kinds)];
      // ASSERT stops the run at the first mismatch rather than reporting thousands.
      ASSERT_EQ(FormatValue(voltageRange, currentRange, kind, x),
                PrintedText(voltageRange, currentRange, kind, x, true))
          << "kind " << kind << " ranges " << voltageRange << "," << currentRange << " value " << x;
      const auto bits = std::bit_cast<std::uint32_t>(x);
      for (int b = 0; b < 4; ++b) FloatBytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
      ASSERT_EQ(FormatFrameFloat(voltageRange, currentRange, kind),
                PrintedText(voltageRange, currentRange, kind, x, false))
          << "kind " << kind << " ranges " << voltageRange << "," << currentRange << " value " << x;
    }
  }
}

}  // namespace
