#include "platform/walindexvfs.h"

#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr const char* VfsName = "k4410-allocated-wal-index";

sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs allocatingVfs;

// A database file of this layer: the system layer's own file object, then the system layer's
// methods for it.
int KeptOffset() { return (systemVfs->szOsFile + 7) & ~7; }

const sqlite3_io_methods*& SystemMethods(sqlite3_file* file) {
  return *reinterpret_cast<const sqlite3_io_methods**>(reinterpret_cast<char*>(file) +
                                                       KeptOffset());
}

// Faults every page of a mapped part of the index in for writing, as the engine's first write into
// it would, through the mapping itself: the file system gives each page its blocks now, and a page
// that a full disk cannot back fails here with an error where the engine's write would raise
// SIGBUS. Nothing is opened or closed, so the engine's locks on the file stay as they are.
int FaultInForWriting(void volatile* region, int size) {
  const auto start = reinterpret_cast<std::uintptr_t>(region);
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = start & ~(page - 1);
  while (madvise(reinterpret_cast<void*>(first), start + size - first, MADV_POPULATE_WRITE) != 0) {
    switch (errno) {
      case EINTR:
      case EAGAIN:
        continue;
      // A kernel before Linux 5.14 does not know the advice; a region that the engine maps
      // read-only it never writes. Either way the region stays as the system layer left it.
      case EINVAL:
        return SQLITE_OK;
      // The file system could not back a page: the disk is full, or over its quota.
      case EFAULT:
        return SQLITE_FULL;
      case ENOMEM:
        return SQLITE_NOMEM;
      default:
        return SQLITE_IOERR_SHMMAP;
    }
  }
  return SQLITE_OK;
}

int ShmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** mapped) {
  const int result = SystemMethods(file)->xShmMap(file, region, regionSize, extend, mapped);
  if (result != SQLITE_OK || *mapped == nullptr) return result;
  const int faulted = FaultInForWriting(*mapped, regionSize);
  // The engine keeps no pointer to a region that failed, and asks again next time.
  if (faulted != SQLITE_OK) *mapped = nullptr;
  return faulted;
}

// The system layer's methods of a kind of file with ShmMap in place of its own; one copy per kind.
const sqlite3_io_methods* AllocatingMethods(const sqlite3_io_methods* methods) {
  static std::mutex mutex;
  static std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>> copies;
  const std::lock_guard lock(mutex);
  std::unique_ptr<sqlite3_io_methods>& copy = copies[methods];
  if (!copy) {
    copy = std::make_unique<sqlite3_io_methods>(*methods);
    copy->xShmMap = ShmMap;
  }
  return copy.get();
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int result = systemVfs->xOpen(systemVfs, name, file, flags, outFlags);
  const sqlite3_io_methods* methods = file->pMethods;
  if (result != SQLITE_OK || methods == nullptr || (flags & SQLITE_OPEN_MAIN_DB) == 0 ||
      methods->iVersion < 2 || methods->xShmMap == nullptr) {
    return result;
  }
  SystemMethods(file) = methods;
  file->pMethods = AllocatingMethods(methods);
  return result;
}

}  // namespace

const char* WalIndexVfsName() {
  static std::once_flag registered;
  std::call_once(registered, [] {
    systemVfs = sqlite3_vfs_find(nullptr);
    allocatingVfs = *systemVfs;
    allocatingVfs.zName = VfsName;
    allocatingVfs.szOsFile = KeptOffset() + static_cast<int>(sizeof(const sqlite3_io_methods*));
    allocatingVfs.xOpen = Open;
    allocatingVfs.pNext = nullptr;
    sqlite3_vfs_register(&allocatingVfs, 0);
  });
  return VfsName;
}
