// The executable: sets the edition it was built as and runs the program.
#include <QApplication>

#include "link/edition.h"
#include "link/fonts.h"
#include "mainwindow/main.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  InstallFontSubstitutions();
#ifdef K4410_CHINESE_EDITION
  SetEdition(Edition::Chinese);
#else
  SetEdition(Edition::English);
#endif
  frmmain = new Tfrmmain;
  frmmain->show();
  const int result = QApplication::exec();
  delete frmmain;
  frmmain = nullptr;
  return result;
}
