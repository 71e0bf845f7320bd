#include "mainwindow/receivebatch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <cstdint>
#include <exception>
#include <vector>

#include "link/datastruct.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "mainwindow/listboxbuffer.h"
#include "mainwindow/main.h"
#include "mainwindow/receivetexts.h"
#include "mainwindow/stagingfolder.h"
#include "mainwindow/waitingframes.h"
#include "platform/clock.h"
#include "platform/handlererror.h"
#include "platform/mscomm.h"
#include "platform/programfolder.h"
#include "ui_main.h"

namespace {

// The batch reads the port once more than this many milliseconds have passed since it started or
// last replayed a staging file.
constexpr double ReadDelayMs = 50;

// The meter's stored records come at the line's pace, so one read-out of its memory spans as many
// batches as it takes seconds, and a batch may end between two of its frames. A batch that starts
// longer than this after the last batch that brought stored records begins a new read-out, whose
// first stored row empties MEMOs; so does Stop.
constexpr double ReadOutPauseMs = 3000;

// The item data of a line of ListBox1 that holds when its bytes came from the port.
constexpr int ArrivalsRole = Qt::UserRole;

// A picture of the icon folder; a file that is missing or no picture gives an empty one.
QPixmap Picture(const char* relativeName) {
  return QPixmap(ProgramPath(QString::fromLatin1(relativeName)));
}

void ShowActivity(Ui_Tfrmmain& ui, const char* picture) { ui.Image12->setPixmap(Picture(picture)); }

int ActivityState(const Ui_Tfrmmain& ui) { return ui.Image12->property("Tag").toInt(); }

void SetActivityState(Ui_Tfrmmain& ui, int state) { ui.Image12->setProperty("Tag", state); }

void SetGlyphs(Ui_Tfrmmain& ui, const char* stopGlyph) {
  ui.BitBtn5->setIcon(Picture("\\icon\\button_play_over.bmp"));
  ui.BitBtn2->setIcon(Picture(stopGlyph));
}

void EnableRecordTools(Ui_Tfrmmain& ui) {
  for (QPushButton* button : {ui.BitBtn9, ui.BitBtn10, ui.BitBtn6, ui.BitBtn32, ui.BitBtn7,
                              ui.BitBtn11, ui.BitBtn13, ui.BitBtn12, ui.BitBtn14, ui.BitBtn27}) {
    button->setEnabled(true);
  }
}

void ClearLineBuffers(Ui_Tfrmmain& ui) {
  ui.ListBox1->clear();
  ui.ListBox2->clear();
}

// Stop's steps once the port is closed, before the staging folder is renewed: the link shows it
// stopped and a waiting batch leaves its loop.
void ShowLinkStopped(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  ModeUnchanged = 0;
  ui.Label75->setText(MonitorStoppedText());
  ui.Led1->SetActive(false);
  StopRequested = 1;
  // Stored records that wait in the carry belong to the read-out they came in.
  if (!FramesWaitInCarry()) MemoTableCleared = 0;
  // A failure to store that is met from now on is a new one.
  StoreFailureReported = 0;
}

// Stop's steps once what waited is stored: the Stop text (in place of the mode names that storing
// showed), the tools and Start enabled, the stopped pictures.
void ShowReadyToStart(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  ui.Label83->setText(StopText());
  if (DataReceived == 1) EnableRecordTools(ui);
  ui.BitBtn5->setEnabled(true);
  SetGlyphs(ui, "\\icon\\button_pause_down.bmp");
  ShowActivity(ui, "\\icon\\Off.bmp");
  ClearLineBuffers(ui);
}

// Opens the port unless it is open; a failure shows the Start message and the stopped state.
bool OpenPortForStart(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  try {
    frmmain.MSComm2->SetPortOpen(true);
  } catch (const PortOpenError&) {
    ui.Label75->setText(MonitorStoppedText());
    ui.Led1->SetActive(false);
    CurrentDialogs().ShowMessage(StartPortFailedMessage());
    return false;
  }
  ui.Label75->setText(MonitoringText());
  ui.Led1->SetActive(true);
  return true;
}

// Starts a batch as a comm event does, unless a batch that a comm event started runs.
void StartBatchUnlessOneRuns(Tfrmmain& frmmain) {
  if (BatchStarted != 0) return;
  BatchStarted = 1;
  frmmain.Controls().BitBtn31->click();
}

// Takes the bytes waiting at the port, exactly as many as counted, as one staging line, which
// keeps when they came.
void ReadWaitingBytes(Tfrmmain& frmmain) {
  const int waiting = frmmain.MSComm2->InBufferCount();
  if (waiting <= 0) return;
  ArrivalTimes arrivals;
  ReceivedBytes = frmmain.MSComm2->Input(waiting, &arrivals);
  QByteArray line;
  line.reserve(ReceivedBytes.size() * 4);
  for (const char byte : ReceivedBytes) {
    line += QByteArray::number(static_cast<unsigned char>(byte));
    line += ',';
  }
  ReceivedLine = QString::fromLatin1(line);
  auto* item = new QListWidgetItem(ReceivedLine);
  item->setData(ArrivalsRole, QVariant::fromValue(arrivals));
  frmmain.Controls().ListBox1->addItem(item);
}

// When the bytes of the lines came, line after line; a line that does not say is not known.
ArrivalTimes LineArrivals(const QListWidget& lines) {
  ArrivalTimes arrivals;
  for (int n = 0; n < lines.count(); ++n) {
    const QListWidgetItem& item = *lines.item(n);
    const qsizetype end = arrivals.Size() + item.text().count(QLatin1Char(','));
    arrivals.Append(item.data(ArrivalsRole).value<ArrivalTimes>());
    arrivals.Fit(end);
  }
  return arrivals;
}

// Writes ListBox1's lines as staging file 0, in a staging folder made first when it went away, and
// decodes the file behind the carried bytes until the slice ends. Lines that no staging file takes
// whole wait behind the carry, for the next staging file that the folder takes.
void StageAndStore(Tfrmmain& frmmain, double sliceEnd) {
  QListWidget& listBox = *frmmain.Controls().ListBox1;
  ListBoxLineBuffer lines(&listBox);
  const ArrivalTimes arrivals = LineArrivals(listBox);
  const QString stagingFile = StagingFile(0);
  std::vector<std::uint8_t> bytes;
  try {
    MakeStagingFolder();
    WriteStagingLines(lines, stagingFile);
    StagingFileNo = 0;
    bytes = TakeStagingFile(stagingFile);
  } catch (const std::exception&) {
    CarryStagingLines(lines, arrivals);
    lines.Clear();
    throw;
  }
  lines.Clear();
  DecodeStagedBytes(bytes, arrivals, sliceEnd);
}

// The end of storing in a batch, or in a retry: a failure is reported once (the Chinese edition
// passes over it); storing everything makes the next failure a new one.
void ReportBatchOutcome(const std::exception_ptr& failure) {
  if (!failure) {
    StoreFailureReported = 0;
  } else if (CurrentEdition() != Edition::Chinese) {
    ReportStoreFailureOnce(failure);
  }
}

// How reading and storing ended.
enum class Storing {
  Ended,            // nothing complete waits, or storing failed
  Abandoned,        // Stop, or a batch that ended inside this one, ended this batch between slices
  NoStagingFolder,  // Start opened the port, and the staging folder cannot be made
};

// Reads the port and stores what came behind what waits, a slice at a time, reading the port again
// between slices, until no complete frame waits or storing fails (the failure is kept). When Start
// has just opened the port, a staging folder that cannot be made stops the link: nothing has been
// received yet to keep monitoring for.
Storing ReadAndStore(Tfrmmain& frmmain, bool atStart, std::exception_ptr& failure) {
  const StoringScope storing;
  for (bool first = true;; first = false) {
    ReadWaitingBytes(frmmain);
    try {
      StageAndStore(frmmain, StartSlice());
    } catch (const StagingFolderError&) {
      failure = std::current_exception();
      return atStart && first ? Storing::NoStagingFolder : Storing::Ended;
    } catch (const std::exception&) {
      failure = std::current_exception();
      return Storing::Ended;
    }
    if (!FramesWaitInCarry()) return Storing::Ended;
    QCoreApplication::processEvents();
    if (StopRequested == 1 || MonitorRunning == 0) return Storing::Abandoned;
  }
}

// Without its staging folder the link cannot start: it stops as Stop stops it (a batch that this
// one runs inside ends too) and says why, once.
void StopWithoutStagingFolder(Tfrmmain& frmmain, const std::exception_ptr& folderFailure) {
  CloseLink(frmmain, [&] { ShowLinkStopped(frmmain); });
  ShowReadyToStart(frmmain);
  StagingFileNo = 0;
  BatchStarted = 0;
  MonitorRunning = 0;
  ReportStoreFailureOnce(folderFailure);
}

// Reads the port once and stores what came, and ends the batch. A failure to store ends the batch
// too, and is reported once it has ended: monitoring goes on while the message is shown and after
// it, the next batches taking the meter's bytes, and what could not be stored waits in the carry
// until a batch can store it. The Chinese edition passes over it.
void ReadAndEndBatch(Tfrmmain& frmmain, bool atStart) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  std::exception_ptr failure;
  switch (ReadAndStore(frmmain, atStart, failure)) {
    case Storing::Abandoned:
      return;
    case Storing::NoStagingFolder:
      StopWithoutStagingFolder(frmmain, failure);
      return;
    case Storing::Ended:
      break;
  }

