/*
 * Tests the decoders that InstallStoredDecoders binds for the five stored frame kinds. Frames are
 * built with known header bytes and floats, then decoded. Each test reads the MEMOs row the frame
 * produces by field position, along with the recorded display calls and the MemoTableCleared,
 * MemoTransferDone and ModeUnchanged globals. ReadOut goes through a staging file and
 * DecodeReplayFile, so the scanner takes part; DecodeWithInstalledDecoder hands one frame straight
 * to the installed decoder. TearDown clears every decoder slot and resets the globals so no case
 * leaks into the next.
 */
#include "link/storeddecoders.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>

#include "link/datastruct.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "link/meterframe.h"
#include "platform/daycount.h"
#include "support/databasefixture.h"
#include "support/framebuilder.h"
#include "support/programglobals.h"
#include "support/recordingdisplay.h"

namespace {

using namespace ModeBytes;

// A stored frame with its record number, the range bytes, the other header bytes 7, 9, 11, 12
// (bytes 5, 7, 9, 10) and float i holding value(i).
Bytes StoredFrame(std::uint8_t mode, std::uint8_t record, std::uint8_t voltageRange,
                  std::uint8_t currentRange, const std::function<float(int)>& value) {
  // Bytes 5, 7, 9 and 10 get 7, 9, 11 and 12, values no range byte takes, so a field holding the
  // wrong byte shows up.
  Bytes frame = BuildFrame(mode);
  frame[3] = record;
  frame[5] = 7;
  frame[6] = voltageRange;
  frame[7] = 9;
  frame[8] = currentRange;
  frame[9] = 11;
  frame[10] = 12;
  // Writes exactly as many floats as the kind has, each from value(i).
  for (int i = 0; i < ShapeOf(mode).floatCount; ++i) SetFloat(frame, i, value(i));
  return frame;
}

// Float i holds 10 + i, both ranges 0.
Bytes CountingFrame(std::uint8_t mode, std::uint8_t record = 1) {
  // With both ranges 0, float 0 holds 10, float 1 holds 11, and so on.
  return StoredFrame(mode, record, 0, 0, [](int i) { return 10.0f + static_cast<float>(i); });
}

class StoredDecodersTest : public DatabaseTest {
 protected:
  void SetUp() override {
    // The base fixture runs first, then the globals are reset before MEMOs is opened and the
    // decoders are installed over it and qtemp.
    DatabaseTest::SetUp();
    ResetProgramGlobals();
    memos = OpenTable(QStringLiteral("MEMOs"));
    InstallStoredDecoders(display, {*memos, qtemp});
  }
  void TearDown() override {
    // Empties every decoder slot, including any a test bound by hand, such as the power-frame
    // decoder in RemovingUnbindsOnlyTheStoredDecoders.
    FrameDecoders().fill(nullptr);
    ResetProgramGlobals();
  }

  // The first receive batch of a read-out, whose start clears MemoTableCleared; the scanner sets
  // ModeUnchanged.
  void ReadOut(const Bytes& bytes) {
    // With the flag cleared, the first stored frame of this batch empties MEMOs, as at the start
    // of a real read-out.
    MemoTableCleared = 0;
    WriteStagingFile(StagingFile(0), bytes);
    DecodeReplayFile(StagingFile(0));
  }
  // The record numbers of MEMOs in table order, read from the engine.
  std::vector<int> RecordNumbers() {
    std::vector<int> numbers;
    // The query goes to the engine rather than the TADOTable, so it counts the rows stored
    // regardless of what the data set has loaded.
    QSqlQuery query = ADOConnection1.Execute({QStringLiteral("SELECT bh FROM MEMOs"), {}});
    while (query.next()) numbers.push_back(query.value(0).toInt());
    return numbers;
  }

