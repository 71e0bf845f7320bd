/*
 * Tests the live decoders that InstallLiveDecoders registers for the five meter modes, against a
 * test database and a RecordingDisplay that logs each display call as text. Each test builds a
 * frame with LiveFrame or CountingFrame, runs it through DecodeWithInstalledDecoder or, in Feed,
 * through a staging file and DecodeReplayFile, and checks the row stored in the mode's table and
 * the logged calls. ModeUnchanged at 0 makes a frame the first of a run, which selects the mode's
 * default chart tab; at 1 the readout follows the tab recorded in display.activeTabs.
 */
#include "link/livedecoders.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <limits>

#include "link/datastruct.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "link/livetexts.h"
#include "link/meterframe.h"
#include "platform/daycount.h"
#include "platform/errors.h"
#include "support/databasefixture.h"
#include "support/framebuilder.h"
#include "support/programglobals.h"
#include "support/recordingdisplay.h"

namespace {

using namespace ModeBytes;

// A live frame with the given range bytes, the other header bytes 7, 9, 11, 12 (bytes 3, 5, 7, 8;
// byte 8 is the first float's in all but the three-phase frame) and float i holding value(i).
Bytes LiveFrame(std::uint8_t mode, std::uint8_t voltageRange, std::uint8_t currentRange,
                const std::function<float(int)>& value) {
  Bytes frame = BuildFrame(mode);
  frame[3] = 7;
  frame[4] = voltageRange;
  frame[5] = 9;
  frame[6] = currentRange;
  frame[7] = 11;
  frame[8] = 12;
  // The floats go in after the header bytes, so in every frame but the three-phase one float 0
  // overwrites the 12 at byte 8; that is why only the three-phase case of the storing test expects
  // a sixth header value.
  for (int i = 0; i < ShapeOf(mode).floatCount; ++i) SetFloat(frame, i, value(i));
  return frame;
}

// Float i holds 10 + i: with both ranges 0 every text names its float.
Bytes CountingFrame(std::uint8_t mode) {
  return LiveFrame(mode, 0, 0, [](int i) { return 10.0f + static_cast<float>(i); });
}

class LiveDecodersTest : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // After this ModeUnchanged is 0, so a test's first decoded frame counts as the first of a run;
    // the first-frame tests and the database-failure test rely on that.
    ResetProgramGlobals();
    power = OpenTable(QStringLiteral("power"));
    powerYs = OpenTable(QStringLiteral("PowerYs"));
    threePowerYs = OpenTable(QStringLiteral("ThreePowerYs"));
    dlxb = OpenTable(QStringLiteral("dlxb"));
    dyxb = OpenTable(QStringLiteral("dyxb"));
    // The tables are passed in the order power, PowerYs, ThreePowerYs, dlxb, dyxb; TableOf maps
    // each mode onto the same objects to read back what was stored.
    InstallLiveDecoders(display, {*power, *powerYs, *threePowerYs, *dlxb, *dyxb});
  }
  void TearDown() override {
    // The installed decoders were given this fixture's display and tables, so their slots are
    // emptied before the fixture goes away.
    FrameDecoders().fill(nullptr);
    ResetProgramGlobals();
  }

  // Through a staging file and the scanner, which sets ModeUnchanged.
  void Feed(const Bytes& bytes) {
    // Frames concatenated into one input go through one replay, so a later frame meets the mode
    // the earlier one left, and a second Feed meets the mode of the previous one's last frame.
    WriteStagingFile(StagingFile(0), bytes);
    DecodeReplayFile(StagingFile(0));
  }

  // Every mode other than the first four, VoltageHarmonic among them, maps to dyxb.
  TADOTable& TableOf(std::uint8_t mode) {
    switch (mode) {
      case Power:
        return *power;
      case PowerFactor:
        return *powerYs;
      case ThreePhase:
        return *threePowerYs;
      case CurrentHarmonic:
        return *dlxb;
      default:
        return *dyxb;
    }
  }

  // The calls that make up the readout: tab selection, preset, rows and boxes.
  QStringList ReadoutCalls() const {
    // MarkDataReceived, ShowModePanels, strip samples, bars and the status title drop out here, so
    // the tab tests compare only what the readout shows for the chosen tab.
    QStringList readout;
    for (const QString& call : display.calls) {
      if (call.startsWith(u"Select") || call.startsWith(u"SetLcd") || call.startsWith(u"ShowLcd") ||
          call.startsWith(u"SetHarmonic")) {
        readout << call;
      }
    }
    return readout;
  }

  std::unique_ptr<TADOTable> power, powerYs, threePowerYs, dlxb, dyxb;
  RecordingDisplay display;
};

