#include "mainwindow/receivetexts.h"

#include <QCoreApplication>

QString MonitoringText() { return QCoreApplication::translate("ReceiveBatch", "Monitoring..."); }

QString MonitorStoppedText() {
  return QCoreApplication::translate("ReceiveBatch", "Monitor stoped");
}

QString PortMenuStoppedText() {
  return QCoreApplication::translate("ReceiveBatch", "Monitor Stoped");
}

// Both editions share the English text of the two messages; the Chinese ones differ.
QString StartPortFailedMessage() {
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
