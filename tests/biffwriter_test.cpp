/*
 * Tests BiffWriter, which writes a worksheet as a string of records, each a little-endian 2-byte
 * type and 2-byte length followed by its body: a beginning-of-file record, the titles as text
 * cells in row 0, one cell record per value, and an end-of-file record. A writer is used as Open
 * with the titles and the row count, WriteRow for each row, then Finish. Once a step fails, every
 * later step returns that same reason. Each test checks the exact bytes, then reads the file back
 * through READ_SHEETS_OR_SKIP. Tests also check the folder, so that a failed or unfinished write
 * leaves no new file and leaves an earlier file as it was.
 */
#include "platform/biffwriter.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <vector>

#include "platform/daycount.h"
#include "support/filebytes.h"
#include "support/sheetreader.h"

namespace {

using Cells = std::vector<SheetCell>;
using Empty = ReadCell::Empty;

// Hidden entries are listed too, so a leftover working file beside the output would also break the
// comparisons.
QStringList FolderEntries(const QTemporaryDir& folder) {
  return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Writes a file of titles and rows and expects every step to succeed.
void WriteSheet(const QString& path, const QStringList& titles, const std::vector<Cells>& rows) {
  BiffWriter writer(path);
  SheetResult result = writer.Open(titles, static_cast<qint64>(rows.size()));
  // A fatal assertion here ends only this helper, not the calling test; the test goes on to
  // compare bytes that will then differ.
  ASSERT_TRUE(result.Ok()) << result.Reason().toStdString();
  for (const Cells& row : rows) {
    result = writer.WriteRow(row);
    ASSERT_TRUE(result.Ok()) << result.Reason().toStdString();
  }
  result = writer.Finish();
  ASSERT_TRUE(result.Ok()) << result.Reason().toStdString();
}

// Has milliseconds, so the day count has a long fraction that the number cell must keep whole: it
// reads back as the same double.
double FixtureDayCount() { return ToDayCount(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123))); }

class BiffWriterTest : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return folder.filePath(name); }
  QTemporaryDir folder;
};

TEST_F(BiffWriterTest, WritesTheRecordsOfTitlesAndTypedCells) {
  const QString path = PathOf(QStringLiteral("import_power.xls"));
  const double fixtureDayCount = FixtureDayCount();
  WriteSheet(
      path, {"ID", "V", "TIME"},
      {{qint64{17}, 2.5, fixtureDayCount}, {std::monostate{}, qint64{-3}, std::monostate{}}});

  // Text bodies are row, column, format, character count and characters, so "ID" has length 8 + 2
  // = 10. An integer cell stores value * 4 + 2: for 17 that is 70, 0x46, and for -3 it is -10,
  // 0xfffffff6. A null cell becomes an empty record.
  const QByteArray expected = QByteArray::fromHex(
      "0908 0800 0000 1000 0000 0000"                 // beginning of file, worksheet
      "0402 0a00 0000 0000 0000 0200 4944"            // text (0, 0) "ID"
      "0402 0900 0000 0100 0000 0100 56"              // text (0, 1) "V"
      "0402 0c00 0000 0200 0000 0400 5449 4d45"       // text (0, 2) "TIME"
      "7e02 0a00 0100 0000 0000 4600 0000"            // integer (1, 0) 17 * 4 + 2
      "0302 0e00 0100 0100 0000 0000 0000 0000 0440"  // number (1, 1) 2.5
      "0302 0e00 0100 0200 0000 2c98 5ad3 9225 e640"  // number (1, 2) 45356.5883000347
      "0102 0600 0200 0000 0000"                      // empty (2, 0), a null
      "7e02 0a00 0200 0100 0000 f6ff ffff"            // integer (2, 1) -3 * 4 + 2
      "0102 0600 0200 0200 0000"                      // empty (2, 2)
      "0a00 0000");                                   // end of file
  // Both sides are turned into spaced hex so that a mismatch shows in the failure message as
  // readable bytes.
  EXPECT_EQ(FileBytes(path).toHex(' ').toStdString(), expected.toHex(' ').toStdString());
  EXPECT_EQ(FolderEntries(folder), QStringList{QStringLiteral("import_power.xls")});

  // Read back, integer cells come out as doubles, 17.0 and -3.0.
  READ_SHEETS_OR_SKIP(reading, path);
  ASSERT_EQ(reading.sheets.size(), 1u);
  EXPECT_EQ(reading.sheets[0].cells, (std::vector<ReadCell>{{0, 0, QStringLiteral("ID")},
                                                            {0, 1, QStringLiteral("V")},
                                                            {0, 2, QStringLiteral("TIME")},
                                                            {1, 0, 17.0},
                                                            {1, 1, 2.5},
                                                            {1, 2, fixtureDayCount},
                                                            {2, 0, Empty{}},
                                                            {2, 1, -3.0},
                                                            {2, 2, Empty{}}}));
}

