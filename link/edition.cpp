#include "link/edition.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

Edition currentEdition = Edition::English;

struct ChineseTranslators {
  QTranslator program;
  QTranslator qtBase;
  bool installed = false;
};

ChineseTranslators& Translators() {
  static ChineseTranslators translators;
  return translators;
}

void InstallChineseTexts(bool install) {
  ChineseTranslators& t = Translators();
  if (QCoreApplication::instance() == nullptr || t.installed == install) return;
  if (install) {
    if (t.program.isEmpty()) {
      // Both files are part of the build and of Qt's Debian packages; a missing one leaves
      // the English text showing, which is all a translator can do.
      (void)t.program.load(QStringLiteral(":/i18n/K4410_zh_CN.qm"));
      (void)t.qtBase.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    QCoreApplication::installTranslator(&t.qtBase);
    QCoreApplication::installTranslator(&t.program);
  } else {
    QCoreApplication::removeTranslator(&t.program);
    QCoreApplication::removeTranslator(&t.qtBase);
  }
  t.installed = install;
}

}  // namespace

Edition CurrentEdition() { return currentEdition; }

void SetEdition(Edition edition) {
  currentEdition = edition;
  InstallChineseTexts(edition == Edition::Chinese);
}
