#pragma once

class QDialog;

// Makes the dialog a window of its designed size that cannot be resized, centred on the screen,
// with the system menu and the minimise and close buttons only.
void SetFixedDialogWindow(QDialog& dialog);