// The numbers stored for harmonic frames whose float i holds 10.123456 + i, at voltage range 1
// (no decimals) and current range 2 (one decimal): the total, harmonics 1 to 20, THD-F and THD-R
// as percentages, the frequency.
std::vector<double> HarmonicNumbers(double fraction) {
  // Floats 0 to 20 hold 10.123456 + i and come out as 10 + i plus the fraction their range keeps:
  // .1 for current harmonics at one decimal, nothing for voltage harmonics. Floats 21 and 22,
  // 31.123456 and 32.123456, are stored times 100 with one decimal (3112.3, 3212.3); float 23
  // gives 33.1.
  std::vector<double> numbers;
  for (int i = 0; i <= 20; ++i) numbers.push_back(10 + i + fraction);
  numbers.insert(numbers.end(), {3112.3, 3212.3, 33.1});
  return numbers;
}

// Positions 0 to 4 are frame bytes 3 to 7 (7, voltage range 1, 9, current range 2, 11). In the
// power case floats 0 to 5 and 7 keep two decimals, float 6 keeps three (16.123), floats 8 to 13
// none, 14 to 16 one, 17 to 19 none and the frequency, float 20, one (30.1).
TEST_F(LiveDecodersTest, StoresHeaderBytesAndFloatTextsByPositionWithTheFramesRanges) {
  struct Case {
    std::uint8_t mode;
    std::vector<int> header;      // positions 0 ..
    std::vector<double> numbers;  // at the positions that follow; rq comes behind them
  };
  // Voltage range 1 and current range 2: powers 2 decimals, voltages none, currents 1, current
  // peaks none.
  const std::vector<Case> cases{
      {Power, {7, 1, 9, 2, 11}, {10.12, 11.12, 12.12, 13.12, 14.12, 15.12, 16.123,
                                 17.12, 18,    19,    20,    21,    22,    23,
                                 24.1,  25.1,  26.1,  27,    28,    29,    30.1}},
      {PowerFactor,
       {7, 1, 9, 2, 11},
       {10.1, 11, 12, 13, 14, 15, 16, 17.1, 18.1, 19.1, 20, 21, 22, 23.1}},
      {ThreePhase, {7, 1, 9, 2, 11, 12}, {10.1, 11.12, 12.12, 13.12, 14.12, 15.12, 16.12,
                                          17,   18,    19,    20,    21,    22,    23.1,
                                          24.1, 25.1,  26,    27,    28,    29.1}},
      {CurrentHarmonic, {7, 1, 9, 2, 11}, HarmonicNumbers(0.1)},
      {VoltageHarmonic, {7, 1, 9, 2, 11}, HarmonicNumbers(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.mode});
    // rq is a day count taken from the clock while decoding, so it must lie between readings made
    // just before and just after the call.
    const double before = ToDayCount(QDateTime::currentDateTime());
    DecodeWithInstalledDecoder(
        LiveFrame(c.mode, 1, 2, [](int i) { return 10.123456f + static_cast<float>(i); }));
    const double after = ToDayCount(QDateTime::currentDateTime());

    TADOTable& table = TableOf(c.mode);
    ASSERT_EQ(table.RecordCount(), 1);
    int position = 0;
    for (const int byte : c.header) EXPECT_EQ(table.Fields(position++)->AsInteger(), byte);
    for (const double number : c.numbers) {
      EXPECT_DOUBLE_EQ(table.Fields(position)->AsFloat(), number) << "position " << position;
      ++position;
    }
    const double rq = table.Fields(position)->AsFloat();
    EXPECT_GE(rq, before);
    EXPECT_LE(rq, after);
  }
}

