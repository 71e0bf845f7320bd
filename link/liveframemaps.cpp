/*
 * Builds at compile time the constant maps that tell each live decoder which frame bytes go to
 * which table column, which columns fill rows 1 to 3 of each chart tab's readout, and which feed
 * the strip or bar charts. Every position comes from Position on the table descriptions, so moving
 * a column moves each map that uses it. static_asserts stop the build when a kind's float fields
 * leave its frame's float area uncovered or when the harmonic columns are not consecutive.
 * LiveMapControlNames gathers the control names the maps refer to.
 */
#include "link/liveframemaps.h"

#include <QCoreApplication>

#include "link/livetables.h"

namespace {

namespace M = MeterFrame;
using enum Column;

// The header bytes of the live kinds, stored at the positions of their columns.
constexpr std::array<HeaderField, 5> LiveHeader(const TableDescription& table) {
  // Each entry pairs a MeterFrame offset with the column that stores its byte: the four shared
  // index bytes and the overflow flag.
  return {{{M::VoltAmpIndex, table.Position(VoltAmpIndex)},
           {M::VoltAmpRealIndex, table.Position(VoltAmpRealIndex)},
           {M::CurrentAmpRealIndex, table.Position(CurrentAmpRealIndex)},
           {M::CurrentAmpRealIndex1, table.Position(CurrentAmpRealIndex1)},
           {M::MeasureOverflowFlag, table.Position(MeasureOverflowFlag)}}};
}

// Evaluated at compile time; the records below keep spans into these arrays, which live as long as
// the program.
constexpr auto PowerHeader = LiveHeader(PowerTable);
constexpr auto PowerFactorHeader = LiveHeader(PowerYsTable);
constexpr auto CurrentHarmonicHeader = LiveHeader(DlxbTable);
constexpr auto VoltageHarmonicHeader = LiveHeader(DyxbTable);

// Three-phase frames carry one byte more, ThreePhaseVolStatus, and take the overflow flag from
// their own offset while storing it in the same MeasureOverflowFlag column as the other kinds.
constexpr HeaderField ThreePhaseHeader[] = {
    {M::VoltAmpIndex, ThreePowerYsTable.Position(VoltAmpIndex)},
    {M::VoltAmpRealIndex, ThreePowerYsTable.Position(VoltAmpRealIndex)},
    {M::CurrentAmpRealIndex, ThreePowerYsTable.Position(CurrentAmpRealIndex)},
    {M::CurrentAmpRealIndex1, ThreePowerYsTable.Position(CurrentAmpRealIndex1)},
    {M::ThreePhaseVolStatus, ThreePowerYsTable.Position(ThreePhaseVolStatus)},
    {M::ThreePhaseOverflowFlag, ThreePowerYsTable.Position(MeasureOverflowFlag)},
};

// The row of a live table; every live kind has its range bytes at the same offsets.
constexpr FrameRecordMap LiveRecord(const TableDescription& table,
                                    std::span<const HeaderField> header,
                                    std::span<const FloatField> floats) {
  // Every kind passes the same two header offsets as its range bytes and stamps into its table's
  // Time column, so records differ only in header, floats and table.
  return {header, floats, table.Position(Time), M::VoltAmpRealIndex, M::CurrentAmpRealIndex1};
}

// ---- single-phase power (0x28) ----

constexpr auto PowerFloats = FrameFloats<PowerTable>(FrameMode::PowerFrame);
// Fails to compile when the float fields taken from the table leave part of the frame's float area
// uncovered.
static_assert(CoversFloatArea(PowerFloats, FrameMode::PowerFrame));

// A readout row of a column of power.
constexpr ReadoutRow Power(Column column, int quantityCode) {
  return RowOf(PowerTable, column, quantityCode);
}

// Each entry is tab, LcdMode, page and rows 1 to 3, a row being a column with its quantity code;
// tab 4, the default, shows active power, voltage and current on preset 1, page 3. Tabs 6 and 7
// leave row 2 unwritten.
constexpr TabReadout PowerTabs[] = {
    {0, 1, 1, {{Power(Current, 4), Power(CurrentPeak, 5), Power(Frequency, 6)}}},
    {1, 1, 11, {{Power(CurrentPeak, 5), Power(Current, 4), Power(Frequency, 6)}}},
    {2, 1, 2, {{Power(Voltage, 2), Power(VoltagePeak, 3), Power(Frequency, 6)}}},
    {3, 1, 12, {{Power(VoltagePeak, 3), Power(Voltage, 2), Power(Frequency, 6)}}},
    {4, 1, 3, {{Power(ActivePower, 1), Power(Voltage, 2), Power(Current, 4)}}},
    {5, 1, 4, {{Power(ApparentPower, 1), Power(Voltage, 2), Power(Current, 4)}}},
    {6, 1, 6, {{Power(ActivePower, 1), {RowNotWritten, 0}, Power(ReactivePower, 1)}}},
    {7, 1, 7, {{Power(ApparentPower, 1), {RowNotWritten, 0}, Power(ReactivePower, 1)}}},
    {8, 1, 5, {{Power(PowerFactor, 7), Power(Voltage, 2), Power(Current, 4)}}},
};

// Active and apparent power share one window; each other strip has a window of its own quantity.
constexpr StripChannel PowerStrips[] = {
    {"a1", PowerTable.Position(Current), CurrentWindow},
    {"a2", PowerTable.Position(CurrentPeak), CurrentPeakWindow},
    {"a3", PowerTable.Position(Voltage), VoltageWindow},
    {"a4", PowerTable.Position(VoltagePeak), PositiveVoltagePeakWindow},
    {"a5", PowerTable.Position(ActivePower), SinglePhasePowerWindow},
    {"a6", PowerTable.Position(ApparentPower), SinglePhasePowerWindow},
};

// ---- single-phase power factor (0x29) ----

constexpr auto PowerFactorFloats = FrameFloats<PowerYsTable>(FrameMode::PowerFactorFrame);
static_assert(CoversFloatArea(PowerFactorFloats, FrameMode::PowerFactorFrame));

// A readout row of a column of PowerYs.
constexpr ReadoutRow PowerYs(Column column, int quantityCode) {
  return RowOf(PowerYsTable, column, quantityCode);
}

// Tabs 5 and 6 move to preset 2; their sine and phase angle rows, like the cosine row of tab 4,
// rest on the phase angle at phasePosition.
constexpr TabReadout PowerFactorTabs[] = {
    {0, 1, 1, {{PowerYs(Current, 4), PowerYs(CurrentPeak, 5), PowerYs(Frequency, 6)}}},
    {1, 1, 11, {{PowerYs(CurrentPeak, 5), PowerYs(Current, 4), PowerYs(Frequency, 6)}}},
    {2, 1, 2, {{PowerYs(Voltage, 2), PowerYs(VoltagePeak, 3), PowerYs(Frequency, 6)}}},
    {3, 1, 12, {{PowerYs(VoltagePeak, 3), PowerYs(Voltage, 2), PowerYs(Frequency, 6)}}},
    {4, 1, 5, {{PowerYs(Cosine, 7), PowerYs(Voltage, 2), PowerYs(Current, 4)}}},
    {5, 2, 2, {{PowerYs(Sine, 7), PowerYs(Voltage, 2), PowerYs(Current, 4)}}},
    {6, 2, 1, {{PowerYs(PhaseAngle, 9), PowerYs(Voltage, 2), PowerYs(Current, 4)}}},
};

// The voltage peak is drawn within the voltage window.
constexpr StripChannel PowerFactorStrips[] = {
    {"a7", PowerYsTable.Position(Current), CurrentWindow},
    {"a8", PowerYsTable.Position(CurrentPeak), CurrentPeakWindow},
    {"a9", PowerYsTable.Position(Voltage), VoltageWindow},
    {"a10", PowerYsTable.Position(VoltagePeak), VoltageWindow},
};

// ---- three-phase power (0x2A) ----

constexpr auto ThreePhaseFloats = FrameFloats<ThreePowerYsTable>(FrameMode::ThreePhaseFrame);
static_assert(CoversFloatArea(ThreePhaseFloats, FrameMode::ThreePhaseFrame));

// A readout row of a column of ThreePowerYs.
constexpr ReadoutRow ThreePhase(Column column, int quantityCode) {
  return RowOf(ThreePowerYsTable, column, quantityCode);
}

// All tabs use preset 3; the power rows carry quantity code 0, where the single-phase tables use
// 1.
constexpr TabReadout ThreePhaseTabs[] = {
    {0, 3, 1, {{ThreePhase(Current, 4), ThreePhase(CurrentPeak, 5), ThreePhase(Frequency, 6)}}},
    {1, 3, 11, {{ThreePhase(CurrentPeak, 5), ThreePhase(Current, 4), ThreePhase(Frequency, 6)}}},
    {2, 3, 2, {{ThreePhase(Voltage, 2), ThreePhase(VoltagePeak, 3), ThreePhase(Frequency, 6)}}},
    {3, 3, 12, {{ThreePhase(VoltagePeak, 3), ThreePhase(Voltage, 2), ThreePhase(Frequency, 6)}}},
    {4, 3, 3, {{ThreePhase(ActivePower, 0), ThreePhase(Voltage, 2), ThreePhase(Current, 4)}}},
    {5, 3, 4, {{ThreePhase(ApparentPower, 0), ThreePhase(Voltage, 2), ThreePhase(Current, 4)}}},
    {6, 3, 7, {{ThreePhase(Cosine, 7), ThreePhase(Voltage, 2), ThreePhase(Current, 4)}}},
    {7, 3, 8, {{ThreePhase(Sine, 7), ThreePhase(Voltage, 2), ThreePhase(Current, 4)}}},
    {8, 3, 9, {{ThreePhase(PhaseAngle, 9), ThreePhase(Voltage, 2), ThreePhase(Current, 4)}}},
};

// The voltage strips use windows of their own for three-phase values.
constexpr StripChannel ThreePhaseStrips[] = {
    {"a11", ThreePowerYsTable.Position(Current), CurrentWindow},
    {"a12", ThreePowerYsTable.Position(CurrentPeak), CurrentPeakWindow},
    {"a13", ThreePowerYsTable.Position(Voltage), ThreePhaseVoltageWindow},
    {"a14", ThreePowerYsTable.Position(VoltagePeak), VoltagePeakWindow},
    {"a15", ThreePowerYsTable.Position(ActivePower), ThreePhasePowerWindow},
    {"a16", ThreePowerYsTable.Position(ApparentPower), ThreePhasePowerWindow},
};

// ---- harmonics (0x2B, 0x2C) ----

constexpr auto CurrentHarmonicFloats = FrameFloats<DlxbTable>(FrameMode::CurrentHarmonicFrame);
constexpr auto VoltageHarmonicFloats = FrameFloats<DyxbTable>(FrameMode::VoltageHarmonicFrame);
static_assert(CoversFloatArea(CurrentHarmonicFloats, FrameMode::CurrentHarmonicFrame));
static_assert(CoversFloatArea(VoltageHarmonicFloats, FrameMode::VoltageHarmonicFrame));

// The harmonics follow each other in a harmonic table.
constexpr bool HarmonicsInOrder(const TableDescription& table) {
  // With harmonic 1 at position p, harmonic n must sit at p + n - 1, harmonic 5 at p + 4; the
  // harmonic decoder reads its bars from this run.
  for (int n = 1; n <= HarmonicCount; ++n) {
    if (table.Position(Harmonic(n)) != table.Position(Harmonic1) + n - 1) return false;
  }
  return true;
}
static_assert(HarmonicsInOrder(DlxbTable) && HarmonicsInOrder(DyxbTable));

}  // namespace

