#include "platform/walindexvfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

constexpr const char* VfsName = "k4410-allocated-wal-index";

sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs allocatingVfs;

// A database file of this layer: the system layer's own file object, then what this layer keeps.
struct Kept {
  const sqlite3_io_methods* methods;  // the system layer's
  const char* name;                   // the database file's, valid until it is closed
};

int KeptOffset() { return (systemVfs->szOsFile + 7) & ~7; }

Kept& KeptOf(sqlite3_file* file) {
  return *reinterpret_cast<Kept*>(reinterpret_cast<char*>(file) + KeptOffset());
}

// Gives the bytes of the index file their disk blocks; false when the disk has no room for them.
// A file system that cannot allocate ahead keeps no blocks back either.
bool Allocate(const std::string& path, sqlite3_int64 offset, sqlite3_int64 length) {
  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return true;
  int failure = 0;
  while (fallocate(fd, 0, offset, length) != 0) {
    if (errno == EINTR) continue;
    failure = errno;
    break;
  }
  close(fd);
  return failure != ENOSPC && failure != EDQUOT;
}

int ShmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** mapped) {
  const Kept& kept = KeptOf(file);
  const int result = kept.methods->xShmMap(file, region, regionSize, extend, mapped);
  if (result != SQLITE_OK || *mapped == nullptr) return result;
  if (!Allocate(std::string(kept.name) + "-shm", sqlite3_int64{region} * regionSize, regionSize)) {
    // The engine keeps no pointer to a region that failed, and asks again next time.
    *mapped = nullptr;
    return SQLITE_FULL;
  }
  return SQLITE_OK;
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
  if (result != SQLITE_OK || methods == nullptr || name == nullptr ||
      (flags & SQLITE_OPEN_MAIN_DB) == 0 || methods->iVersion < 2 || methods->xShmMap == nullptr) {
    return result;
  }
  KeptOf(file) = {methods, name};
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
    allocatingVfs.szOsFile = KeptOffset() + static_cast<int>(sizeof(Kept));
    allocatingVfs.xOpen = Open;
    allocatingVfs.pNext = nullptr;
    sqlite3_vfs_register(&allocatingVfs, 0);
  });
  return VfsName;
}
