#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/errors.h"

namespace {

class IniFileTest : public testing::Test {
 protected:
  void Write(const QByteArray& content) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QByteArray Content() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  QString path_ = dir_.filePath(QStringLiteral("sysoption.ini"));
  TIniFile ini_{path_};
};

TEST_F(IniFileTest, ReadsSectionsAndKeysWithoutRegardToCase) {
  Write(
      "; settings\r\n[Data]\r\nTitleE = Clamp meter 7 \r\nx=12\r\ny=abc\r\nz=\r\n"
      "title=谐波功率表\r\n[other]\r\nx=99\r\n");
  EXPECT_EQ(ini_.ReadString("data", "titlee", "none"), QStringLiteral("Clamp meter 7"));
  EXPECT_EQ(ini_.ReadString("DATA", "title", "none"), QStringLiteral("谐波功率表"));
  EXPECT_EQ(ini_.ReadString("data", "z", "none"), QString());
  EXPECT_EQ(ini_.ReadString("data", "missing", "none"), QStringLiteral("none"));
  EXPECT_EQ(ini_.ReadString("nosection", "x", "none"), QStringLiteral("none"));
  EXPECT_EQ(ini_.ReadInteger("data", "X", 5), 12);
  EXPECT_EQ(ini_.ReadInteger("other", "x", 5), 99);
  EXPECT_EQ(ini_.ReadInteger("data", "y", 5), 5);  // no number
  EXPECT_EQ(ini_.ReadInteger("data", "z", 5), 5);  // empty
  EXPECT_EQ(TIniFile(dir_.filePath("none.ini")).ReadInteger("data", "x", 7), 7);
}

TEST_F(IniFileTest, WritesKeepEveryOtherLine) {
  Write("; kept\n[data]\nx=1\n\n[a]\na=nodata\n");
  ini_.WriteInteger("DATA", "X", 3);
  ini_.WriteString("data", "titleE", "谐波 = meter");
  ini_.WriteString("a", "a", "data");
  ini_.WriteString("port", "port", "COM7");
  EXPECT_EQ(Content(),
            QByteArray("; kept\r\n[data]\r\nX=3\r\ntitleE=谐波 = meter\r\n\r\n[a]\r\na=data\r\n"
                       "[port]\r\nport=COM7\r\n"));
  EXPECT_EQ(ini_.ReadString("data", "titlee", ""), QStringLiteral("谐波 = meter"));
}

TEST_F(IniFileTest, WritingCreatesTheFileAndFailsClearly) {
  ini_.WriteString("data", "port", "COM1");
  EXPECT_EQ(Content(), QByteArray("[data]\r\nport=COM1\r\n"));
  TIniFile unwritable(dir_.filePath(QStringLiteral("no/such/folder/port.ini")));
  EXPECT_THROW(unwritable.WriteString("data", "port", "COM1"), FileOpenError);
}

}  // namespace
