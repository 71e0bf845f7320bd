// The English edition's export files: their names, their bytes, what a spreadsheet reader reads
// in them, and what a failure leaves behind.
#include "reports/xlsexport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <bit>
#include <vector>

#include "link/edition.h"
#include "platform/daycount.h"
#include "reports/exporttexts.h"
#include "support/databasefixture.h"
#include "support/filebytes.h"
#include "support/sheetreader.h"

namespace {

using Empty = ReadCell::Empty;

// A time stamp of 5 March 2024, 14:07:09.123 (a function: the day count has its own statics).
double March5th() { return ToDayCount(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123))); }

// The records of a worksheet stream, written out from their layout.
QByteArray Words(std::initializer_list<quint16> words) {
  QByteArray bytes;
  for (const quint16 word : words) {
    char little[2];
    // Each word is written little-endian, low byte first: 0x0809 becomes 09 08.
    qToLittleEndian(word, little);
    bytes.append(little, 2);
  }
  return bytes;
}
QByteArray Record(quint16 identifier, const QByteArray& content) {
  // A record is its identifier, then the content's length as a word, then the content; EndOfFile
  // is 0A 00 00 00.
  return Words({identifier, static_cast<quint16>(content.size())}) + content;
}
QByteArray BeginningOfFile() { return Record(0x0809, Words({0, 0x0010, 0, 0})); }
QByteArray EndOfFile() { return Record(0x000A, {}); }
QByteArray TextCell(quint16 row, quint16 column, const QByteArray& text) {
  return Record(0x0204, Words({row, column, 0, static_cast<quint16>(text.size())}) + text);
}
QByteArray NumberCell(quint16 row, quint16 column, double value) {
  char little[8];
  qToLittleEndian(std::bit_cast<quint64>(value), little);
  return Record(0x0203, Words({row, column, 0}) + QByteArray(little, 8));
}
QByteArray IntegerCell(quint16 row, quint16 column, qint32 value) {
  char little[4];
  // The integer is stored as value * 4 + 2 in 32 bits: 17 becomes 70, and -18 wraps to 0xFFFFFFBA.
  qToLittleEndian(static_cast<quint32>(value) * 4 + 2, little);
  return Record(0x027E, Words({row, column, 0}) + QByteArray(little, 4));
}
QByteArray EmptyCell(quint16 row, quint16 column) {
  return Record(0x0201, Words({row, column, 0}));
}

// Every title goes in row 0 as Latin-1 text, one per column.
QByteArray TitleRow(const QStringList& titles) {
  QByteArray bytes;
  for (int column = 0; column < titles.size(); ++column)
    bytes += TextCell(0, static_cast<quint16>(column), titles[column].toLatin1());
  return bytes;
}

// The failure tests show the first four are written in this order: a failure at the third file
// leaves the fourth untouched.
const QStringList suffixes{"_power.xls",
                           "_power_factor.xls",
                           "_three_power.xls",
                           "_CURRENT_HARMONIC.xls",
                           "_VOLTAGE HARMONIC.xls",
                           "_power_store.xls",
                           "_power_factor_store.xls",
                           "_three_power_store.xls",
                           "_CURRENT_HARMONIC_store.xls",
                           "_VOLTAGE HARMONIC_store.xls"};

// The 19 columns of the stored power factor table, with the record number first and the time last.
const QStringList powerFactorStoreTitles{"DATAID",
                                         "POWER_FACTOR",
                                         "PHASE",
                                         "VOLTAGE",
                                         "VOLTAGE_MAX",
                                         "VOLTAGE_MIN",
                                         "VOLTAGE_PEAK",
                                         "VOLTAG_PEAK_MAX",
                                         "VOLTAGE_PEAK_MIN",
                                         "CURRENT",
                                         "CURRENT_MAX",
                                         "CURRENT_MIN",
                                         "CURRENT_PEAK",
                                         "CURRENT_PEAK_MAX",
                                         "CURRENT_PEAK_MIN",
                                         "FREQUENCY",
                                         "COS",
                                         "SIN",
                                         "TIME"};

class XlsExportTest : public DatabaseTest {
 protected:
  QString Out(const QString& name) const {
    // Every output goes under dataout in the fixture's folder.
    return folder.PathOf(QStringLiteral("dataout/") + name);
  }
  QStringList OutEntries() const { return folder.Entries(QStringLiteral("dataout")); }
  SheetResult Export(const QString& prefix) { return ExportAllTablesToXls(tables, prefix); }

