#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "link/quantitywindow.h"
#include "link/valueformat.h"

// The validity window of a displayed quantity, both bounds inside, and the kind that formats it.
struct QuantityRule {
  double Lo;
  double Hi;
  TValueKind Kind;
};

constexpr QuantityRule RuleOf(QuantityWindow window, TValueKind kind) {
  return {window.lo, window.hi, kind};
}

// The main window's rules; the reports and the export dialog start from them.
inline constexpr QuantityRule SinglePhasePowerRule = RuleOf(SinglePhasePowerWindow, vkPower);
inline constexpr QuantityRule ThreePhasePowerRule = RuleOf(ThreePhasePowerWindow, vkPower);
inline constexpr QuantityRule PowerFactorRule = RuleOf(PowerFactorWindow, vkThreeDecimals);
inline constexpr QuantityRule PhaseAngleRule = RuleOf(PhaseAngleWindow, vkOneDecimal);
inline constexpr QuantityRule VoltageRule = RuleOf(VoltageWindow, vkVoltage);
inline constexpr QuantityRule StoredVoltageRule = RuleOf(StoredVoltageWindow, vkVoltage);
inline constexpr QuantityRule VoltagePeakRule = RuleOf(PositiveVoltagePeakWindow, vkWhole);
inline constexpr QuantityRule CurrentRule = RuleOf(CurrentWindow, vkCurrent);
inline constexpr QuantityRule CurrentPeakRule = RuleOf(CurrentPeakWindow, vkCurrentPeak);
inline constexpr QuantityRule FrequencyRule = RuleOf(FrequencyWindow, vkOneDecimal);
inline constexpr QuantityRule DistortionRule = RuleOf(PercentWindow, vkOneDecimal);
inline constexpr QuantityRule StoredVoltageHarmonicRule = RuleOf(VoltageWindow, vkVoltage);
inline constexpr QuantityRule StoredCurrentHarmonicRule = RuleOf(CurrentWindow, vkCurrent);

// OutOfRangeText for a value outside the rule's window (not a number included); otherwise the
// value, rounded to single precision, formatted by the rule's kind and the record's range indexes.
QString QuantityText(const QuantityRule& rule, double value, std::int32_t voltageRange,
                     std::int32_t currentRange);

// cos and sin of a phase angle in degrees, with three decimals: OutOfRangeText outside -180 to
// 180, "0" for a record whose voltage and current are both exactly 0.
QString CosineText(double phaseAngle, double voltage, double current);
QString SineText(double phaseAngle, double voltage, double current);

// A time stamp (a day count) as "yy-MM-dd hh:mm:ss:zzz": the date and time that the count holds,
// also one that the local time zone skips at a change of daylight-saving time; nothing for a value
// that is no date.
std::optional<QString> TimeStampText(double days);
