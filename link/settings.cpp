/*
 * Holds the run's test header and reads the window title from sysoption.ini in the program folder,
 * choosing the key and the default by edition.
 */
#include "link/settings.h"

#include "link/edition.h"
#include "platform/inifile.h"
#include "platform/programfolder.h"

TTestHeader TestHeader;

TIniFile SysOptionFile() { return TIniFile(ProgramPath(QStringLiteral("\\sysoption.ini"))); }

QString TitleKey() {
  return CurrentEdition() == Edition::Chinese ? QStringLiteral("title") : QStringLiteral("titleE");
}

QString DefaultTitle() {
  return CurrentEdition() == Edition::Chinese ? QStringLiteral("谐波功率表")
                                              : QStringLiteral("Harmonic Power Clamp Meter");
}

QString StoredTitle(const TIniFile& sysoption) {
  return sysoption.ReadString(QStringLiteral("data"), TitleKey(), DefaultTitle());
}

// Opens sysoption.ini afresh on each call; a caller that already holds a read file can pass it
// instead.
QString StoredTitle() { return StoredTitle(SysOptionFile()); }

QString DefaultIconPath() { return ProgramPath(QStringLiteral("\\icon\\11-12.jpg")); }