// The first frame of a run selects tab 4 though the user had tab 1 open. Power is shown with two
// decimals (123.456 as '123.46'), voltage with none ('230'), current with one ('1200.0'). Strip
// charts get -1 for the current above 1000, the not-a-number current peak and the apparent power
// below -600, and the value for the rest.
TEST_F(LiveDecodersTest, FirstPowerFrameOfARunShowsTheActivePowerTabAndFeedsTheStripCharts) {
  display.activeTabs[QStringLiteral("PageControl2")] = 1;
  Bytes frame = LiveFrame(Power, 1, 2, [](int) { return 0.0f; });
  SetFloat(frame, 0, 123.456f);                                  // true_power
  SetFloat(frame, 3, -700.0f);                                   // appear_power, below -600
  SetFloat(frame, 8, 230.4f);                                    // voltage
  SetFloat(frame, 11, 325.4f);                                   // volt_peak
  SetFloat(frame, 14, 1200.0f);                                  // current, above 1000
  SetFloat(frame, 17, std::numeric_limits<float>::quiet_NaN());  // current_peak
  SetFloat(frame, 20, 50.04f);                                   // frequency
  DecodeWithInstalledDecoder(frame);

  EXPECT_EQ(display.calls, QStringList({
                               "MarkDataReceived()",
                               "ShowModePanels(2)",
                               "SelectChartTab(PageControl2, 4)",
                               "SetLcdPreset(1, 3, 1)",
                               "ShowLcdValue('123.46', 1, 1)",
                               "ShowLcdValue('230', 2, 2)",
                               "ShowLcdValue('1200.0', 3, 4)",
                               "AddStripSample(a1, -1)",
                               "AddStripSample(a2, -1)",
                               "AddStripSample(a3, 230)",
                               "AddStripSample(a4, 325)",
                               "AddStripSample(a5, 123.46)",
                               "AddStripSample(a6, -1)",
                               "SetStatusTitle('Single-phase power')",
                           }));
  EXPECT_EQ(ModeUnchanged, 1);

  // The stored row keeps values the charts draw as -1: current 1200 and apparent power -700 as
  // they are, and the not-a-number current peak as 32568.
  EXPECT_DOUBLE_EQ(power->FieldByName(QStringLiteral("current"))->AsFloat(), 1200);
  EXPECT_DOUBLE_EQ(power->FieldByName(QStringLiteral("current_peak"))->AsFloat(), 32568);
  EXPECT_DOUBLE_EQ(power->FieldByName(QStringLiteral("appear_power"))->AsFloat(), -700);
  const double rq = power->FieldByName(QStringLiteral("rq"))->AsFloat();
  // Each of the six strip samples carries the stored row's rq, so charts and table share one time
  // stamp.
  EXPECT_EQ(display.sampleTimes, std::vector<double>(6, rq));
}

// Each mode has its own panels, default tab, preset and strip charts; the harmonic modes also fill
// the two boxes and draw twenty bars, whose texts are floats 1 to 20 at range 0, '11' to '30'.
TEST_F(LiveDecodersTest, FirstFrameOfEachOtherModeShowsItsDefaultTab) {
  struct Case {
    std::uint8_t mode;
    QStringList calls;
    QStringList bars;
  };
  QStringList harmonicTexts;  // harmonics 1 to 20 are floats 1 to 20
  for (int n = 1; n <= 20; ++n) harmonicTexts << QString::number(10 + n);
  const std::vector<Case> cases{
      {PowerFactor,
       {"MarkDataReceived()", "ShowModePanels(5)", "SelectChartTab(PageControl1, 4)",
        "SetLcdPreset(1, 5, 1)", "ShowLcdValue('0.985', 1, 7)", "ShowLcdValue('11', 2, 2)",
        "ShowLcdValue('17', 3, 4)", "AddStripSample(a7, 17)", "AddStripSample(a8, 20)",
        "AddStripSample(a9, 11)", "AddStripSample(a10, 14)",
        "SetStatusTitle('Single-phase power factor')"},
       {}},
      {ThreePhase,
       {"MarkDataReceived()", "ShowModePanels(9)", "SelectChartTab(PageControl3, 4)",
        "SetLcdPreset(3, 3, 1)", "ShowLcdValue('11.0', 1, 0)", "ShowLcdValue('17', 2, 2)",
        "ShowLcdValue('23', 3, 4)", "AddStripSample(a11, 23)", "AddStripSample(a12, 26)",
        "AddStripSample(a13, 17)", "AddStripSample(a14, 20)", "AddStripSample(a15, 11)",
        "AddStripSample(a16, 14)", "SetStatusTitle('Three-phase power')"},
       {}},
      {CurrentHarmonic,
       {"MarkDataReceived()", "ShowModePanels(13)", "SelectChartTab(PageControl10, 0)",
        "SetLcdPreset(4, 0, 1)", "ShowLcdValue('11', 1, 4)",
        "SetHarmonicBoxes(Edit1, Edit2, '11', '100.0')", "ShowLcdValue('100.0', 3, 8)",
        "DrawHarmonicBars(q3, 0, 1000)", "SetStatusTitle('Current harmonic')"},
       harmonicTexts},
      {VoltageHarmonic,
       {"MarkDataReceived()", "ShowModePanels(16)", "SelectChartTab(PageControl7, 0)",
        "SetLcdPreset(5, 0, 1)", "ShowLcdValue('11', 1, 2)",
        "SetHarmonicBoxes(Edit3, Edit4, '11', '100.0')", "ShowLcdValue('100.0', 3, 8)",
        "DrawHarmonicBars(q2, -600, 600)", "SetStatusTitle('Voltage harmonic')"},
       harmonicTexts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.mode});
    display.calls.clear();
    display.bars.clear();
    // The harmonic controls start on tab 2, so a readout built for tab 0 shows the default tab is
    // selected before the readout is made.
    display.activeTabs[QStringLiteral("PageControl10")] = 2;
    display.activeTabs[QStringLiteral("PageControl7")] = 2;
    ModeUnchanged = 0;
    DecodeWithInstalledDecoder(CountingFrame(c.mode));
    EXPECT_EQ(display.calls, c.calls);
    EXPECT_EQ(display.bars, c.bars);
    EXPECT_EQ(ModeUnchanged, 1);
  }
}

