#pragma once

#include <QString>

class QDialog;
class QWidget;

// Message boxes, file dialogs and modal forms. The program shows them only through this layer, so
// that tests install a recorder that answers at once instead of blocking.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with the text and an OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // The report of an error that no handler caught: the window or dialog stays open.
  virtual void ShowError(const QString& text) = 0;
  // A question with the buttons Yes and No, No the default; true when the user answered Yes.
  virtual bool Confirm(const QString& text) = 0;
  // The file the user picked, or an empty text when the dialog was cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                               const QString& filter) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                               const QString& filter) = 0;
  // Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
  virtual int ShowModal(QDialog& dialog) = 0;
};

// The dialogs layer in use. One message, error or question box at a time: a box asked for while
// another is open (by an event that runs while the open one waits for the user) is not shown, and a
// question that is not shown is answered No.
Dialogs& CurrentDialogs();
// Installs a dialogs layer; nullptr restores the one that shows real windows.
void SetDialogs(Dialogs* dialogs);

// The program's title, the caption of its message and error boxes; empty until it is set.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);
