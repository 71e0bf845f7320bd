/*
 * Builds the table of COM names in three steps. SerialDevices lists the device paths, from Qt's
 * serial port list or a test lister. ParseComNameMapping reads the ini mapping, and
 * CombineComNames merges the default names with the mapped ones. SerialComNames runs the whole
 * chain afresh on each call, reading both the file and the device list again; SerialPortNames and
 * ComPortDevice are lookups into its result. The installed lister is the only state kept between
 * calls.
 */
#include "platform/comnames.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSet>

#include "platform/programfolder.h"

namespace {

// Empty until SetSerialDeviceLister installs a function; while it is empty, SerialDevices falls
// back to the system list.
SerialDeviceLister installedLister;

QStringList SystemSerialDevices() {
  QStringList devices;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    devices.append(info.systemLocation());
  }
  return devices;
}

// The device a path stands for: links resolved where the path exists, the path itself otherwise.
QString DeviceIdentity(const QString& path) {
  // canonicalFilePath returns an empty string for a path that does not exist, hence the fallback
  // to the path as given.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? path : canonical;
}

}  // namespace

QString DefaultComName(const QString& devicePath) {
  static const QRegularExpression pattern(QStringLiteral("^/dev/tty(S|USB|ACM)(\\d+)$"));
  const QRegularExpressionMatch match = pattern.match(devicePath);
  if (!match.hasMatch()) return QString();
  bool ok = false;
  const int number = match.captured(2).toInt(&ok);
  // The digits matched by the pattern can still fail to convert when they overflow an int.
  if (!ok) return QString();
  const QString family = match.captured(1);
  // "/dev/ttyUSB2" matches with family "USB" and number 2, giving 33 + 2, so COM35. "/dev/ttyS0"
  // gives 1 + 0, so COM1.
  const int first = family == u"S" ? 1 : family == u"USB" ? 33 : 41;
  return QStringLiteral("COM%1").arg(first + number);
}

QString NormalizedComName(const QString& name) {
  // At most nine digits and no leading zero, so "com07" is rejected while "com7" becomes "COM7".
  static const QRegularExpression pattern(QStringLiteral("^COM([1-9]\\d{0,8})$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(name);
  return match.hasMatch() ? QStringLiteral("COM") + match.captured(1) : QString();
}

ComNameMap ParseComNameMapping(const QString& iniText) {
  ComNameMap mapping;
  bool inSection = false;
  // Editors may put a byte-order mark before the first section.
  const QStringView text = QStringView(iniText).startsWith(QChar(0xFEFF))
                               ? QStringView(iniText).sliced(1)
                               : QStringView(iniText);
  // Lines are split on '\n' only; trimmed() below also removes the '\r' that ends each line of a
  // CRLF file.
  for (const QStringView rawLine : text.split(QLatin1Char('\n'))) {
    const QStringView line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) {
      continue;
    }
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      // Every section header sets inSection one way or the other, so the entries of a section
      // after SERIALCOMM are skipped again.
      inSection =
          line.mid(1, line.size() - 2).trimmed().compare(u"SERIALCOMM", Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!inSection) continue;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    const QString name = NormalizedComName(line.left(equals).trimmed().toString());
    const QString device = line.mid(equals + 1).trimmed().toString();
    if (name.isEmpty() || device.isEmpty()) continue;
    mapping.insert(name, device);
  }
  return mapping;
}

ComNameMap CombineComNames(const QStringList& devices, const ComNameMap& mapping) {
  QSet<QString> mappedDevices;
  // The identities of the mapped devices are collected first, so that a device the mapping names,
  // by its own path or through a link, gets no default name in the loop below.
  for (const QString& device : mapping) mappedDevices.insert(DeviceIdentity(device));

  ComNameMap names;
  for (const QString& device : devices) {
    const QString name = DefaultComName(device);
    // The first device with a given default name wins, and later devices with that name are
    // skipped.
    if (name.isEmpty() || names.contains(name)) continue;
    if (mappedDevices.contains(DeviceIdentity(device))) continue;
    names.insert(name, device);
  }
  // Mapped names go in last, overwriting a default name that coincides. For example, COM33 mapped
  // to /dev/ttyS3 replaces /dev/ttyUSB0 as COM33's device.
  for (auto it = mapping.begin(); it != mapping.end(); ++it) names.insert(it.key(), it.value());
  return names;
}

void SetSerialDeviceLister(SerialDeviceLister lister) { installedLister = std::move(lister); }

QStringList SerialDevices() { return installedLister ? installedLister() : SystemSerialDevices(); }

QString ComNameMappingFile() { return ProgramPath(QStringLiteral("\\serialcomm.ini")); }

ComNameMap SerialComNames() {
  QFile file(ComNameMappingFile());
  ComNameMap mapping;
  // A missing or unreadable file leaves the mapping empty, so only the default names remain.
  if (file.open(QIODevice::ReadOnly))
    mapping = ParseComNameMapping(QString::fromUtf8(file.readAll()));
  return CombineComNames(SerialDevices(), mapping);
}

QStringList SerialPortNames() { return SerialComNames().keys(); }

QString ComPortDevice(int port) {
  // Names in the map carry no leading zeros, so port 7 looks up "COM7", and a port of zero or
  // below finds nothing.
  return SerialComNames().value(QStringLiteral("COM%1").arg(port));
}
