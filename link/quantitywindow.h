#pragma once

#include <QString>

// The text shown for a measured value outside the validity window of its quantity.
inline const QString OutOfRangeText = QStringLiteral("----");

// The validity window of a measured quantity: both bounds belong to it, a value that is no number
// does not.
struct QuantityWindow {
  double lo;
  double hi;

  constexpr bool Contains(double value) const { return value >= lo && value <= hi; }
};

// The windows of the measured quantities, which the readout, the field display texts, the strip
// charts and the harmonic bars share. 999.9 stands for the double nearest it, which lies inside.
inline constexpr QuantityWindow ThreePhasePowerWindow{-999.9, 999.9};
inline constexpr QuantityWindow SinglePhasePowerWindow{-600, 600};
inline constexpr QuantityWindow VoltageWindow{-600, 600};
inline constexpr QuantityWindow ThreePhaseVoltageWindow{-750, 750};
inline constexpr QuantityWindow StoredVoltageWindow{0, 750};
inline constexpr QuantityWindow VoltagePeakWindow{-1000, 1000};
inline constexpr QuantityWindow PositiveVoltagePeakWindow{0, 1000};
inline constexpr QuantityWindow CurrentWindow{0, 1000};
inline constexpr QuantityWindow CurrentPeakWindow{0, 1800};
inline constexpr QuantityWindow FrequencyWindow{30, 999.9};
inline constexpr QuantityWindow PowerFactorWindow{-1, 1};
inline constexpr QuantityWindow PercentWindow{0, 100};
inline constexpr QuantityWindow PhaseAngleWindow{-180, 180};
