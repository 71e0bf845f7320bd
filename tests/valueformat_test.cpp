#include "link/valueformat.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include <QLocale>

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
    for (int b = 0; b < 4; ++b) FloatBytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
    EXPECT_EQ(FormatFrameFloat(c.voltageRange, c.currentRange, c.kind).toStdString(), c.frameText);
  }
}

TEST(ValueFormat, FormatsWithPointWhateverTheLocale) {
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
  for (const auto& [x, rounded] : cases) EXPECT_EQ(RoundHalfAway(x), rounded) << x;
  for (float bad : {NaN, Inf, -Inf, 2147483648.0f, 1e30f}) {
    EXPECT_THROW(RoundHalfAway(bad), ArithmeticError) << bad;
  }
}

}  // namespace