TEST_F(LiveDecodersTest, LaterFramesOfARunShowTheTabTheUserHasOpen) {
  struct Case {
    std::uint8_t mode;
    const char* pageControl;
    int tab;
    QStringList readout;
  };
  // Texts of the counting frames (float i holds 10 + i, both ranges 0). Power: true_power 10.0,
  // appear_power 13.0, power_factor 16.000, reactive_powe 17.0, voltage 18, volt_peak 21,
  // current 24, current_peak 27, frequency 30.0. Power factor: phase_angle 10.0 (cos 0.985,
  // sin 0.174), voltage 11, volt_peak 14, current 17, current_peak 20, frequency 23.0.
  // Three-phase: phase_angle 10.0, true_power 11.0, appear_power 14.0, voltage 17, volt_peak 20,
  // current 23, current_peak 26, frequency 29.0. Harmonics: harmonic 1 11, THD-F 3100.0,
  // THD-R 3200.0.
  const std::vector<Case> cases{
      {Power,
       "PageControl2",
       0,
       {"SetLcdPreset(1, 1, 1)", "ShowLcdValue('24', 1, 4)", "ShowLcdValue('27', 2, 5)",
        "ShowLcdValue('30.0', 3, 6)"}},
      {Power,
       "PageControl2",
       1,
       {"SetLcdPreset(1, 11, 1)", "ShowLcdValue('27', 1, 5)", "ShowLcdValue('24', 2, 4)",
        "ShowLcdValue('30.0', 3, 6)"}},
      {Power,
       "PageControl2",
       2,
       {"SetLcdPreset(1, 2, 1)", "ShowLcdValue('18', 1, 2)", "ShowLcdValue('21', 2, 3)",
        "ShowLcdValue('30.0', 3, 6)"}},
      {Power,
       "PageControl2",
       3,
       {"SetLcdPreset(1, 12, 1)", "ShowLcdValue('21', 1, 3)", "ShowLcdValue('18', 2, 2)",
        "ShowLcdValue('30.0', 3, 6)"}},
      {Power,
       "PageControl2",
       4,
       {"SetLcdPreset(1, 3, 1)", "ShowLcdValue('10.0', 1, 1)", "ShowLcdValue('18', 2, 2)",
        "ShowLcdValue('24', 3, 4)"}},
      {Power,
       "PageControl2",
       5,
       {"SetLcdPreset(1, 4, 1)", "ShowLcdValue('13.0', 1, 1)", "ShowLcdValue('18', 2, 2)",
        "ShowLcdValue('24', 3, 4)"}},
      {Power,
       "PageControl2",
       6,
       {"SetLcdPreset(1, 6, 1)", "ShowLcdValue('10.0', 1, 1)", "ShowLcdValue('17.0', 3, 1)"}},
      {Power,
       "PageControl2",
       7,
       {"SetLcdPreset(1, 7, 1)", "ShowLcdValue('13.0', 1, 1)", "ShowLcdValue('17.0', 3, 1)"}},
      {Power,
       "PageControl2",
       8,
       {"SetLcdPreset(1, 5, 1)", "ShowLcdValue('16.000', 1, 7)", "ShowLcdValue('18', 2, 2)",
        "ShowLcdValue('24', 3, 4)"}},
      {Power, "PageControl2", 9, {}},

      {PowerFactor,
       "PageControl1",
       0,
       {"SetLcdPreset(1, 1, 1)", "ShowLcdValue('17', 1, 4)", "ShowLcdValue('20', 2, 5)",
        "ShowLcdValue('23.0', 3, 6)"}},
      {PowerFactor,
       "PageControl1",
       1,
       {"SetLcdPreset(1, 11, 1)", "ShowLcdValue('20', 1, 5)", "ShowLcdValue('17', 2, 4)",
        "ShowLcdValue('23.0', 3, 6)"}},
      {PowerFactor,
       "PageControl1",
       2,
       {"SetLcdPreset(1, 2, 1)", "ShowLcdValue('11', 1, 2)", "ShowLcdValue('14', 2, 3)",
        "ShowLcdValue('23.0', 3, 6)"}},
      {PowerFactor,
       "PageControl1",
       3,
       {"SetLcdPreset(1, 12, 1)", "ShowLcdValue('14', 1, 3)", "ShowLcdValue('11', 2, 2)",
        "ShowLcdValue('23.0', 3, 6)"}},
      {PowerFactor,
       "PageControl1",
       4,
       {"SetLcdPreset(1, 5, 1)", "ShowLcdValue('0.985', 1, 7)", "ShowLcdValue('11', 2, 2)",
        "ShowLcdValue('17', 3, 4)"}},
      {PowerFactor,
       "PageControl1",
       5,
       {"SetLcdPreset(2, 2, 1)", "ShowLcdValue('0.174', 1, 7)", "ShowLcdValue('11', 2, 2)",
        "ShowLcdValue('17', 3, 4)"}},
      {PowerFactor,
       "PageControl1",
       6,
       {"SetLcdPreset(2, 1, 1)", "ShowLcdValue('10.0', 1, 9)", "ShowLcdValue('11', 2, 2)",
        "ShowLcdValue('17', 3, 4)"}},
      {PowerFactor, "PageControl1", 7, {}},

      {ThreePhase,
       "PageControl3",
       0,
       {"SetLcdPreset(3, 1, 1)", "ShowLcdValue('23', 1, 4)", "ShowLcdValue('26', 2, 5)",
        "ShowLcdValue('29.0', 3, 6)"}},
      {ThreePhase,
       "PageControl3",
       1,
       {"SetLcdPreset(3, 11, 1)", "ShowLcdValue('26', 1, 5)", "ShowLcdValue('23', 2, 4)",
        "ShowLcdValue('29.0', 3, 6)"}},
      {ThreePhase,
       "PageControl3",
       2,
       {"SetLcdPreset(3, 2, 1)", "ShowLcdValue('17', 1, 2)", "ShowLcdValue('20', 2, 3)",
        "ShowLcdValue('29.0', 3, 6)"}},
      {ThreePhase,
       "PageControl3",
       3,
       {"SetLcdPreset(3, 12, 1)", "ShowLcdValue('20', 1, 3)", "ShowLcdValue('17', 2, 2)",
        "ShowLcdValue('29.0', 3, 6)"}},
      {ThreePhase,
       "PageControl3",
       4,
       {"SetLcdPreset(3, 3, 1)", "ShowLcdValue('11.0', 1, 0)", "ShowLcdValue('17', 2, 2)",
        "ShowLcdValue('23', 3, 4)"}},
      {ThreePhase,
       "PageControl3",
       5,
       {"SetLcdPreset(3, 4, 1)", "ShowLcdValue('14.0', 1, 0)", "ShowLcdValue('17', 2, 2)",
        "ShowLcdValue('23', 3, 4)"}},
      {ThreePhase,
       "PageControl3",
       6,
       {"SetLcdPreset(3, 7, 1)", "ShowLcdValue('0.985', 1, 7)", "ShowLcdValue('17', 2, 2)",
        "ShowLcdValue('23', 3, 4)"}},
      {ThreePhase,
       "PageControl3",
       7,
       {"SetLcdPreset(3, 8, 1)", "ShowLcdValue('0.174', 1, 7)", "ShowLcdValue('17', 2, 2)",
        "ShowLcdValue('23', 3, 4)"}},
      {ThreePhase,
       "PageControl3",
       8,
       {"SetLcdPreset(3, 9, 1)", "ShowLcdValue('10.0', 1, 9)", "ShowLcdValue('17', 2, 2)",
        "ShowLcdValue('23', 3, 4)"}},
      {ThreePhase, "PageControl3", 9, {}},

      {CurrentHarmonic,
       "PageControl10",
       0,
       {"SetLcdPreset(4, 0, 1)", "ShowLcdValue('11', 1, 4)",
        "SetHarmonicBoxes(Edit1, Edit2, '11', '100.0')", "ShowLcdValue('100.0', 3, 8)"}},
      {CurrentHarmonic,
       "PageControl10",
       1,
       {"SetLcdPreset(4, 2, 1)", "ShowLcdValue('11', 1, 4)", "ShowLcdValue('3100.0', 3, 8)"}},
      {CurrentHarmonic,
       "PageControl10",
       2,
       {"SetLcdPreset(4, 1, 1)", "ShowLcdValue('11', 1, 4)", "ShowLcdValue('3200.0', 3, 8)"}},
      {CurrentHarmonic, "PageControl10", 3, {}},

      {VoltageHarmonic,
       "PageControl7",
       0,
       {"SetLcdPreset(5, 0, 1)", "ShowLcdValue('11', 1, 2)",
        "SetHarmonicBoxes(Edit3, Edit4, '11', '100.0')", "ShowLcdValue('100.0', 3, 8)"}},
      {VoltageHarmonic,
       "PageControl7",
       1,
       {"SetLcdPreset(5, 2, 1)", "ShowLcdValue('11', 1, 2)", "ShowLcdValue('3100.0', 3, 8)"}},
      {VoltageHarmonic,
       "PageControl7",
       2,
       {"SetLcdPreset(5, 1, 1)", "ShowLcdValue('11', 1, 2)", "ShowLcdValue('3200.0', 3, 8)"}},
      {VoltageHarmonic, "PageControl7", 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pageControl << " tab " << c.tab);
    display.calls.clear();
    display.activeTabs[QString::fromLatin1(c.pageControl)] = c.tab;
    ModeUnchanged = 1;
    DecodeWithInstalledDecoder(CountingFrame(c.mode));
    EXPECT_EQ(ReadoutCalls(), c.readout);
    // The decoder leaves the user's tab as it was on later frames.
    EXPECT_EQ(display.activeTabs.value(QString::fromLatin1(c.pageControl)), c.tab);
  }
}

