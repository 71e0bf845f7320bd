/*
 * Reads this process's memory figures from /proc and from the allocator.
 */
#include "support/processmemory.h"

#include <malloc.h>

#include <QByteArray>
#include <QFile>

namespace {

long StatusKilobytes(const QByteArray& field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) {
      // A line such as "VmRSS:   12345 kB" gives 12345; a missing field gives -1.
      return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    }
  }
  return -1;
}

}  // namespace

long ResidentKilobytes() { return StatusKilobytes("VmRSS:"); }

long PeakResidentKilobytes() { return StatusKilobytes("VmHWM:"); }

void ResetPeakResident() {
  malloc_trim(0);
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  // Writing 5 to clear_refs resets the kernel's peak resident figure to the present one.
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

long HeapKilobytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Bytes in use in allocated chunks plus bytes in mapped blocks.
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}