  // Made from the fixture's connection before each test body runs. The first test inserts its
  // records after this, and the export still finds them.
  std::vector<ExportTable> tables = MakeExportTables(ADOConnection1);
};

// One stored power-factor record with a record number, doubles, nulls and a time stamp, and one
// more with a phase angle and no time; every other table is empty.
TEST_F(XlsExportTest, AFileHoldsTheTitlesAndTheStoredValuesByFieldType) {
  // 17 significant digits let the time stamp's double come back exactly, so its number cell
  // matches bit for bit.
  Exec(QStringLiteral(
           "insert into powerysmemo (mode, volt_amp_real_index, power_factor, voltage, rq) values "
           "(17, 3, 0.5, 230.5, %1)")
           .arg(March5th(), 0, 'g', 17));
  // A second record with only a mode and a phase angle, so every other column, the time included,
  // is empty.
  Exec(QStringLiteral("insert into powerysmemo (mode, phase_angle) values (-18, 60.25)"));
  ASSERT_TRUE(Export(Out(QStringLiteral("import"))).Ok());

  QByteArray expected = BeginningOfFile() + TitleRow(powerFactorStoreTitles);
  expected +=
      IntegerCell(1, 0, 17) + NumberCell(1, 1, 0.5) + EmptyCell(1, 2) + NumberCell(1, 3, 230.5);
  for (quint16 column = 4; column <= 17; ++column) expected += EmptyCell(1, column);
  expected += NumberCell(1, 18, March5th());
  expected += IntegerCell(2, 0, -18) + EmptyCell(2, 1) + NumberCell(2, 2, 60.25);
  for (quint16 column = 3; column <= 18; ++column) expected += EmptyCell(2, column);
  expected += EndOfFile();
  const QString path = Out(QStringLiteral("import_power_factor_store.xls"));
  // Compared as spaced hex, so that a mismatch shows which bytes differ.
  EXPECT_EQ(FileBytes(path).toHex(' ').toStdString(), expected.toHex(' ').toStdString());

  READ_SHEETS_OR_SKIP(reading, path);
  ASSERT_EQ(reading.sheets.size(), 1u);
  std::vector<ReadCell> cells;
  for (int column = 0; column < powerFactorStoreTitles.size(); ++column)
    cells.push_back({0, column, powerFactorStoreTitles[column]});
  // The reader gives integer cells back as doubles, so 17 reads as 17.0.
  cells.push_back({1, 0, 17.0});
  cells.push_back({1, 1, 0.5});
  cells.push_back({1, 2, Empty{}});
  cells.push_back({1, 3, 230.5});
  for (int column = 4; column <= 17; ++column) cells.push_back({1, column, Empty{}});
  cells.push_back({1, 18, March5th()});
  cells.push_back({2, 0, -18.0});
  cells.push_back({2, 1, Empty{}});
  cells.push_back({2, 2, 60.25});
  for (int column = 3; column <= 18; ++column) cells.push_back({2, column, Empty{}});
  EXPECT_EQ(reading.sheets[0].cells, cells);
}

TEST_F(XlsExportTest, AnEmptyTableGivesTheTitleRowAlone) {
  ASSERT_TRUE(Export(Out(QStringLiteral("import"))).Ok());
  const QStringList titles{"ACTIVE",
                           "ACTIVE_MAX",
                           "ACTIVE_MIN",
                           "APPARENT_POWER",
                           "APPARENT_POWER_MAX",
                           "APPARENT_POWER_MIN",
                           "POWER_FACTOR",
                           "REACTIVE_POWER",
                           "VOLTAGE",
                           "VOLTAGE_MAX",
                           "VOLTAGE_MIN",
                           "VOLTAGE_PEAK",
                           "VOLTAGE_PEAK_MAX",
                           "VOLTAGE_PEAK_MIN",
                           "CURRENT",
                           "CURRENT_MAX",
                           "CURRENT_MIN",
                           "CURRENT_PEAK",
                           "CURRENT_PEAK_MAX",
                           "CURRENT_PEAK_MIN",
                           "FREQUENCY",
                           "TIME"};
  const QString path = Out(QStringLiteral("import_power.xls"));
  // With no records, the file holds only the beginning record, the 22 titles of the power table
  // and the end record.
  EXPECT_EQ(FileBytes(path), BeginningOfFile() + TitleRow(titles) + EndOfFile());

  READ_SHEETS_OR_SKIP(reading, path);
  ASSERT_EQ(reading.sheets.size(), 1u);
  std::vector<ReadCell> cells;
  for (int column = 0; column < titles.size(); ++column)
    cells.push_back({0, column, titles[column]});
  EXPECT_EQ(reading.sheets[0].cells, cells);
}

