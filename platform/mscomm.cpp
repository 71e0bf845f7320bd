/*
 * Drives a serial port through a SerialReader moved to a thread of its own. Opening, closing,
 * holding and taking everything run there through InReader, which waits for them, while arrivals
 * and losses come back as queued signals. The reader fills received_, which both threads use.
 * OnComm is raised when RThreshold bytes have come since the last event, or when the single-shot
 * quiet_ timer finds the line silent with bytes waiting.
 */
#include "platform/mscomm.h"

#include <QMetaObject>
#include <string>

#include "platform/clock.h"
#include "platform/comnames.h"

template <typename Step>
void TMSComm::InReader(Step step) {
  // The caller waits until the step has run in the reading thread, so a step may capture locals by
  // reference.
  QMetaObject::invokeMethod(reader_, step, Qt::BlockingQueuedConnection);
}

TMSComm::TMSComm(QObject* parent) : QObject(parent), reader_(new SerialReader(received_)) {
  reader_->moveToThread(&readingThread_);
  // Notifications from the reading thread arrive through the event loop of this object's thread.
  connect(reader_, &SerialReader::Arrived, this, &TMSComm::BytesArrived);
  connect(reader_, &SerialReader::Lost, this, &TMSComm::DeviceLost);
  quiet_.setSingleShot(true);
  quiet_.setTimerType(Qt::PreciseTimer);
  quiet_.setInterval(QuietMs);
  connect(&quiet_, &QTimer::timeout, this, &TMSComm::LineQuiet);
  // The reader is deleted on its own thread once that thread's loop ends, which the destructor
  // waits for.
  connect(&readingThread_, &QThread::finished, reader_, &QObject::deleteLater);
  readingThread_.start();
}

TMSComm::~TMSComm() {
  SetPortOpen(false);
  readingThread_.quit();
  readingThread_.wait();
}

void TMSComm::SetCommPort(int port) {
  if (port < FirstPort || port > LastPort) {
    throw std::out_of_range("serial port number " + std::to_string(port) + " is not 1 to 50");
  }
  commPort_ = port;
}

void TMSComm::SetPortOpen(bool open) {
  if (open == open_) return;
  quiet_.stop();
  held_ = false;
  if (!open) {
    InReader([this] { reader_->Close(); });
    received_.Clear();
    open_ = false;
    return;
  }
  const QString name = QStringLiteral("COM%1").arg(commPort_);
  const QString device = ComPortDevice(commPort_);
  if (device.isEmpty()) {
    throw PortOpenError(
        QStringLiteral("%1: no serial device has this name").arg(name).toStdString());
  }
  received_.Clear();
  arrivedAtLastEvent_ = 0;
  // The reader is told which opening it serves, so a loss it reported for an earlier opening,
  // still queued, is ignored by DeviceLost.
  const int opening = ++opening_;
  QString failure;
  InReader([&] { failure = reader_->Open(device, opening); });
  if (!failure.isEmpty()) {
    throw PortOpenError(QStringLiteral("%1 (%2): %3").arg(name, device, failure).toStdString());
  }
  open_ = true;
  emit PortOpened();
}

int TMSComm::InBufferCount() const {
  counted_ = true;
  return open_ && !held_ ? static_cast<int>(received_.Size()) : 0;
}

QByteArray TMSComm::Input(int count, ArrivalTimes* arrivals) {
  if (arrivals != nullptr) arrivals->Clear();
  if (!open_ || held_ || count <= 0) return QByteArray();
  const QByteArray bytes = TakeReceived(count, arrivals);
  // Taking bytes frees room in the buffer; the queued call lets the reader go on pulling bytes
  // that stayed in the system's buffer while it was full.
  QMetaObject::invokeMethod(reader_, &SerialReader::TakeMore, Qt::QueuedConnection);
  return bytes;
}

template <typename Step>
QByteArray TMSComm::TakeEverythingThen(ArrivalTimes* arrivals, Step step) {
  if (arrivals != nullptr) arrivals->Clear();
  if (!open_ || held_) return QByteArray();
  quiet_.stop();
  InReader([&] {
    reader_->TakeEverything();
    step();
  });
  return TakeReceived(received_.Size(), arrivals);
}

QByteArray TMSComm::CloseTakingInput(ArrivalTimes* arrivals) {
  const QByteArray bytes = TakeEverythingThen(arrivals, [this] { reader_->Close(); });
  SetPortOpen(false);
  return bytes;
}

QByteArray TMSComm::HoldTakingInput(ArrivalTimes* arrivals) {
  const QByteArray bytes = TakeEverythingThen(arrivals, [this] { reader_->Hold(); });
  // A hold is recorded only for an open port; on a closed port nothing was taken and nothing is
  // held.
  held_ = open_;
  return bytes;
}

void TMSComm::ResumeIntake() {
  if (!held_) return;
  held_ = false;
  InReader([this] { reader_->Resume(); });
}

QByteArray TMSComm::TakeReceived(qsizetype count, ArrivalTimes* arrivals) {
  const QByteArray bytes = received_.Take(count, arrivals);
  // The buffer counts on the steady clock, which says nothing of the time of day.
  if (arrivals != nullptr) {
    // Arrival times come in steady-clock milliseconds; adding the program clock's now less the
    // steady now turns them into epoch time: steady now 5000 and clock 1,000,000 shift a byte at
    // 4900 to 999,900.
    arrivals->Shift(CurrentClock().Now().toMSecsSinceEpoch() - ReceivedBytesBuffer::SteadyMs());
  }
  return bytes;
}

void TMSComm::BytesArrived() {
  if (!open_) return;
  quiet_.start();
  // With RThreshold 5, 12 arrived and 8 at the last event leave 4, so no event yet; the quiet
  // timer covers the rest.
  if (received_.ArrivedCount() - arrivedAtLastEvent_ < RThreshold) return;
  // Raised from the event loop, not from inside this notification: a handler that runs a receive
  // batch lets events run, and arrivals must go on being reported meanwhile.
  QMetaObject::invokeMethod(this, &TMSComm::RaiseComm, Qt::QueuedConnection);
  arrivedAtLastEvent_ = received_.ArrivedCount();
}

void TMSComm::RaiseComm() {
  if (open_) emit OnComm();
}

void TMSComm::LineQuiet() {
  if (!open_ || received_.Size() == 0) return;
  arrivedAtLastEvent_ = received_.ArrivedCount();
  counted_ = false;
  emit OnComm();
  // No one looked at the bytes (a batch was running, and the event only showed activity): they
  // are announced again after the next quiet spell.
  if (open_ && !counted_ && received_.Size() > 0) quiet_.start();
}

void TMSComm::DeviceLost(int opening) {
  if (!open_ || opening != opening_) return;
  quiet_.stop();
  emit PortLost();
  SetPortOpen(false);
}
