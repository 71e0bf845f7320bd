/*
 * Supplies the receive status texts and the port error messages, each looked up through Qt's
 * translator under the context "ReceiveBatch" on every call, so the text follows whichever
 * translation is installed at that moment.
 */
#include "link/receivetexts.h"

#include <QCoreApplication>

namespace {

// The disambiguation keeps identical source texts apart as separate translation entries.
QString Text(const char* text, const char* disambiguation = nullptr) {
  return QCoreApplication::translate("ReceiveBatch", text, disambiguation);
}

}  // namespace

QString MonitoringText() { return Text("Monitoring..."); }

QString MonitorStoppedText() { return Text("Monitor stoped"); }

QString PortMenuStoppedText() { return Text("Monitor Stoped"); }

// Both editions share the English text of the two messages; the Chinese ones differ.
QString StartPortFailedMessage() {
  // The "Start" disambiguation keeps this entry apart from that of PortMenuFailedMessage.
  return Text(
      "Serial initialization has not yet been completed or serial port settings are not "
      "correct，please check!",
      "Start");
}

QString PortMenuFailedMessage() {
  return Text(
      "Serial initialization has not yet been completed or serial port settings are not "
      "correct，please check!",
      "port menu");
}

QString BatchStartText() { return Text("Accept data"); }

QString BatchEndText() { return Text("No data, please check!"); }

QString StopText() { return Text("Stoped"); }
