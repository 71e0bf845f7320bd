#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <stdexcept>

// A serial port that could not be opened; what() tells why (no device of that name, missing,
// busy, not permitted).
class PortOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The meter link's serial control: the port COM<CommPort> (see comnames.h) at 9600 baud, 8 data
// bits, no parity, 1 stop bit, opened for reading only. Received bytes wait in an input buffer of
// InBufferSize bytes; once it is full, further bytes stay in the system's buffer until some are
// read. OnComm is raised each time at least RThreshold bytes have arrived since the last time.
class TMSComm : public QObject {
  Q_OBJECT

 public:
  static constexpr int FirstPort = 1;
  static constexpr int LastPort = 50;
  static constexpr int RThreshold = 5;
  static constexpr qint64 InBufferSize = 30000;

  explicit TMSComm(QObject* parent = nullptr);

  int CommPort() const { return commPort_; }
  // The port used by the next open; an open port stays as it is. Throws std::out_of_range
  // outside FirstPort .. LastPort.
  void SetCommPort(int port);

  bool PortOpen() const { return port_.isOpen(); }
  // Opening throws PortOpenError and leaves the port closed when it fails; opening an open port
  // and closing a closed one do nothing. Closing drops the bytes still waiting.
  void SetPortOpen(bool open);

  // The number of received bytes waiting to be read; 0 while closed.
  int InBufferCount() const;
  // Takes at most count waiting bytes, oldest first; bytes beyond them keep waiting.
  QByteArray Input(int count);

 signals:
  void OnComm();
  // The device went away while the port was open (an adapter unplugged, the far end of a
  // pseudo-terminal closed); the port has been closed.
  void PortLost();

 private:
  void BytesArrived();
  void PortFailed(QSerialPort::SerialPortError error);

  QSerialPort port_;
  int commPort_ = FirstPort;
  qint64 countedBytes_ = 0;  // bytes waiting when last counted
  int sinceLastEvent_ = 0;   // bytes arrived since the last OnComm
};
