#include "support/programfolderfixture.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "link/programfolder.h"

ProgramFolderFixture::ProgramFolderFixture() {
  if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary program folder");
  for (const char* sub : {"data", "icon", "dataout", "system"}) QDir(dir_.path()).mkdir(sub);
  SetProgramFolder(dir_.path());
}

ProgramFolderFixture::~ProgramFolderFixture() { SetProgramFolder(QString()); }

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
  WriteTextFile(path, bytes.empty() ? QStringList() : QStringList{line});
}
