#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "link/valueformat.h"

// The text of a measured value outside the validity window of its quantity.
inline const QString OutOfRangeText = QStringLiteral("----");

// The validity window of a displayed quantity, both bounds inside, and the kind that formats it.
struct QuantityRule {
  double Lo;
  double Hi;
  TValueKind Kind;
};

// The main window's rules; the reports and the export dialog start from them.
inline constexpr QuantityRule SinglePhasePowerRule{-600, 600, vkPower};
// The double nearest 999.9 lies just below 999.9 and is inside.
inline constexpr QuantityRule ThreePhasePowerRule{-999.9, 999.9, vkPower};
inline constexpr QuantityRule PowerFactorRule{-1, 1, vkThreeDecimals};
inline constexpr QuantityRule PhaseAngleRule{-180, 180, vkOneDecimal};
inline constexpr QuantityRule VoltageRule{-600, 600, vkVoltage};
inline constexpr QuantityRule StoredVoltageRule{0, 750, vkVoltage};
inline constexpr QuantityRule VoltagePeakRule{0, 1000, vkWhole};
inline constexpr QuantityRule CurrentRule{0, 1000, vkCurrent};
inline constexpr QuantityRule CurrentPeakRule{0, 1800, vkCurrentPeak};
inline constexpr QuantityRule FrequencyRule{30, 999.9, vkOneDecimal};
inline constexpr QuantityRule DistortionRule{0, 100, vkOneDecimal};
inline constexpr QuantityRule StoredVoltageHarmonicRule{-600, 600, vkVoltage};
inline constexpr QuantityRule StoredCurrentHarmonicRule{0, 1000, vkCurrent};

// OutOfRangeText for a value outside the rule's window (not a number included); otherwise the
// value, rounded to single precision, formatted by the rule's kind and the record's range indexes.
QString QuantityText(const QuantityRule& rule, double value, std::int32_t voltageRange,
                     std::int32_t currentRange);

// cos and sin of a phase angle in degrees, with three decimals: OutOfRangeText outside -180 to
// 180, "0" for a record whose voltage and current are both exactly 0.
QString CosineText(double phaseAngle, double voltage, double current);
QString SineText(double phaseAngle, double voltage, double current);

// A time stamp (a day count) as "yy-MM-dd hh:mm:ss:zzz"; nothing for a value that is no date.
std::optional<QString> TimeStampText(double days);
