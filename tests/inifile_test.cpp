/*
 * Tests TIniFile on a file in a fresh temporary folder: each test writes the file's bytes with
 * Write, makes an object with Ini, and compares reads with expected texts or, after writes, the
 * file's bytes with an exact byte string.
 */
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "platform/errors.h"
#include "support/filebytes.h"

namespace {

class IniFileTest : public testing::Test {
 protected:
  void Write(const QByteArray& content) { WriteFile(path_, content); }
  QByteArray Content() const { return FileBytes(path_); }

  // The file as it stands now: an object reads it once, when it is made.
  TIniFile Ini() const { return TIniFile(path_); }

  QTemporaryDir dir_;
  // dir_ must stay declared before path_, because members are made in declaration order and path_
  // is built from dir_.
  QString path_ = dir_.filePath(QStringLiteral("sysoption.ini"));
};

// Section and key names match in any case, and spaces around key and value are dropped; an empty
// value reads as empty text, but ReadInteger gives its default for it, for text that is no number
// and for a missing file.
TEST_F(IniFileTest, ReadsSectionsAndKeysWithoutRegardToCase) {
  Write(
      "; settings\r\n[Data]\r\nTitleE = Clamp meter 7 \r\nx=12\r\ny=abc\r\nz=\r\n"
      "title=谐波功率表\r\n[other]\r\nx=99\r\n");
  const TIniFile ini = Ini();
  EXPECT_EQ(ini.ReadString("data", "titlee", "none"), QStringLiteral("Clamp meter 7"));
  EXPECT_EQ(ini.ReadString("DATA", "title", "none"), QStringLiteral("谐波功率表"));
  EXPECT_EQ(ini.ReadString("data", "z", "none"), QString());
  EXPECT_EQ(ini.ReadString("data", "missing", "none"), QStringLiteral("none"));
  EXPECT_EQ(ini.ReadString("nosection", "x", "none"), QStringLiteral("none"));
  EXPECT_EQ(ini.ReadInteger("data", "X", 5), 12);
  EXPECT_EQ(ini.ReadInteger("other", "x", 5), 99);
  EXPECT_EQ(ini.ReadInteger("data", "y", 5), 5);  // no number
  EXPECT_EQ(ini.ReadInteger("data", "z", 5), 5);  // empty
  EXPECT_EQ(TIniFile(dir_.filePath("none.ini")).ReadInteger("data", "x", 7), 7);
}

// A write puts the call's case on the key line ('x=1' becomes 'X=3'), keeps the comment and blank
// line, ends every line with CRLF and appends a missing section; a value holding '=' reads back
// whole.
TEST_F(IniFileTest, WritesKeepEveryOtherLine) {
  Write("; kept\n[data]\nx=1\n\n[a]\na=nodata\n");
  TIniFile ini = Ini();
  ini.WriteInteger("DATA", "X", 3);
  ini.WriteString("data", "titleE", "谐波 = meter");
  ini.WriteString("a", "a", "data");
  ini.WriteString("port", "port", "COM7");
  EXPECT_EQ(Content(),
            QByteArray("; kept\r\n[data]\r\nX=3\r\ntitleE=谐波 = meter\r\n\r\n[a]\r\na=data\r\n"
                       "[port]\r\nport=COM7\r\n"));
  EXPECT_EQ(ini.ReadString("data", "titlee", ""), QStringLiteral("谐波 = meter"));
}

// A missing file is created holding only the new section and key; a missing folder makes the write
// throw FileOpenError.
TEST_F(IniFileTest, WritingCreatesTheFileAndFailsClearly) {
  TIniFile ini = Ini();
  ini.WriteString("data", "port", "COM1");
  EXPECT_EQ(Content(), QByteArray("[data]\r\nport=COM1\r\n"));
  TIniFile unwritable(dir_.filePath(QStringLiteral("no/such/folder/port.ini")));
  EXPECT_THROW(unwritable.WriteString("data", "port", "COM1"), FileOpenError);
}

// A write reads the file afresh before changing it, so the other writer's x=2 survives and later
// reads see it.
TEST_F(IniFileTest, AnObjectReadsTheFileOnceAndItsWritesKeepWhatOthersWrote) {
  Write("[data]\r\nx=1\r\n");
  TIniFile ini = Ini();
  Write("[data]\r\nx=2\r\n");  // another writer
  EXPECT_EQ(ini.ReadInteger("data", "x", 0), 1) << "one reading per object";
  ini.WriteInteger("data", "y", 3);
  EXPECT_EQ(Content(), QByteArray("[data]\r\nx=2\r\ny=3\r\n"));
  EXPECT_EQ(ini.ReadInteger("data", "x", 0), 2);
}

// A GB18030 file is decoded on reading and written back whole in GB18030.
TEST_F(IniFileTest, AFileInTheChineseWindowsCodePageIsReadAndWrittenBackInIt) {
  QStringEncoder gbk("GB18030");
  Write(gbk.encode(QStringLiteral("[data]\r\ntitle=谐波功率表 二号\r\ntestname=张三\r\n")));
  TIniFile ini = Ini();
  EXPECT_EQ(ini.ReadString("data", "title", ""), QStringLiteral("谐波功率表 二号"));
  ini.WriteString("data", "testobject", QStringLiteral("电机"));
  EXPECT_EQ(Content(),
            QByteArray(gbk.encode(QStringLiteral(
                "[data]\r\ntitle=谐波功率表 二号\r\ntestname=张三\r\ntestobject=电机\r\n"))));
}

}  // namespace
