// A stored-record download from the simulated meter, read through the port in a receive batch
// while the power view is shown: every record lands in MEMOs once, in order, and the end of the
// batch shows the first one in the stored-record view of its mode.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QProcess>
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
  ASSERT_TRUE(WaitFor([&] { return simulator.canReadLine(); }, 5000));
  w.names.Map(QStringLiteral("COM3"), QString::fromLocal8Bit(simulator.readLine()).trimmed());
  window.MSComm2->SetCommPort(3);
  // The meter sends once the port is open; its bytes raise the comm event that starts the batch.
  window.MSComm2->SetPortOpen(true);
  ASSERT_TRUE(WaitFor(
      [&] {
        return window.ADOTable11->RecordCount() == records && MonitorRunning == 0 &&
               BatchStarted == 0;
      },
      20000))
      << window.ADOTable11->RecordCount() << " of " << records << " records";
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
  EXPECT_TRUE(simulator.waitForFinished(5000)) << "the simulator ends once the port is closed";
}

// At the line's pace a download spans many batches; they all belong to one read-out. A read-out
// that comes after a pause replaces it.
TEST_P(StoredDownload, ADownloadSpanningManyBatchesKeepsEveryRecordUntilTheNextReadOut) {
  BatchWindow w(GetParam());
  Tfrmmain& window = *w.window;
  const auto download = [&](int records, int firstRecord) {
    QProcess simulator;
    simulator.start(QStringLiteral(METER_SIMULATOR),
                    {"--store", QString::number(records), "--first-record",
                     QString::number(firstRecord), "--store-modes", "power", "--frames", "0"});
    EXPECT_TRUE(simulator.waitForStarted());
    EXPECT_TRUE(WaitFor([&] { return simulator.canReadLine(); }, 5000));
    w.names.Map(QStringLiteral("COM3"), QString::fromLocal8Bit(simulator.readLine()).trimmed());
    window.MSComm2->SetCommPort(3);
    window.MSComm2->SetPortOpen(true);
    EXPECT_TRUE(WaitFor(
        [&] {
          return simulator.readAllStandardOutput().contains("sent") ||
                 window.ADOTable11->RecordCount() == records;
        },
        20000));
    EXPECT_TRUE(WaitFor([&] { return MonitorRunning == 0 && BatchStarted == 0; }, 5000));
    window.MSComm2->SetPortOpen(false);
    EXPECT_TRUE(simulator.waitForFinished(5000));
  };
  const auto recordNumbers = [&] {
    std::vector<int> numbers;
    for (window.ADOTable11->First(); !window.ADOTable11->Eof(); window.ADOTable11->Next()) {
      numbers.push_back(window.ADOTable11->Fields(0)->AsInteger());
    }
    return numbers;
  };

  download(15, 1);
  EXPECT_GT(w.clock.pauses.size(), 2u) << "several batches";
  std::vector<int> expected(15);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(recordNumbers(), expected);
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(u'\n').toStdString();

  w.clock.Sleep(5000);  // the user starts the next read-out on the meter
  download(3, 40);
  EXPECT_EQ(recordNumbers(), (std::vector<int>{40, 41, 42}));
}

}  // namespace