  SetActivityState(ui, 1);
  ShowActivity(ui, "\\icon\\OFF.bmp");
  if (DataReceived == 1) EnableRecordTools(ui);
  ui.Label83->setText(BatchEndText());
  ui.BitBtn5->setEnabled(true);
  try {
    RenewStagingFolder(500);
  } catch (const StagingFolderError&) {
    if (!failure) failure = std::current_exception();
  }
  ClearLineBuffers(ui);
  ShowFirstStoredRecord(frmmain);
  StagingFileNo = 0;
  BatchStarted = 0;
  MonitorRunning = 0;
  ReportBatchOutcome(failure);
}

// One slice of storing what waits while the link is stopped; while frames still wait, the next
// slice is due once the window's events have run. A click (Start, a port, closing) thus runs
// between two slices, never inside one; the slices end when another storing runs or the port is
// open.
void StoreSliceWhileStopped(Tfrmmain& frmmain) {
  if (StoringRuns() || frmmain.MSComm2->PortOpen() || !FramesWaitInCarry()) return;
  // The status line goes on saying what the link shows once the decoders have shown their modes
  // in it.
  QLabel& status = *frmmain.Controls().Label83;
  const QString text = status.text();
  const std::exception_ptr failure = StoreSlice();
  const bool more = !failure && FramesWaitInCarry();
  if (!failure && !more) ShowFirstStoredRecord(frmmain);
  status.setText(text);
  if (more) {
    frmmain.StoringSlices->start();
    return;
  }
  ReportBatchOutcome(failure);
}

