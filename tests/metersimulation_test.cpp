/*
 * Tests the meter simulator against the program's own frame scanner. AllTransmissions builds
 * frames from SimulationOptions and LineBytes joins them into the byte stream, which
 * DecodeInBatches feeds through the staging file in random pieces. The fixture swaps every frame
 * decoder for a recorder that appends one frame per call to decoded_, so the tests can compare
 * what was decoded with what was sent, frame by frame and in order. Further tests check header
 * bytes, float values, record-number wrapping and the ranges of random values. The last test runs
 * the simulator program over a pseudo-terminal read through TMSComm, then reruns it into a staging
 * file.
 */
#include "simulator/metersimulation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <bit>
#include <cstring>
#include <random>

#include "link/datastruct.h"
#include "link/framescanner.h"
#include "link/meterframe.h"
#include "platform/comnames.h"
#include "platform/mscomm.h"
#include "support/eventwait.h"
#include "support/programfolderfixture.h"
#include "support/programglobals.h"

namespace {

// The tests treat a frame as stored when its mode byte, frame[1], is below 0x28, so all of these
// are live and all of StoredModes are stored.
const std::vector<std::uint8_t> LiveModes{0x28, 0x29, 0x2A, 0x2B, 0x2C};
const std::vector<std::uint8_t> StoredModes{0x23, 0x24, 0x25, 0x26, 0x27};

// The program's scanner with recording decoders: what the program would decode.
class MeterSimulationTest : public testing::Test {
 protected:
  void SetUp() override {
    // Globals are reset before the decoders go in, so no carried state left by an earlier test
    // reaches this one.
    ResetProgramGlobals();
    for (int k = 0; k < FrameKindCount; ++k) {
      // k is captured by value because the loop variable keeps changing. Only the first
      // FrameKinds[k].Length() bytes of the buffer are kept, so each entry in decoded_ is exactly
      // one frame.
      FrameDecoders()[k] = [this, k](const FrameBuffer& frame) {
        decoded_.emplace_back(frame.begin(), frame.begin() + FrameKinds[k].Length());
      };
    }
  }
  // Nulls every decoder so that no lambda capturing this is left behind once the fixture is gone.
  void TearDown() override { FrameDecoders().fill(nullptr); }

  // Delivers the bytes in batches cut at random points, each through a staging file.
  void DecodeInBatches(const Bytes& bytes, std::uint32_t seed) {
    // Seeding with the case's seed makes the cut points repeatable for each case.
    std::mt19937 random(seed);
    std::size_t from = 0;
    while (from < bytes.size()) {
      // Each batch is 1 to 150 bytes, and the last one is clipped by min. For example, with 400
      // bytes, from 390 and size 40, to becomes 400 and the batch is 10 bytes.
      const std::size_t size = std::uniform_int_distribution<std::size_t>(1, 150)(random);
      const std::size_t to = std::min(bytes.size(), from + size);
      // The same staging file is truncated for every batch. A frame split across two batches can
      // therefore only be decoded if the scanner carries its first part over between
      // DecodeReplayFile calls.
      QFile file(StagingFile(0));
      // A failing ASSERT here returns only from this helper, not from the calling test.
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(StagingText(Bytes(bytes.begin() + from, bytes.begin() + to)));
      file.close();
      DecodeReplayFile(StagingFile(0));
      from = to;
    }
  }

