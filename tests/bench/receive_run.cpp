// A measuring run of the receive path with the program's real pauses: the simulated meter sends a
// live stream of every kind into a pseudo-terminal, the main window stores it through its receive
// batches, and the run prints once a second how many frames are stored, the rate, and the memory
// the process holds. At the end it tells whether every frame sent was stored, and the rate as a
// multiple of the meter's line rate (9600 baud, 960 bytes per second). It runs in a temporary
// folder of its own.
//
//   receive_run <frames> [simulator options]     e.g.  receive_run 20000 --fast
//                                                      receive_run 2900 --rate 960
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

#include "link/edition.h"
#include "link/framescanner.h"
#include "mainwindow/main.h"
#include "platform/mscomm.h"
#include "support/eventwait.h"
#include "support/meterport.h"
#include "support/privaterun.h"
#include "support/processmemory.h"
#include "support/programfolderfixture.h"
#include "support/recordingdialogs.h"

namespace {

constexpr double LineRateBytesPerSecond = 960;

int StoredFrames(const Tfrmmain& window) {
  int rows = 0;
  for (const auto* table : {window.ADOTable1.get(), window.ADOTable2.get(), window.ADOTable3.get(),
                            window.ADOTable4.get(), window.ADOTable5.get()}) {
    rows += table->RecordCount();
  }
  return rows;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const PrivateRun privateRun;
  if (!privateRun.IsValid()) {
    std::fprintf(stderr, "cannot create the run's temporary folder\n");
    return 1;
  }
  QApplication application(argc, argv);
  QStringList arguments = QApplication::arguments().mid(1);
  const int frames = arguments.isEmpty() ? 0 : arguments.takeFirst().toInt();
  if (frames <= 0) {
    std::fprintf(stderr, "usage: receive_run <frames> [simulator options]\n");
    return 2;
  }
  SetEdition(Edition::English);
  ProgramFolderFixture folder;
  folder.InstallIcons();
  RecordingDialogs dialogs;
  MeterPortNames names;
  Tfrmmain window;
  window.ADOConnection1->SetConnectionString(ConnectionStringFor(folder.InstallDatabase()));
  window.ADOConnection1->Open();
  for (auto* table : {window.ADOTable1.get(), window.ADOTable2.get(), window.ADOTable3.get(),
                      window.ADOTable4.get(), window.ADOTable5.get(), window.ADOTable11.get()}) {
    table->Open();
  }

  QProcess simulator;
  simulator.start(QStringLiteral(METER_SIMULATOR),
                  QStringList{"--frames", QString::number(frames)} + arguments);
  if (!simulator.waitForStarted() || !WaitFor([&] { return simulator.canReadLine(); })) {
    std::fprintf(stderr, "the simulator did not start\n");
    return 1;
  }
  names.Map(QStringLiteral("COM3"), QString::fromLocal8Bit(simulator.readLine()).trimmed());
  window.MSComm2->SetCommPort(3);

  const long startMemory = ResidentKilobytes();
  long peakMemory = startMemory;
  std::printf("seconds  stored  frames/s  RSS kB\n");
  QElapsedTimer run;
  run.start();
  window.BitBtn31Click();
  QByteArray report;
  int lastStored = 0;
  qint64 lastReport = 0;
  bool sent = false;
  qint64 sentAt = 0;
  while (StoredFrames(window) < frames) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    report += simulator.readAllStandardOutput();
    if (!sent && report.contains("sent")) {
      sent = true;
      sentAt = run.elapsed();
    }
    if (sent && run.elapsed() - sentAt > 15000) break;  // frames lost
    if (run.elapsed() - lastReport >= 1000) {
      const int stored = StoredFrames(window);
      const long memory = ResidentKilobytes();
      peakMemory = std::max(peakMemory, memory);
      std::printf("%7.1f  %6d  %8.1f  %6ld\n", run.elapsed() / 1000.0, stored,
                  (stored - lastStored) * 1000.0 / (run.elapsed() - lastReport), memory);
      std::fflush(stdout);
      lastStored = stored;
      lastReport = run.elapsed();
    }
  }
  const double seconds = run.elapsed() / 1000.0;
  const int stored = StoredFrames(window);
  window.BitBtn2Click();
  simulator.waitForFinished(FailureBoundMs);
  report += simulator.readAllStandardOutput();
  const QList<QByteArray> words = report.mid(report.indexOf("sent")).simplified().split(' ');
  const double bytes = words.value(3).toDouble();

  std::printf("\nsent: %s\n", report.mid(report.indexOf("sent")).trimmed().constData());
  std::printf("stored %d of %d frames in %.1f s, %d errors, carry %d bytes\n", stored, frames,
              seconds, static_cast<int>(dialogs.errors.size()), FrameCarryCount);
  std::printf("%.1f frames/s, %.0f bytes/s = %.1f x the line rate\n", stored / seconds,
              bytes / seconds, bytes / seconds / LineRateBytesPerSecond);
  std::printf("memory: %ld kB at start, %ld kB at the end, %ld kB at most\n", startMemory,
              ResidentKilobytes(), peakMemory);
  return stored == frames && dialogs.errors.isEmpty() ? 0 : 1;
}
