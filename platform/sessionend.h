#pragma once

class QWidget;

// The end of the user's session (SIGTERM, SIGHUP) and Ctrl+C (SIGINT) close the window as the
// user would, so that its closing runs; a second signal while it closes ends the program at once.
void CloseOnTerminationSignals(QWidget* window);
