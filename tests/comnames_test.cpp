/*
 * Checks how serial device paths get COMn names: a default name from the device family and number,
 * names mapped in the [SerialComm] section of an INI-style file, and the merge of both into one
 * name-to-device map. SerialPortNames and ComPortDevice combine a device list from an injected
 * lister with the mapping file in the folder ProgramFolderFixture sets up.
 */
#include "platform/comnames.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/programfolderfixture.h"

namespace {

TEST(ComNamesTest, DefaultNamesOfTheDeviceFamilies) {
  // ttyS<n> maps to COM(n+1), ttyUSB<n> to COM(n+33) and ttyACM<n> to COM(n+41), so ttyACM9 gives
  // COM50; a path needs the /dev/ prefix and nothing after the number, and any other family gets
  // an empty name.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"/dev/ttyS0", "COM1"},    {"/dev/ttyS3", "COM4"},    {"/dev/ttyUSB0", "COM33"},
      {"/dev/ttyUSB2", "COM35"}, {"/dev/ttyACM0", "COM41"}, {"/dev/ttyACM9", "COM50"},
      {"/dev/ttyAMA0", ""},      {"/dev/pts/3", ""},        {"ttyUSB0", ""},
      {"/dev/ttyUSB0x", ""},     {"/dev/ttyS", ""},         {"/dev/serial/by-id/usb-x", ""},
  };
  for (const auto& [device, name] : cases) {
    EXPECT_EQ(DefaultComName(QString::fromLatin1(device)), QString::fromLatin1(name)) << device;
  }
}

TEST(ComNamesTest, MappingFileSection) {
  // Inside the section a BOM, CRLF endings, blanks around name and value and a lower-case name are
  // all accepted; comment lines, COM0, a leading zero, other prefixes, an empty value or name and
  // a line without an equals sign are dropped; a repeated name keeps its last value, and the next
  // section header ends the read.
  const QString ini = QStringLiteral(
      "\uFEFF[other]\n"
      "COM1=/dev/not-this-one\n"
      "[SerialComm]\r\n"
      "  com7 = /dev/ttyUSB0  \r\n"
      "; COM8=/dev/commented\n"
      "# COM9=/dev/commented\n"
      "COM12=/dev/pts/4\n"
      "no equals sign\n"
      "COM0=/dev/zero-is-no-port\n"
      "COM07=/dev/leading-zero\n"
      "LPT1=/dev/lp0\n"
      "COM3=\n"
      "COMX=/dev/x\n"
      "=/dev/nameless\n"
      "COM12=/dev/pts/5\n"
      "[later]\n"
      "COM2=/dev/after-the-section\n");
  const ComNameMap expected{{QStringLiteral("COM7"), QStringLiteral("/dev/ttyUSB0")},
                            {QStringLiteral("COM12"), QStringLiteral("/dev/pts/5")}};
  EXPECT_EQ(ParseComNameMapping(ini), expected);
  EXPECT_TRUE(ParseComNameMapping(QStringLiteral("COM1=/dev/ttyS0\n")).isEmpty())
      << "lines before any section belong to no section";
}

TEST(ComNamesTest, CombinedNames) {
  const QStringList devices{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0"),
                            QStringLiteral("/dev/ttyUSB1"), QStringLiteral("/dev/ttyACM0"),
                            QStringLiteral("/dev/ttyAMA0")};
  struct Case {
    const char* what;
    ComNameMap mapping;
    ComNameMap expected;
  };
  // A mapped device loses its default name (ttyUSB0 gives up COM33), a mapped name pushes out the
  // device that would default to it (ttyACM0 loses COM41), and ttyAMA0, which has no default,
  // appears only through the mapping.
  const std::vector<Case> cases{
      {"defaults only",
       {},
       {{"COM1", "/dev/ttyS0"},
        {"COM33", "/dev/ttyUSB0"},
        {"COM34", "/dev/ttyUSB1"},
        {"COM41", "/dev/ttyACM0"}}},
      {"a pseudo-terminal added",
       {{"COM2", "/dev/pts/7"}},
       {{"COM1", "/dev/ttyS0"},
        {"COM2", "/dev/pts/7"},
        {"COM33", "/dev/ttyUSB0"},
        {"COM34", "/dev/ttyUSB1"},
        {"COM41", "/dev/ttyACM0"}}},
      {"a default name taken over, a mapped device losing its default name",
       {{"COM1", "/dev/ttyUSB0"}, {"COM41", "/dev/pts/2"}, {"COM5", "/dev/ttyAMA0"}},
       {{"COM1", "/dev/ttyUSB0"},
        {"COM34", "/dev/ttyUSB1"},
        {"COM41", "/dev/pts/2"},
        {"COM5", "/dev/ttyAMA0"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombineComNames(devices, c.mapping), c.expected) << c.what;
  }
  // ttyUSB8 and ttyACM0 share COM41; the first listed keeps it.
  EXPECT_EQ(CombineComNames({QStringLiteral("/dev/ttyUSB8"), QStringLiteral("/dev/ttyACM0")}, {}),
            (ComNameMap{{"COM41", "/dev/ttyUSB8"}}));
}

TEST(ComNamesTest, DeviceMappedThroughALinkLosesItsDefaultName) {
  const QString device = QStringLiteral("/dev/ttyS0");
  if (!QFileInfo::exists(device)) GTEST_SKIP() << "this machine has no /dev/ttyS0";
  // The mapping names the device through a symbolic link, and the link is matched to the file it
  // points to, so ttyS0 still loses COM1.
  QTemporaryDir dir;
  const QString link = dir.filePath(QStringLiteral("meter-cable"));
  ASSERT_TRUE(QFile::link(device, link));
  EXPECT_EQ(CombineComNames({device}, {{"COM7", link}}), (ComNameMap{{"COM7", link}}));
}

TEST(ComNamesTest, NamesOfTheMachineFromDevicesAndMappingFile) {
  ProgramFolderFixture folder;
  SetSerialDeviceLister([] {
    return QStringList{QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyUSB0")};
  });
  EXPECT_EQ(SerialPortNames(), (QStringList{"COM2", "COM33"})) << "no mapping file";

  QFile file(ComNameMappingFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[SERIALCOMM]\r\nCOM10=/dev/pts/9\r\nCOM3=/dev/pts/8\r\n");
  file.close();
  EXPECT_EQ(SerialPortNames(), (QStringList{"COM10", "COM2", "COM3", "COM33"})) << "sorted as text";
  EXPECT_EQ(ComPortDevice(10), QStringLiteral("/dev/pts/9"));
  EXPECT_EQ(ComPortDevice(33), QStringLiteral("/dev/ttyUSB0"));
  // A number with neither a mapped nor a default device gives an empty string.
  EXPECT_EQ(ComPortDevice(4), QString());
  // Clears the injected lister so later tests don't see these two devices.
  SetSerialDeviceLister({});
}

}  // namespace
