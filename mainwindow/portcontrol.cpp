#include "mainwindow/portcontrol.h"

#include <QAction>
#include <exception>

#include "mainwindow/main.h"
#include "mainwindow/receivebatch.h"
#include "mainwindow/receivetexts.h"
#include "platform/handlererror.h"
#include "platform/inifile.h"
#include "platform/mscomm.h"
#include "platform/programfolder.h"
#include "ui_main.h"

void COM1Click(Tfrmmain& frmmain, QAction* item) {
  if (item == nullptr) return;
  RunHandler([&] {
    UncheckPortMenuItems(frmmain);
    item->setChecked(true);
    TMSComm& comm = *frmmain.MSComm2;
    // A failure to store what the old port received is reported once the port is changed.
    std::exception_ptr failure;
    if (comm.PortOpen()) {
      try {
        StoreBytesLeftAtPort(frmmain);
      } catch (const std::exception&) {
        failure = std::current_exception();
      }
      comm.SetPortOpen(false);
    }
    const int port = item->property("Tag").toInt();
    comm.SetCommPort(port);
    if (frmmain.Controls().Led1->Active()) {
      try {
        comm.SetPortOpen(true);
        frmmain.Controls().Label75->setText(MonitoringText());
      } catch (const PortOpenError&) {
        frmmain.Controls().Label75->setText(PortMenuStoppedText());
        frmmain.Controls().Led1->SetActive(false);
        CurrentDialogs().ShowMessage(PortMenuFailedMessage());
      }
    }
    TIniFile(ProgramPath(QStringLiteral("\\port.ini")))
        .WriteString(QStringLiteral("data"), QStringLiteral("port"),
                     QStringLiteral("COM%1").arg(port));
    if (failure) ReportStoreFailureOnce(failure);
  });
}

void UncheckPortMenuItems(Tfrmmain& frmmain) {
  for (QAction* item : frmmain.Controls().N15->actions()) item->setChecked(false);
}
