#include "mainwindow/receivebatch.h"

#include <QCoreApplication>
#include <QFileInfo>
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

// Stop's steps before the staging folder is renewed: the link shows it stopped and a waiting batch
// leaves its loop.
void ShowLinkStopped(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  ModeUnchanged = 0;
  if (frmmain.MSComm2->PortOpen()) frmmain.MSComm2->SetPortOpen(false);
  ui.Label83->setText(StopText());
  ui.Label75->setText(MonitorStoppedText());
  ui.Led1->SetActive(false);
  StopRequested = 1;
  // Stored records that wait in the carry belong to the read-out they came in.
  if (!FramesWaitInCarry()) MemoTableCleared = 0;
  // A failure to store that is met from now on is a new one.
  StoreFailureReported = 0;
}

// Stop's steps after it: the tools and Start enabled, the stopped pictures.
void ShowReadyToStart(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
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

// Takes the bytes waiting at the port, exactly as many as counted, as one staging line.
void ReadWaitingBytes(Tfrmmain& frmmain) {
  const int waiting = frmmain.MSComm2->InBufferCount();
  if (waiting <= 0) return;
  ReceivedBytes = frmmain.MSComm2->Input(waiting);
  QByteArray line;
  line.reserve(ReceivedBytes.size() * 4);
  for (const char byte : ReceivedBytes) {
    line += QByteArray::number(static_cast<unsigned char>(byte));
    line += ',';
  }
  ReceivedLine = QString::fromLatin1(line);
  frmmain.Controls().ListBox1->addItem(ReceivedLine);
}

// Takes the waiting bytes into staging file 0 and decodes it behind the carried bytes. A read that
// no staging file takes waits behind the carry, for the next staging file that the folder takes.
void ReadAndDecode(Tfrmmain& frmmain) {
  ReadWaitingBytes(frmmain);
  ListBoxLineBuffer lines(frmmain.Controls().ListBox1);
  const QString stagingFile = StagingFile(0);
  std::vector<std::uint8_t> bytes;
  try {
    WriteStagingLines(lines, stagingFile);
    StagingFileNo = 0;
    bytes = TakeStagingFile(stagingFile);
  } catch (const std::exception&) {
    CarryStagingLines(lines);
    lines.Clear();
    throw;
  }
  lines.Clear();
  DecodeStagedBytes(bytes);
}

// ReadAndDecode, and what it met when it could not store everything. The Chinese edition passes
// over that, as over any failure while decoding what it has just read.
std::exception_ptr ReadAndStore(Tfrmmain& frmmain) {
  try {
    ReadAndDecode(frmmain);
  } catch (const std::exception&) {
    if (CurrentEdition() != Edition::Chinese) return std::current_exception();
  }
  return nullptr;
}

// Stored records decoded since the batch began: the first of them is shown.
void ShowFirstStoredRecord(Tfrmmain& frmmain) {
  if (MemoTransferDone != 1) return;
  MemoTransferDone = 0;
  LastMemoBatchTick = CurrentClock().TickCount();
  frmmain.ADOTable11->First();
  frmmain.DBGrid6CellClick();
}

// Reads the port once, decodes what came and ends the batch. A failure to store ends the batch
// too, and is reported once it has ended: monitoring goes on while the message is shown and after
// it, the next batches taking the meter's bytes, and what could not be stored waits in the carry
// until a batch can store it.
void ReadAndEndBatch(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  const std::exception_ptr failure = ReadAndStore(frmmain);

  SetActivityState(ui, 1);
  ShowActivity(ui, "\\icon\\OFF.bmp");
  if (DataReceived == 1) EnableRecordTools(ui);
  ui.Label83->setText(BatchEndText());
  ui.BitBtn5->setEnabled(true);
  RenewStagingFolder(500);
  ClearLineBuffers(ui);
  ShowFirstStoredRecord(frmmain);
  StagingFileNo = 0;
  BatchStarted = 0;
  MonitorRunning = 0;
  if (failure) {
    ReportStoreFailureOnce(failure);
  } else {
    StoreFailureReported = 0;
  }
}

}  // namespace

void ReportStoreFailureOnce(const std::exception_ptr& failure) {
  if (StoreFailureReported == 1) return;
  StoreFailureReported = 1;
  std::rethrow_exception(failure);
}

void StoreBytesLeftAtPort(Tfrmmain& frmmain) {
  if (frmmain.MSComm2->InBufferCount() == 0 && !FramesWaitInCarry()) return;
  MakeStagingFolder();
  if (const std::exception_ptr failure = ReadAndStore(frmmain)) std::rethrow_exception(failure);
  ShowFirstStoredRecord(frmmain);
}

void BitBtn31Click(Tfrmmain& frmmain) {
  RunHandler([&] {
    try {
      ReceiveBatch(frmmain);
    } catch (const StagingFolderError& error) {
      // Without its staging folder the link cannot go on: it stops as Stop stops it (a batch that
      // this one runs inside ends too) and says why, once.
      ShowLinkStopped(frmmain);
      ShowReadyToStart(frmmain);
      StagingFileNo = 0;
      BatchStarted = 0;
      MonitorRunning = 0;
      CurrentDialogs().ShowError(QString::fromUtf8(error.what()));
    }
  });
}

void ReceiveBatch(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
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
      // Staging files with consecutive numbers, left behind or placed from elsewhere. Whatever
      // this one meets, the next batch looks for the file after it.
      LastActivityTick = clock.TickCount();
      const QString waiting = path;
      path = StagingFile(++StagingFileNo);
      try {
        DecodeStagedBytes(TakeStagingFile(waiting));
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
      // A staging folder that went away is made again here rather than waited for.
      MakeStagingFolder();
      ReadAndEndBatch(frmmain);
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
    if (BatchStarted == 0) {
      BatchStarted = 1;
      ui.BitBtn31->click();
    }
  });
}

void BitBtn2Click(Tfrmmain& frmmain) {
  RunHandler([&] {
    // A failure is reported once Stop has done its steps; the port is closed whatever happened.
    std::exception_ptr failure;
    try {
      StoreBytesLeftAtPort(frmmain);
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    ShowLinkStopped(frmmain);
    try {
      RenewStagingFolder(500);
    } catch (const StagingFolderError&) {
      if (!failure) failure = std::current_exception();
    }
    ShowReadyToStart(frmmain);
    if (failure) std::rethrow_exception(failure);
  });
}

void Timer1Timer(Tfrmmain& frmmain) {
  RunHandler([&] {
    frmmain.Controls().Label84->setText(CurrentClock().Now().toString(QStringLiteral("hh:mm:ss")));
    if (TimerFirstTick == 0) {
      TimerFirstTick = 1;
      RenewStagingFolder(100);
    }
  });
}
