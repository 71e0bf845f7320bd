/*
 * Switches the serial link to the port of a clicked menu item through CloseLink, and clears the
 * port menu's check marks.
 */
#include "mainwindow/portcontrol.h"

#include <QAction>

#include "mainwindow/main.h"
#include "mainwindow/receivetexts.h"
#include "mainwindow/waitingframes.h"
#include "platform/handlererror.h"
#include "platform/inifile.h"
#include "platform/mscomm.h"
#include "platform/programfolder.h"
#include "ui_main.h"

void COM1Click(Tfrmmain& frmmain, QAction* item) {
  // A null item does nothing; every step after this runs under RunHandler.
  if (item == nullptr) return;
  RunHandler([&] {
    UncheckPortMenuItems(frmmain);
    item->setChecked(true);
    Ui_Tfrmmain& ui = frmmain.Controls();
    TMSComm& comm = *frmmain.MSComm2;
    const int port = item->property("Tag").toInt();
    // What the old port received is stored once the new one is open, and a failure reported
    // after that.
    ReportStoreFailureOnce(CloseLink(frmmain, [&] {
      // The port number changes inside the CloseLink callback, after the old port has closed.
      comm.SetCommPort(port);
      // Only when Led1 is active, that is while monitoring, is the new port opened.
      if (ui.Led1->Active()) {
        try {
          comm.SetPortOpen(true);
          ui.Label75->setText(MonitoringText());
        } catch (const PortOpenError&) {
          ui.Label75->setText(PortMenuStoppedText());
          ui.Led1->SetActive(false);
          CurrentDialogs().ShowMessage(PortMenuFailedMessage());
        }
      }
      // The choice is stored as "COM" plus the Tag, so Tag 3 writes "COM3", the caption form that
      // ChooseStartupPort compares with.
      TIniFile(ProgramPath(QStringLiteral("\\port.ini")))
          .WriteString(QStringLiteral("data"), QStringLiteral("port"),
                       QStringLiteral("COM%1").arg(port));
    }));
  });
}

void UncheckPortMenuItems(Tfrmmain& frmmain) {
  for (QAction* item : frmmain.Controls().N15->actions()) item->setChecked(false);
}
