#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include "platform/arrivaltimes.h"

// The bytes a serial control has received and not yet handed out, shared between the thread that
// reads the device and the thread that takes them, with the moment each arrived on the steady
// clock (SteadyMs). It holds at most its capacity; bytes beyond it wait in the reader until some
// are taken.
class ReceivedBytesBuffer {
 public:
  explicit ReceivedBytesBuffer(qsizetype capacity) : capacity_(capacity) {}

  // Milliseconds on a clock that only goes forward, in every thread alike.
  static qint64 SteadyMs();

  qsizetype Size() const;
  qsizetype Room() const;
  // Bytes ever appended since the last Clear, taken or not.
  qint64 ArrivedCount() const;
  // Bytes that arrived now.
  void Append(const QByteArray& bytes);
  // Takes at most count bytes, oldest first; arrivals, when given, receives when they arrived.
  QByteArray Take(qsizetype count, ArrivalTimes* arrivals = nullptr);
  void Clear();

 private:
  mutable QMutex mutex_;
  const qsizetype capacity_;
  QByteArray bytes_;
  ArrivalTimes arrivals_;
  qint64 arrived_ = 0;
};

// Reads a serial device on a thread of its own, so that bytes leave the system's buffer as they
// come, also while the thread that takes them is busy: a device that goes away takes with it
// only what the system still held. Lives in its reading thread, where its methods are called.
class SerialReader : public QObject {
  Q_OBJECT

 public:
  // What TakeEverything reads from the system at most, in time and in bytes: far more than the
  // system keeps for a serial line that is read as the bytes come, and a bound on a sender that
  // never pauses.
  static constexpr qint64 TakeEverythingMs = 250;
  static constexpr qint64 TakeEverythingBytes = 256 * 1024;
  // What the buffer holds at most while the intake is held: over an hour of a meter at 9600 baud.
  static constexpr qsizetype HoldingCapacity = 4 * 1024 * 1024;

  explicit SerialReader(ReceivedBytesBuffer& buffer);

  // Opens the device at 9600 baud, 8 data bits, no parity, 1 stop bit for reading. Returns an
  // empty text on success, else the reason.
  QString Open(const QString& device, int opening);
  void Close();
  // Moves into the buffer, beyond its capacity if need be, what the port and the system hold for
  // it: it reads until the system holds nothing, or until it has read for TakeEverythingMs or
  // TakeEverythingBytes. Nothing while the intake is held.
  void TakeEverything();
  // Room was made in the buffer: moves what the reader held back.
  void TakeMore();
  // Holds the intake: the bytes that arrive still go into the buffer, up to HoldingCapacity, each
  // with its moment, but are not announced until Resume.
  void Hold();
  void Resume();

 signals:
  // Bytes were appended to the buffer (or, at Resume, wait in it).
  void Arrived();
  // The device of the given opening went away; every byte received before is in the buffer and
  // the device is closed.
  void Lost(int opening);

 private:
  void MoveWaiting();
  // Appends the bytes to the buffer and, unless the intake is held, says so.
  void Keep(const QByteArray& bytes);
  void Failed(QSerialPort::SerialPortError error);
  // What the buffer has room for now.
  qsizetype Room() const;
  // The port reads from the system no more than the buffer has room for.
  void BoundPortToRoom();

  ReceivedBytesBuffer& buffer_;
  QSerialPort port_;
  int opening_ = 0;
  bool held_ = false;
};
