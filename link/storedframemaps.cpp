/*
 * Describes, as compile-time constants, how each of the five stored frame kinds lands in MEMOs:
 * header bytes and their column positions, floats in the order of the kind's store table, the time
 * stamp position, the mode number, the titles per edition, and the readout of a run's first frame.
 * Positions come from MemosTable.Position, so naming a column that MEMOs lacks fails the build,
 * and a static_assert per kind checks that its floats cover the frame's float area.
 */
#include "link/storedframemaps.h"

#include "link/edition.h"

namespace {

namespace M = MeterFrame;
using enum Column;

constexpr HeaderField MemoHeader[] = {
    {M::MemoRecordNumber, MemosTable.Position(RecordNumber)},
    {M::MemoVoltAmpIndex, MemosTable.Position(VoltAmpIndex)},
    {M::MemoVoltAmpRealIndex, MemosTable.Position(VoltAmpRealIndex)},
    {M::MemoCurrentAmpRealIndex, MemosTable.Position(CurrentAmpRealIndex)},
    {M::MemoCurrentAmpRealIndex1, MemosTable.Position(CurrentAmpRealIndex1)},
    {M::MemoMeasureOverflowFlag, MemosTable.Position(MeasureOverflowFlag)},
};

// The three-phase frame adds the three-phase voltage status byte and carries its overflow flag at
// its own offset, stored in the same MeasureOverflowFlag column as the other kinds' flag.
constexpr HeaderField ThreePhaseMemoHeader[] = {
    {M::MemoRecordNumber, MemosTable.Position(RecordNumber)},
    {M::MemoVoltAmpIndex, MemosTable.Position(VoltAmpIndex)},
    {M::MemoVoltAmpRealIndex, MemosTable.Position(VoltAmpRealIndex)},
    {M::MemoCurrentAmpRealIndex, MemosTable.Position(CurrentAmpRealIndex)},
    {M::MemoCurrentAmpRealIndex1, MemosTable.Position(CurrentAmpRealIndex1)},
    {M::MemoThreePhaseVolStatus, MemosTable.Position(ThreePhaseVolStatus)},
    {M::MemoThreePhaseOverflowFlag, MemosTable.Position(MeasureOverflowFlag)},
};

// The row of MEMOs; every stored kind has its range bytes at the same offsets.
constexpr FrameRecordMap MemoRecord(std::span<const HeaderField> header,
                                    std::span<const FloatField> floats) {
  return {header, floats, MemosTable.Position(Time), M::MemoVoltAmpRealIndex,
          M::MemoCurrentAmpRealIndex1};
}

// A stored frame carries its floats in the order of its store table's columns.
template <const TableDescription& store>
constexpr auto MemoFloats(FrameMode mode) {
  // The store table gives the order of the floats; MemosTable gives the column each float goes to.
  return FrameFloats<store>(mode, MemosTable);
}

// A readout row of a column of MEMOs.
constexpr ReadoutRow Memo(Column column, int quantityCode) {
  // The MEMOs position of the column, paired with the readout's quantity code.
  return RowOf(MemosTable, column, quantityCode);
}

constexpr auto PowerMemoFloats = MemoFloats<PowermemoTable>(FrameMode::PowerMemoFrame);
static_assert(CoversFloatArea(PowerMemoFloats, FrameMode::PowerMemoFrame));

constexpr auto PowerFactorMemoFloats =
    MemoFloats<PowerysmemoTable>(FrameMode::PowerFactorMemoFrame);
static_assert(CoversFloatArea(PowerFactorMemoFloats, FrameMode::PowerFactorMemoFrame));

constexpr auto ThreePhaseMemoFloats =
    MemoFloats<ThreePowerysmemoTable>(FrameMode::ThreePhaseMemoFrame);
static_assert(CoversFloatArea(ThreePhaseMemoFloats, FrameMode::ThreePhaseMemoFrame));

constexpr auto CurrentHarmonicMemoFloats =
    MemoFloats<DlxbmemoTable>(FrameMode::CurrentHarmonicMemoFrame);
constexpr auto VoltageHarmonicMemoFloats =
    MemoFloats<DyxbmemoTable>(FrameMode::VoltageHarmonicMemoFrame);
static_assert(CoversFloatArea(CurrentHarmonicMemoFloats, FrameMode::CurrentHarmonicMemoFrame));
static_assert(CoversFloatArea(VoltageHarmonicMemoFloats, FrameMode::VoltageHarmonicMemoFrame));

}  // namespace

constinit const StoredFrameMap PowerMemoFrameMap{
    .title = "Single-phase power(store)",
    .chineseTitle = "单相功率(存储)",
    .mode = 1,
    .record = MemoRecord(MemoHeader, PowerMemoFloats),
    .phasePosition = -1,
    .firstFrame = {4, 6, 3, 0, {{Memo(ActivePower, 1), Memo(Voltage, 2), Memo(Current, 4)}}, false},
};

constinit const StoredFrameMap PowerFactorMemoFrameMap{
    .title = "Single-phase power factor(store)",
    .chineseTitle = "单相功率因数(存储)",
    .mode = 2,
    .record = MemoRecord(MemoHeader, PowerFactorMemoFloats),
    .phasePosition = MemosTable.Position(PhaseAngle),
    .firstFrame = {8, 6, 5, 0, {{Memo(Cosine, 7), Memo(Voltage, 2), Memo(Current, 4)}}, false},
};

constinit const StoredFrameMap ThreePhaseMemoFrameMap{
    .title = "Three-phase power(store)",
    .chineseTitle = "三相功率(存储)",
    .mode = 3,
    .record = MemoRecord(ThreePhaseMemoHeader, ThreePhaseMemoFloats),
    .phasePosition = MemosTable.Position(PhaseAngle),
    .firstFrame =
        {4, 8, 3, 0, {{Memo(ActivePower, 0), Memo(Voltage, 10), Memo(Current, 4)}}, false},
};

// For the harmonic kinds the tab is -1, so ShowFirstFrame leaves the chart tab as it is; LCD mode
// 9 with order 1 shows the first harmonic, and noValueOnFailure is true.
constinit const StoredFrameMap CurrentHarmonicMemoFrameMap{
    .title = "Current harmonic(store)",
    .chineseTitle = "电流谐波(存储)",
    .mode = 4,
    .record = MemoRecord(MemoHeader, CurrentHarmonicMemoFloats),
    .phasePosition = -1,
    .firstFrame = {-1, 9, 0, 1, {{Memo(Harmonic1, 4), {RowNotWritten, 0}, {FullPercent, 8}}}, true},
};

// The same as the current harmonic kind, but with LCD mode 10 and quantity code 2 for the first
// harmonic where the current kind uses 4.
constinit const StoredFrameMap VoltageHarmonicMemoFrameMap{
    .title = "Voltage harmonic(store)",
    .chineseTitle = "电压谐波(存储)",
    .mode = 5,
    .record = MemoRecord(MemoHeader, VoltageHarmonicMemoFloats),
    .phasePosition = -1,
    .firstFrame =
        {-1, 10, 0, 1, {{Memo(Harmonic1, 2), {RowNotWritten, 0}, {FullPercent, 8}}}, true},
};

// Any edition other than Chinese gets the English title.
QString StoredModeTitle(const StoredFrameMap& map) {
  return QString::fromUtf8(CurrentEdition() == Edition::Chinese ? map.chineseTitle : map.title);
}
