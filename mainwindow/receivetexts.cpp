/*
 * Each function returns one status text or message of the meter link through
 * QCoreApplication::translate in the "ReceiveBatch" context, so the loaded translation picks the
 * wording and an untranslated text shows its English source.
 */
#include "mainwindow/receivetexts.h"

#include <QCoreApplication>

QString MonitoringText() { return QCoreApplication::translate("ReceiveBatch", "Monitoring..."); }

QString MonitorStoppedText() {
  return QCoreApplication::translate("ReceiveBatch", "Monitor stoped");
}

// The source text differs from MonitorStoppedText's only in its capital S, so it is a separate
// entry that can be translated on its own.
QString PortMenuStoppedText() {
  return QCoreApplication::translate("ReceiveBatch", "Monitor Stoped");
}

// Both editions share the English text of the two messages; the Chinese ones differ.
QString StartPortFailedMessage() {
  // The third argument of translate is a disambiguation, so this and PortMenuFailedMessage share
  // one English source text yet are two entries with their own translations.
  return QCoreApplication::translate(
      "ReceiveBatch",
      "Serial initialization has not yet been completed or serial port settings are not "
      "correct，please check!",
      "Start");
}

QString PortMenuFailedMessage() {
  return QCoreApplication::translate(
      "ReceiveBatch",
      "Serial initialization has not yet been completed or serial port settings are not "
      "correct，please check!",
      "port menu");
}

QString BatchStartText() { return QCoreApplication::translate("ReceiveBatch", "Accept data"); }

QString BatchEndText() {
  return QCoreApplication::translate("ReceiveBatch", "No data, please check!");
}

QString StopText() { return QCoreApplication::translate("ReceiveBatch", "Stoped"); }

QString StagingFolderFailedMessage(const QString& folder, const QString& reason) {
  // The two-argument arg fills %1 and %2 in one pass, so a folder or reason that itself holds "%2"
  // is not filled again.
  return QCoreApplication::translate("ReceiveBatch",
                                     "The folder %1 for the received data cannot be created: %2")
      .arg(folder, reason);
}

QString StagingFileFailedMessage(const QString& file, const QString& reason) {
  return QCoreApplication::translate("ReceiveBatch",
                                     "The file %1 for the received data cannot be written: %2")
      .arg(file, reason);
}

QString StagingFileNotDeletedMessage(const QString& file, const QString& reason) {
  return QCoreApplication::translate("ReceiveBatch",
                                     "The file %1 for the received data cannot be deleted: %2")
      .arg(file, reason);
}

QString ClosingLosesFramesQuestion(int frames, const QString& reason) {
  // Chained arg calls fill %1 with the count first, then %2 with the reason: with 3 frames and
  // reason "disk full" the text reads "...not yet stored: 3." and "(disk full)".
  return QCoreApplication::translate("ReceiveBatch",
                                     "Frames received from the meter and not yet stored: %1.\n"
                                     "They cannot be stored now (%2) and are lost if the program "
                                     "closes. Close anyway?")
      .arg(frames)
      .arg(reason);
}
