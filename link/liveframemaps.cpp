#include "link/liveframemaps.h"

#include <QCoreApplication>

namespace {

namespace M = MeterFrame;

// Field positions of the main window's field lists, by column.
namespace power {
enum : int {
  true_power = 5,
  true_power_max,
  true_power_min,
  appear_power,
  app_power_max,
  app_power_min,
  power_factor,
  reactive_powe,
  voltage,
  voltage_max,
  voltage_min,
  volt_peak,
  volt_peak_max,
  volt_peak_min,
  current,
  current_max,
  current_min,
  current_peak,
  current_peak_max,
  current_peak_min,
  frequency,
  rq,
};
}  // namespace power

namespace powerys {
enum : int {
  phase_angle = 5,
  voltage,
  voltage_max,
  voltage_min,
  volt_peak,
  volt_peak_max,
  volt_peak_min,
  current,
  current_max,
  current_min,
  current_peak,
  current_peak_max,
  current_peak_min,
  frequency,
  rq,
};
}  // namespace powerys

namespace threepowerys {
enum : int {
  phase_angle = 6,
  true_power,
  true_power_max,
  true_power_min,
  appear_power,
  app_power_max,
  app_power_min,
  voltage,
  voltage_max,
  voltage_min,
  volt_peak,
  volt_peak_max,
  volt_peak_min,
  current,
  current_max,
  current_min,
  current_peak,
  current_peak_max,
  current_peak_min,
  frequency,
  rq,
};
}  // namespace threepowerys

namespace harmonics {  // dlxb and dyxb
enum : int { total = 5, frequency = 28, rq = 29 };
}  // namespace harmonics

constexpr HeaderField LiveHeader[] = {
    {M::VoltAmpIndex, 0},         {M::VoltAmpRealIndex, 1},    {M::CurrentAmpRealIndex, 2},
    {M::CurrentAmpRealIndex1, 3}, {M::MeasureOverflowFlag, 4},
};

constexpr HeaderField ThreePhaseHeader[] = {
    {M::VoltAmpIndex, 0},         {M::VoltAmpRealIndex, 1},    {M::CurrentAmpRealIndex, 2},
    {M::CurrentAmpRealIndex1, 3}, {M::ThreePhaseVolStatus, 4}, {M::ThreePhaseOverflowFlag, 5},
};

// The row of a live table; every live kind has its range bytes at the same offsets.
constexpr FrameRecordMap LiveRecord(std::span<const HeaderField> header,
                                    std::span<const FloatField> floats, int rqPosition) {
  return {header, floats, rqPosition, M::VoltAmpRealIndex, M::CurrentAmpRealIndex1};
}

// ---- single-phase power (0x28) ----

constexpr FloatField PowerFloats[] = {
    {8, power::true_power, vkPower},
    {12, power::true_power_max, vkPower},
    {16, power::true_power_min, vkPower},
    {20, power::appear_power, vkPower},
    {24, power::app_power_max, vkPower},
    {28, power::app_power_min, vkPower},
    {32, power::power_factor, vkThreeDecimals},
    {36, power::reactive_powe, vkPower},
    {40, power::voltage, vkVoltage},
    {44, power::voltage_max, vkVoltage},
    {48, power::voltage_min, vkVoltage},
    {52, power::volt_peak, vkWhole},
    {56, power::volt_peak_max, vkWhole},
    {60, power::volt_peak_min, vkWhole},
    {64, power::current, vkCurrent},
    {68, power::current_max, vkCurrent},
    {72, power::current_min, vkCurrent},
    {76, power::current_peak, vkCurrentPeak},
    {80, power::current_peak_max, vkCurrentPeak},
    {84, power::current_peak_min, vkCurrentPeak},
    {88, power::frequency, vkOneDecimal},
};
static_assert(CoversFloatArea(PowerFloats, FrameMode::PowerFrame));

constexpr TabReadout PowerTabs[] = {
    {0, 1, 1, {{{power::current, 4}, {power::current_peak, 5}, {power::frequency, 6}}}},
    {1, 1, 11, {{{power::current_peak, 5}, {power::current, 4}, {power::frequency, 6}}}},
    {2, 1, 2, {{{power::voltage, 2}, {power::volt_peak, 3}, {power::frequency, 6}}}},
    {3, 1, 12, {{{power::volt_peak, 3}, {power::voltage, 2}, {power::frequency, 6}}}},
    {4, 1, 3, {{{power::true_power, 1}, {power::voltage, 2}, {power::current, 4}}}},
    {5, 1, 4, {{{power::appear_power, 1}, {power::voltage, 2}, {power::current, 4}}}},
    {6, 1, 6, {{{power::true_power, 1}, {RowNotWritten, 0}, {power::reactive_powe, 1}}}},
    {7, 1, 7, {{{power::appear_power, 1}, {RowNotWritten, 0}, {power::reactive_powe, 1}}}},
    {8, 1, 5, {{{power::power_factor, 7}, {power::voltage, 2}, {power::current, 4}}}},
};

constexpr StripChannel PowerStrips[] = {
    {"a1", power::current, CurrentWindow},
    {"a2", power::current_peak, CurrentPeakWindow},
    {"a3", power::voltage, VoltageWindow},
    {"a4", power::volt_peak, PositiveVoltagePeakWindow},
    {"a5", power::true_power, SinglePhasePowerWindow},
    {"a6", power::appear_power, SinglePhasePowerWindow},
};

// ---- single-phase power factor (0x29) ----

constexpr FloatField PowerFactorFloats[] = {
    {8, powerys::phase_angle, vkOneDecimal},
    {12, powerys::voltage, vkVoltage},
    {16, powerys::voltage_max, vkVoltage},
    {20, powerys::voltage_min, vkVoltage},
    {24, powerys::volt_peak, vkWhole},
    {28, powerys::volt_peak_max, vkWhole},
    {32, powerys::volt_peak_min, vkWhole},
    {36, powerys::current, vkCurrent},
    {40, powerys::current_max, vkCurrent},
    {44, powerys::current_min, vkCurrent},
    {48, powerys::current_peak, vkCurrentPeak},
    {52, powerys::current_peak_max, vkCurrentPeak},
    {56, powerys::current_peak_min, vkCurrentPeak},
    {60, powerys::frequency, vkOneDecimal},
};
static_assert(CoversFloatArea(PowerFactorFloats, FrameMode::PowerFactorFrame));

constexpr TabReadout PowerFactorTabs[] = {
    {0, 1, 1, {{{powerys::current, 4}, {powerys::current_peak, 5}, {powerys::frequency, 6}}}},
    {1, 1, 11, {{{powerys::current_peak, 5}, {powerys::current, 4}, {powerys::frequency, 6}}}},
    {2, 1, 2, {{{powerys::voltage, 2}, {powerys::volt_peak, 3}, {powerys::frequency, 6}}}},
    {3, 1, 12, {{{powerys::volt_peak, 3}, {powerys::voltage, 2}, {powerys::frequency, 6}}}},
    {4, 1, 5, {{{CosOfPhase, 7}, {powerys::voltage, 2}, {powerys::current, 4}}}},
    {5, 2, 2, {{{SinOfPhase, 7}, {powerys::voltage, 2}, {powerys::current, 4}}}},
    {6, 2, 1, {{{powerys::phase_angle, 9}, {powerys::voltage, 2}, {powerys::current, 4}}}},
};

// The voltage peak is drawn within the voltage window.
constexpr StripChannel PowerFactorStrips[] = {
    {"a7", powerys::current, CurrentWindow},
    {"a8", powerys::current_peak, CurrentPeakWindow},
    {"a9", powerys::voltage, VoltageWindow},
    {"a10", powerys::volt_peak, VoltageWindow},
};

// ---- three-phase power (0x2A) ----

constexpr FloatField ThreePhaseFloats[] = {
    {9, threepowerys::phase_angle, vkOneDecimal},
    {13, threepowerys::true_power, vkPower},
    {17, threepowerys::true_power_max, vkPower},
    {21, threepowerys::true_power_min, vkPower},
    {25, threepowerys::appear_power, vkPower},
    {29, threepowerys::app_power_max, vkPower},
    {33, threepowerys::app_power_min, vkPower},
    {37, threepowerys::voltage, vkVoltage},
    {41, threepowerys::voltage_max, vkVoltage},
    {45, threepowerys::voltage_min, vkVoltage},
    {49, threepowerys::volt_peak, vkWhole},
    {53, threepowerys::volt_peak_max, vkWhole},
    {57, threepowerys::volt_peak_min, vkWhole},
    {61, threepowerys::current, vkCurrent},
    {65, threepowerys::current_max, vkCurrent},
    {69, threepowerys::current_min, vkCurrent},
    {73, threepowerys::current_peak, vkCurrentPeak},
    {77, threepowerys::current_peak_max, vkCurrentPeak},
    {81, threepowerys::current_peak_min, vkCurrentPeak},
    {85, threepowerys::frequency, vkOneDecimal},
};
static_assert(CoversFloatArea(ThreePhaseFloats, FrameMode::ThreePhaseFrame));

namespace tp = threepowerys;
constexpr TabReadout ThreePhaseTabs[] = {
    {0, 3, 1, {{{tp::current, 4}, {tp::current_peak, 5}, {tp::frequency, 6}}}},
    {1, 3, 11, {{{tp::current_peak, 5}, {tp::current, 4}, {tp::frequency, 6}}}},
    {2, 3, 2, {{{tp::voltage, 2}, {tp::volt_peak, 3}, {tp::frequency, 6}}}},
    {3, 3, 12, {{{tp::volt_peak, 3}, {tp::voltage, 2}, {tp::frequency, 6}}}},
    {4, 3, 3, {{{tp::true_power, 0}, {tp::voltage, 2}, {tp::current, 4}}}},
    {5, 3, 4, {{{tp::appear_power, 0}, {tp::voltage, 2}, {tp::current, 4}}}},
    {6, 3, 7, {{{CosOfPhase, 7}, {tp::voltage, 2}, {tp::current, 4}}}},
    {7, 3, 8, {{{SinOfPhase, 7}, {tp::voltage, 2}, {tp::current, 4}}}},
    {8, 3, 9, {{{tp::phase_angle, 9}, {tp::voltage, 2}, {tp::current, 4}}}},
};

constexpr StripChannel ThreePhaseStrips[] = {
    {"a11", tp::current, CurrentWindow},
    {"a12", tp::current_peak, CurrentPeakWindow},
    {"a13", tp::voltage, ThreePhaseVoltageWindow},
    {"a14", tp::volt_peak, VoltagePeakWindow},
    {"a15", tp::true_power, ThreePhasePowerWindow},
    {"a16", tp::appear_power, ThreePhasePowerWindow},
};

// ---- harmonics (0x2B, 0x2C) ----

// The total, harmonics 1 to 20, THD-F, THD-R and the frequency.
constexpr std::array<FloatField, 24> HarmonicFloats(TValueKind kind) {
  std::array<FloatField, 24> floats{};
  floats[0] = {8, harmonics::total, kind};
  for (int n = 1; n <= HarmonicCount; ++n) {
    floats[n] = {8 + 4 * n, FirstHarmonicPosition + n - 1, kind};
  }
  floats[21] = {92, ThdFPosition, vkPercent};
  floats[22] = {96, ThdRPosition, vkPercent};
  floats[23] = {100, harmonics::frequency, vkOneDecimal};
  return floats;
}

constexpr auto CurrentHarmonicFloats = HarmonicFloats(vkCurrent);
constexpr auto VoltageHarmonicFloats = HarmonicFloats(vkVoltage);
static_assert(CoversFloatArea(CurrentHarmonicFloats, FrameMode::CurrentHarmonicFrame));
static_assert(CoversFloatArea(VoltageHarmonicFloats, FrameMode::VoltageHarmonicFrame));

}  // namespace

