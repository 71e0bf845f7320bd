#pragma once

#include <QDialog>

#include "ui_option.h"

class QShowEvent;
class Tfrmmain;

// The options dialog: shows the stored settings, stores them in sysoption.ini and applies them to
// the main window at once.
class Tfrmoption : public QDialog, public Ui_Tfrmoption {
  Q_OBJECT

 public:
  explicit Tfrmoption(Tfrmmain& window);

  // Fills the controls from the settings and the test header.
  void FormShow();

 public slots:
  // Ok: stores the settings, selects the dialog's port, applies the logo, the title and the chart
  // settings, and closes. An error is shown and leaves the dialog open; the keys written before
  // it stay written.
  void BitBtn1Click();
  // "...": picks the logo file.
  void BitBtn2Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Ok();

  Tfrmmain& window_;
  int saveday_ = 0;  // written back unchanged
  QString port_;     // the machine's first serial port, when it has one
};

// The dialog while it is open; empty otherwise.
extern Tfrmoption* frmoption;
