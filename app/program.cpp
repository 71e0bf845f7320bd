#include "app/program.h"

#include <QApplication>
#include <QDir>
#include <clocale>

#include "link/settings.h"
#include "mainwindow/main.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/programfolder.h"
#include "platform/sessionend.h"
#include "platform/windowsearch.h"

namespace {

const char* const englishTitle = "Harmonic Power Clamp Meter";

}  // namespace

bool RefuseSecondInstance(WindowTitleRegistration& registration) {
  const QString title = StoredTitle();
  // The boxes are titled by the program's title from here on.
  SetApplicationTitle(title);
  if (registration.Register(title)) return false;
  CurrentDialogs().ShowMessage(QCoreApplication::translate("Program", "Program is running!"));
  return true;
}

int RunProgram(Edition edition) {
  SetEdition(edition);
  InstallFontSubstitutions();
  // Qt reads and writes numbers with "." already; the C library follows the user's locale
  // unless told otherwise.
  std::setlocale(LC_NUMERIC, "C");
  // The title is claimed before anything touches the database: of two programs started at the
  // same moment exactly one runs.
  WindowTitleRegistration registration;
  if (RefuseSecondInstance(registration)) return 0;
  if (edition == Edition::English) {
    SetApplicationTitle(QString::fromLatin1(englishTitle));
  }

  frmmain = new Tfrmmain;
  try {
    frmmain->FormCreate();
  } catch (const DatabaseError& error) {
    // Without its database the program has nothing to show: say which file and why, and end.
    CurrentDialogs().ShowError(
        QCoreApplication::translate("Program", "The database %1 cannot be opened: %2")
            .arg(QDir::toNativeSeparators(ProgramPath(QStringLiteral("\\data\\K441data.mdb"))),
                 QString::fromUtf8(error.what())));
    delete frmmain;
    frmmain = nullptr;
    return 1;
  }
  // The claim follows the window's caption.
  registration.Register(frmmain->windowTitle());
  QObject::connect(frmmain, &QWidget::windowTitleChanged,
                   [&registration](const QString& title) { registration.Register(title); });
  CloseOnTerminationSignals(frmmain);
  frmmain->show();
  const int result = QApplication::exec();
  delete frmmain;
  frmmain = nullptr;
  return result;
}
