#include "link/storedframemaps.h"

#include "link/edition.h"

namespace {

namespace M = MeterFrame;

// Field positions of MEMOs, by column.
namespace memos {
enum : int {
  bh = 0,
  volt_amp_index = 3,
  volt_amp_real_index,
  current_amp_real_index,
  current_amp_real_index1,
  three_phasevol_status,
  measure_overflow_flag,
  true_power,
  true_power_max,
  true_power_min,
  appear_power,
  app_power_max,
  app_power_min,
  power_factor,
  phase_angle,
  reactive_power,
  reactive_power_factor,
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
  THD_F,
  THD_R,
  harmonic1,
  rq = 54,
};
}  // namespace memos

constexpr HeaderField MemoHeader[] = {
    {M::MemoRecordNumber, memos::bh},
    {M::MemoVoltAmpIndex, memos::volt_amp_index},
    {M::MemoVoltAmpRealIndex, memos::volt_amp_real_index},
    {M::MemoCurrentAmpRealIndex, memos::current_amp_real_index},
    {M::MemoCurrentAmpRealIndex1, memos::current_amp_real_index1},
    {M::MemoMeasureOverflowFlag, memos::measure_overflow_flag},
};

constexpr HeaderField ThreePhaseMemoHeader[] = {
    {M::MemoRecordNumber, memos::bh},
    {M::MemoVoltAmpIndex, memos::volt_amp_index},
    {M::MemoVoltAmpRealIndex, memos::volt_amp_real_index},
    {M::MemoCurrentAmpRealIndex, memos::current_amp_real_index},
    {M::MemoCurrentAmpRealIndex1, memos::current_amp_real_index1},
    {M::MemoThreePhaseVolStatus, memos::three_phasevol_status},
    {M::MemoThreePhaseOverflowFlag, memos::measure_overflow_flag},
};

// The row of MEMOs; every stored kind has its range bytes at the same offsets.
constexpr FrameRecordMap MemoRecord(std::span<const HeaderField> header,
                                    std::span<const FloatField> floats) {
  return {header, floats, memos::rq, M::MemoVoltAmpRealIndex, M::MemoCurrentAmpRealIndex1};
}

// The single-phase quantities of the power kinds, from the first voltage on: voltages, voltage
// peaks, currents, current peaks and the frequency, from the given offset.
constexpr std::array<FloatField, 13> VoltageToFrequency(int offset) {
  constexpr struct {
    int position;
    TValueKind kind;
  } fields[] = {
      {memos::voltage, vkVoltage},
      {memos::voltage_max, vkVoltage},
      {memos::voltage_min, vkVoltage},
      {memos::volt_peak, vkWhole},
      {memos::volt_peak_max, vkWhole},
      {memos::volt_peak_min, vkWhole},
      {memos::current, vkCurrent},
      {memos::current_max, vkCurrent},
      {memos::current_min, vkCurrent},
      {memos::current_peak, vkCurrentPeak},
      {memos::current_peak_max, vkCurrentPeak},
      {memos::current_peak_min, vkCurrentPeak},
      {memos::frequency, vkOneDecimal},
  };
  std::array<FloatField, 13> floats{};
  for (int i = 0; i < 13; ++i) floats[i] = {offset + 4 * i, fields[i].position, fields[i].kind};
  return floats;
}

template <std::size_t N, std::size_t K>
constexpr std::array<FloatField, N + K> Join(const std::array<FloatField, N>& first,
                                             const std::array<FloatField, K>& second) {
  std::array<FloatField, N + K> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = first[i];
  for (std::size_t i = 0; i < K; ++i) all[N + i] = second[i];
  return all;
}

// The active and apparent powers with their extremes and the power factor, from offset 13, as
// the single-phase and three-phase kinds carry them.
constexpr std::array<FloatField, 7> PowersAndFactor{{
    {13, memos::true_power, vkPower},
    {17, memos::true_power_max, vkPower},
    {21, memos::true_power_min, vkPower},
    {25, memos::appear_power, vkPower},
    {29, memos::app_power_max, vkPower},
    {33, memos::app_power_min, vkPower},
    {37, memos::power_factor, vkThreeDecimals},
}};

// ---- stored single-phase power (0x23) ----

constexpr auto PowerMemoFloats =
    Join(Join(PowersAndFactor, std::array<FloatField, 1>{{{41, memos::reactive_power, vkPower}}}),
         VoltageToFrequency(45));
static_assert(CoversFloatArea(PowerMemoFloats, FrameMode::PowerMemoFrame));

// ---- stored single-phase power factor (0x24) ----

constexpr auto PowerFactorMemoFloats = Join(std::array<FloatField, 2>{{
                                                {13, memos::power_factor, vkThreeDecimals},
                                                {17, memos::phase_angle, vkOneDecimal},
                                            }},
                                            VoltageToFrequency(21));
static_assert(CoversFloatArea(PowerFactorMemoFloats, FrameMode::PowerFactorMemoFrame));

// ---- stored three-phase power (0x25) ----

constexpr auto ThreePhaseMemoFloats =
    Join(Join(PowersAndFactor, std::array<FloatField, 3>{{
                                   {41, memos::phase_angle, vkOneDecimal},
                                   {45, memos::reactive_power, vkPower},
                                   {49, memos::reactive_power_factor, vkThreeDecimals},
                               }}),
         VoltageToFrequency(53));
static_assert(CoversFloatArea(ThreePhaseMemoFloats, FrameMode::ThreePhaseMemoFrame));

// ---- stored harmonics (0x26, 0x27) ----

// The frequency, THD-F, THD-R and harmonics 1 to 20.
constexpr std::array<FloatField, 23> HarmonicMemoFloats(TValueKind kind) {
  std::array<FloatField, 23> floats{};
  floats[0] = {13, memos::frequency, vkOneDecimal};
  floats[1] = {17, memos::THD_F, vkPercent};
  floats[2] = {21, memos::THD_R, vkPercent};
  for (int n = 1; n <= 20; ++n) floats[2 + n] = {21 + 4 * n, memos::harmonic1 + n - 1, kind};
  return floats;
}

constexpr auto CurrentHarmonicMemoFloats = HarmonicMemoFloats(vkCurrent);
constexpr auto VoltageHarmonicMemoFloats = HarmonicMemoFloats(vkVoltage);
static_assert(CoversFloatArea(CurrentHarmonicMemoFloats, FrameMode::CurrentHarmonicMemoFrame));
static_assert(CoversFloatArea(VoltageHarmonicMemoFloats, FrameMode::VoltageHarmonicMemoFrame));

}  // namespace

