#include "link/program.h"

#include <QApplication>
#include <clocale>

#include "link/fonts.h"
#include "link/settings.h"
#include "mainwindow/main.h"
#include "platform/dialogs.h"
#include "platform/windowsearch.h"

namespace {

const char* const englishTitle = "Harmonic Power Clamp Meter";

}  // namespace

bool RefuseSecondInstance() {
  if (!FindWindowTitle(StoredTitle())) return false;
  CurrentDialogs().ShowMessage(QCoreApplication::translate("Program", "Program is running!"));
  return true;
}

int RunProgram(Edition edition) {
  SetEdition(edition);
  InstallFontSubstitutions();
  // Qt reads and writes numbers with "." already; the C library follows the user's locale
  // unless told otherwise.
  std::setlocale(LC_NUMERIC, "C");
  if (RefuseSecondInstance()) return 0;
  if (edition == Edition::English) {
    SetApplicationTitle(QString::fromLatin1(englishTitle));
  }

  frmmain = new Tfrmmain;
  // The window is found under whatever title it shows.
  WindowTitleRegistration registration;
  registration.Register(frmmain->windowTitle());
  QObject::connect(frmmain, &QWidget::windowTitleChanged,
                   [&registration](const QString& title) { registration.Register(title); });
  frmmain->show();
  const int result = QApplication::exec();
  delete frmmain;
  frmmain = nullptr;
  return result;
}
