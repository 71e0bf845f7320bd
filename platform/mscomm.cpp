#include "platform/mscomm.h"

#include <QMetaObject>
#include <string>

#include "platform/comnames.h"

TMSComm::TMSComm(QObject* parent) : QObject(parent) {
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  port_.setReadBufferSize(InBufferSize);
  connect(&port_, &QSerialPort::readyRead, this, &TMSComm::BytesArrived);
  connect(&port_, &QSerialPort::errorOccurred, this, &TMSComm::PortFailed);
}

void TMSComm::SetCommPort(int port) {
  if (port < FirstPort || port > LastPort) {
    throw std::out_of_range("serial port number " + std::to_string(port) + " is not 1 to 50");
  }
  commPort_ = port;
}

void TMSComm::SetPortOpen(bool open) {
  if (open == port_.isOpen()) return;
  countedBytes_ = 0;
  sinceLastEvent_ = 0;
  if (!open) {
    port_.close();
    return;
  }
  const QString name = QStringLiteral("COM%1").arg(commPort_);
  const QString device = ComPortDevice(commPort_);
  if (device.isEmpty()) {
    throw PortOpenError(
        QStringLiteral("%1: no serial device has this name").arg(name).toStdString());
  }
  port_.setPortName(device);
  if (!port_.open(QIODevice::ReadOnly)) {
    throw PortOpenError(
        QStringLiteral("%1 (%2): %3").arg(name, device, port_.errorString()).toStdString());
  }
}

int TMSComm::InBufferCount() const {
  return port_.isOpen() ? static_cast<int>(port_.bytesAvailable()) : 0;
}

QByteArray TMSComm::Input(int count) {
  if (!port_.isOpen() || count <= 0) return QByteArray();
  const QByteArray bytes = port_.read(count);
  // A full input buffer stops the port from taking more bytes from the system; setting the size
  // again lets it resume now that there is room.
  port_.setReadBufferSize(InBufferSize);
  countedBytes_ = port_.bytesAvailable();
  return bytes;
}

void TMSComm::BytesArrived() {
  const qint64 waiting = port_.bytesAvailable();
  sinceLastEvent_ += static_cast<int>(waiting - countedBytes_);
  countedBytes_ = waiting;
  if (sinceLastEvent_ < RThreshold) return;
  sinceLastEvent_ = 0;
  // Raised from the event loop, not from inside the port's notification: a handler that runs
  // a receive batch lets events run, and the port must go on reporting arrivals meanwhile.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (port_.isOpen()) emit OnComm();
      },
      Qt::QueuedConnection);
}

void TMSComm::PortFailed(QSerialPort::SerialPortError error) {
  // The device went away (an adapter unplugged, the other end of a pseudo-terminal closed): the
  // port reports a resource or read failure on every notification until it is closed. It is
  // closed from the event loop, once the port's own notification has returned.
  if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!port_.isOpen()) return;
        SetPortOpen(false);
        emit PortLost();
      },
      Qt::QueuedConnection);
}
