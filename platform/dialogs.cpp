#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QScopeGuard>

namespace {

QString applicationTitle;

class WindowDialogs : public Dialogs {
 public:
  void ShowMessage(const QString& text) override {
    QMessageBox::information(QApplication::activeWindow(), applicationTitle, text);
  }
  void ShowError(const QString& text) override {
    QMessageBox::critical(QApplication::activeWindow(), applicationTitle, text);
  }
  bool Confirm(const QString& text) override {
    return QMessageBox::question(QApplication::activeWindow(), applicationTitle, text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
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

Dialogs& Installed() {
  static WindowDialogs windows;
  return installed != nullptr ? *installed : windows;
}

// Passes every request to the installed layer, but shows no message or error box while another is
// open. A box waits for the user inside an event loop in which the window's events keep running
// (comm events, the clock); whatever they report meanwhile is dropped, not kept for later: it
// mostly repeats the cause the open box names, and a queue of such boxes would have the user click
// through them one by one, as a cascade would.
class OneBoxAtATime : public Dialogs {
 public:
  void ShowMessage(const QString& text) override {
    Box([&] { Installed().ShowMessage(text); });
  }
  void ShowError(const QString& text) override {
    Box([&] { Installed().ShowError(text); });
  }
  bool Confirm(const QString& text) override {
    bool yes = false;
    Box([&] { yes = Installed().Confirm(text); });
    return yes;
  }
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter) override {
    return Installed().OpenFileName(parent, caption, directory, filter);
  }
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter) override {
    return Installed().SaveFileName(parent, caption, directory, filter);
  }
  int ShowModal(QDialog& dialog) override { return Installed().ShowModal(dialog); }

 private:
  template <typename Show>
  void Box(const Show& show) {
    if (boxOpen_) return;
    boxOpen_ = true;
    const auto closed = qScopeGuard([this] { boxOpen_ = false; });
    show();
  }

  bool boxOpen_ = false;
};

}  // namespace

Dialogs& CurrentDialogs() {
  static OneBoxAtATime dialogs;
  return dialogs;
}

void SetDialogs(Dialogs* dialogs) { installed = dialogs; }

QString ApplicationTitle() { return applicationTitle; }

void SetApplicationTitle(const QString& title) { applicationTitle = title; }
