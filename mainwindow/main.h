#pragma once

#include <QMainWindow>

// The main window: the hub that owns the readout, the charts, the grids and the data sets.
class Tfrmmain : public QMainWindow {
  Q_OBJECT

 public:
  explicit Tfrmmain(QWidget* parent = nullptr);
};

// The one main window, created at start-up and freed at exit.
extern Tfrmmain* frmmain;
