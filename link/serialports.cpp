#include "link/serialports.h"

#include "platform/comnames.h"

// Keeps the caller's list when the platform reports no ports.
void ListSerialPorts(QStringList& ports) {
  const QStringList names = SerialPortNames();
  if (!names.isEmpty()) ports = names;
}
