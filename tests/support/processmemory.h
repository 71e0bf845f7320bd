#pragma once

#include <malloc.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// The resident memory of this process in kilobytes; -1 when the system does not tell.
inline long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// The heap memory that the process holds allocated, in kilobytes: unlike the resident memory it
// falls again when memory is freed.
inline long HeapKilobytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}