  std::unique_ptr<TADOTable> memos;
  RecordingDisplay display;
};

// Positions of MEMOs that each kind fills, beside bh, modename, mode, the range bytes 3 to 6, the
// overflow flag 8 and rq 54, with the numbers stored from a frame whose float i holds
// 10.123456 + i at voltage range 1 and current range 2 (powers two decimals, voltages none,
// currents one, current peaks none).
struct StoredCase {
  std::uint8_t mode;
  int modeNumber;
  const char* english;
  const char* chinese;
  std::vector<std::pair<int, double>> numbers;
};

// Numbers consecutive positions from first: Positions(9, {a, b}) gives {9, a} and {10, b}.
std::vector<std::pair<int, double>> Positions(int first, const std::vector<double>& numbers) {
  std::vector<std::pair<int, double>> positions;
  for (double number : numbers) positions.emplace_back(first++, number);
  return positions;
}

// Voltages, voltage peaks, currents, current peaks and the frequency at 19 to 31, from float k.
std::vector<std::pair<int, double>> VoltageToFrequency(int k) {
  // The pattern follows the header's decimals: voltages and their peaks whole, currents one
  // decimal, current peaks whole and the frequency one decimal. With k = 8, float 8 holds
  // 18.123456 and is stored at position 19 as 18.
  return Positions(19, {10.0 + k, 11.0 + k, 12.0 + k, 13.0 + k, 14.0 + k, 15.0 + k, 16.1 + k,
                        17.1 + k, 18.1 + k, 19.0 + k, 20.0 + k, 21.0 + k, 22.1 + k});
}

std::vector<StoredCase> StoredCases() {
  auto join = [](std::vector<std::pair<int, double>> a,
                 const std::vector<std::pair<int, double>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Float 0, 10.123456, is stored as 10.1; floats 1 and 2, 11.123456 and 12.123456, are stored as
  // 1112.3 and 1212.3. Harmonic n goes to position 33 + n from float 2 + n: one decimal for
  // currents, none for voltages.
  std::vector<std::pair<int, double>> harmonics = Positions(31, {10.1, 1112.3, 1212.3});
  for (int n = 1; n <= 20; ++n) harmonics.emplace_back(33 + n, 12 + n + 0.1);
  std::vector<std::pair<int, double>> voltageHarmonics = Positions(31, {10.1, 1112.3, 1212.3});
  for (int n = 1; n <= 20; ++n) voltageHarmonics.emplace_back(33 + n, 12 + n);
  return {
      {PowerMemo, 1, "Single-phase power(store)", "单相功率(存储)",
       join(join(Positions(9, {10.12, 11.12, 12.12, 13.12, 14.12, 15.12, 16.123}), {{17, 17.12}}),
            VoltageToFrequency(8))},
      {PowerFactorMemo, 2, "Single-phase power factor(store)", "单相功率因数(存储)",
       join({{15, 10.123}, {16, 11.1}}, VoltageToFrequency(2))},
      {ThreePhaseMemo, 3, "Three-phase power(store)", "三相功率(存储)",
       join(Positions(9, {10.12, 11.12, 12.12, 13.12, 14.12, 15.12, 16.123, 17.1, 18.12, 19.123}),
            VoltageToFrequency(10))},
      {CurrentHarmonicMemo, 4, "Current harmonic(store)", "电流谐波(存储)", harmonics},
      {VoltageHarmonicMemo, 5, "Voltage harmonic(store)", "电压谐波(存储)", voltageHarmonics},
  };
}

TEST_F(StoredDecodersTest, StoreEachKindsHeaderFloatsModeAndModeNameByPosition) {
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    // Every kind is checked under both editions, since the mode name in field 1 differs.
    SetEdition(edition);
    for (const StoredCase& c : StoredCases()) {
      SCOPED_TRACE(testing::Message() << int{c.mode} << (edition == Edition::Chinese ? " zh" : ""));
      MemoTableCleared = 0;  // each frame empties the table as the first of a read-out
      const double before = ToDayCount(QDateTime::currentDateTime());
      DecodeWithInstalledDecoder(
          StoredFrame(c.mode, 42, 1, 2, [](int i) { return 10.123456f + static_cast<float>(i); }));
      const double after = ToDayCount(QDateTime::currentDateTime());

      ASSERT_EQ(memos->RecordCount(), 1);
      const QString title = QString::fromUtf8(edition == Edition::Chinese ? c.chinese : c.english);
      EXPECT_EQ(memos->Fields(0)->AsInteger(), 42);
      EXPECT_EQ(memos->Fields(1)->AsString(), title);
      EXPECT_EQ(memos->Fields(2)->AsInteger(), c.modeNumber);
      const std::vector<int> header{7, 1, 9, 2};
      for (int p = 3; p <= 6; ++p) EXPECT_EQ(memos->Fields(p)->AsInteger(), header[p - 3]) << p;
      // Only the three-phase kind fills field 7; for the others field 7 stays null and field 8
      // takes byte 9's value, 11.
      if (c.mode == ThreePhaseMemo) {
        EXPECT_EQ(memos->Fields(7)->AsInteger(), 11);
        EXPECT_EQ(memos->Fields(8)->AsInteger(), 12);
      } else {
        EXPECT_TRUE(memos->Fields(7)->IsNull());
        EXPECT_EQ(memos->Fields(8)->AsInteger(), 11);
      }
      // Marks the positions the case fills, so the loop below can require every other position
      // from 9 to 53 to be null.
      std::vector<bool> written(54, false);
      for (const auto& [position, number] : c.numbers) {
        written[position] = true;
        EXPECT_NEAR(memos->Fields(position)->AsFloat(), number, 1e-9) << "position " << position;
      }
      for (int position = 9; position < 54; ++position) {
        if (!written[position]) {
          EXPECT_TRUE(memos->Fields(position)->IsNull()) << position;
        }
      }
      // The row's rq at position 54 must fall between the day counts taken before and after the
      // decode.
      EXPECT_GE(memos->Fields(54)->AsFloat(), before);
      EXPECT_LE(memos->Fields(54)->AsFloat(), after);
      EXPECT_EQ(display.calls.back(), QStringLiteral("SetStatusTitle('%1')").arg(title));
    }
  }
}

// In a read-out of two frames of one kind, the stored view calls come once, before both rows; each
// row then adds MarkDataReceived and its title.
TEST_F(StoredDecodersTest, FirstFrameOfARunShowsTheStoredViewAndLaterFramesOnlyTheTitle) {
  struct Case {
    std::uint8_t mode;
    const char* title;
    QStringList readout;
  };
  // Texts of the counting frames: power true_power 10.0, voltage 18, current 24; power factor
  // phase_angle 11.0 (cos 0.982), voltage 12, current 18; three-phase true_power 10.0,
  // voltage 20, current 26; harmonics: harmonic 1 13.
  const std::vector<Case> cases{
      {PowerMemo,
       "Single-phase power(store)",
       {"ShowModePanels(19)", "SelectChartTab(PageControl4, 4)", "SetLcdPreset(6, 3, 0)",
        "ShowLcdValue('10.0', 1, 1)", "ShowLcdValue('18', 2, 2)", "ShowLcdValue('24', 3, 4)"}},
      {PowerFactorMemo,
       "Single-phase power factor(store)",
       {"ShowModePanels(19)", "SelectChartTab(PageControl4, 8)", "SetLcdPreset(6, 5, 0)",
        "ShowLcdValue('0.982', 1, 7)", "ShowLcdValue('12', 2, 2)", "ShowLcdValue('18', 3, 4)"}},
      {ThreePhaseMemo,
       "Three-phase power(store)",
       {"ShowModePanels(19)", "SelectChartTab(PageControl4, 4)", "SetLcdPreset(8, 3, 0)",
        "ShowLcdValue('10.0', 1, 0)", "ShowLcdValue('20', 2, 10)", "ShowLcdValue('26', 3, 4)"}},
      {CurrentHarmonicMemo,
       "Current harmonic(store)",
       {"ShowModePanels(19)", "SetLcdPreset(9, 0, 1)", "ShowLcdValue('13', 1, 4)",
        "ShowLcdValue('100', 3, 8)"}},
      {VoltageHarmonicMemo,
       "Voltage harmonic(store)",
       {"ShowModePanels(19)", "SetLcdPreset(10, 0, 1)", "ShowLcdValue('13', 1, 2)",
        "ShowLcdValue('100', 3, 8)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.mode});
    display.calls.clear();
    // Records 1 and 2 in one batch, so the first empties MEMOs and both rows remain.
    ReadOut(Concat({CountingFrame(c.mode, 1), CountingFrame(c.mode, 2)}));
    const QString title = QStringLiteral("SetStatusTitle('%1')").arg(QLatin1String(c.title));
    const QStringList twoRows{"MarkDataReceived()", title, "MarkDataReceived()", title};
    EXPECT_EQ(display.calls, c.readout + twoRows);
    EXPECT_EQ(ModeUnchanged, 1);
    EXPECT_EQ(MemoTransferDone, 1);
    EXPECT_EQ(RecordNumbers(), (std::vector<int>{1, 2}));
  }
}

TEST_F(StoredDecodersTest, AHarmonicRowThatIsNoNumberShowsNoValue) {
  // With the harmonic-1 text 13 set as the failing text, that row must show "----" while the row-3
  // value 100 still shows.
  display.failingText = QStringLiteral("13");
  DecodeWithInstalledDecoder(CountingFrame(CurrentHarmonicMemo));
  EXPECT_TRUE(display.calls.contains(QStringLiteral("ShowLcdValue('----', 1, 4)")));
  EXPECT_TRUE(display.calls.contains(QStringLiteral("ShowLcdValue('100', 3, 8)")));
}

// Mixed kinds in one read-out all stay; a new read-out empties the table first.
TEST_F(StoredDecodersTest, EachReadOutEmptiesTheTableBeforeItsFirstRowAndSoDoesRecordZero) {
  ReadOut(Concat({CountingFrame(PowerMemo, 1), CountingFrame(VoltageHarmonicMemo, 2),
                  CountingFrame(PowerMemo, 3)}));
  EXPECT_EQ(RecordNumbers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(memos->RecordCount(), 3) << "the data set shows the rows it appended";

  ReadOut(CountingFrame(PowerMemo, 4));
  EXPECT_EQ(RecordNumbers(), (std::vector<int>{4}));

  ReadOut(Concat({CountingFrame(ThreePhaseMemo, 5), CountingFrame(ThreePhaseMemo, 6),
                  CountingFrame(ThreePhaseMemo, 0), CountingFrame(ThreePhaseMemo, 1)}));
  EXPECT_EQ(RecordNumbers(), (std::vector<int>{0, 1}));
  // The data set is reopened after emptying, so it shows the two rows, the first being record 0.
  ASSERT_EQ(memos->RecordCount(), 2) << "reopened when emptied";
  memos->First();
  EXPECT_EQ(memos->Fields(0)->AsInteger(), 0);

  // Live frames of a later read-out leave the stored records alone.
  MemoTableCleared = 0;
  MemoTransferDone = 0;
  // A live power frame 0x28 in a later read-out must neither touch MEMOs nor set MemoTransferDone.
  WriteStagingFile(StagingFile(0), BuildFrame(0x28));
  DecodeReplayFile(StagingFile(0));
  EXPECT_EQ(RecordNumbers(), (std::vector<int>{0, 1}));
  EXPECT_EQ(MemoTransferDone, 0);
}

TEST_F(StoredDecodersTest, RemovingUnbindsOnlyTheStoredDecoders) {
  // Binds the live power-frame slot by hand; after removal only that slot may still be bound.
  DecoderOf(FrameMode::PowerFrame) = [](const FrameBuffer&) {};
  RemoveStoredDecoders();
  for (const FrameKind& kind : FrameKinds) {
    EXPECT_EQ(static_cast<bool>(DecoderOf(kind.mode)), kind.mode == FrameMode::PowerFrame)
        << kind.name;
  }
}

}  // namespace