TEST_F(BiffWriterTest, AnEmptyTableGivesTheTitleRowAlone) {
  const QString path = PathOf(QStringLiteral("empty.xls"));
  WriteSheet(path, {"DATAID", "COS"}, {});

  // With no rows, only the beginning, the two titles and the end remain; "DATAID" gives length 8 +
  // 6 = 14.
  EXPECT_EQ(FileBytes(path).toHex(' ').toStdString(),
            QByteArray::fromHex("0908 0800 0000 1000 0000 0000"
                                "0402 0e00 0000 0000 0000 0600 4441 5441 4944"
                                "0402 0b00 0000 0100 0000 0300 434f 53"
                                "0a00 0000")
                .toHex(' ')
                .toStdString());
  READ_SHEETS_OR_SKIP(reading, path);
  ASSERT_EQ(reading.sheets.size(), 1u);
  EXPECT_EQ(reading.sheets[0].cells, (std::vector<ReadCell>{{0, 0, QStringLiteral("DATAID")},
                                                            {0, 1, QStringLiteral("COS")}}));
}

// The integer encoding holds 30 bits; a value beyond them would come out as another number.
TEST_F(BiffWriterTest, IntegersBeyondThirtyBitsBecomeNumberCells) {
  struct Case {
    qint64 value;
    quint16 record;
  };
  // The fitting range is -2^29 to 2^29 - 1, 536870911 at most. Values one step outside it, and the
  // full 32-bit and 2^40 values, become 0x0203 number records.
  const std::vector<Case> cases{
      {0, 0x027E},
      {536870911, 0x027E},
      {-536870912, 0x027E},
      {536870912, 0x0203},
      {-536870913, 0x0203},
      {2147483647, 0x0203},
      {-2147483648LL, 0x0203},
      {qint64{1} << 40, 0x0203},
  };
  const QString path = PathOf(QStringLiteral("integers.xls"));
  std::vector<Cells> rows;
  for (const Case& c : cases) rows.push_back({c.value});
  WriteSheet(path, {"N"}, rows);

  // Each data row holds one cell record; step over the beginning of file and the title.
  const QByteArray bytes = FileBytes(path);
  // This skips the 12-byte beginning record, then the title "N": a 4-byte header and a body of 8 +
  // 1.
  qsizetype at = 12 + 4 + 9;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const auto record = qFromLittleEndian<quint16>(bytes.constData() + at);
    EXPECT_EQ(record, c.record);
    // Moves to the next record: 4 header bytes plus the record's own length field.
    at += 4 + qFromLittleEndian<quint16>(bytes.constData() + at + 2);
  }

  READ_SHEETS_OR_SKIP(reading, path);
  ASSERT_EQ(reading.sheets.size(), 1u);
  // One cell more than the cases: the title.
  ASSERT_EQ(reading.sheets[0].cells.size(), cases.size() + 1);
  for (std::size_t row = 1; row <= cases.size(); ++row) {
    EXPECT_EQ(reading.sheets[0].cells[row],
              (ReadCell{static_cast<int>(row), 0, static_cast<double>(cases[row - 1].value)}));
  }
}

TEST_F(BiffWriterTest, TextsAreLatin1WithQuestionMarksAndAtMost255Characters) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  // Each character outside Latin-1 becomes one '?'. That includes a character outside the Basic
  // Multilingual Plane, and the control character U+0085 inside Latin-1's range. Text longer than
  // 255 characters is cut at 255, and an empty text gives an empty body.
  const std::vector<Case> cases{
      {QStringLiteral("Größe 50°"), QByteArray("Gr\xf6\xdf"
                                               "e 50\xb0")},
      {QStringLiteral("电压(存储) €"), QByteArray("__(__) _").replace('_', '?')},
      {QStringLiteral("a\u0085b\U0001F600c"), QByteArray("a?b?c")},
      {QString(300, u'x'), QByteArray(255, 'x')},
      {QString(), QByteArray()},
  };
  const QString path = PathOf(QStringLiteral("texts.xls"));
  std::vector<Cells> rows;
  for (const Case& c : cases) rows.push_back({c.text});
  // With no titles, no title record is written. The first text record follows the beginning record
  // at offset 12, and the data still start at row 1.
  WriteSheet(path, {}, rows);

  const QByteArray bytes = FileBytes(path);
  qsizetype at = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + at), 0x0204);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + at + 2), 8 + c.bytes.size());
    // The character count sits at offset 10, after the header and the row, column and format
    // fields.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + at + 10), c.bytes.size());
    EXPECT_EQ(bytes.mid(at + 12, c.bytes.size()), c.bytes);
    at += 12 + c.bytes.size();
  }
  EXPECT_EQ(bytes.mid(at), QByteArray::fromHex("0a000000"));

  READ_SHEETS_OR_SKIP(reading, path);
  ASSERT_EQ(reading.sheets.size(), 1u);
  ASSERT_EQ(reading.sheets[0].cells.size(), cases.size());
  for (std::size_t row = 0; row < cases.size(); ++row) {
    EXPECT_EQ(reading.sheets[0].cells[row],
              (ReadCell{static_cast<int>(row) + 1, 0, QString::fromLatin1(cases[row].bytes)}));
  }
}

