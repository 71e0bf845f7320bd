#include "support/privaterun.h"

#include <QDir>
#include <QFile>

namespace {

// A folder inside the run's folder, for an environment variable that names one.
bool PointInto(const QTemporaryDir& run, const char* variable, const char* name) {
  const QString path = QDir(run.path()).filePath(QString::fromLatin1(name));
  if (!QDir().mkpath(path)) return false;
  // Qt accepts a runtime folder only when it belongs to the user alone.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return qputenv(variable, QFile::encodeName(path));
}

}  // namespace

PrivateRun::PrivateRun()
    : valid_(folder_.isValid() && PointInto(folder_, "TMPDIR", "tmp") &&
             PointInto(folder_, "XDG_RUNTIME_DIR", "runtime")) {}
