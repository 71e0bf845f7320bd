#pragma once

#include <QString>

#include "link/edition.h"

class WindowTitleRegistration;

// The program's main block: numbers with "." whatever the user's locale, one instance per window
// title, the application title, the main window and the message loop. Needs the application
// object; returns the loop's exit code, 1 when the database cannot be opened.
int RunProgram(Edition edition);

// Claims the stored title for this instance in the registration; when another instance holds it,
// says so and returns true.
bool RefuseSecondInstance(WindowTitleRegistration& registration);
