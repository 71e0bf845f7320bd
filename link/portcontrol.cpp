/*
 * Handles the port menu: it switches the comm control to the chosen port, reopens the port while
 * the LED shows monitoring, and records the choice in port.ini.
 */
#include "link/portcontrol.h"

#include <QAction>
#include <QDir>

#include "link/receivetexts.h"
#include "mainwindow/main.h"
#include "platform/comnames.h"
#include "platform/handlererror.h"
#include "platform/inifile.h"
#include "platform/mscomm.h"
#include "platform/programfolder.h"

void COM1Click(Tfrmmain& frmmain, QAction* item) {
  if (item == nullptr) return;
  RunHandler([&] {
    UncheckPortMenuItems(frmmain);
    item->setChecked(true);
    TMSComm& comm = *frmmain.MSComm2;
    // Closing first means the port number only ever changes while the port is shut.
    if (comm.PortOpen()) comm.SetPortOpen(false);
    const int port = item->property("Tag").toInt();
    comm.SetCommPort(port);
    // The port is reopened only while monitoring is on. A failed open stops monitoring and tells
    // the user, but the chosen port is still stored.
    if (frmmain.Led1->Active()) {
      try {
        comm.SetPortOpen(true);
        frmmain.Label75->setText(MonitoringText());
      } catch (const PortOpenError&) {
        frmmain.Label75->setText(PortMenuStoppedText());
        frmmain.Led1->SetActive(false);
        CurrentDialogs().ShowMessage(PortMenuFailedMessage());
      }
    }
    TIniFile(ProgramPath(QStringLiteral("\\port.ini")))
        .WriteString(QStringLiteral("data"), QStringLiteral("port"),
                     QStringLiteral("COM%1").arg(port));
  });
}

void UncheckPortMenuItems(Tfrmmain& frmmain) {
  for (QAction* item : frmmain.N15->actions()) item->setChecked(false);
}

void ListSerialPorts(QStringList& ports) {
  const QStringList names = SerialPortNames();
  // An empty result leaves the caller's list untouched.
  if (!names.isEmpty()) ports = names;
}

bool DeleteDirectoryTree(const QString& folder) {
  QDir dir(folder);
  // Returns false for a folder that does not exist as well as for a failed removal.
  return dir.exists() && dir.removeRecursively();
}
