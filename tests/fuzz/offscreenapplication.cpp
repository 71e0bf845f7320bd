#include "offscreenapplication.h"

#include <QApplication>

// fontconfig keeps its configuration until the program ends and never frees it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

void StartOffscreenApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "k4410_fuzzer";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}
