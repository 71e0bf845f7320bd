#pragma once

#include <QString>

// The program folder: the executable's folder, which holds the database, the pictures, the
// settings files and the staging folder. Tests point it at a temporary folder.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// Turns a name relative to the program folder, written with backslashes ("\system\test0.xx"),
// into a native path below the program folder.
QString ProgramPath(const QString& relativeName);