// The power frame after a power-factor frame is the first of its run, so it selects tab 4 over the
// user's tab 0 and shows preset (1, 3, 1) once. The next replay's power frame meets power as the
// last mode and keeps tab 2; each decoded frame adds one row to its own table.
TEST_F(LiveDecodersTest, AChangeOfModeBringsBackTheDefaultTabAndTheNextFrameKeepsTheUsersTab) {
  display.activeTabs[QStringLiteral("PageControl2")] = 0;
  Feed(Concat({CountingFrame(PowerFactor), CountingFrame(Power)}));
  EXPECT_TRUE(display.calls.contains("SelectChartTab(PageControl1, 4)"));
  EXPECT_TRUE(display.calls.contains("SelectChartTab(PageControl2, 4)"));
  EXPECT_EQ(display.calls.count("SetLcdPreset(1, 3, 1)"), 1);

  display.calls.clear();
  display.activeTabs[QStringLiteral("PageControl2")] = 2;
  Feed(CountingFrame(Power));
  EXPECT_EQ(ReadoutCalls(),
            QStringList({"SetLcdPreset(1, 2, 1)", "ShowLcdValue('18', 1, 2)",
                         "ShowLcdValue('21', 2, 3)", "ShowLcdValue('30.0', 3, 6)"}));
  EXPECT_EQ(power->RecordCount(), 2);
  EXPECT_EQ(powerYs->RecordCount(), 1);
}

