/*
 * Writes simulated meter bytes to a serial line: either a new pseudo-terminal pair, whose other
 * end the program under test opens, or an existing device opened write-only. Both kinds are set to
 * raw 8N1 at 9600 baud before use. Write splits the bytes into slices and lets PaceFor hold each
 * slice to the requested rate. On a pseudo-terminal, Write writes only while a poll shows no
 * hang-up, that is, while the reader has its end open. Finish then waits for the device to drain
 * or for the reader to close.
 */
#include "simulator/meterline.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace {

using namespace std::chrono_literals;

std::runtime_error SystemError(const std::string& what) {
  // The message takes its text from errno as it stands now, so this must be built straight after
  // the failing call.
  return std::runtime_error(what + ": " + std::strerror(errno));
}

void SetRawLine(int fd) {
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) throw SystemError("cannot read the line settings");
  // cfmakeraw turns off echo, line editing and byte translation, so frame bytes pass unchanged;
  // clearing CSTOPB, PARENB, CSIZE and CRTSCTS below leaves one stop bit, no parity and no
  // hardware flow control before CS8 picks 8 data bits.
  cfmakeraw(&settings);
  cfsetispeed(&settings, B9600);
  cfsetospeed(&settings, B9600);
  settings.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CSIZE | CRTSCTS);
  settings.c_cflag |= CS8 | CLOCAL;
  if (tcsetattr(fd, TCSANOW, &settings) != 0) throw SystemError("cannot set the line settings");
}

}  // namespace

MeterLine MeterLine::OpenPseudoTerminal() {
  int meter = -1;
  int reader = -1;
  char name[256] = {};
  // openpty writes the path of the reader's end into name, which becomes ReaderPath().
  if (openpty(&meter, &reader, name, nullptr, nullptr) != 0) {
    throw SystemError("cannot open a pseudo-terminal");
  }
  // The settings go on the reader's end, so the program finds a raw line when it opens that path.
  SetRawLine(reader);
  // The reader's end is opened again by the program; closing ours lets the line report whether
  // the program has it open.
  close(reader);
  return MeterLine(meter, QString::fromLocal8Bit(name), true);
}

MeterLine MeterLine::OpenDevice(const QString& path) {
  // O_NOCTTY keeps the device from becoming the simulator's controlling terminal.
  const int fd = open(path.toLocal8Bit().constData(), O_WRONLY | O_NOCTTY);
  if (fd < 0) throw SystemError("cannot open " + path.toStdString());
  // The object owns fd before SetRawLine runs, so its destructor closes the descriptor if
  // SetRawLine throws.
  MeterLine line(fd, QString(), false);
  SetRawLine(fd);
  return line;
}

MeterLine::MeterLine(int fd, QString readerPath, bool pseudoTerminal)
    : fd_(fd), readerPath_(std::move(readerPath)), pseudoTerminal_(pseudoTerminal) {}

// Leaving -1 in the moved-from line stops its destructor from closing the descriptor this one now
// owns.
MeterLine::MeterLine(MeterLine&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      readerPath_(std::move(other.readerPath_)),
      pseudoTerminal_(other.pseudoTerminal_),
      nextSlot_(other.nextSlot_) {}

MeterLine::~MeterLine() {
  if (fd_ >= 0) close(fd_);
}

bool MeterLine::ReaderOpen() const {
  // A device has no hang-up to watch, so it always counts as open.
  if (!pseudoTerminal_) return true;
  // The pseudo-terminal reports a hang-up while no one has the reader's end open.
  pollfd state{fd_, POLLOUT, 0};
  // A zero timeout makes poll return at once; a failing poll also counts as closed, so
  // WaitForReader keeps waiting.
  return poll(&state, 1, 0) >= 0 && !(state.revents & POLLHUP);
}

void MeterLine::WaitForReader() const {
  while (!ReaderOpen()) std::this_thread::sleep_for(10ms);
}

void MeterLine::PaceFor(std::size_t bytes, int bytesPerSecond) {
  if (bytesPerSecond <= 0) return;
  // Taking the later of nextSlot_ and now means idle time earns no burst. At 960 bytes/s, a 9-byte
  // slice moves the slot 1,000,000 * 9 / 960 = 9375 µs ahead.
  std::this_thread::sleep_until(nextSlot_);
  nextSlot_ = std::max(nextSlot_, std::chrono::steady_clock::now()) +
              std::chrono::microseconds(1'000'000 * static_cast<long long>(bytes) / bytesPerSecond);
}

void MeterLine::Write(const std::vector<std::uint8_t>& bytes, int bytesPerSecond) {
  // Slices of about 10 ms of the line's rate keep the pace even.
  const std::size_t slice = bytesPerSecond > 0 ? std::max(1, bytesPerSecond / 100) : 4096;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const std::size_t size = std::min(slice, bytes.size() - written);
    PaceFor(size, bytesPerSecond);
    std::size_t done = 0;
    while (done < size) {
      WaitForReader();
      const ssize_t n = write(fd_, bytes.data() + written + done, size - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && errno != EINTR && errno != EAGAIN && !(pseudoTerminal_ && errno == EIO)) {
        throw SystemError("cannot write to the line");
      }
    }
    written += size;
  }
}

void MeterLine::Finish() {
  if (!pseudoTerminal_) {
    tcdrain(fd_);
    return;
  }
  while (ReaderOpen()) std::this_thread::sleep_for(50ms);
}
