/*
 * Sets up a throwaway program folder with its four subfolders and points the program at it for the
 * fixture's lifetime. It then copies the database and icons into that folder on request. Its
 * text-file helpers write Latin-1 lines, each ended by CRLF.
 */
#include "support/programfolderfixture.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "platform/programfolder.h"

ProgramFolderFixture::ProgramFolderFixture(const QString& parent)
    : dir_(parent.isEmpty() ? QDir::tempPath() + QStringLiteral("/K4410-XXXXXX")
                            : parent + QStringLiteral("/K4410-XXXXXX")) {
  if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary program folder");
  for (const char* sub : {"data", "icon", "dataout", "system"}) QDir(dir_.path()).mkdir(sub);
  SetProgramFolder(dir_.path());
}

// Clears the program folder before the temporary folder itself is removed with its contents.
ProgramFolderFixture::~ProgramFolderFixture() { SetProgramFolder(QString()); }

QString ProgramFolderFixture::PathOf(const QString& relativeName) const {
  return QDir(dir_.path()).filePath(relativeName);
}

QStringList ProgramFolderFixture::Entries(const QString& subfolder) const {
  QStringList entries = QDir(PathOf(subfolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  entries.sort();
  return entries;
}

QString ProgramFolderFixture::InstallDatabase() const {
  const QString target = QDir(dir_.path()).filePath(QStringLiteral("data/K441data.mdb"));
  // QFile::copy does not overwrite, so an earlier copy is removed first.
  QFile::remove(target);
  if (!QFile::copy(QStringLiteral(K4410_DATABASE_FILE), target)) {
    throw std::runtime_error("cannot copy the database file into " + target.toStdString());
  }
  return target;
}

void ProgramFolderFixture::InstallIcons() const {
  const QDir source(QStringLiteral(K4410_ICON_FOLDER));
  const QDir target(QDir(dir_.path()).filePath(QStringLiteral("icon")));
  for (const QString& name : source.entryList(QDir::Files)) {
    QFile::remove(target.filePath(name));
    if (!QFile::copy(source.filePath(name), target.filePath(name))) {
      throw std::runtime_error("cannot copy the picture " + name.toStdString());
    }
  }
}

void WriteTextFile(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
  for (const QString& line : lines) file.write(line.toLatin1() + "\r\n");
}

void WriteStagingFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
  QString line;
  for (std::uint8_t byte : bytes) line += QString::number(byte) + QLatin1Char(',');
  // Each byte becomes a decimal followed by a comma on one line, so {16, 40} gives "16,40,"; no
  // bytes give an empty file.
  WriteTextFile(path, bytes.empty() ? QStringList() : QStringList{line});
}
