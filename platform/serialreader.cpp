#include "platform/serialreader.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <algorithm>
#include <chrono>

qint64 ReceivedBytesBuffer::SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

qsizetype ReceivedBytesBuffer::Size() const {
  const QMutexLocker lock(&mutex_);
  return bytes_.size();
}

qsizetype ReceivedBytesBuffer::Room() const {
  const QMutexLocker lock(&mutex_);
  return std::max<qsizetype>(0, capacity_ - bytes_.size());
}

qint64 ReceivedBytesBuffer::ArrivedCount() const {
  const QMutexLocker lock(&mutex_);
  return arrived_;
}

void ReceivedBytesBuffer::Append(const QByteArray& bytes) {
  const qint64 now = SteadyMs();
  const QMutexLocker lock(&mutex_);
  bytes_ += bytes;
  arrivals_.Append(bytes.size(), now);
  arrived_ += bytes.size();
}

QByteArray ReceivedBytesBuffer::Take(qsizetype count, ArrivalTimes* arrivals) {
  const QMutexLocker lock(&mutex_);
  const QByteArray taken = bytes_.first(std::clamp<qsizetype>(count, 0, bytes_.size()));
  bytes_.remove(0, taken.size());
  if (arrivals != nullptr) *arrivals = arrivals_.First(taken.size());
  arrivals_.DropFront(taken.size());
  return taken;
}

void ReceivedBytesBuffer::Clear() {
  const QMutexLocker lock(&mutex_);
  bytes_.clear();
  arrivals_.Clear();
  arrived_ = 0;
}

SerialReader::SerialReader(ReceivedBytesBuffer& buffer) : buffer_(buffer), port_(this) {
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  connect(&port_, &QSerialPort::readyRead, this, &SerialReader::MoveWaiting);
  connect(&port_, &QSerialPort::errorOccurred, this, &SerialReader::Failed);
}

QString SerialReader::Open(const QString& device, int opening) {
  opening_ = opening;
  held_ = false;
  // The port takes no more from the system than the buffer could hold, so that a reader that is
  // not served leaves the rest where the system keeps it.
  port_.setReadBufferSize(buffer_.Room());
  port_.setPortName(device);
  return port_.open(QIODevice::ReadOnly) ? QString() : port_.errorString();
}

void SerialReader::Close() {
  port_.close();
  held_ = false;
}

void SerialReader::TakeEverything() {
  if (!port_.isOpen() || held_) return;
  // The port reads without a bound now; each wait that finds bytes reads them (and hands the
  // buffer what it has room for), until the system holds none or the bounds are reached.
  port_.setReadBufferSize(0);
  const qint64 before = port_.bytesAvailable();
  QElapsedTimer reading;
  reading.start();
  while (port_.bytesAvailable() - before < TakeEverythingBytes &&
         !reading.hasExpired(TakeEverythingMs) && port_.waitForReadyRead(0)) {
  }
  const QByteArray rest = port_.readAll();
  if (!rest.isEmpty()) buffer_.Append(rest);
  BoundPortToRoom();
}

void SerialReader::TakeMore() {
  if (!port_.isOpen()) return;
  MoveWaiting();
  BoundPortToRoom();
}

void SerialReader::Hold() {
  held_ = true;
  BoundPortToRoom();
}

void SerialReader::Resume() {
  held_ = false;
  if (buffer_.Size() > 0) emit Arrived();
  TakeMore();
}

qsizetype SerialReader::Room() const {
  return held_ ? std::max<qsizetype>(0, HoldingCapacity - buffer_.Size()) : buffer_.Room();
}

void SerialReader::BoundPortToRoom() {
  // A port whose read buffer was full stops reading from the system; setting the size again lets
  // it go on once there is room.
  port_.setReadBufferSize(std::max<qsizetype>(1, Room()));
}

void SerialReader::MoveWaiting() { Keep(port_.read(Room())); }

void SerialReader::Keep(const QByteArray& bytes) {
  if (bytes.isEmpty()) return;
  buffer_.Append(bytes);
  if (!held_) emit Arrived();
}

void SerialReader::Failed(QSerialPort::SerialPortError error) {
  // The device went away (an adapter unplugged, the other end of a pseudo-terminal closed): the
  // port reports a resource or read failure on every notification until it is closed. What it
  // read before is kept, beyond the buffer's capacity if need be.
  if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || !port_.isOpen()) {
    return;
  }
  Keep(port_.readAll());
  Close();
  emit Lost(opening_);
}