constinit const MeasureFrameMap PowerFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Single-phase power"),
    .viewCode = 2,
    .pageControl = "PageControl2",
    .defaultTab = 4,
    .record = LiveRecord(LiveHeader, PowerFloats, power::rq),
    .phasePosition = -1,
    .tabs = PowerTabs,
    .strips = PowerStrips,
};

constinit const MeasureFrameMap PowerFactorFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Single-phase power factor"),
    .viewCode = 5,
    .pageControl = "PageControl1",
    .defaultTab = 4,
    .record = LiveRecord(LiveHeader, PowerFactorFloats, powerys::rq),
    .phasePosition = powerys::phase_angle,
    .tabs = PowerFactorTabs,
    .strips = PowerFactorStrips,
};

constinit const MeasureFrameMap ThreePhaseFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Three-phase power"),
    .viewCode = 9,
    .pageControl = "PageControl3",
    .defaultTab = 4,
    .record = LiveRecord(ThreePhaseHeader, ThreePhaseFloats, tp::rq),
    .phasePosition = tp::phase_angle,
    .tabs = ThreePhaseTabs,
    .strips = ThreePhaseStrips,
};

constinit const HarmonicFrameMap CurrentHarmonicFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Current harmonic"),
    .viewCode = 13,
    .pageControl = "PageControl10",
    .lcdMode = 4,
    .record = LiveRecord(LiveHeader, CurrentHarmonicFloats, harmonics::rq),
    .firstHarmonicCode = 4,
    .firstHarmonicWindow = CurrentWindow,
    .valueBox = "Edit1",
    .percentBox = "Edit2",
    .zeroPercentOnlyForBareZero = false,
    .barChart = "q3",
    .barWindow = CurrentWindow,
};

