#pragma once

#include <QString>

#include "platform/inifile.h"

class QLabel;
class QWidget;
class Tfrmmain;

// The test header printed on every report, held for the whole run.
struct TTestHeader {
  QString testname;    // operator
  QString testobject;  // test object
  QString testsn;      // instrument serial number
  QString testrq;      // test date, in the system's short date format
};
extern TTestHeader TestHeader;

// sysoption.ini in the program folder.
TIniFile SysOptionFile();

// The key of the window title in section data ("titleE"; "title" in the Chinese edition) and its
// default ("Harmonic Power Clamp Meter"; "谐波功率表").
QString TitleKey();
QString DefaultTitle();
// The stored window title, or the default when none is stored.
QString StoredTitle();

// The logo shown when iconpath is missing or names no file: "\icon\11-12.jpg".
QString DefaultIconPath();

// Shows the logo in the file on the label; returns false and leaves the label as it was when the
// file holds no picture that can be shown.
bool LoadLogo(QLabel& label, const QString& path);

// The title of the application, which its message boxes show.
void SetApplicationTitle(const QString& title);

// Applies the stored settings during the main window's creation: the port, the caption and the
// application title, the logo, the charts' grid counts and colours, and the test header.
void LoadSettings(Tfrmmain& window);

// The window's caption changed: it is set back to the stored title when it shows another text.
void WMSetText(QWidget& window);
