#pragma once

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QMap>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/comnames.h"

// A pseudo-terminal pair standing in for a meter cable: the program opens the far end as a COM
// port, the test writes into the near end as the meter would. Writes never block. The far end
// stays open here too while the object lives, so that its name is given to no other
// pseudo-terminal meanwhile: a port opened by that name after the cable was unplugged finds no
// device, never the cable of a test running beside this one.
class MeterPort {
 public:
  MeterPort() {
    char name[256] = {};
    if (openpty(&near_, &far_, name, nullptr, nullptr) != 0) {
      throw std::runtime_error("cannot open a pseudo-terminal");
    }
    termios raw{};
    tcgetattr(far_, &raw);
    cfmakeraw(&raw);
    tcsetattr(far_, TCSANOW, &raw);
    fcntl(near_, F_SETFL, fcntl(near_, F_GETFL) | O_NONBLOCK);
    path_ = QString::fromLocal8Bit(name);
  }
  ~MeterPort() {
    Close();
    close(far_);
  }
  MeterPort(const MeterPort&) = delete;
  MeterPort& operator=(const MeterPort&) = delete;

  QString Path() const { return path_; }
  // Unplugs the cable: the device goes away.
  void Close() {
    if (near_ >= 0) close(near_);
    near_ = -1;
  }
  // Writes what the line takes now, as a non-blocking write does: the count written, or -1.
  ssize_t Write(const char* data, std::size_t size) const { return write(near_, data, size); }
  void Send(const std::vector<std::uint8_t>& bytes) const {
    if (write(near_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      throw std::runtime_error("cannot write into the pseudo-terminal");
    }
  }

 private:
  int near_ = -1;
  int far_ = -1;
  QString path_;
};

// Writes the mapping file that names devices as COM ports ("COM7" -> "/dev/pts/3"); the system's
// own devices are not listed while a MeterPortNames lives.
class MeterPortNames {
 public:
  MeterPortNames() {
    SetSerialDeviceLister([] { return QStringList(); });
  }
  ~MeterPortNames() { SetSerialDeviceLister({}); }
  MeterPortNames(const MeterPortNames&) = delete;
  MeterPortNames& operator=(const MeterPortNames&) = delete;

  void Map(const QString& name, const QString& device) {
    names_[name] = device;
    QFile file(ComNameMappingFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      throw std::runtime_error("cannot write the COM name mapping");
    }
    file.write("[SERIALCOMM]\r\n");
    for (auto it = names_.cbegin(); it != names_.cend(); ++it) {
      file.write((it.key() + QLatin1Char('=') + it.value()).toLocal8Bit() + "\r\n");
    }
  }

 private:
  QMap<QString, QString> names_;
};