// constinit makes these maps constant-initialized, so decoders and LiveMapControlNames can read
// them from any translation unit without depending on initialization order. Power has no phase
// angle, hence phasePosition -1; its first frame opens tab 4.
constinit const MeasureFrameMap PowerFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Single-phase power"),
    .viewCode = 2,
    .pageControl = "PageControl2",
    .defaultTab = 4,
    .record = LiveRecord(PowerTable, PowerHeader, PowerFloats),
    .phasePosition = -1,
    .tabs = PowerTabs,
    .strips = PowerStrips,
};

// The cosine, sine and phase-angle rows here rest on the PhaseAngle column.
constinit const MeasureFrameMap PowerFactorFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Single-phase power factor"),
    .viewCode = 5,
    .pageControl = "PageControl1",
    .defaultTab = 4,
    .record = LiveRecord(PowerYsTable, PowerFactorHeader, PowerFactorFloats),
    .phasePosition = PowerYsTable.Position(PhaseAngle),
    .tabs = PowerFactorTabs,
    .strips = PowerFactorStrips,
};

constinit const MeasureFrameMap ThreePhaseFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Three-phase power"),
    .viewCode = 9,
    .pageControl = "PageControl3",
    .defaultTab = 4,
    .record = LiveRecord(ThreePowerYsTable, ThreePhaseHeader, ThreePhaseFloats),
    .phasePosition = ThreePowerYsTable.Position(PhaseAngle),
    .tabs = ThreePhaseTabs,
    .strips = ThreePhaseStrips,
};

