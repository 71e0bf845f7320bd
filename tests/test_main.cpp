// Runs every test inside one application object on Qt's offscreen platform, in a temporary folder
// of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "platform/fonts.h"
#include "support/privaterun.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const PrivateRun run;
  if (!run.IsValid()) {
    std::fprintf(stderr, "cannot create the run's temporary folder\n");
    return 1;
  }
  QApplication application(argc, argv);
  InstallFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
