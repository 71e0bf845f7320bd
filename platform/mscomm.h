#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <stdexcept>

#include "platform/serialreader.h"

// A serial port that could not be opened; what() tells why (no device of that name, missing,
// busy, not permitted).
class PortOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The meter link's serial control: the port COM<CommPort> (see comnames.h) at 9600 baud, 8 data
// bits, no parity, 1 stop bit, opened for reading only. A thread of its own takes the received
// bytes from the system as they come into an input buffer of InBufferSize bytes; once it is full,
// further bytes stay in the system's buffer until some are read. OnComm is raised each time at
// least RThreshold bytes have arrived since the last time, and also once the line has been quiet
// for QuietMs while bytes wait, so that the last few bytes of a transmission are not left
// waiting for more.
class TMSComm : public QObject {
  Q_OBJECT

 public:
  static constexpr int FirstPort = 1;
  static constexpr int LastPort = 50;
  static constexpr int RThreshold = 5;
  static constexpr qint64 InBufferSize = 30000;
  static constexpr int QuietMs = 100;

  explicit TMSComm(QObject* parent = nullptr);
  ~TMSComm() override;
  TMSComm(const TMSComm&) = delete;
  TMSComm& operator=(const TMSComm&) = delete;

  int CommPort() const { return commPort_; }
  // The port used by the next open; an open port stays as it is. Throws std::out_of_range
  // outside FirstPort .. LastPort.
  void SetCommPort(int port);

  bool PortOpen() const { return open_; }
  // Opening throws PortOpenError and leaves the port closed when it fails; opening an open port
  // and closing a closed one do nothing. Closing drops the bytes still waiting.
  void SetPortOpen(bool open);

  // The number of received bytes waiting to be read; 0 while closed or held.
  int InBufferCount() const;
  // Takes at most count waiting bytes, oldest first; bytes beyond them keep waiting. Nothing while
  // closed or held. arrivals, when given, receives when each came from the line, in milliseconds
  // since the epoch on the program's clock.
  QByteArray Input(int count, ArrivalTimes* arrivals = nullptr);
  // Closes the port and takes every byte it received up to the close: those waiting, and those
  // that the port and the system still held back (of a sender that never pauses, what it sent
  // within SerialReader's bounds). A closed port gives nothing, and so does a held intake: what
  // came while it was held goes with the port.
  QByteArray CloseTakingInput(ArrivalTimes* arrivals = nullptr);
  // Takes every byte received up to now, as CloseTakingInput does, and holds the intake, the port
  // staying open: what arrives from then on is received with its moment but not handed out (it
  // raises no comm event, and InBufferCount is 0) until ResumeIntake; closing the port drops it.
  QByteArray HoldTakingInput(ArrivalTimes* arrivals = nullptr);
  void ResumeIntake();
  bool IntakeHeld() const { return held_; }

 signals:
  void OnComm();
  // The port was opened: what arrives now has nothing to do with what came before.
  void PortOpened();
  // The device went away while the port was open (an adapter unplugged, the far end of a
  // pseudo-terminal closed): nothing more arrives. While the handlers run, the port still reads
  // as open and the bytes received before the loss can be taken; it is closed when they return.
  void PortLost();

 private:
  QByteArray TakeReceived(qsizetype count, ArrivalTimes* arrivals);
  // Takes every byte received up to now, then runs the step in the reading thread.
  template <typename Step>
  QByteArray TakeEverythingThen(ArrivalTimes* arrivals, Step step);
  void BytesArrived();
  void LineQuiet();
  void RaiseComm();
  void DeviceLost(int opening);
  // Runs a step in the reading thread and waits for it.
  template <typename Step>
  void InReader(Step step);

  ReceivedBytesBuffer received_{InBufferSize};
  QThread readingThread_;
  SerialReader* reader_;
  QTimer quiet_;
  int commPort_ = FirstPort;
  bool open_ = false;
  bool held_ = false;
  int opening_ = 0;  // counts the openings; the reader names the one it lost
  qint64 arrivedAtLastEvent_ = 0;
  mutable bool counted_ = false;  // the waiting bytes were counted since the last event
};