// The harmonic-1 quantity code and window match those of the current rows of the measure maps; a
// zero harmonic 1 in any written form gets a percent of "0".
constinit const HarmonicFrameMap CurrentHarmonicFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Current harmonic"),
    .viewCode = 13,
    .pageControl = "PageControl10",
    .lcdMode = 4,
    .record = LiveRecord(DlxbTable, CurrentHarmonicHeader, CurrentHarmonicFloats),
    .firstHarmonicPosition = DlxbTable.Position(Harmonic1),
    .thdFPosition = DlxbTable.Position(ThdF),
    .thdRPosition = DlxbTable.Position(ThdR),
    .firstHarmonicCode = 4,
    .firstHarmonicWindow = CurrentWindow,
    .valueBox = "Edit1",
    .percentBox = "Edit2",
    .zeroPercentOnlyForBareZero = false,
    .barChart = "q3",
    .barWindow = CurrentWindow,
};

// Voltage harmonic uses the voltage code and window; only the bare text "0" gives a zero percent,
// other zero texts give OutOfRangeText.
constinit const HarmonicFrameMap VoltageHarmonicFrameMap{
    .title = QT_TRANSLATE_NOOP("LiveDecoders", "Voltage harmonic"),
    .viewCode = 16,
    .pageControl = "PageControl7",
    .lcdMode = 5,
    .record = LiveRecord(DyxbTable, VoltageHarmonicHeader, VoltageHarmonicFloats),
    .firstHarmonicPosition = DyxbTable.Position(Harmonic1),
    .thdFPosition = DyxbTable.Position(ThdF),
    .thdRPosition = DyxbTable.Position(ThdR),
    .firstHarmonicCode = 2,
    .firstHarmonicWindow = VoltageWindow,
    .valueBox = "Edit3",
    .percentBox = "Edit4",
    .zeroPercentOnlyForBareZero = true,
    .barChart = "q2",
    .barWindow = VoltageWindow,
};

// Lists the names in map order, measure maps first; strip names come from each map's strips, and
// each harmonic map adds its value box before its percent box.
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
