/*
 * Builds paths below the program folder, which is the executable's folder unless SetProgramFolder
 * gave one that is not empty.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString overriddenFolder;
}

QString ProgramFolder() {
  if (!overriddenFolder.isEmpty()) return overriddenFolder;
  return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { overriddenFolder = folder; }

QString ProgramPath(const QString& relativeName) {
  QString name = relativeName;
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
  return QDir::cleanPath(ProgramFolder() + QLatin1Char('/') + name);
}