  ProgramFolderFixture folder_;
  std::vector<Bytes> decoded_;
};

// Reads four bytes little-endian and reinterprets their bits as a float. For example, bytes 00 00
// F7 42 give 0x42F70000, which is 123.5f.
float FloatAt(const Bytes& frame, int offset) {
  std::uint32_t bits = 0;
  for (int b = 0; b < 4; ++b) bits |= std::uint32_t{frame[offset + b]} << (8 * b);
  return std::bit_cast<float>(bits);
}

struct SimulationCase {
  const char* what;
  SimulationOptions options;
};

// In case 2, the 20 records starting at 250 run past 255, so their one-byte record numbers wrap to
// 0.
std::vector<SimulationCase> SimulationCases() {
  std::vector<SimulationCase> cases(3);
  cases[0].what = "live stream of every mode with garbage between frames";
  cases[0].options.liveModes = LiveModes;
  cases[0].options.liveFrames = 60;
  cases[0].options.maxGarbage = 12;
  cases[1].what = "one mode with chosen values and ranges";
  cases[1].options.liveModes = {0x2B};
  cases[1].options.liveFrames = 5;
  cases[1].options.value = 123.5f;
  cases[1].options.ranges = RangeBytes{2, 3};
  cases[2].what = "download whose record numbers wrap, then live frames, cut";
  cases[2].options.storedModes = StoredModes;
  cases[2].options.storedRecords = 20;
  cases[2].options.firstRecord = 250;
  cases[2].options.liveModes = {0x28, 0x2A};
  cases[2].options.liveFrames = 10;
  cases[2].options.maxGarbage = 3;
  cases[2].options.cut = true;
  cases[2].options.seed = 9;
  return cases;
}

TEST_F(MeterSimulationTest, TheScannerDecodesExactlyTheFramesSent) {
  for (const SimulationCase& c : SimulationCases()) {
    SCOPED_TRACE(c.what);
    decoded_.clear();
    const std::vector<Transmission> sent = AllTransmissions(c.options);
    // Garbage does not count: there is one transmission for each stored record and one for each
    // live frame.
    ASSERT_EQ(sent.size(),
              static_cast<std::size_t>(c.options.storedRecords + c.options.liveFrames));
    // The batches reuse the case's seed, so a failing cut can be reproduced.
    DecodeInBatches(LineBytes(sent), c.options.seed);

    ASSERT_EQ(decoded_.size(), sent.size());
    // Streaming n reports the index of the first frame that differs.
    for (std::size_t n = 0; n < sent.size(); ++n) EXPECT_EQ(decoded_[n], sent[n].frame) << n;
    // Once the last batch is in, the scanner must hold no partial frame.
    EXPECT_EQ(FrameCarryCount, 0) << "nothing left unfinished";
  }
}

TEST_F(MeterSimulationTest, FramesCarryTheChosenHeaderAndValues) {
  // Starts from case 1 (value 123.5, range bytes 2 and 3) and adds eight stored records numbered
  // from 253.
  SimulationOptions options = SimulationCases()[1].options;
  options.storedModes = {0x25, 0x26};
  options.storedRecords = 8;
  options.firstRecord = 253;
  for (const Transmission& t : AllTransmissions(options)) {
    const Bytes& frame = t.frame;
    const FrameKind& kind = FrameKindOf(static_cast<FrameMode>(frame[1]));
    // Stored frames keep the range bytes at the Memo indices and live frames at the plain ones, so
    // the index is chosen by the mode byte.
    const bool stored = frame[1] < 0x28;
    EXPECT_EQ(frame[stored ? MeterFrame::MemoVoltAmpRealIndex : MeterFrame::VoltAmpRealIndex], 2);
    EXPECT_EQ(
        frame[stored ? MeterFrame::MemoCurrentAmpRealIndex1 : MeterFrame::CurrentAmpRealIndex1], 3);
    for (int f = 0; f < kind.floatCount; ++f)
      EXPECT_EQ(FloatAt(frame, kind.FloatOffset(f)), 123.5f);
  }
  std::vector<int> records;
  for (const Transmission& t : AllTransmissions(options)) {
    if (t.frame[1] < 0x28) records.push_back(t.frame[MeterFrame::MemoRecordNumber]);
  }
  // A record number is one byte, so 253 followed by seven more records wraps after 255 to 0
  // through 4.
  EXPECT_EQ(records, (std::vector<int>{253, 254, 255, 0, 1, 2, 3, 4}));
}

TEST_F(MeterSimulationTest, RandomValuesStayInsideTheReadoutWindows) {
  // With no value set, the floats are random and must stay within the windows below.
  SimulationOptions options;
  options.liveModes = {0x28};
  options.liveFrames = 50;
  for (const Transmission& t : AllTransmissions(options)) {
    const FrameKind& kind = FrameKindOf(FrameMode::PowerFrame);
    const float voltage = FloatAt(t.frame, kind.FloatOffset(8));
    const float powerFactor = FloatAt(t.frame, kind.FloatOffset(6));
    const float frequency = FloatAt(t.frame, kind.FloatOffset(20));
    EXPECT_TRUE(voltage >= 0 && voltage <= 600) << voltage;
    EXPECT_TRUE(powerFactor >= -1 && powerFactor <= 1) << powerFactor;
    EXPECT_TRUE(frequency >= 45 && frequency <= 65) << frequency;
    // The random range bytes stay at or below 3 for voltage and 5 for current.
    EXPECT_LE(t.frame[MeterFrame::VoltAmpRealIndex], 3);
    EXPECT_LE(t.frame[MeterFrame::CurrentAmpRealIndex1], 5);
  }
}

// The simulator program against the serial control, through a pseudo-terminal.
TEST_F(MeterSimulationTest, SimulatorProgramSendsItsFramesThroughAPseudoTerminal) {
  // These options mirror the program arguments below, so LineBytes of them is the exact stream the
  // program should write.
  SimulationOptions options;
  options.storedModes = StoredModes;
  options.storedRecords = 5;
  options.liveModes = LiveModes;
  options.liveFrames = 25;
  options.maxGarbage = 4;
  options.cut = true;
  options.seed = 7;
  const Bytes expected = LineBytes(AllTransmissions(options));
  const QStringList arguments{"--store", "5",     "--frames", "25",     "--garbage", "4",
                              "--cut",   "--gap", "5",        "--seed", "7",         "--fast"};

  QProcess simulator;
  simulator.start(QStringLiteral(METER_SIMULATOR), arguments);
  ASSERT_TRUE(simulator.waitForStarted());
  // The program's first output line names the pseudo-terminal end that the reader opens.
  ASSERT_TRUE(WaitFor([&] { return simulator.canReadLine(); }));
  const QString readerPath = QString::fromLocal8Bit(simulator.readLine()).trimmed();
  ASSERT_TRUE(readerPath.startsWith(QStringLiteral("/dev/"))) << readerPath.toStdString();

  // With no machine serial devices listed, COM3 can only come from the mapping file written next.
  SetSerialDeviceLister([] { return QStringList(); });
  QFile mapping(ComNameMappingFile());
  ASSERT_TRUE(mapping.open(QIODevice::WriteOnly));
  mapping.write("[SERIALCOMM]\nCOM3=" + readerPath.toLocal8Bit() + "\n");
  mapping.close();
  TMSComm comm;
  comm.SetCommPort(3);
  comm.SetPortOpen(true);
  QByteArray received;
  // Polls, appending whatever the input buffer holds each time, until at least the expected byte
  // count has arrived.
  const bool all = WaitFor([&] {
    received += comm.Input(comm.InBufferCount());
    return received.size() >= static_cast<qsizetype>(expected.size());
  });
  // Closing the port is what lets the simulator finish, as the wait below expects.
  comm.SetPortOpen(false);
  SetSerialDeviceLister({});
  ASSERT_TRUE(all) << received.size() << " of " << expected.size() << " bytes";
  EXPECT_EQ(Bytes(received.begin(), received.end()), expected);

  ASSERT_TRUE(simulator.waitForFinished(FailureBoundMs))
      << "the simulator ends once the reader closes";
  EXPECT_EQ(simulator.exitCode(), 0);
  // 5 stored records plus 25 live frames make 30.
  EXPECT_TRUE(simulator.readAll().contains("sent 30 frames"));

  const QString staging = StagingFile(0);
  // The arguments are copied because they are const and << appends to the copy. With --staging,
  // the same stream must come out in staging-text form.
  EXPECT_EQ(QProcess::execute(QStringLiteral(METER_SIMULATOR), QStringList(arguments)
                                                                   << "--staging" << staging),
            0);
  QFile file(staging);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), StagingText(expected));
}

}  // namespace