// While frames wait and nothing has stored for some seconds (the meter is silent, or the link is
// stopped), storing is tried again, one storing at a time. Nothing is stored while closing asks
// whether to lose what waits.
void RetryStoringWaitingFrames(Tfrmmain& frmmain) {
  const TMSComm& comm = *frmmain.MSComm2;
  if (comm.IntakeHeld() || frmmain.StoringSlices->isActive() ||
      CurrentClock().TickCount() - LastStoreTick < StoreRetryMs || !FramesWaitInCarry()) {
    return;
  }
  if (comm.PortOpen()) {
    StartBatchUnlessOneRuns(frmmain);
    return;
  }
  StoreSliceWhileStopped(frmmain);
}

}  // namespace

void BitBtn31Click(Tfrmmain& frmmain) {
  RunHandler([&] { ReceiveBatch(frmmain); });
}

void ReceiveBatch(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  const bool atStart = !frmmain.MSComm2->PortOpen();
  if (!OpenPortForStart(frmmain)) return;
  SetGlyphs(ui, "\\icon\\button_pause_over.bmp");
  MonitorRunning = 1;
  StopRequested = 0;
  Clock& clock = CurrentClock();
  if (clock.TickCount() - LastMemoBatchTick > ReadOutPauseMs && !FramesWaitInCarry()) {
    MemoTableCleared = 0;
  }
  MemoTransferDone = 0;
  for (QPushButton* button :
       {ui.BitBtn5, ui.BitBtn6, ui.BitBtn32, ui.BitBtn7, ui.BitBtn10, ui.BitBtn9}) {
    button->setEnabled(false);
  }
  QString path = StagingFile(StagingFileNo);
  LastActivityTick = clock.TickCount();
  ui.Label83->setText(BatchStartText());

  while (MonitorRunning == 1) {
    if (QFileInfo(path).isFile()) {
      // Staging files with consecutive numbers, left behind or placed from elsewhere, whose bytes
      // came when the file was written. Whatever this one meets, the next batch looks for the file
      // after it.
      LastActivityTick = clock.TickCount();
      const QString waiting = path;
      path = StagingFile(++StagingFileNo);
      try {
        const qint64 written = QFileInfo(waiting).lastModified().toMSecsSinceEpoch();
        const std::vector<std::uint8_t> bytes = TakeStagingFile(waiting);
        ArrivalTimes arrivals;
        arrivals.Append(static_cast<qsizetype>(bytes.size()), written);
        DecodeStagedBytes(bytes, arrivals, StartSlice());
      } catch (const std::exception&) {
        // The batch ends here, without its end steps; the next comm event starts the next one.
        BatchStarted = 0;
        MonitorRunning = 0;
        ReportStoreFailureOnce(std::current_exception());
        return;
      }
      QCoreApplication::processEvents();
    } else if (StopRequested == 1) {
      return;
    } else if (clock.TickCount() - LastActivityTick > ReadDelayMs) {
      ReadAndEndBatch(frmmain, atStart);
      // Messages that came meanwhile, the comm event of the next bytes among them, run after
      // this batch has returned, not inside it: under a steady stream every batch would
      // otherwise start inside the one before, deeper and deeper until the stack overflows.
      return;
    }
    QCoreApplication::processEvents();
  }
}

void MSComm2Comm(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  RunHandler([&] {
    if (ActivityState(ui) == 0) {
      SetActivityState(ui, 1);
      ShowActivity(ui, "\\icon\\On.bmp");
    } else {
      ShowActivity(ui, "\\icon\\OFF.bmp");
      SetActivityState(ui, 0);
    }
    StartBatchUnlessOneRuns(frmmain);
  });
}

void BitBtn2Click(Tfrmmain& frmmain) {
  RunHandler([&] {
    const std::exception_ptr failure = CloseLink(frmmain, [&] {
      ShowLinkStopped(frmmain);
      RenewStagingFolder(500);
    });
    ShowReadyToStart(frmmain);
    ReportStoreFailureOnce(failure);
  });
}

void StoreNextSlice(Tfrmmain& frmmain) {
  RunHandler([&] { StoreSliceWhileStopped(frmmain); });
}

void Timer1Timer(Tfrmmain& frmmain) {
  RunHandler([&] {
    frmmain.Controls().Label84->setText(CurrentClock().Now().toString(QStringLiteral("hh:mm:ss")));
    if (TimerFirstTick == 0) {
      TimerFirstTick = 1;
      RenewStagingFolder(100);
    }
    RetryStoringWaitingFrames(frmmain);
  });
}
