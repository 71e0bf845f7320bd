#include "link/settings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

#include "link/chartsettings.h"
#include "link/edition.h"
#include "link/logo.h"
#include "link/portchoice.h"
#include "mainwindow/main.h"
#include "platform/inifile.h"
#include "platform/programfolder.h"

TTestHeader TestHeader;

namespace {
const QString section = QStringLiteral("data");
}

TIniFile SysOptionFile() { return TIniFile(ProgramPath(QStringLiteral("\\sysoption.ini"))); }

QString TitleKey() {
  return CurrentEdition() == Edition::Chinese ? QStringLiteral("title") : QStringLiteral("titleE");
}

QString DefaultTitle() {
  return CurrentEdition() == Edition::Chinese ? QStringLiteral("谐波功率表")
                                              : QStringLiteral("Harmonic Power Clamp Meter");
}

QString StoredTitle() { return SysOptionFile().ReadString(section, TitleKey(), DefaultTitle()); }

QString DefaultIconPath() { return ProgramPath(QStringLiteral("\\icon\\11-12.jpg")); }

bool LoadLogo(QLabel& label, const QString& path) {
  const QImage picture = LoadLogoPicture(path);
  if (picture.isNull()) return false;
  label.setPixmap(QPixmap::fromImage(picture));
  return true;
}

void SetApplicationTitle(const QString& title) {
  QGuiApplication::setApplicationDisplayName(title);
}

void LoadSettings(Tfrmmain& window) {
  ChooseStartupPort(window);

  const TIniFile ini = SysOptionFile();
  const QString title = StoredTitle();
  window.setWindowTitle(title);
  SetApplicationTitle(title);

  const QString iconPath = ini.ReadString(section, QStringLiteral("iconpath"), DefaultIconPath());
  // A logo file that holds no picture leaves the logo empty.
  LoadLogo(*window.Image1, QFileInfo(iconPath).isFile() ? iconPath : DefaultIconPath());

  ApplyChartSettings(window, ReadChartSettings(ini), ChartScope::Startup);

  TestHeader.testname = ini.ReadString(section, QStringLiteral("testname"), QString());
  TestHeader.testobject = ini.ReadString(section, QStringLiteral("testobject"), QString());
  TestHeader.testsn = ini.ReadString(section, QStringLiteral("testsn"), QString());
  TestHeader.testrq = ini.ReadString(section, QStringLiteral("testrq"), QString());
}

void WMSetText(QWidget& window) {
  const QString title = StoredTitle();
  if (window.windowTitle() != title) window.setWindowTitle(title);
}
