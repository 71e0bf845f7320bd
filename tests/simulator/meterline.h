#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <vector>

// The simulator's end of the serial line: a new pseudo-terminal pair or a given device, set to
// raw 9600 baud, 8 data bits, no parity, 1 stop bit.
class MeterLine {
 public:
  // Opens a pseudo-terminal pair; ReaderPath() is the end the program opens. Throws
  // std::runtime_error on failure.
  static MeterLine OpenPseudoTerminal();
  // Opens a serial device for writing. Throws std::runtime_error on failure.
  static MeterLine OpenDevice(const QString& path);

  MeterLine(MeterLine&& other) noexcept;
  MeterLine& operator=(MeterLine&&) = delete;
  ~MeterLine();

  QString ReaderPath() const { return readerPath_; }

  // Writes all bytes, each slice when the pacer allows it; on a pseudo-terminal, waits for the
  // reader to have its end open before each slice, so nothing is written into a closed line.
  // Throws std::runtime_error when the line fails.
  void Write(const std::vector<std::uint8_t>& bytes, int bytesPerSecond);
  // Pseudo-terminal: waits until the reader has closed its end. Device: waits until the bytes
  // are sent.
  void Finish();

 private:
  MeterLine(int fd, QString readerPath, bool pseudoTerminal);
  bool ReaderOpen() const;
  void WaitForReader() const;
  void PaceFor(std::size_t bytes, int bytesPerSecond);

  int fd_;
  QString readerPath_;
  bool pseudoTerminal_;
  std::chrono::steady_clock::time_point nextSlot_ = std::chrono::steady_clock::now();
};
