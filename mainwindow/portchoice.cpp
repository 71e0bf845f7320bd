/*
 * Chooses and marks the serial port in the main window's port menu. Each menu item carries its
 * port number in a "Tag" property. At start-up the item captions are matched against the machine's
 * port names and the name stored in port.ini. SelectPortItem re-marks the menu later without
 * changing an open port's number.
 */
#include "mainwindow/portchoice.h"

#include <QAction>
#include <QMenu>
#include <stdexcept>

#include "link/edition.h"
#include "link/serialports.h"
#include "mainwindow/main.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/lamp.h"
#include "platform/mscomm.h"
#include "platform/programfolder.h"
#include "ui_main.h"

namespace {

// A missing or non-numeric Tag gives 0.
int PortNumber(const QAction& item) { return item.property("Tag").toInt(); }

void SetStartupCommPort(Tfrmmain& window, const QAction& item) {
  try {
    // A port number that the serial control rejects with std::out_of_range shows the stopped state
    // and a message, and the error does not reach the caller.
    window.MSComm2->SetCommPort(PortNumber(item));
  } catch (const std::out_of_range&) {
    // Both editions show these texts in English.
    const bool chinese = CurrentEdition() == Edition::Chinese;
    window.Controls().Label75->setText(chinese ? QStringLiteral("Monitor Stoped")
                                               : QStringLiteral("Monitor stoped"));
    window.Controls().Led1->SetActive(false);
    CurrentDialogs().ShowMessage(
        chinese ? QStringLiteral("Serial initialization has not yet been completed or serial "
                                 "port settings are not correct，Please Check")
                : QStringLiteral("Serial initialization has not yet been completed or serial "
                                 "port settings are not correct，please check"));
  }
}

}  // namespace

void ChooseStartupPort(Tfrmmain& window) {
  const QString stored = TIniFile(ProgramPath(QStringLiteral("\\port.ini")))
                             .ReadString(QStringLiteral("data"), QStringLiteral("port"), QString());
  QStringList names;
  ListSerialPorts(names);
  QAction* firstPort = nullptr;
  bool found = false;
  for (const QString& name : names) {
    for (QAction* item : window.Controls().N15->actions()) {
      // Captions are matched trimmed here, but the stored name below is compared untrimmed.
      if (item->text().trimmed() != name.trimmed()) continue;
      if (firstPort == nullptr) firstPort = item;
      item->setVisible(true);
      if (item->text() == stored) {
        item->setChecked(true);
        SetStartupCommPort(window, *item);
        found = true;
        // The break leaves only the item loop, so the items of later port names are still made
        // visible.
        break;
      }
    }
  }
  // For example, with ports COM1 and COM3 and "COM5" stored, both items are shown and COM1, the
  // first name that has an item, is checked.
  if (!found && firstPort != nullptr) {
    firstPort->setChecked(true);
    SetStartupCommPort(window, *firstPort);
  }
}

void SelectPortItem(Tfrmmain& window, const QString& portName) {
  const QAction* checked = nullptr;
  for (QAction* item : window.Controls().N15->actions()) {
    item->setChecked(!portName.isEmpty() && item->text() == portName);
    // If several items share the caption, the last one in menu order gives the port number.
    if (item->isChecked()) checked = item;
  }
  if (checked != nullptr && !window.MSComm2->PortOpen()) {
    window.MSComm2->SetCommPort(PortNumber(*checked));
  }
}
