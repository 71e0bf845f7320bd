#pragma once

#include <QDialog>
#include <memory>

class QShowEvent;
class Tfrmmain;
class Ui_Tfrmoption;

// The options dialog: shows the stored settings, stores them in sysoption.ini and applies them to
// the main window at once.
class Tfrmoption : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrmoption(Tfrmmain& window);
  ~Tfrmoption() override;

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

  const std::unique_ptr<Ui_Tfrmoption> ui_;  // the controls laid out in forms/option.ui
  Tfrmmain& window_;
  int saveday_ = 0;  // written back unchanged
  QString port_;     // the machine's first serial port, when it has one
};

// The dialog while it is open; empty otherwise.
extern Tfrmoption* frmoption;
