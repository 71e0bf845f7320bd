#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The kind of a measured quantity, which chooses its decimals.
enum TValueKind : std::int32_t {
  vkCurrent = 1,        // CurrentDecimals by the current range index
  vkCurrentPeak = 2,    // CurrentPeakDecimals by the current range index
  vkVoltage = 3,        // VoltageDecimals by the voltage range index
  vkPower = 4,          // PowerDecimals by voltage range (row) and current range (column)
  vkWhole = 5,          // no decimals
  vkOneDecimal = 6,     // one decimal
  vkThreeDecimals = 7,  // three decimals
  vkPercent = 100,      // a ratio shown as a percentage with one decimal
};

inline constexpr std::array<std::int32_t, 6> CurrentDecimals{0, 0, 1, 1, 2, 2};
inline constexpr std::array<std::int32_t, 6> CurrentPeakDecimals{0, 0, 0, 0, 1, 1};
inline constexpr std::array<std::int32_t, 4> VoltageDecimals{0, 0, 1, 1};
inline constexpr std::array<std::array<std::int32_t, 6>, 4> PowerDecimals{{
    {1, 1, 2, 2, 2, 2},
    {1, 2, 2, 2, 3, 3},
    {2, 2, 2, 3, 3, 3},
    {2, 2, 3, 3, 3, 3},
}};

// The four bytes of one frame float, in frame order (little-endian single precision). A decoder
// fills it immediately before each FormatFrameFloat call.
extern std::array<std::uint8_t, 4> FloatBytes;

// Display text of a value by the record's range indexes. Texts with decimals are right-aligned in
// at least four characters and then trimmed to fit the readout. An arithmetic failure gives "0".
QString FormatValue(std::int32_t voltageRange, std::int32_t currentRange, TValueKind kind,
                    float value);

// Text of the float in FloatBytes, as stored by the frame decoders: like FormatValue without the
// trimming step; an arithmetic failure gives "32568".
QString FormatFrameFloat(std::int32_t voltageRange, std::int32_t currentRange, TValueKind kind);

// Rounds to the nearest integer, halves away from zero. Throws ArithmeticError when x is not a
// finite number or the result does not fit in 32 bits.
std::int32_t RoundHalfAway(float x);
