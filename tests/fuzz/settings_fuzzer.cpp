// libFuzzer target for the settings files as start-up reads and applies them; scripts/fuzz.sh
// builds and runs it. The input holds sysoption.ini, port.ini, screen.ini and serialcomm.ini in
// this order, separated by NUL bytes; a file the input does not reach is missing. The main window
// is made once, on the offscreen platform, over a temporary program folder whose machine has four
// serial devices; each input is applied to it as the window's creation applies the stored settings.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <cstdint>
#include <cstdlib>

#include "link/ajtfrm.h"
#include "link/datastruct.h"
#include "link/settings.h"
#include "mainwindow/main.h"
#include "mainwindow/windowsettings.h"
#include "platform/comnames.h"
#include "platform/inifile.h"
#include "platform/mscomm.h"
#include "platform/programfolder.h"
#include "support/programfolderfixture.h"
#include "support/recordingdialogs.h"

// fontconfig keeps its configuration until the program ends and never frees it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

const char* const settingsFiles[] = {"\\sysoption.ini", "\\port.ini", "\\screen.ini",
                                     "\\serialcomm.ini"};

struct Startup {
  Startup() {
    folder.InstallIcons();
    SetSerialDeviceLister([] {
      return QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS9"),
                         QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyACM3")};
    });
  }
  ProgramFolderFixture folder;
  RecordingDialogs dialogs;
  Tfrmmain window;
};

Startup* startup = nullptr;

void WriteSettingsFiles(const QByteArray& input) {
  qsizetype start = 0;
  for (const char* name : settingsFiles) {
    const QString path = ProgramPath(QString::fromLatin1(name));
    if (start > input.size()) {
      QFile::remove(path);
      continue;
    }
    qsizetype end = input.indexOf('\0', start);
    if (end < 0) end = input.size();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(input.constData() + start, end - start);
    start = end + 1;
  }
}

QList<QAction*> PortItems(Tfrmmain& window) {
  return window.findChild<QMenu*>(QStringLiteral("N15"))->actions();
}

// The port menu as a new window has it: every item hidden and unchecked.
void ResetPortMenu(Tfrmmain& window) {
  for (QAction* item : PortItems(window)) {
    item->setChecked(false);
    item->setVisible(false);
  }
}

// At most one port item is checked, a checked one is shown, and the port number is a menu item's.
void CheckPortChoice(Tfrmmain& window) {
  int checked = 0;
  for (const QAction* item : PortItems(window)) {
    if (!item->isChecked()) continue;
    ++checked;
    if (!item->isVisible() || item->property("Tag").toInt() != window.MSComm2->CommPort()) {
      std::abort();
    }
  }
  if (checked > 1 || window.MSComm2->CommPort() < 1 || window.MSComm2->CommPort() > 50) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The application gets arguments of its own: it would take away those it knows.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "settings_fuzzer";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  startup = new Startup;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteSettingsFiles(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  Tfrmmain& window = startup->window;
  // What the window's creation reads: the restart marker, then the stored settings.
  DataReceived = RestartMarkerSaysData() ? 1 : 0;
  ResetPortMenu(window);
  LoadSettings(window);
  CheckPortChoice(window);
  // The caption returns to the stored title; closing reads saveday.
  window.setWindowTitle(QString());
  if (window.windowTitle() != StoredTitle()) std::abort();
  (void)SysOptionFile().ReadInteger(QStringLiteral("data"), QStringLiteral("saveday"), 0);
  return 0;
}
