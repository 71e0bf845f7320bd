#pragma once

#include <QWidget>

// Adds to parent every control the readout drives, named as the main window names them: the
// digits s1 .. s12, the pictures and the labels (with the text "design").
void AddReadoutControls(QWidget* parent);
