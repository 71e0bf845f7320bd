#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

#include "platform/dialogs.h"

// Answers every dialog at once and records what was shown. Installed while the object lives.
class RecordingDialogs : public Dialogs {
 public:
  RecordingDialogs() { SetDialogs(this); }
  ~RecordingDialogs() override { SetDialogs(nullptr); }
  RecordingDialogs(const RecordingDialogs&) = delete;
  RecordingDialogs& operator=(const RecordingDialogs&) = delete;

  void ShowMessage(const QString& text) override {
    messages << text;
    if (whileOpen) whileOpen();
  }
  void ShowError(const QString& text) override {
    errors << text;
    if (whileOpen) whileOpen();
  }
  bool Confirm(const QString& text) override {
    questions << text;
    if (whileOpen) whileOpen();
    return confirmAnswer;
  }
  QString OpenFileName(QWidget*, const QString&, const QString&, const QString& filter) override {
    filters << filter;
    return fileName;
  }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString& filter) override {
    filters << filter;
    return fileName;
  }
  // Runs onModal on the dialog (which may fill it in and accept or reject it) instead of its
  // event loop; without one the dialog is rejected.
  int ShowModal(QDialog& dialog) override {
    ++modalCount;
    if (onModal) return onModal(dialog);
    return QDialog::Rejected;
  }

  QStringList messages;
  QStringList errors;
  QStringList questions;
  bool confirmAnswer = true;  // the answer to every question
  QStringList filters;
  QString fileName;  // the answer of the file dialogs
  int modalCount = 0;
  std::function<int(QDialog&)> onModal;
  // Runs while a message, error or question box is open, as the events that come meanwhile would.
  std::function<void()> whileOpen;
};