// The LCD shows '----' for a harmonic outside its window (current 1200 above 1000, voltage -700
// below -600) or not a number, yet the box still gets the number's text, 32568 for the NaN; 600
// itself is shown, so the bound lies inside. Zero at one decimal is written ' 0.0'.
TEST_F(LiveDecodersTest, FirstHarmonicOnTheReadoutAndInTheBoxes) {
  struct Case {
    const char* name;
    std::uint8_t mode;
    std::uint8_t range;  // the voltage range for voltage harmonics, else the current range
    float h1;
    QStringList readout;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases{
      {"current 0 without decimals",
       CurrentHarmonic,
       0,
       0.0f,
       {"ShowLcdValue('0', 1, 4)", "SetHarmonicBoxes(Edit1, Edit2, '0', '0')",
        "ShowLcdValue('0', 3, 8)"}},
      {"current 0 with one decimal",
       CurrentHarmonic,
       2,
       0.0f,
       {"ShowLcdValue(' 0.0', 1, 4)", "SetHarmonicBoxes(Edit1, Edit2, ' 0.0', '0')",
        "ShowLcdValue('0', 3, 8)"}},
      {"current above 1000",
       CurrentHarmonic,
       0,
       1200.0f,
       {"ShowLcdValue('----', 1, 4)", "SetHarmonicBoxes(Edit1, Edit2, '1200', '100.0')",
        "ShowLcdValue('100.0', 3, 8)"}},
      {"current not a number",
       CurrentHarmonic,
       0,
       nan,
       {"ShowLcdValue('----', 1, 4)", "SetHarmonicBoxes(Edit1, Edit2, '32568', '100.0')",
        "ShowLcdValue('100.0', 3, 8)"}},
      {"voltage 0 without decimals",
       VoltageHarmonic,
       0,
       0.0f,
       {"ShowLcdValue('0', 1, 2)", "SetHarmonicBoxes(Edit3, Edit4, '0', '0')",
        "ShowLcdValue('0', 3, 8)"}},
      {"voltage 0 with one decimal",
       VoltageHarmonic,
       2,
       0.0f,
       {"ShowLcdValue(' 0.0', 1, 2)", "SetHarmonicBoxes(Edit3, Edit4, ' 0.0', '----')",
        "ShowLcdValue('----', 3, 8)"}},
      {"voltage negative",
       VoltageHarmonic,
       0,
       -5.0f,
       {"ShowLcdValue('-5', 1, 2)", "SetHarmonicBoxes(Edit3, Edit4, '-5', '100.0')",
        "ShowLcdValue('100.0', 3, 8)"}},
      {"voltage at the bound",
       VoltageHarmonic,
       0,
       600.0f,
       {"ShowLcdValue('600', 1, 2)", "SetHarmonicBoxes(Edit3, Edit4, '600', '100.0')",
        "ShowLcdValue('100.0', 3, 8)"}},
      {"voltage below -600",
       VoltageHarmonic,
       0,
       -700.0f,
       {"ShowLcdValue('----', 1, 2)", "SetHarmonicBoxes(Edit3, Edit4, '-700', '100.0')",
        "ShowLcdValue('100.0', 3, 8)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    display.calls.clear();
    ModeUnchanged = 1;
    const bool voltage = c.mode == VoltageHarmonic;
    // Voltage harmonics take their decimals from the voltage range, current harmonics from the
    // current range; the other range stays 0.
    Bytes frame =
        LiveFrame(c.mode, voltage ? c.range : 0, voltage ? 0 : c.range, [](int) { return 1.0f; });
    SetFloat(frame, 1, c.h1);
    DecodeWithInstalledDecoder(frame);
    QStringList readout = ReadoutCalls();
    ASSERT_FALSE(readout.isEmpty());
    readout.removeFirst();  // the preset
    EXPECT_EQ(readout, c.readout);
  }
}

// The bars get the text of every harmonic even outside the chart's 0 to 1000 window: harmonic 5 at
// 1200 becomes bar 4, '1200', and harmonic 6 keeps float 6's '16'.
TEST_F(LiveDecodersTest, HarmonicBarsGetEveryTextWithTheChartsWindow) {
  Bytes frame = CountingFrame(CurrentHarmonic);
  SetFloat(frame, 5, 1200.0f);  // harmonic 5
  DecodeWithInstalledDecoder(frame);
  EXPECT_TRUE(display.calls.contains("DrawHarmonicBars(q3, 0, 1000)"));
  ASSERT_EQ(display.bars.size(), 20);
  EXPECT_EQ(display.bars[4], "1200");
  EXPECT_EQ(display.bars[5], "16");
}

// With the recorder made to fail on the text '3100.0', that call is still logged, and the decoder
// then shows '----' in the same row.
TEST_F(LiveDecodersTest, ARowThatCannotBeShownOnADistortionTabShowsNoValue) {
  ModeUnchanged = 1;
  display.activeTabs[QStringLiteral("PageControl10")] = 1;
  display.failingText = QStringLiteral("3100.0");
  DecodeWithInstalledDecoder(CountingFrame(CurrentHarmonic));
  EXPECT_EQ(ReadoutCalls(),
            QStringList({"SetLcdPreset(4, 2, 1)", "ShowLcdValue('11', 1, 4)",
                         "ShowLcdValue('3100.0', 3, 8)", "ShowLcdValue('----', 3, 8)"}));
}

// A phase angle of 200, beyond half a circle either way, leaves row 1 of each cos and sin tab
// showing '----'.
TEST_F(LiveDecodersTest, PhaseAngleOutsideHalfACircleShowsNoCosOrSin) {
  struct Case {
    std::uint8_t mode;
    const char* pageControl;
    int tab;
  };
  for (const Case& c :
       {Case{ThreePhase, "PageControl3", 6}, Case{ThreePhase, "PageControl3", 7},
        Case{PowerFactor, "PageControl1", 4}, Case{PowerFactor, "PageControl1", 5}}) {
    SCOPED_TRACE(testing::Message() << c.pageControl << " tab " << c.tab);
    display.calls.clear();
    display.activeTabs[QString::fromLatin1(c.pageControl)] = c.tab;
    ModeUnchanged = 1;
    Bytes frame = CountingFrame(c.mode);
    SetFloat(frame, 0, 200.0f);  // phase_angle
    DecodeWithInstalledDecoder(frame);
    EXPECT_TRUE(ReadoutCalls().contains("ShowLcdValue('----', 1, 7)"));
  }
}

TEST(LiveTexts, CosAndSinOfAPhaseAngleText) {
  struct Case {
    const char* phase;
    const char* cos;
    const char* sin;
  };
  // Cos and sin come out with three decimals; -180 and 180 are accepted, with or without decimals
  // or a leading space, while anything beyond them, 32568 included, gives '----'; text that is no
  // number throws ConversionError.
  const Case cases[] = {
      {" 60.0", "0.500", "0.866"},  {"-30.0", "0.866", "-0.500"}, {"90.0", "0.000", "1.000"},
      {"180.0", "-1.000", "0.000"}, {"-180", "-1.000", "0.000"},  {"180.1", "----", "----"},
      {"-180.1", "----", "----"},   {"200.0", "----", "----"},    {"32568", "----", "----"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    EXPECT_EQ(PhaseCosText(c.phase), c.cos);
    EXPECT_EQ(PhaseSinText(c.phase), c.sin);
  }
  EXPECT_THROW(PhaseCosText(QStringLiteral("x")), ConversionError);
}

// Each strip chart has its own window of allowed values, inclusive at both ends. Three-phase
// voltage and voltage peak have ±750 and ±1000, its powers ±999.9, and power-mode voltage and
// powers ±600.
TEST_F(LiveDecodersTest, StripChartsDrawValuesOutsideTheirWindowsAsMinusOne) {
  struct Channel {
    const char* chart;
    int floatIndex;
    double lo;
    double hi;
  };
  struct Case {
    std::uint8_t mode;
    std::vector<Channel> channels;
  };
  const std::vector<Case> cases{
      {Power,
       {{"a1", 14, 0, 1000},
        {"a2", 17, 0, 1800},
        {"a3", 8, -600, 600},
        {"a4", 11, 0, 1000},
        {"a5", 0, -600, 600},
        {"a6", 3, -600, 600}}},
      {PowerFactor,
       {{"a7", 7, 0, 1000}, {"a8", 10, 0, 1800}, {"a9", 1, -600, 600}, {"a10", 4, -600, 600}}},
      {ThreePhase,
       {{"a11", 13, 0, 1000},
        {"a12", 16, 0, 1800},
        {"a13", 7, -750, 750},
        {"a14", 10, -1000, 1000},
        {"a15", 1, -999.9, 999.9},
        {"a16", 4, -999.9, 999.9}}},
  };
  // Every channel of a frame at one of its bounds (drawn as it is) or 5 beyond it (drawn as -1).
  for (const Case& c : cases) {
    for (const bool upper : {false, true}) {
      for (const double beyond : {0.0, 5.0}) {
        SCOPED_TRACE(testing::Message() << int{c.mode} << (upper ? " upper" : " lower") << " bound "
                                        << beyond << " beyond");
        Bytes frame = CountingFrame(c.mode);
        QStringList expected;
        for (const Channel& ch : c.channels) {
          // At a bound, beyond is 0 and the value is drawn as it is; 5 past it the chart gets -1.
          // For power, a3 at 600 is drawn as 600, and at 605 as -1.
          const double value = upper ? ch.hi + beyond : ch.lo - beyond;
          SetFloat(frame, ch.floatIndex, static_cast<float>(value));
          expected << QStringLiteral("AddStripSample(%1, %2)")
                          .arg(ch.chart)
                          .arg(beyond == 0 ? value : -1);
        }
        display.calls.clear();
        DecodeWithInstalledDecoder(frame);
        EXPECT_EQ(display.calls.filter(QStringLiteral("AddStripSample")), expected);
      }
    }
  }
}

// The status title is always the last logged call, in the language of the edition set before
// decoding.
TEST_F(LiveDecodersTest, TitlesOfBothEditions) {
  struct Case {
    std::uint8_t mode;
    const char* english;
    const char* chinese;
  };
  const Case cases[] = {
      {Power, "Single-phase power", "单相功率"},
      {PowerFactor, "Single-phase power factor", "单相功率因数"},
      {ThreePhase, "Three-phase power", "三相功率"},
      {CurrentHarmonic, "Current harmonic", "电流谐波"},
      {VoltageHarmonic, "Voltage harmonic", "电压谐波"},
  };
  for (const Edition edition : {Edition::Chinese, Edition::English}) {
    SetEdition(edition);
    for (const Case& c : cases) {
      display.calls.clear();
      DecodeWithInstalledDecoder(CountingFrame(c.mode));
      const QString title = QString::fromUtf8(edition == Edition::Chinese ? c.chinese : c.english);
      EXPECT_EQ(display.calls.last(), QStringLiteral("SetStatusTitle('%1')").arg(title));
    }
  }
}

// Storing comes before any display call: with the power table closed, DatabaseError leaves only
// MarkDataReceived logged and ModeUnchanged still 0.
TEST_F(LiveDecodersTest, ADatabaseFailureReachesTheCallerBeforeAnythingIsShown) {
  power->Close();
  EXPECT_THROW(DecodeWithInstalledDecoder(CountingFrame(Power)), DatabaseError);
  EXPECT_EQ(display.calls, QStringList({"MarkDataReceived()"}));
  EXPECT_EQ(ModeUnchanged, 0);
}

}  // namespace