constinit const StoredFrameMap PowerMemoFrameMap{
    .title = "Single-phase power(store)",
    .chineseTitle = "单相功率(存储)",
    .mode = 1,
    .record = MemoRecord(MemoHeader, PowerMemoFloats),
    .phasePosition = -1,
    .firstFrame =
        {4, 6, 3, 0, {{{memos::true_power, 1}, {memos::voltage, 2}, {memos::current, 4}}}, false},
};

constinit const StoredFrameMap PowerFactorMemoFrameMap{
    .title = "Single-phase power factor(store)",
    .chineseTitle = "单相功率因数(存储)",
    .mode = 2,
    .record = MemoRecord(MemoHeader, PowerFactorMemoFloats),
    .phasePosition = memos::phase_angle,
    .firstFrame =
        {8, 6, 5, 0, {{{CosOfPhase, 7}, {memos::voltage, 2}, {memos::current, 4}}}, false},
};

constinit const StoredFrameMap ThreePhaseMemoFrameMap{
    .title = "Three-phase power(store)",
    .chineseTitle = "三相功率(存储)",
    .mode = 3,
    .record = MemoRecord(ThreePhaseMemoHeader, ThreePhaseMemoFloats),
    .phasePosition = memos::phase_angle,
    .firstFrame =
        {4, 8, 3, 0, {{{memos::true_power, 0}, {memos::voltage, 10}, {memos::current, 4}}}, false},
};

constinit const StoredFrameMap CurrentHarmonicMemoFrameMap{
    .title = "Current harmonic(store)",
    .chineseTitle = "电流谐波(存储)",
    .mode = 4,
    .record = MemoRecord(MemoHeader, CurrentHarmonicMemoFloats),
    .phasePosition = -1,
    .firstFrame =
        {-1, 9, 0, 1, {{{memos::harmonic1, 4}, {RowNotWritten, 0}, {FullPercent, 8}}}, true},
};

constinit const StoredFrameMap VoltageHarmonicMemoFrameMap{
    .title = "Voltage harmonic(store)",
    .chineseTitle = "电压谐波(存储)",
    .mode = 5,
    .record = MemoRecord(MemoHeader, VoltageHarmonicMemoFloats),
    .phasePosition = -1,
    .firstFrame =
        {-1, 10, 0, 1, {{{memos::harmonic1, 2}, {RowNotWritten, 0}, {FullPercent, 8}}}, true},
};

QString StoredModeTitle(const StoredFrameMap& map) {
  return QString::fromUtf8(CurrentEdition() == Edition::Chinese ? map.chineseTitle : map.title);
}
