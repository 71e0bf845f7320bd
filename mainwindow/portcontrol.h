#pragma once

class QAction;
class Tfrmmain;

// A port menu item was clicked: checks it alone, closes the open port taking every byte it
// received, moves the serial control to the item's port number (its "Tag"), reopens the port when
// monitoring, records the choice in port.ini, and stores what the old port received. A port that
// fails to open shows the port menu's message and stopped state; port.ini is still written. A
// failure to store is reported after those steps, as by the default error handler, unless one was
// reported since a batch last stored everything.
void COM1Click(Tfrmmain& frmmain, QAction* item);

// Removes the check mark from every item of the port menu.
void UncheckPortMenuItems(Tfrmmain& frmmain);
