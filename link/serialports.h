#pragma once

#include <QStringList>

// Fills the list with the machine's serial port names, sorted as text (COM10 before COM2); leaves
// it as it was when the machine has none.
void ListSerialPorts(QStringList& ports);
