// The whole receive path: the simulated meter writes a live stream into a pseudo-terminal, the
// program reads it as a COM port in receive batches started by comm events, and every frame lands
// in its table once, in order, with its values formatted by the frame's ranges.
#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <map>

#include "link/datastruct.h"
#include "link/framedecoding.h"
#include "link/liveframemaps.h"
#include "platform/field.h"
#include "simulator/metersimulation.h"
#include "support/batchwindow.h"
#include "support/control.h"
#include "support/eventwait.h"

namespace {

const FrameRecordMap& RecordMapOf(std::uint8_t mode) {
  static const std::map<std::uint8_t, const FrameRecordMap*> maps{
      {0x28, &PowerFrameMap.record},
      {0x29, &PowerFactorFrameMap.record},
      {0x2A, &ThreePhaseFrameMap.record},
      {0x2B, &CurrentHarmonicFrameMap.record},
      {0x2C, &VoltageHarmonicFrameMap.record}};
  return *maps.at(mode);
}

TEST(ReceivePath, EveryFrameOfTheSimulatedMeterArrivesOnceInOrder) {
  BatchWindow w(Edition::English);
  Tfrmmain& window = *w.window;
  SimulationOptions options;
  options.liveModes = {0x28, 0x29, 0x2A, 0x2B, 0x2C};
  options.liveFrames = 300;
  options.maxGarbage = 8;
  options.cut = true;
  options.seed = 11;
  const std::vector<Transmission> sent = AllTransmissions(options);

  QProcess simulator;
  simulator.start(QStringLiteral(METER_SIMULATOR), {"--frames", "300", "--garbage", "8", "--cut",
                                                    "--gap", "2", "--seed", "11", "--fast"});
  ASSERT_TRUE(simulator.waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return simulator.canReadLine(); }));
  w.names.Map(QStringLiteral("COM3"), QString::fromLocal8Bit(simulator.readLine()).trimmed());
  window.MSComm2->SetCommPort(3);

  const std::map<std::uint8_t, TADOTable*> tables{{0x28, window.ADOTable1.get()},
                                                  {0x29, window.ADOTable2.get()},
                                                  {0x2A, window.ADOTable3.get()},
                                                  {0x2B, window.ADOTable4.get()},
                                                  {0x2C, window.ADOTable5.get()}};
  const auto stored = [&] {
    int rows = 0;
    for (const auto& [mode, table] : tables) rows += table->RecordCount();
    return rows;
  };
  // Comm events start the batches, the last one once the line is quiet after the last bytes.
  w.Start();
  ASSERT_TRUE(WaitFor([&] { return stored() == 300; })) << stored() << " of 300 frames";
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(u'\n').toStdString();
  EXPECT_TRUE(WaitFor([&] { return MonitorRunning == 0; }));
  Control<QPushButton>(window, "BitBtn2")->click();
  EXPECT_TRUE(simulator.waitForFinished(FailureBoundMs))
      << "the simulator ends once the port is closed";

  std::map<std::uint8_t, std::vector<Bytes>> framesOf;
  for (const Transmission& t : sent) framesOf[t.frame[1]].push_back(t.frame);
  for (const auto& [mode, table] : tables) {
    SCOPED_TRACE(table->TableName().toStdString());
    const std::vector<Bytes>& frames = framesOf[mode];
    ASSERT_EQ(table->RecordCount(), static_cast<int>(frames.size()));
    const FrameRecordMap& map = RecordMapOf(mode);
    table->First();
    for (const Bytes& frame : frames) {
      const std::vector<QString> texts = FrameFieldTexts(DecoderBuffer(frame), map);
      for (const FloatField& field : map.floats) {
        // The column keeps the number of the formatted text.
        EXPECT_DOUBLE_EQ(table->Fields(field.position)->AsFloat(),
                         texts[field.position].trimmed().toDouble())
            << "field " << field.position << ": " << texts[field.position].toStdString();
      }
      for (const HeaderField& field : map.header) {
        EXPECT_EQ(table->Fields(field.position)->AsString(), QString::number(frame[field.offset]));
      }
      table->Next();
    }
  }
}

}  // namespace
