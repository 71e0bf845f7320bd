// Runs every test inside one application object on Qt's offscreen platform, in a temporary folder
// of its own: temporary files and the program's window-title claims of other runs, and of other
// instances of the program, stay out of sight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/fonts.h"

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

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir run;
  if (!run.isValid() || !PointInto(run, "TMPDIR", "tmp") ||
      !PointInto(run, "XDG_RUNTIME_DIR", "runtime")) {
    std::fprintf(stderr, "cannot create the run's temporary folder\n");
    return 1;
  }
  QApplication application(argc, argv);
  InstallFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
