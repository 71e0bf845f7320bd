/*
 * Sets up the main window for the settings tests. The globals are reset and the edition is set,
 * then a fixed list of serial devices and a default logo are in place before the window is built,
 * and teardown undoes this in reverse order. Path, Ini, Write and Read reach the temporary folder
 * and its ini file's data section, and CheckedPorts and VisiblePorts read the port menu N15.
 */
#pragma once

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QStringList>
#include <memory>

#include "link/edition.h"
#include "mainwindow/main.h"
#include "platform/comnames.h"
#include "platform/inifile.h"
#include "support/control.h"
#include "support/programfolderfixture.h"
#include "support/programglobals.h"
#include "support/recordingdialogs.h"

// The main window on a temporary program folder whose machine has the serial ports COM2, COM10
// and COM33, with recorded dialogs and an empty test header. The default logo is a 36 × 18 JPEG.
class SettingsWindow {
 public:
  explicit SettingsWindow(Edition edition, QStringList devices = {QStringLiteral("/dev/ttyS1"),
                                                                  QStringLiteral("/dev/ttyS9"),
                                                                  QStringLiteral("/dev/ttyUSB0")}) {
    ResetProgramGlobals();
    SetEdition(edition);
    // The lambda captures the device list by value, so the lister keeps it after the constructor
    // returns.
    SetSerialDeviceLister([devices] { return devices; });
    QImage logo(36, 18, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    logo.save(Path("icon/11-12.jpg"), "JPG");
    window = std::make_unique<Tfrmmain>();
  }
  ~SettingsWindow() {
    // The window is destroyed first, while the device lister, the dialogs and the folder still
    // exist; the members that follow go in reverse order, so the dialogs go before the folder.
    window.reset();
    SetSerialDeviceLister({});
    ResetProgramGlobals();
  }
  SettingsWindow(const SettingsWindow&) = delete;
  SettingsWindow& operator=(const SettingsWindow&) = delete;

  QString Path(const char* name) const {
    return QDir(folder.Path()).filePath(QString::fromUtf8(name));
  }
  TIniFile Ini(const char* name = "sysoption.ini") const { return TIniFile(Path(name)); }
  void Write(const char* key, const QString& value) const {
    Ini().WriteString(QStringLiteral("data"), QString::fromUtf8(key), value);
  }
  QString Read(const char* key) const {
    // A missing key reads as "?", which keeps it apart from a key holding an empty value.
    return Ini().ReadString(QStringLiteral("data"), QString::fromUtf8(key), QStringLiteral("?"));
  }
  QStringList CheckedPorts() const {
    QStringList checked;
    for (QAction* item : Control<QMenu>(*window, "N15")->actions()) {
      if (item->isChecked()) checked << item->text();
    }
    return checked;
  }
  QStringList VisiblePorts() const {
    QStringList shown;
    for (QAction* item : Control<QMenu>(*window, "N15")->actions()) {
      if (item->isVisible()) shown << item->text();
    }
    return shown;
  }

  ProgramFolderFixture folder;
  RecordingDialogs dialogs;
  std::unique_ptr<Tfrmmain> window;
};
