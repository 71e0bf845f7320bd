#pragma once

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>

#include "link/datastruct.h"
#include "link/edition.h"
#include "mainwindow/main.h"
#include "platform/mscomm.h"
#include "platform/programfolder.h"
#include "support/control.h"
#include "support/eventwait.h"
#include "support/fastclock.h"
#include "support/meterport.h"
#include "support/programfolderfixture.h"
#include "support/programglobals.h"
#include "support/recordingdialogs.h"

// The main window on a temporary program folder (in the given folder, else in the system's) with
// its database, pictures and open tables, a clock whose pauses cost no time, recorded dialogs, and
// a meter on a pseudo-terminal named COM7. The receive flags and the frame carry start as at
// program start.
class BatchWindow {
 public:
  explicit BatchWindow(Edition edition, const QString& folderParent = QString())
      : folder(folderParent) {
    ResetProgramGlobals();
    SetEdition(edition);
    folder.InstallIcons();
    names.Map(QStringLiteral("COM7"), meter.Path());
    window = std::make_unique<Tfrmmain>();
    window->ADOConnection1->SetConnectionString(ConnectionStringFor(folder.InstallDatabase()));
    window->ADOConnection1->Open();
    for (TADOTable* table :
         {window->ADOTable1.get(), window->ADOTable2.get(), window->ADOTable3.get(),
          window->ADOTable4.get(), window->ADOTable5.get(), window->ADOTable11.get()}) {
      table->Open();
    }
    window->MSComm2->SetCommPort(7);
  }
  ~BatchWindow() {
    window.reset();
    ResetProgramGlobals();
  }
  BatchWindow(const BatchWindow&) = delete;
  BatchWindow& operator=(const BatchWindow&) = delete;

  void Start() const { Control<QPushButton>(*window, "BitBtn5")->click(); }

  // The meter sends the bytes into the open port, which holds its comm events back until it has
  // received every one of them, so that one batch takes them all; returns once that batch has
  // ended, or false when it did not.
  bool SendInOneBatch(const std::vector<std::uint8_t>& bytes) {
    const std::size_t pausesBefore = clock.pauses.size();
    {
      const QSignalBlocker held(window->MSComm2);
      if (!SendToPort(bytes)) return false;
    }
    // The port announces bytes that no one took once the line is quiet. The batch ends with two
    // pauses, or one when the staging folder cannot be made again between them.
    return WaitFor([&] {
      return clock.pauses.size() > pausesBefore && BatchStarted == 0 && MonitorRunning == 0;
    });
  }

  // The meter sends the bytes into the open port, which held nothing; returns once the port holds
  // every one of them, or false when it did not.
  bool SendToPort(const std::vector<std::uint8_t>& bytes) {
    meter.Send(bytes);
    return WaitFor(
        [&] { return window->MSComm2->InBufferCount() == static_cast<int>(bytes.size()); });
  }

  // Whether a label shows the picture of the icon folder.
  static bool Shows(const QLabel* label, const char* picture) {
    const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage file = QImage(ProgramPath(QStringLiteral("\\icon\\") + QLatin1String(picture)))
                            .convertToFormat(QImage::Format_RGB32);
    return !file.isNull() && shown == file;
  }
  // The files in the staging folder, or "<missing>" when the folder is gone.
  QStringList StagingFolder() const {
    const QDir dir(ProgramPath(QStringLiteral("\\system")));
    return dir.exists() ? dir.entryList(QDir::Files) : QStringList{QStringLiteral("<missing>")};
  }

  ProgramFolderFixture folder;
  FastClock clock;
  RecordingDialogs dialogs;
  MeterPort meter;
  MeterPortNames names;
  std::unique_ptr<Tfrmmain> window;
};
