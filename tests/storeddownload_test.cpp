// A stored-record download from the simulated meter, read through the port in a receive batch
// while the power view is shown: every record lands in MEMOs once, in order, and the end of the
// batch shows the first one in the stored-record view of its mode.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QSignalBlocker>
#include <map>
#include <numeric>
#include <vector>

#include "link/datastruct.h"
#include "link/framedecoding.h"
#include "link/storedframemaps.h"
#include "mainwindow/mainwindowdisplay.h"
#include "platform/field.h"
#include "simulator/metersimulation.h"
#include "support/batchwindow.h"
#include "support/control.h"
#include "support/eventwait.h"
#include "support/framebuilder.h"

namespace {

const std::map<std::uint8_t, const StoredFrameMap*>& StoredMaps() {
  static const std::map<std::uint8_t, const StoredFrameMap*> maps{
      {0x23, &PowerMemoFrameMap},
      {0x24, &PowerFactorMemoFrameMap},
      {0x25, &ThreePhaseMemoFrameMap},
      {0x26, &CurrentHarmonicMemoFrameMap},
      {0x27, &VoltageHarmonicMemoFrameMap}};
  return maps;
}

// The side panel of the stored-record view of each stored mode byte.
const std::map<std::uint8_t, const char*> SidePanels{
    {0x23, "Panel28"}, {0x24, "Panel24"}, {0x25, "Panel26"}, {0x26, "Panel22"}, {0x27, "Panel21"}};

class StoredDownload : public testing::TestWithParam<Edition> {};

INSTANTIATE_TEST_SUITE_P(Editions, StoredDownload,
                         testing::Values(Edition::English, Edition::Chinese),
                         [](const testing::TestParamInfo<Edition>& info) {
                           return info.param == Edition::English ? "English" : "Chinese";
                         });

TEST_P(StoredDownload, ADownloadWhileThePowerViewIsShownEndsInTheStoredViewOfTheFirstRecord) {
  BatchWindow w(GetParam());
  Tfrmmain& window = *w.window;
  window.Display().ShowModePanels(2);
  constexpr int records = 12;
  SimulationOptions options;
  options.storedModes = {0x23, 0x24, 0x25, 0x26, 0x27};
  options.storedRecords = records;
  options.seed = 23;
  const std::vector<Transmission> sent = AllTransmissions(options);
  ASSERT_EQ(sent.size(), static_cast<std::size_t>(records));

  QProcess simulator;
  simulator.start(QStringLiteral(METER_SIMULATOR),
                  {"--store", QString::number(records), "--frames", "0", "--seed", "23", "--fast"});
  ASSERT_TRUE(simulator.waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return simulator.canReadLine(); }));
  w.names.Map(QStringLiteral("COM3"), QString::fromLocal8Bit(simulator.readLine()).trimmed());
  window.MSComm2->SetCommPort(3);
  // The meter sends once the port is open. Its comm events are held back until the port has the
  // whole download, so that one batch takes it; then they start that batch.
  {
    const QSignalBlocker held(window.MSComm2);
    window.MSComm2->SetPortOpen(true);
    ASSERT_TRUE(WaitFor([&] {
      return window.MSComm2->InBufferCount() == static_cast<int>(LineBytes(sent).size());
    }));
  }
  ASSERT_TRUE(WaitFor([&] {
    return window.ADOTable11->RecordCount() == records && MonitorRunning == 0 && BatchStarted == 0;
  })) << window.ADOTable11->RecordCount()
      << " of " << records << " records";
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(u'\n').toStdString();
  EXPECT_EQ(w.clock.pauses.size(), 2u) << "one batch";

  // Every record once, in order, with its number, mode, mode name and values.
  TADOTable& memos = *window.ADOTable11;
  EXPECT_EQ(memos.RecNo(), 1) << "the first record is shown";
  for (int n = 0; n < records; ++n) {
    SCOPED_TRACE(n);
    const Bytes& frame = sent[n].frame;
    const StoredFrameMap& map = *StoredMaps().at(frame[1]);
    EXPECT_EQ(memos.Fields(0)->AsInteger(), n + 1);
    EXPECT_EQ(memos.Fields(1)->AsString(), StoredModeTitle(map));
    EXPECT_EQ(memos.Fields(2)->AsInteger(), map.mode);
    const std::vector<QString> texts = FrameFieldTexts(DecoderBuffer(frame), map.record);
    for (const FloatField& field : map.record.floats) {
      EXPECT_DOUBLE_EQ(memos.Fields(field.position)->AsFloat(),
                       texts[field.position].trimmed().toDouble())
          << "field " << field.position;
    }
    memos.Next();
  }
  memos.First();

  // The stored-record view of the first record's mode.
  const std::uint8_t first = sent.front().frame[1];
  EXPECT_TRUE(Control<QFrame>(window, "Panel2")->isHidden());
  EXPECT_FALSE(Control<QFrame>(window, "Panel19")->isHidden());
  for (const auto& [mode, panel] : SidePanels) {
    EXPECT_EQ(Control<QFrame>(window, panel)->isHidden(), mode != first) << panel;
  }
  EXPECT_EQ(Control<QLabel>(window, "Label83")->text(), StoredModeTitle(*StoredMaps().at(first)));
  EXPECT_EQ(MemoTransferDone, 0);

  window.MSComm2->SetPortOpen(false);
  EXPECT_TRUE(simulator.waitForFinished(FailureBoundMs))
      << "the simulator ends once the port is closed";
}

