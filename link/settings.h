#pragma once

#include <QString>

#include "platform/inifile.h"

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
// The stored window title, or the default when none is stored: read from sysoption.ini, or from
// what an object of it has read.
QString StoredTitle();
QString StoredTitle(const TIniFile& sysoption);

// The logo shown when iconpath is missing or names no file: "\icon\11-12.jpg".
QString DefaultIconPath();
