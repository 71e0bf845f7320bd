#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

// The machine's serial devices under COM names. By default /dev/ttyS<n> is COM<n+1>,
// /dev/ttyUSB<n> COM<33+n> and /dev/ttyACM<n> COM<41+n>; the mapping file serialcomm.ini in the
// program folder, section SERIALCOMM, names any device as COMn ("COM7=/dev/ttyUSB0"), adding
// names or taking over default ones.

// Name ("COM7") to device path. QMap keeps the names sorted as text: COM10 before COM2.
using ComNameMap = QMap<QString, QString>;

// The default name of a device path, or an empty string when it has none.
QString DefaultComName(const QString& devicePath);

// "COM" followed by a port number from 1 without leading zeros, in any letter case, as "COM<n>";
// an empty string for anything else.
QString NormalizedComName(const QString& name);

// The entries of the mapping file's SERIALCOMM section. Section and names are matched in any
// letter case; lines without "=", with a name that is no COM name or with an empty device, and
// comment lines (";" or "#") are ignored. A later line for the same name replaces an earlier one.
ComNameMap ParseComNameMapping(const QString& iniText);

// The names of the listed devices combined with the mapping: a mapped name replaces the default
// name's device, and a device the mapping names (its path, or a link to it) loses its default
// name. Two devices with the same default name keep the first in list order.
ComNameMap CombineComNames(const QStringList& devices, const ComNameMap& mapping);

// The system's serial devices (those with hardware behind them), replaceable in tests. Passing an
// empty function restores the system's list.
using SerialDeviceLister = std::function<QStringList()>;
void SetSerialDeviceLister(SerialDeviceLister lister);
QStringList SerialDevices();

// The path of the mapping file.
QString ComNameMappingFile();

// The COM names of the machine now: the listed devices and the mapping file, read afresh.
ComNameMap SerialComNames();
// The names alone, sorted as text.
QStringList SerialPortNames();
// The device named COM<port>, or an empty string when no device has that name.
QString ComPortDevice(int port);
