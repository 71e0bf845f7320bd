/*
 * Makes, renews, writes and takes the files of the "\system" staging folder under the program
 * path. WriteStagingLines writes a LineBuffer as Latin-1 lines and checks each write, the flush,
 * the close and the final size. On any failure it disposes of the file and throws
 * StagingFileError. TakeStagingFile reads a file and then disposes of it, so its bytes are taken
 * once.
 */
#include "mainwindow/stagingfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "link/directorytree.h"
#include "link/framescanner.h"
#include "link/linebuffer.h"
#include "mainwindow/receivetexts.h"
#include "platform/clock.h"
#include "platform/programfolder.h"

namespace {

QString SystemFolder() { return ProgramPath(QStringLiteral("\\system")); }

// Removes a staging file, or empties it where it cannot be removed, so that no later batch finds
// its bytes; tells whether either succeeded.
bool DisposeOfStagingFile(QFile& file) { return file.remove() || file.resize(0); }

}  // namespace

void MakeStagingFolder() {
  std::error_code error;
  // The error_code overload reports failure through error rather than throwing; a folder that
  // already exists is not an error.
  std::filesystem::create_directories(QFile::encodeName(SystemFolder()).toStdString(), error);
  if (error) {
    throw StagingFolderError(StagingFolderFailedMessage(QDir::toNativeSeparators(SystemFolder()),
                                                        QString::fromStdString(error.message()))
                                 .toStdString());
  }
}

void RenewStagingFolder(int pauseMs) {
  DeleteDirectoryTree(SystemFolder());
  CurrentClock().Sleep(pauseMs);
  MakeStagingFolder();
  CurrentClock().Sleep(pauseMs);
}

void WriteStagingLines(const LineBuffer& lines, const QString& path) {
  QFile file(path);
  qint64 length = 0;
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  for (int n = 0; written && n < lines.Count(); ++n) {
    const QByteArray line = lines.Line(n).toLatin1() + "\r\n";
    // The loop stops at the first short write. length still counts that line, but the reason then
    // comes from errorString.
    written = file.write(line) == line.size();
    length += line.size();
  }
  // A full disk mostly shows only when the buffered bytes go out, at the flush.
  written = written && file.flush();
  // The first failure's text is kept. Errors that only show at close are picked up from error()
  // afterwards.
  QString reason = written ? QString() : file.errorString();
  file.close();
  if (reason.isEmpty() && file.error() != QFileDevice::NoError) reason = file.errorString();
  // Example: 3 lines of 10 characters give length 36; a file of 24 bytes is reported as holding 24
  // of the 36 bytes.
  const qint64 size = QFileInfo(path).size();
  if (reason.isEmpty() && size != length) {
    reason = QCoreApplication::translate("ReceiveBatch", "it holds %1 of the %2 bytes written")
                 .arg(size)
                 .arg(length);
  }
  if (reason.isEmpty()) return;
  // The result is not checked: the error is thrown whether or not the file could be removed or
  // emptied.
  DisposeOfStagingFile(file);
  throw StagingFileError(
      StagingFileFailedMessage(QDir::toNativeSeparators(path), reason).toStdString());
}

std::vector<std::uint8_t> TakeStagingFile(const QString& path) {
  // If the read throws, the file is left untouched.
  std::vector<std::uint8_t> bytes = ReadStagingFile(path);
  QFile file(path);
  if (!DisposeOfStagingFile(file)) {
    throw StagingFileError(
        StagingFileNotDeletedMessage(QDir::toNativeSeparators(path), file.errorString())
            .toStdString());
  }
  return bytes;
}