// The meter's stored records of the given modes, numbered from the first one, as it sends them.
std::vector<Bytes> DownloadFrames(int records, int firstRecord) {
  SimulationOptions options;
  options.storedModes = {0x23};
  options.storedRecords = records;
  options.firstRecord = firstRecord;
  options.seed = static_cast<std::uint32_t>(firstRecord);
  std::vector<Bytes> frames;
  for (const Transmission& t : AllTransmissions(options)) frames.push_back(t.frame);
  return frames;
}

// A read-out of the meter's memory on COM7, with the numbers of the records that MEMOs holds.
class ReadOut : public StoredDownload {
 protected:
  std::vector<int> RecordNumbers() const {
    std::vector<int> numbers;
    TADOTable& memos = *window.ADOTable11;
    for (memos.First(); !memos.Eof(); memos.Next()) numbers.push_back(memos.Fields(0)->AsInteger());
    return numbers;
  }
  static std::vector<int> Numbered(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
  }

  BatchWindow w{GetParam()};
  Tfrmmain& window = *w.window;
};

INSTANTIATE_TEST_SUITE_P(Editions, ReadOut, testing::Values(Edition::English, Edition::Chinese),
                         [](const testing::TestParamInfo<Edition>& info) {
                           return info.param == Edition::English ? "English" : "Chinese";
                         });

// At the line's pace a download spans many batches, and a batch may end inside a frame; they all
// belong to one read-out. A read-out that comes after a pause replaces it.
TEST_P(ReadOut, ADownloadSpanningManyBatchesKeepsEveryRecordUntilTheNextReadOut) {
  const auto download = [&](const std::vector<Bytes>& frames) {
    window.MSComm2->SetPortOpen(true);
    for (const Bytes& frame : frames) {
      ASSERT_TRUE(w.SendInOneBatch(Bytes(frame.begin(), frame.begin() + 37)));
      ASSERT_TRUE(w.SendInOneBatch(Bytes(frame.begin() + 37, frame.end())));
    }
    window.MSComm2->SetPortOpen(false);
  };

  download(DownloadFrames(15, 1));
  EXPECT_EQ(RecordNumbers(), Numbered(1, 15));
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(u'\n').toStdString();

  w.clock.Sleep(5000);  // the user starts the next read-out on the meter
  download(DownloadFrames(3, 40));
  EXPECT_EQ(RecordNumbers(), Numbered(40, 3));
}

TEST_P(ReadOut, TheLastBytesOfADownloadAreStoredWithoutAnyFurtherByte) {
  window.MSComm2->SetPortOpen(true);
  for (int last = 1; last <= 4; ++last) {
    SCOPED_TRACE(last);
    const std::vector<Bytes> frames = DownloadFrames(5, 10 * last);
    Bytes all;
    for (const Bytes& frame : frames) all.insert(all.end(), frame.begin(), frame.end());
    w.clock.Sleep(5000);
    ASSERT_TRUE(w.SendInOneBatch(Bytes(all.begin(), all.end() - last)));
    EXPECT_EQ(RecordNumbers(), Numbered(10 * last, 4));
    w.meter.Send(Bytes(all.end() - last, all.end()));
    EXPECT_TRUE(WaitFor([&] { return window.ADOTable11->RecordCount() == 5; }));
    EXPECT_EQ(RecordNumbers(), Numbered(10 * last, 5));
  }
}

TEST_P(ReadOut, AReadOutAfterThePortWasClosedInsideAFrameStartsWithItsOwnFirstRecord) {
  const std::vector<Bytes> first = DownloadFrames(4, 1);
  window.MSComm2->SetPortOpen(true);
  // The port is closed when all but the closing and trailing bytes of record 4 have come.
  ASSERT_TRUE(w.SendInOneBatch(
      Concat({first[0], first[1], first[2], Bytes(first[3].begin(), first[3].end() - 2)})));
  EXPECT_EQ(RecordNumbers(), Numbered(1, 3));
  window.MSComm2->SetPortOpen(false);

  w.clock.Sleep(5000);
  window.MSComm2->SetPortOpen(true);
  const std::vector<Bytes> next = DownloadFrames(3, 40);
  ASSERT_TRUE(w.SendInOneBatch(Concat({next[0], next[1], next[2]})));
  EXPECT_EQ(RecordNumbers(), Numbered(40, 3));
}

}  // namespace