constinit const HarmonicFrameMap VoltageHarmonicFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Voltage harmonic"),
    .viewCode = 16,
    .pageControl = "PageControl7",
    .lcdMode = 5,
    .record = LiveRecord(LiveHeader, VoltageHarmonicFloats, harmonics::rq),
    .firstHarmonicCode = 2,
    .firstHarmonicWindow = VoltageWindow,
    .valueBox = "Edit3",
    .percentBox = "Edit4",
    .zeroPercentOnlyForBareZero = true,
    .barChart = "q2",
    .barWindow = VoltageWindow,
};

LiveMapControls LiveMapControlNames() {
  LiveMapControls names;
  for (const MeasureFrameMap* map : {&PowerFrameMap, &PowerFactorFrameMap, &ThreePhaseFrameMap}) {
    names.pageControls << QString::fromLatin1(map->pageControl);
    for (const StripChannel& strip : map->strips)
      names.stripCharts << QString::fromLatin1(strip.chart);
  }
  for (const HarmonicFrameMap* map : {&CurrentHarmonicFrameMap, &VoltageHarmonicFrameMap}) {
    names.pageControls << QString::fromLatin1(map->pageControl);
    names.barCharts << QString::fromLatin1(map->barChart);
    names.boxes << QString::fromLatin1(map->valueBox) << QString::fromLatin1(map->percentBox);
  }
  return names;
}
