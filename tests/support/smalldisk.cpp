/*
 * Makes a loop-mounted file system from an image file in a temporary folder and lets tests fill it
 * down to a chosen free space. The constructor stops at the first step that fails and keeps the
 * reason in whyNot_. Run leaves that reason empty on success, so mounted_ becomes true only when
 * every step passed, and the destructor unmounts only then. Fill and MakeRoom share one filler
 * file in the mounted root.
 */
#include "support/smalldisk.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <stdexcept>
#include <vector>

namespace {

// Runs a command; an empty text when it succeeded, else what it said.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  // Merging the channels lets the error text of either stream end up in the returned reason.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return program + QStringLiteral(": did not run");
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return QString();
  const QString said = QString::fromLocal8Bit(process.readAll()).trimmed();
  return program + QStringLiteral(": ") + (said.isEmpty() ? QStringLiteral("failed") : said);
}

}  // namespace

SmallDisk::SmallDisk(const QString& type, int blockSize, int megabytes) {
  if (geteuid() != 0) {
    whyNot_ = QStringLiteral("mounting a file system needs root");
    return;
  }
  const QString image = dir_.filePath(QStringLiteral("disk.img"));
  QDir(dir_.path()).mkdir(QStringLiteral("mount"));
  QFile file(image);
  // The shift is done on a 64-bit value and turns megabytes into bytes: 16 gives 16777216.
  if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64{megabytes} << 20)) {
    whyNot_ = QStringLiteral("cannot make the image file");
    return;
  }
  file.close();
  // -F lets mkfs work on a plain file, -m 0 reserves no blocks, and -b sets the block size asked
  // for.
  whyNot_ = Run(QStringLiteral("mkfs.") + type,
                {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-m"),
                 QStringLiteral("0"), QStringLiteral("-b"), QString::number(blockSize), image});
  if (whyNot_.isEmpty()) {
    whyNot_ =
        Run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, Path()});
  }
  mounted_ = whyNot_.isEmpty();
}

SmallDisk::~SmallDisk() {
  if (!mounted_) return;
  // A lazy unmount when something still holds it open; the image goes with the folder.
  if (!Run(QStringLiteral("umount"), {Path()}).isEmpty()) {
    Run(QStringLiteral("umount"), {QStringLiteral("-l"), Path()});
  }
}

QString SmallDisk::Path() const { return dir_.filePath(QStringLiteral("mount")); }

QString SmallDisk::FillerPath() const { return Path() + QStringLiteral("/filler"); }

qint64 SmallDisk::Free() const {
  struct statvfs figures {};
  // f_bavail counts the blocks free to unprivileged users, in units of f_frsize; a failing statvfs
  // reads as 0 bytes free.
  if (statvfs(QFile::encodeName(Path()).constData(), &figures) != 0) return 0;
  return static_cast<qint64>(figures.f_bavail) * static_cast<qint64>(figures.f_frsize);
}

void SmallDisk::Fill(qint64 leaveFree) {
  const int fd =
      open(QFile::encodeName(FillerPath()).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) throw std::runtime_error("cannot make the filler file");
  // Down to the last block, then back up by what is to stay free.
  const std::vector<char> block(1024, 'x');
  // Writes 1024-byte pieces until the disk refuses them, then 64-byte pieces, then single bytes,
  // so the last partial room is used as well.
  for (const std::size_t size : {1024, 64, 1}) {
    while (write(fd, block.data(), size) > 0) {
    }
  }
  fsync(fd);
  const off_t size = lseek(fd, 0, SEEK_END);
  // Cutting the filler by leaveFree frees about that many bytes, in whole blocks; a leaveFree
  // larger than the file empties it.
  if (ftruncate(fd, std::max<off_t>(0, size - leaveFree)) != 0 || fsync(fd) != 0) {
    close(fd);
    throw std::runtime_error("cannot size the filler file");
  }
  close(fd);
}

void SmallDisk::MakeRoom() { QFile::remove(FillerPath()); }