TEST_F(BiffWriterTest, AFileThatCannotBeCreatedIsAFailureWithTheReason) {
  // The folder does not exist, so Open fails and nothing is created.
  const QString path = PathOf(QStringLiteral("dataout/import_power.xls"));  // no such folder
  BiffWriter writer(path);
  const SheetResult opened = writer.Open({"ACTIVE"}, 1);
  ASSERT_FALSE(opened.Ok());
  EXPECT_TRUE(opened.Reason().startsWith(QStringLiteral("Cannot create ") + path + ": "))
      << opened.Reason().toStdString();
  // Writing and finishing after a failed Open repeat the Open reason rather than trying again.
  EXPECT_EQ(writer.WriteRow(Cells{1.0}).Reason(), opened.Reason());
  EXPECT_EQ(writer.Finish().Reason(), opened.Reason());
  EXPECT_TRUE(FolderEntries(folder).isEmpty());
}

TEST_F(BiffWriterTest, AnUnfinishedFileLeavesTheEarlierFileAsItWas) {
  const QString path = PathOf(QStringLiteral("import_power.xls"));
  WriteFile(path, "earlier export");
  {
    // The writer goes out of scope without Finish, so the file it was writing is dropped.
    BiffWriter writer(path);
    ASSERT_TRUE(writer.Open({"ACTIVE"}, 1).Ok());
    ASSERT_TRUE(writer.WriteRow(Cells{1.0}).Ok());
  }
  EXPECT_EQ(FileBytes(path), "earlier export");
  EXPECT_EQ(FolderEntries(folder), QStringList{QStringLiteral("import_power.xls")});
}

// Row numbers are 16-bit and row 0 holds the titles: 65535 data rows fit and no more.
TEST_F(BiffWriterTest, HoldsAtMost65535DataRows) {
  const QString path = PathOf(QStringLiteral("full.xls"));
  {
    BiffWriter writer(path);
    // A row count over the limit is refused in Open, before any file is made.
    const SheetResult opened = writer.Open({"ID"}, 65536);
    EXPECT_FALSE(opened.Ok());
    EXPECT_EQ(opened.Reason(),
              path + ": 65536 rows do not fit in a worksheet of at most 65535 rows");
    EXPECT_TRUE(FolderEntries(folder).isEmpty());
  }

  std::vector<Cells> rows(65535);
  for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = {static_cast<qint64>(row + 1)};
  WriteSheet(path, {"ID"}, rows);
  const QByteArray full = FileBytes(path);
  // Beginning of file, the title, 65535 integer cells, end of file.
  EXPECT_EQ(full.size(), 12 + 14 + 65535 * 14 + 4);
  // The last 18 bytes are the final integer record and the end record. It is row 0xffff with 65535
  // * 4 + 2 = 262142, stored as fe ff 03 00.
  EXPECT_EQ(
      full.right(18).toHex(' ').toStdString(),
      QByteArray::fromHex("7e02 0a00 ffff 0000 0000 feff 0300 0a00 0000").toHex(' ').toStdString());

  // A row count that was too small does not let a wrapped row number through.
  BiffWriter writer(path);
  ASSERT_TRUE(writer.Open({"ID"}, 65535).Ok());
  for (const Cells& row : rows) ASSERT_TRUE(writer.WriteRow(row).Ok());
  // This is one row past the row count given to Open. It fails instead of wrapping to row 0, and
  // because Finish then fails too, the complete earlier file stays.
  const SheetResult overflow = writer.WriteRow(Cells{qint64{65536}});
  EXPECT_FALSE(overflow.Ok());
  EXPECT_EQ(overflow.Reason(), path + ": more than 65535 rows do not fit in a worksheet");
  EXPECT_EQ(writer.Finish().Reason(), overflow.Reason());
  EXPECT_EQ(FileBytes(path), full);
  EXPECT_EQ(FolderEntries(folder), QStringList{QStringLiteral("full.xls")});

  READ_SHEETS_OR_SKIP(reading, path);
  ASSERT_EQ(reading.sheets.size(), 1u);
  // The 65535 data cells plus the title make 65536.
  ASSERT_EQ(reading.sheets[0].cells.size(), 65536u);
  EXPECT_EQ(reading.sheets[0].cells.back(), (ReadCell{65535, 0, 65535.0}));
}

}  // namespace
