#pragma once

#include <QString>

class Tfrmmain;

// Start-up: shows the port menu items of the machine's serial ports and chooses the port named in
// port.ini, or else the first of the machine's ports that has an item. The chosen item is checked
// and the serial control takes its port number; the port stays closed. With no port item at all,
// none is checked and the port number stays as it is.
void ChooseStartupPort(Tfrmmain& window);

// Checks the port menu item captioned portName and unchecks every other; a closed port takes the
// checked item's port number. With no such item (or no name) every item ends up unchecked and the
// port number stays as it is.
void SelectPortItem(Tfrmmain& window, const QString& portName);
