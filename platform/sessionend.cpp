#include "platform/sessionend.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int number) {
  const char byte = static_cast<char>(number);
  // Only async-signal-safe calls here: the event loop reads the byte and closes the window.
  (void)!write(signalPipe[1], &byte, 1);
}

}  // namespace

void CloseOnTerminationSignals(QWidget* window) {
  if (signalPipe[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window,
                   [notifier, target = QPointer<QWidget>(window)] {
                     char byte = 0;
                     (void)!read(signalPipe[0], &byte, 1);
                     notifier->setEnabled(false);
                     // Later signals take the default action: the program ends.
                     for (int number : {SIGTERM, SIGHUP, SIGINT}) std::signal(number, SIG_DFL);
                     if (target != nullptr) target->close();
                   });
  for (int number : {SIGTERM, SIGHUP, SIGINT}) std::signal(number, OnSignal);
}
