// The executable: runs the program in the edition it was built as.
#include <QApplication>

#include "app/program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
#ifdef K4410_CHINESE_EDITION
  return RunProgram(Edition::Chinese);
#else
  return RunProgram(Edition::English);
#endif
}
