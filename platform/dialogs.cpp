#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

class WindowDialogs : public Dialogs {
 public:
  void ShowMessage(const QString& text) override {
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                             text);
  }
  void ShowError(const QString& text) override {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          text);
  }
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
  }
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter) override {
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
  }
  int ShowModal(QDialog& dialog) override { return dialog.exec(); }
};

Dialogs* installed = nullptr;

}  // namespace

Dialogs& CurrentDialogs() {
  static WindowDialogs windows;
  return installed != nullptr ? *installed : windows;
}

void SetDialogs(Dialogs* dialogs) { installed = dialogs; }
