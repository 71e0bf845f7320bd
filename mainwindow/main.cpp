#include "mainwindow/main.h"

Tfrmmain* frmmain = nullptr;

Tfrmmain::Tfrmmain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmmain"));
  setWindowTitle(tr("Harmonic Power Clamp Meter"));
  setFixedSize(735, 472);
}