// The suffixes follow the prefix as they stand, an extension of the prefix included.
TEST_F(XlsExportTest, TheTenFilesAreThePrefixAndTheSuffixes) {
  // The .xls in the prefix stays, so the names come out as a.xls_power.xls and so on.
  ASSERT_TRUE(Export(Out(QStringLiteral("a.xls"))).Ok());
  QStringList expected;
  for (const QString& suffix : suffixes) expected << QStringLiteral("a.xls") + suffix;
  // The expected names are sorted before the comparison.
  expected.sort();
  EXPECT_EQ(OutEntries(), expected);
}

TEST_F(XlsExportTest, AMissingFolderFailsWithTheReasonAndWritesNothing) {
  // The very first file fails, and the reason names its path.
  const SheetResult result = Export(Out(QStringLiteral("missing/import")));
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(result.Reason().contains(QStringLiteral("missing/import_power.xls")))
      << result.Reason().toStdString();
  EXPECT_EQ(OutEntries(), QStringList());
}

// A file that cannot be made ends the export there: the files before it are written, it and
// the files after it keep what an earlier export left.
TEST_F(XlsExportTest, AFailureKeepsTheFilesWrittenBeforeAndTheEarlierFilesAfter) {
  // A folder at the third file's path keeps that file from being made.
  ASSERT_TRUE(QDir().mkdir(Out(QStringLiteral("import_three_power.xls"))));
  WriteFile(Out(QStringLiteral("import_power.xls")), "earlier");
  WriteFile(Out(QStringLiteral("import_CURRENT_HARMONIC.xls")), "earlier");
  EXPECT_FALSE(Export(Out(QStringLiteral("import"))).Ok());
  // The first two files were overwritten by this export, while the fourth still holds what was
  // written before.
  EXPECT_TRUE(FileBytes(Out(QStringLiteral("import_power.xls"))).startsWith(BeginningOfFile()));
  EXPECT_TRUE(
      FileBytes(Out(QStringLiteral("import_power_factor.xls"))).startsWith(BeginningOfFile()));
  EXPECT_EQ(FileBytes(Out(QStringLiteral("import_CURRENT_HARMONIC.xls"))), "earlier");
  // No file after the failing one was made.
  EXPECT_EQ(OutEntries(), QStringList({"import_CURRENT_HARMONIC.xls", "import_power.xls",
                                       "import_power_factor.xls", "import_three_power.xls"}));
}

// Row numbers are 16-bit: a table of more records than the rows after the titles fails its file
// before anything of it is written.
TEST_F(XlsExportTest, ATableOfMoreThan65535RecordsFailsItsFile) {
  // 65536 records in dlxb, one more than the rows 1 to 65535 that follow the title row.
  ADOConnection1.Execute(
      {QStringLiteral("INSERT INTO dlxb (current) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                      "SELECT i + 1 FROM n WHERE i < 65536) SELECT i * 0.01 FROM n"),
       {}});
  WriteFile(Out(QStringLiteral("import_CURRENT_HARMONIC.xls")), "earlier");
  const SheetResult result = Export(Out(QStringLiteral("import")));
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(result.Reason().contains(QStringLiteral("65536"))) << result.Reason().toStdString();
  // The failing file keeps its earlier bytes, so nothing of it was written and the export stopped
  // there.
  EXPECT_EQ(FileBytes(Out(QStringLiteral("import_CURRENT_HARMONIC.xls"))), "earlier");
  EXPECT_EQ(OutEntries(), QStringList({"import_CURRENT_HARMONIC.xls", "import_power.xls",
                                       "import_power_factor.xls", "import_three_power.xls"}));

  // 65535 records fit.
  Exec(QStringLiteral("delete from dlxb where rowid = (select max(rowid) from dlxb)"));
  // A new set of export tables for the second export.
  std::vector<ExportTable> reopened = MakeExportTables(ADOConnection1);
  ASSERT_TRUE(ExportAllTablesToXls(reopened, Out(QStringLiteral("import"))).Ok());
  // All ten files now exist.
  EXPECT_EQ(OutEntries().size(), 10);
}

}  // namespace
