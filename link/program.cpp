#include "link/program.h"

#include <QApplication>
#include <clocale>

#include "link/fonts.h"
#include "link/programfolder.h"
#include "mainwindow/main.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/windowsearch.h"

namespace {

const char* const englishTitle = "Harmonic Power Clamp Meter";

}  // namespace

QString StoredTitle() {
  const bool chinese = CurrentEdition() == Edition::Chinese;
  return TIniFile(ProgramPath(QStringLiteral("\\sysoption.ini")))
      .ReadString(QStringLiteral("data"),
                  chinese ? QStringLiteral("title") : QStringLiteral("titleE"),
                  chinese ? QStringLiteral("谐波功率表") : QString::fromLatin1(englishTitle));
}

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
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(englishTitle));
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
