// The Chinese edition's workbook, cell by cell, from a database that holds every kind of value the
// display rules tell apart: inside, on and outside each window, rounding halves, nulls, every
// range index and some beyond, phase angles for cos and sin, records without voltage and current,
// and time stamps from the 19th to the 22nd century.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStringList>
#include <array>
#include <optional>

#include "link/edition.h"
#include "platform/sqldialect.h"
#include "reports/outfrm.h"
#include "support/exportfixture.h"
#include "support/recordingdialogs.h"
#include "support/sheetreader.h"

namespace {

// There are twelve records per table, the same as the length of phaseAngles and timeStamps.
// Because of this, the indices (i + kind) % 12 for i = 1..12 use each angle and each time stamp
// exactly once per table.
constexpr int recordsPerTable = 12;

// Measured values, taken in turn by row and column: window bounds and what lies just beyond them,
// halves that the rounding decides, small and large values.
constexpr std::array<std::optional<double>, 32> measured{
    0,      -0.05,  0.05, 0.15,   1.25,   2.5,          12.345, 99.95,   -600,   600,    600.5,
    999.9,  999.95, 1000, 1800,   1800.5, 29.9,         30,     50.04,   -1,     229.64, 750,
    0.0005, -12.5,  100,  100.04, 1e6,    std::nullopt, 0.45,   3.14159, -999.9, 0.001};
// Record 1 of a live table (kind 0) takes index 1, which is -180. Record 12 takes index 0, which
// is 60. These are the first and last phase angles on the 单相功率因数 sheet.
constexpr std::array<std::optional<double>, 12> phaseAngles{
    60, -180, 180, 180.5, -200, 90, 0, 45.05, std::nullopt, -0.04, 120, 30};
// Time stamps: 5 March 2024 14:07:09.123, the first day count and days before it, leap days, the
// last millisecond of a day and a moment nearer midnight, the years 2099 and 9999, none.
constexpr std::array<std::optional<double>, 12> timeStamps{45356.588300034722,
                                                           0,
                                                           36585.5,
                                                           46366.99999999999,
                                                           -5.25,
                                                           46366.999999988426,
                                                           73050.5,
                                                           std::nullopt,
                                                           45351.0001,
                                                           44000.123456789,
                                                           1.5,
                                                           2958465.5};

// Seventeen significant digits let a double be stored back unchanged, for example
// 45356.588300034722. An empty value becomes the SQL keyword NULL, unquoted.
QString Sql(const std::optional<double>& value) {
  return value ? QString::number(*value, 'g', 17) : QStringLiteral("NULL");
}

// The value of a column in record i (from 1) of a table, the k-th column counted from 0.
QString ValueOf(const QString& column, int i, int k, int kind) {
  // Names are compared in lower case, so the schema's own spelling of a column does not matter.
  const QString name = column.toLower();
  // Record 1 with kind 0 takes index 1, which is 0, and reads "99-12-30 00:00:00:000". Record 12
  // takes index 0 and reads "24-03-05 14:07:09:123". With kind 1, record 1 takes index 2, 36585.5,
  // which is the "00-02-29 12:00:00:000" that opens 单相功率(存储).
  if (name == QLatin1String("rq")) return Sql(timeStamps[(i + kind) % timeStamps.size()]);
  // Each of the five fills of MEMOs marks its records with its own kind, 1 to 5.
  if (name == QLatin1String("mode")) return QString::number(kind);
  if (name == QLatin1String("modename")) return QStringLiteral("'m'");
  // This gives -63, -26, 11 and so on up to 344 for records 1 to 12, the second column of every
  // stored sheet.
  if (name == QLatin1String("bh")) return QString::number(i * 37 - 100);
  // The range indices are matched by exact name before the general index rule below; otherwise
  // they would take i % 3. volt_amp_real_index cycles through 0 to 4.
  if (name == QLatin1String("volt_amp_real_index")) return QString::number(i % 5);
  // Adding kind shifts the cycle from table to table, so every stored table sees a different range
  // index on the same record.
  if (name == QLatin1String("current_amp_real_index1")) return QString::number((i + kind) % 7);
  // Any other index, flag or status column gets 0, 1 or 2.
  if (name.contains(QLatin1String("index")) || name.endsWith(QLatin1String("flag")) ||
      name.endsWith(QLatin1String("status"))) {
    return QString::number(i % 3);
  }
  if (name == QLatin1String("phase_angle"))
    return Sql(phaseAngles[(i + kind) % phaseAngles.size()]);
  // Every sixth record has neither voltage nor current, which cos and sin show as "0".
  if ((name == QLatin1String("voltage") || name == QLatin1String("current")) && i % 6 == 0)
    return QStringLiteral("0");
  // All remaining columns take a measured value. The index steps by 5 per record and 3 per column,
  // plus kind. For example, record 1, column k = 2, kind 0 gives (5 + 6) % 32 = 11, which is
  // 999.9. Since 3 and 32 share no factor, the columns of one record take different values for up
  // to 32 columns.
  return Sql(measured[(i * 5 + k * 3 + kind) % measured.size()]);
}

// The fixture supplies the program folder, ADOConnection1 and Exec. It also keeps a
// RecordingDialogs for the whole test.
class ExportWorkbookTest : public ExportTest {
 protected:
  // Adds recordsPerTable records to a table, with one literal per column from ValueOf.
  void Fill(const QString& table, int kind) {
    QStringList names;
    // The columns come from the schema named "main".
    for (const TColumn& column : ADOConnection1.TableColumns(QStringLiteral("main"), table)) {
      // Auto-increment columns are left out, so the database numbers the records itself.
      if (column.type != ftAutoInc) names << column.name;
    }
    // Counting from 1 makes the record number i the one ValueOf's examples and expectedCells use.
    for (int i = 1; i <= recordsPerTable; ++i) {
      QStringList quoted;
      QStringList values;
      for (int k = 0; k < names.size(); ++k) {
        quoted << QuoteIdentifier(names[k]);
        values << ValueOf(names[k], i, k, kind);
      }
      // Values are inlined as SQL literals rather than bound, so "NULL" and "'m'" take effect as
      // SQL text.
      Exec(QStringLiteral("insert into %1 (%2) values (%3)")
               .arg(QuoteIdentifier(table), quoted.join(u','), values.join(u',')));
    }
  }

  // The Chinese edition's Export click on the default prefix; the workbook's path.
  QString ExportWorkbook() {
    // The edition is set before the dialog is built, so the export runs as the Chinese edition.
    SetEdition(Edition::Chinese);
    const QString prefix = folder.PathOf(QStringLiteral("dataout/import"));
    {
      Tfrmout dialog(ADOConnection1);
      dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(prefix);
      // Runs the Export click with Edit1 holding the prefix, as a user typing it would.
      dialog.BitBtn1Click();
    }
    // Clears whatever the export left on the clipboard, so nothing carries over to the next test.
    QGuiApplication::clipboard()->clear();
    // The workbook is the prefix with ".xls" appended.
    return prefix + QStringLiteral(".xls");
  }

  RecordingDialogs dialogs;
};

// A worksheet's rows, one line each: the cells of the row from column 0 to its last cell, joined
// by TABs; a number as "n" and its shortest text, a text as "t" and the text, no cell as nothing.
QStringList Lines(const ReadSheet& sheet) {
  // Rows are grown as cells arrive, so cells may come in any order. A row with no cells at all
  // becomes an empty line.
  std::vector<QStringList> rows;
  for (const ReadCell& cell : sheet.cells) {
    // resize fills the rows in between with empty lists.
    if (rows.size() <= static_cast<std::size_t>(cell.row)) rows.resize(cell.row + 1);
    QStringList& row = rows[cell.row];
    while (row.size() <= cell.column) row << QString();
    if (const double* number = std::get_if<double>(&cell.value)) {
      // Shortest form writes 229.6 as "n229.6" rather than with seventeen digits, so the
      // expectation reads as the exporter's rounding left it.
      row[cell.column] = u'n' + QString::number(*number, 'g', QLocale::FloatingPointShortest);
    } else if (const QString* text = std::get_if<QString>(&cell.value)) {
      row[cell.column] = u't' + *text;
    } else {
      // Any cell that is neither a number nor a text reads "e".
      row[cell.column] = QStringLiteral("e");
    }
  }
  QStringList lines;
  // For example, the number 1 in column 0 and the text "----" in column 2 give "n1\t\tt----".
  for (const QStringList& row : rows) lines << row.join(u'\t');
  return lines;
}

// The worksheets' names, each followed by its lines.
const char* const expectedCells = R"cells(单相功率
t编号	t有功	t有功极大值	t有功极小值	t视在功率	t视在功率极大值	t视在功率极小值	t功率因数	t无功功率	t电压	t电压极大值	t电压极小值	t电压峰值	t电压峰值极大值	t电压峰值极小值	t电流	t电流极大值	t电流极小值	t电流峰值	t电流峰值极大值	t电流峰值极小值	t频率	t时间
n1	n229.6	n-12.5	t----	n3.14	n0	n0.15	t----	n600	t----	t----	n50	n750	n100	n0	t----	t----	n1	n100	n601	n1000	t----	t99-12-30 00:00:00:000
n2	n100	n0.45	n0	n0.05	n2.5	n-600	t----	t----	n30	n229.6	n-12.5	t----	n3	n0	n0.2	n12.3	n600	n1000	t----	n50	n750	t00-02-29 12:00:00:000
n3	t----	n-0.05	n1.25	n99.95	t----	t----	t----	n-1	n0	n100	n0.5	n0	n0	n3	t----	n999.9	t----	n30	n230	t----	t----	t26-12-11 00:00:00:000
n4	n0.15	n12.35	n600	t----	t----	n50.04	t----	n100	n0	t----	n0	n1	n100	n601	n1000	n29.9	t----	n0	n100	n0.5	t----	t99-12-24 18:00:00:000
n5	n-600	t----	t----	n30	n229.6	n-12.5	t----	n3.14	n0	n0	n12	n600	n1000	t----	n50.04	n750	n100	n0	t----	t----	t----	t26-12-10 23:59:59:999
n6	t----	n29.9	n-1	n0	n100	n0.5	n0.001	n0.1	n0	n-600	t----	t----	n30	n230	n0	t----	n3	n0	n0	n12	n600	t99-12-31 12:00:00:000
n7	n50.04	t----	n100	n0	t----	n-0.05	t----	n99.95	t----	t----	n29.9	t----	n0	n100	n0	n0	n0	n3	t----	n1000	t----
n8	n-12.5	t----	n3.14	n0	n0.15	n12.35	t----	t----	t----	n50	t----	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	t24-02-29 00:00:08:640
n9	n0.45	n0	n0.05	n2.5	n-600	t----	t----	n30	n230	n-13	t----	n3	n0	n0	n12.3	n600	n1000	t----	n50	n750	n100	t20-06-18 02:57:46:667
n10	n-0.05	n1.25	n99.95	t----	t----	n29.9	n-1	n0	n100	n0	n0	n0	n3	t----	n999.9	t----	n30	n230	t----	t----	t----	t99-12-31 12:00:00:000
n11	n12.34	n600	t----	t----	n50.04	t----	t----	n0	t----	n0	n1	n100	n601	n1000	n29.9	t----	n0	n100	n0.5	n0	t----	t99-12-31 12:00:00:000
n12	t----	t----	n30	n229.64	n-12.5	t----	t----	n0	n0	n12.3	n600	n1000	t----	n50	n0	n100	n0	t----	t----	n1.3	n100	t24-03-05 14:07:09:123
单相功率因数
t编号	t相位	t电压	t电压极大值	t电压极小值	t电压峰值	t电压峰值极大值	t电压峰值极小值	t电流	t电流极大值	t电流极小值	t电流峰值	t电流峰值极大值	t电电流峰值极小值	t频率	tCos	tSin	t时间
n1	n-180	n-13	t----	n3	n0	n0	n12	n600	n1000	t----	n50	n750	n100	t----	n-1	n0	t99-12-30 00:00:00:000
n2	n180	n0.5	n0	n0.1	n3	t----	n1000	t----	n30	n229.6	t----	t----	n3	t----	n-1	n0	t00-02-29 12:00:00:000
n3	t----	n-0.1	n1.3	n100	n601	n1000	n30	t----	n0	n100	n0	n0	n0	t----	t----	t----	t26-12-11 00:00:00:000
n4	t----	n12	n600	t----	t----	n50	n750	n100	n0	t----	t----	n1.3	n100	n600.5	t----	t----	t99-12-24 18:00:00:000
n5	n90	t----	t----	n30	n230	t----	t----	n3.14	n0	n0.15	n12.3	n600	n1000	t----	n0	n1	t26-12-10 23:59:59:999
n6	n0	n0	n-1	n0	n100	n0	n0	n0	n3	t----	n1000	n1800	n30	n229.6	n0	n0	t99-12-31 12:00:00:000
n7	n45.1	t----	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n0	n100	n0.706	n0.708
n8	n0	t----	n3.1	n0	n0	n12	n600	n1000	t----	n50	n750	n100	n0	t----	n1	n0	t24-02-29 00:00:08:640
n9	n0	n0	n0	n3	t----	n1000	t----	n30	n229.6	t----	t----	n3	n0	t----	n1	n-0.001	t20-06-18 02:57:46:667
n10	n120	n1	n100	t----	n1000	n30	t----	n0	n100	n0.5	n0	n0	n3	t----	n-0.5	n0.866	t99-12-31 12:00:00:000
n11	n30	n600	t----	t----	n50	n750	n100	n0	t----	t----	n1.3	n100	n600.5	t----	n0.866	n0.5	t99-12-31 12:00:00:000
n12	n60	n0	n30	n229.6	t----	t----	n3	n0	n0.15	n12.35	n600	n1000	t----	n50	n0	n0	t24-03-05 14:07:09:123
三相功率
t编号	t相位	t有功	t有功极大值	t有功极小值	t视在功率	t视在功率极大值	t视在功率极小值	t电压	t电压极大值	t电压极小值	t电压峰值	t电压极大值	t电压极小值	t电流	t电流极大值	t电流极小值	t电流峰值	t电流峰值极大值	t电流峰值极小值	t频率	tCos	tSin	t时间
n1	n-180	t----	n3.14	n0	n0.15	n12.35	n600	t----	t----	n50	n750	n100	n0	t----	t----	n1	n100	n601	n1000	t----	n-1	n0	t99-12-30 00:00:00:000
n2	n180	n0	n0.05	n2.5	n-600	n999.9	t----	n30	n229.6	n-12.5	t----	n3	n0	n0.2	n12.3	n600	n1000	t----	n50	n750	n-1	n0	t00-02-29 12:00:00:000
n3	t----	n1.25	n99.95	n600.5	t----	n29.9	n-1	n0	n100	n0.5	n0	n0	n3	t----	n999.9	t----	n30	n230	t----	t----	t----	t----	t26-12-11 00:00:00:000
n4	t----	n600	t----	t----	n50.04	n750	n100	n0	t----	n0	n1	n100	n601	n1000	n29.9	t----	n0	n100	n0.5	t----	t----	t----	t99-12-24 18:00:00:000
n5	n90	t----	n30	n229.6	n-12.5	t----	n3.14	n0	n0	n12	n600	n1000	t----	n50.04	n750	n100	n0	t----	t----	t----	n0	n1	t26-12-10 23:59:59:999
n6	n0	n-1	n0	n100	n0.5	n0	n0.1	n0	n-600	t----	t----	n30	n230	n0	t----	n3	n0	n0	n12	n600	n0	n0	t99-12-31 12:00:00:000
n7	n45.1	n100	n0	n-999.9	n-0.05	n1.25	n99.95	t----	t----	n29.9	t----	n0	n100	n0	n0	n0	n3	t----	n1000	t----	n0.706	n0.708
n8	n0	n3.14	n0	n0.15	n12.35	n600	t----	t----	n50	t----	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n1	n0	t24-02-29 00:00:08:640
n9	n0	n0.05	n2.5	n-600	n999.9	t----	n30	n230	n-13	t----	n3	n0	n0	n12.3	n600	n1000	t----	n50	n750	n100	n1	n-0.001	t20-06-18 02:57:46:667
n10	n120	n99.95	n600.5	t----	n29.9	n-1	n0	n100	n0	n0	n0	n3	t----	n999.9	t----	n30	n230	t----	t----	t----	n-0.5	n0.866	t99-12-31 12:00:00:000
n11	n30	t----	t----	n50.04	n750	n100	n0	t----	n0	n1	n100	n601	n1000	n29.9	t----	n0	n100	n0.5	n0	t----	n0.866	n0.5	t99-12-31 12:00:00:000
n12	n60	n30	n229.64	n-12.5	t----	n3.142	n0	n0	n12.3	n600	n1000	t----	n50	n0	n100	n0	t----	t----	n1.3	n100	n0	n0	t24-03-05 14:07:09:123
电流谐波
t编号	t电流	t谐波1	t谐波2	t谐波3	t谐波4	t谐波5	t谐波6	t谐波7	t谐波8	t谐波9	t谐波10	t谐波11	t谐波12	t谐波13	t谐波14	t谐波15	t谐波16	t谐波17	t谐波18	t谐波19	t谐波20	tthr_f	tthr_r	t频率	t时间
n1	n230	t----	t----	n3	n0	n0	n12	n600	n1000	t----	n50	n750	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n0	n100	t99-12-30 00:00:00:000
n2	n100	n0.5	n0	n0.1	n2.5	t----	n999.9	t----	n30	n229.6	t----	t----	n3.1	n0	n0.2	n12.3	n600	n1000	t----	n50	n750	n100	n0	t----	t00-02-29 12:00:00:000
n3	t----	t----	n1.3	n100	n600.5	n1000	n29.9	t----	n0	n100	n0.5	n0	n0.1	n2.5	t----	n999.9	t----	n30	n229.6	t----	t----	n3.1	n0	t----	t26-12-11 00:00:00:000
n4	n0.15	n12.35	n600	n999.9	t----	n50.04	n750	n100	n0	t----	t----	n1.25	n99.95	n600.5	n1000	n29.9	t----	n0	n100	n0.45	n0	n0.1	n2.5	t----	t99-12-24 18:00:00:000
n5	t----	n999.9	t----	n30	n229.6	t----	t----	n3.14	n0	n0.15	n12.35	n600	n999.9	t----	n50.04	n750	n100	n0	t----	t----	n1.25	n100	t----	t----	t26-12-10 23:59:59:999
n6	n0	n30	t----	n0	n100	n0	n0	n0	n3	t----	n1000	t----	n30	n230	t----	t----	n3	n0	n0	n12	n600	t----	t----	n50	t99-12-31 12:00:00:000
n7	n50	n750	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n0	n100	n0	n0	n0	n3	t----	n1000	t----	n30	t----	t----
n8	t----	t----	n3	n0	n0	n12	n600	n1000	t----	n50	n750	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n0	t----	t----	t24-02-29 00:00:08:640
n9	n0.5	n0	n0.1	n2.5	t----	n999.9	t----	n30	n229.6	t----	t----	n3.1	n0	n0.2	n12.3	n600	n1000	t----	n50	n750	n100	n0	t----	t----	t20-06-18 02:57:46:667
n10	t----	n1.3	n100	n600.5	n1000	n29.9	t----	n0	n100	n0.5	n0	n0.1	n2.5	t----	n999.9	t----	n30	n229.6	t----	t----	n3.1	n0	n0.2	t----	t99-12-31 12:00:00:000
n11	n12.35	n600	n999.9	t----	n50.04	n750	n100	n0	t----	t----	n1.25	n99.95	n600.5	n1000	n29.9	t----	n0	n100	n0.45	n0	n0.05	n2.5	t----	n999.9	t99-12-31 12:00:00:000
n12	n0	t----	n30	n229.6	t----	t----	n3.14	n0	n0.15	n12.35	n600	n999.9	t----	n50.04	n750	n100	n0	t----	t----	n1.25	n99.95	t----	t----	t----	t24-03-05 14:07:09:123
电压谐波
t编号	t电压	t谐波1	t谐波2	t谐波3	t谐波4	t谐波5	t谐波6	t谐波7	t谐波8	t谐波9	t谐波10	t谐波11	t谐波12	t谐波13	t谐波14	t谐波15	t谐波16	t谐波17	t谐波18	t谐波19	t谐波20	tthr_f	tthr_r	t频率	t时间
n1	n230	n-13	t----	n3	n0	n0	n12	n600	t----	t----	n50	t----	n100	n0	t----	n0	n1	n100	t----	t----	n30	t----	n0	n100	t99-12-30 00:00:00:000
n2	n100	n0.5	n0	n0.1	n2.5	n-600	t----	t----	n30	n229.6	n-12.5	t----	n3.1	n0	n0.2	n12.3	n600	t----	t----	n50	t----	n100	n0	t----	t00-02-29 12:00:00:000
n3	t----	n-0.1	n1.3	n100	t----	t----	n29.9	n-1	n0	n100	n0.5	n0	n0.1	n2.5	n-600	t----	t----	n30	n229.6	n-12.5	t----	n3.1	n0	t----	t26-12-11 00:00:00:000
n4	n0	n12	n600	t----	t----	n50	t----	n100	n0	t----	n0	n1	n100	t----	t----	n30	n-1	n0	n100	n0	n0	n0.1	n2.5	t----	t99-12-24 18:00:00:000
n5	n-600	t----	t----	n30	n230	n-13	t----	n3	n0	n0	n12	n600	t----	t----	n50	t----	n100	n0	t----	n0	n1	n100	t----	t----	t26-12-10 23:59:59:999
n6	t----	n30	n-1	n0	n100	n0	n0	n0	n3	n-600	t----	t----	n30	n230	n-13	t----	n3	n0	n0	n12	n600	t----	t----	n50	t99-12-31 12:00:00:000
n7	n50	t----	n100	n0	t----	n-0.1	n1.3	n100	t----	t----	n29.9	n-1	n0	n100	n0.5	n0	n0.1	n2.5	n-600	t----	t----	n30	t----	t----
n8	n-12.5	t----	n3.1	n0	n0.2	n12.3	n600	t----	t----	n50	t----	n100	n0	t----	n-0.1	n1.3	n100	t----	t----	n29.9	n-1	n0	t----	t----	t24-02-29 00:00:08:640
n9	n0	n0	n0	n3	n-600	t----	t----	n30	n230	n-13	t----	n3	n0	n0	n12	n600	t----	t----	n50	t----	n100	n0	t----	t----	t20-06-18 02:57:46:667
n10	n0	n1	n100	t----	t----	n30	n-1	n0	n100	n0	n0	n0	n3	n-600	t----	t----	n30	n230	n-13	t----	n3	n0	n0.2	t----	t99-12-31 12:00:00:000
n11	n12	n600	t----	t----	n50	t----	n100	n0	t----	n0	n1	n100	t----	t----	n30	n-1	n0	n100	n0	n0	n0	n2.5	t----	n999.9	t99-12-31 12:00:00:000
n12	t----	t----	n30	n229.6	n-12.5	t----	n3.1	n0	n0.2	n12.3	n600	t----	t----	n50	t----	n100	n0	t----	n-0.1	n1.3	n100	t----	t----	t----	t24-03-05 14:07:09:123
单相功率(存储)
t编号	t编号	t有功	t有功极大值	t有功极小值	t视在功率	t视在功率极大值	t视在功率极小值	t功率因数	t无功	t电压	t电压极大值	t电压极小值	t电压峰值	t电压峰值极大值	t电压峰值极小值	t电流	t电流极大值	t电流极小值	t电流峰值	t电流峰值极大值	t电流峰值极小值	t频率	t时间
n1	n-63	n-0.05	n1.25	n99.95	t----	t----	n29.9	n-1	n100	n0	n0	n3	t----	n1000	t----	n30	n229.6	t----	t----	n3	n0	t----	t00-02-29 12:00:00:000
n2	n-26	n12.34	n600	t----	t----	n50.04	t----	t----	t----	n1.3	n100	t----	n1000	n30	t----	n0	n100	n0.5	n0	n0	n3	t----	t26-12-11 00:00:00:000
n3	n11	t----	t----	n30	n229.64	n-12.5	t----	t----	n0.15	n600	t----	t----	n50	n750	n100	n0	t----	t----	n1.3	n100	n600.5	t----	t99-12-24 18:00:00:000
n4	n48	n29.9	n-1	n0	n100	n0.45	n0	n0.05	n-600	t----	n30	n230	t----	t----	n3	n0	n0.15	n12.35	n600	n1000	t----	n50	t26-12-10 23:59:59:999
n5	n85	t----	n100	n0	t----	n-0.1	n1.3	t----	t----	n-1	n0	n100	n0	n0	n0	n3	t----	n1000	n1800	n30	n230	t----	t99-12-31 12:00:00:000
n6	n122	t----	n3.1	n0	n0.2	n12.3	n600	t----	n50	n0	n0	t----	t----	n1	n100	n0	n1000	n30	t----	n0	n100	t----
n7	n159	n0	n0.05	n2.5	n-600	t----	t----	t----	n-12.5	n3.1	n0	n0.2	n12	n600	n1000	t----	n50	n750	n100	n0	t----	t----	t24-02-29 00:00:08:640
n8	n196	n1.25	n99.95	t----	t----	n29.9	n-1	n0.001	n0.45	n0.1	n2.5	n-600	n1000	t----	n30	n229.6	t----	t----	n3	n0	n0	t----	t20-06-18 02:57:46:667
n9	n233	n600	t----	t----	n50.04	t----	n100	n0	n-0.05	n100	t----	t----	n30	t----	n0	n100	n0.5	n0	n0	n3	t----	n999.9	t99-12-31 12:00:00:000
n10	n270	t----	n30	n229.6	n-12.5	t----	n3.14	n0	n12.35	t----	t----	n50	n750	n100	n0	t----	t----	n1.25	n100	n600.5	n1000	t----	t99-12-31 12:00:00:000
n11	n307	n-1	n0.001	n100.04	n0.45	n0.001	n0.05	t----	t----	n30	n230	n-13	t----	n3	n0	n0.15	n12.35	n600	n1000	t----	n50	n750	t24-03-05 14:07:09:123
n12	n344	n100	n0	t----	n-0.05	n1.25	n99.95	t----	n29.9	n0	n100	n0.5	n0	n0	n3	n0	n1000	t----	n30	n230	t----	t----	t99-12-30 00:00:00:000
单相功率因数(存储)
t编号	t编号	t功率因数	t相位	t电压	t电压极大值	t电压极小值	t电压峰值	t电压峰值极大值	t电压峰值极小值	t电流	t电流极大值	t电流极小值	t电流峰值	t电流峰值极大值	t电流峰值极小值	t频率	tCos	tSin	t时间
n1	n-63	t----	t----	n0	n0	n12	n600	n1000	t----	n50	n750	n100	n0	t----	t----	t----	t----	t----	t26-12-11 00:00:00:000
n2	n-26	t----	t----	n2.5	n-600	t----	t----	n30	n230	t----	t----	n3.14	n0	n0.2	n12.3	n600	t----	t----	t99-12-24 18:00:00:000
n3	n11	t----	n90	t----	t----	n29.9	t----	n0	n100	n0.45	n0	n0.05	n2.5	t----	n999.9	t----	n0	n1	t26-12-10 23:59:59:999
n4	n48	n0.15	n0	t----	n50	t----	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n1	n0	t99-12-31 12:00:00:000
n5	n85	t----	n45.1	n230	n-13	t----	n3	n0	n0	n12	n600	n1000	t----	n50	n750	n100	n0.706	n0.708
n6	n122	t----	n0	n0	n0	n0	n0	n3	t----	n0	t----	n30	n230	t----	t----	t----	n0	n0	t24-02-29 00:00:08:640
n7	n159	t----	n0	t----	n-0.1	n1.3	n100	n601	n1000	n29.9	t----	n0	n100	n0	n0	t----	n1	n-0.001	t20-06-18 02:57:46:667
n8	n196	t----	n120	n0.2	n12.3	n600	n1000	t----	n50	n750	n100	n0	t----	t----	n1	n100	n-0.5	n0.866	t99-12-31 12:00:00:000
n9	n233	n0.45	n30	n-600	t----	t----	n30	n230	t----	t----	n3.14	n0	n0.2	n12.3	n600	t----	n0.866	n0.5	t99-12-31 12:00:00:000
n10	n270	n-0.05	n60	t----	n30	n-1	n0	n100	n0	n0	n0.05	n2.5	t----	n999.9	n1800	n30	n0.5	n0.866	t24-03-05 14:07:09:123
n11	n307	t----	n-180	n50	t----	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	t----	n-1	n0	t99-12-30 00:00:00:000
n12	n344	t----	n180	n0	t----	n3.1	n0	n0	n12	n0	n1000	t----	n50	n750	n100	t----	n0	n0	t00-02-29 12:00:00:000
三相功率(存储)
t编号	t编号	t有功	t有功极大值	t有功极小值	t视在功率	t视在功率极大值	t视在功率极小值	t功率因数	t相位	t无功	t无功因数	t电压	t电压极大值	t电压极小值	t电压峰值	t电压峰值极大值	t电压峰值极小值	t电流	t电流极大值	t电流极小值	t电流峰值	t电流峰值极大值	t电流峰值极小值	t频率	tCos	tSin	t时间
n1	n-63	n0.15	n12.34	n600	t----	t----	n50.04	t----	t----	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n0	n100	n0.5	n0	n0.1	t----	t----	t----	t99-12-24 18:00:00:000
n2	n-26	n-600	n999.9	t----	n30	n229.64	n-12.5	t----	n90	n0	n0.15	n12.3	n600	t----	t----	n50	n750	n100	n0	t----	t----	n1.3	n100	n600.5	n0	n1	t26-12-10 23:59:59:999
n3	n11	t----	n29.9	n-1	n0	n100	n0.45	n0.001	n0	n2.5	t----	t----	t----	n30	n230	t----	t----	n3	n0	n0	n12	n600	n1000	t----	n1	n0	t99-12-31 12:00:00:000
n4	n48	n50	n750	n100	n0	n-999.9	n-0.1	t----	n45.1	n600.5	t----	n30	t----	n0	n100	n0	n0	n0	n3	t----	n1000	n1800	n30	n229.6	n0.706	n0.708
n5	n85	n-12.5	t----	n3.1	n0	n0.2	n12.3	t----	n0	t----	t----	n750	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n0	n100	n1	n0	t24-02-29 00:00:08:640
n6	n122	n0.45	n0	n0.05	n2.5	n-600	n999.9	t----	n0	n229.6	t----	n0	n3	n0	n0	n12	n600	n0	t----	n50	n750	n100	n0	t----	n0	n0	t20-06-18 02:57:46:667
n7	n159	n-0.05	n1.25	n99.95	n600.5	t----	n29.9	n-1	n120	n100.04	n0.45	n0	n0.1	n2.5	t----	n1000	t----	n30	n229.6	t----	t----	n3	n0	t----	n-0.5	n0.866	t99-12-31 12:00:00:000
n8	n196	n12.34	n600	t----	t----	n50.04	n750	t----	n30	n-999.9	n-0.05	n1.3	n100	n600.5	n1000	n30	t----	n0	n100	n0.45	n0	n0.1	n2.5	t----	n0.866	n0.5	t99-12-31 12:00:00:000
n9	n233	n999.9	t----	n30	n229.6	n-12.5	t----	t----	n60	n0.15	t----	n600	t----	t----	n50	n750	n100	n0	t----	t----	n1.3	n100	n600.5	t----	n0.5	n0.866	t24-03-05 14:07:09:123
n10	n270	n29.9	n-1	n0	n100	n0.5	n0	n0.05	n-180	n-600	t----	t----	n30	n230	t----	t----	n3	n0	n0	n12	n600	n1000	t----	n50	n-1	n0	t99-12-30 00:00:00:000
n11	n307	n750	n100	n0	n-999.9	n-0.1	n1.3	t----	n180	t----	t----	t----	n0	n100	n0	n0	n0	n3	t----	n1000	n1800	n30	n230	t----	n-1	n0	t00-02-29 12:00:00:000
n12	n344	t----	n3.14	n0	n0.15	n12.35	n600	t----	t----	n50.04	t----	n0	n0	t----	t----	n1	n100	n0	n1000	n30	t----	n0	n100	t----	t----	t----	t26-12-11 00:00:00:000
电流谐波(存储)
t编号	t编号	t频率	tTHD_F	tTHD_R	t谐波1	t谐波2	t谐波3	t谐波4	t谐波5	t谐波6	t谐波7	t谐波8	t谐波9	t谐波10	t谐波11	t谐波12	t谐波13	t谐波14	t谐波15	t谐波16	t谐波17	t谐波18	t谐波19	t谐波20	t时间
n1	n-63	t----	t----	t----	t----	n50.04	n750	n100	n0	t----	t----	n1.25	n99.95	n600.5	n1000	n29.9	t----	n0	n100	n0.45	n0	n0.05	n2.5	t----	t26-12-10 23:59:59:999
n2	n-26	n999.9	t----	n30	n230	t----	t----	n3	n0	n0	n12	n600	n1000	t----	n50	n750	n100	n0	t----	t----	n1	n100	n601	n1000	t99-12-31 12:00:00:000
n3	n11	t----	t----	n0	n100	n0	n0	n0	n3	t----	n1000	t----	n30	n230	t----	t----	n3	n0	n0	n12	n600	n1000	t----	n50
n4	n48	n750	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n0	n100	n0	n0	n0	n3	t----	n1000	t----	n30	n230	t----	t24-02-29 00:00:08:640
n5	n85	t----	n3.1	n0	n0.2	n12.3	n600	n1000	t----	n50	n750	n100	n0	t----	t----	n1.3	n100	n600.5	n1000	n29.9	t----	n0	n100	n0.5	t20-06-18 02:57:46:667
n6	n122	t----	n0.1	n2.5	t----	n999.9	t----	n30	n229.6	t----	t----	n3.1	n0	n0.2	n12.3	n600	n1000	t----	n50	n750	n100	n0	t----	t----	t99-12-31 12:00:00:000
n7	n159	t----	n100	t----	n1000	n29.9	t----	n0	n100	n0.45	n0	n0.05	n2.5	t----	n999.9	t----	n30	n229.6	t----	t----	n3.14	n0	n0.15	n12.35	t99-12-31 12:00:00:000
n8	n196	n600	t----	t----	n50.04	n750	n100	n0	t----	t----	n1.25	n99.95	n600.5	n1000	n29.9	t----	n0	n100	n0.45	n0	n0.05	n2.5	t----	n999.9	t24-03-05 14:07:09:123
n9	n233	t----	n30	t----	t----	t----	n3	n0	n0	n12	n600	n1000	t----	n50	n750	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t99-12-30 00:00:00:000
n10	n270	t----	n0	t----	n0	n0	n0	n3	t----	n1000	t----	n30	n230	t----	t----	n3	n0	n0	n12	n600	n1000	t----	n50	n750	t00-02-29 12:00:00:000
n11	n307	n100	n0	t----	t----	n1	n100	n601	n1000	n30	t----	n0	n100	n0	n0	n0	n3	t----	n1000	t----	n30	n230	t----	t----	t26-12-11 00:00:00:000
n12	n344	t----	n0	n0.2	n12.3	n600	n1000	t----	n50	n750	n100	n0	t----	t----	n1.3	n100	n600.5	n1000	n29.9	t----	n0	n100	n0.5	n0	t99-12-24 18:00:00:000
电压谐波(存储)
t编号	t编号	t频率	tTHD_F	tTHD_R	t谐波1	t谐波2	t谐波3	t谐波4	t谐波5	t谐波6	t谐波7	t谐波8	t谐波9	t谐波10	t谐波11	t谐波12	t谐波13	t谐波14	t谐波15	t谐波16	t谐波17	t谐波18	t谐波19	t谐波20	t时间
n1	n-63	n100	t----	t----	n30	n-1	n0	n100	n0	n0	n0	n3	n-600	t----	t----	n30	n230	n-13	t----	n3	n0	n0	n12	n600	t99-12-31 12:00:00:000
n2	n-26	t----	t----	n50	t----	n100	n0	t----	n-0.1	n1.3	n100	t----	t----	n29.9	n-1	n0	n100	n0.5	n0	n0.1	n2.5	n-600	t----	t----
n3	n11	n30	t----	t----	t----	n3.1	n0	n0.2	n12.3	n600	t----	t----	n50	t----	n100	n0	t----	n-0.1	n1.3	n100	t----	t----	n29.9	n-1	t24-02-29 00:00:08:640
n4	n48	t----	t----	n0.5	n0	n0	n3	n-600	t----	t----	n30	n230	n-13	t----	n3	n0	n0	n12	n600	t----	t----	n50	t----	n100	t20-06-18 02:57:46:667
n5	n85	t----	t----	t----	n1	n100	t----	t----	n30	n-1	n0	n100	n0	n0	n0	n3	n-600	t----	t----	n30	n230	n-13	t----	n3	t99-12-31 12:00:00:000
n6	n122	t----	n0.2	n12.3	n600	t----	t----	n50	t----	n100	n0	t----	n0	n1	n100	t----	t----	n30	n-1	n0	n100	n0	n0	n0	t99-12-31 12:00:00:000
n7	n159	t----	t----	t----	t----	n30	n229.6	n-12.5	t----	n3.1	n0	n0.2	n12.3	n600	t----	t----	n50	t----	n100	n0	t----	n-0.1	n1.3	n100	t24-03-05 14:07:09:123
n8	n196	n600.5	t----	n29.9	n-1	n0	n100	n0.5	n0	n0.1	n2.5	n-600	t----	t----	n30	n229.6	n-12.5	t----	n3.1	n0	n0.2	n12.3	n600	t----	t99-12-30 00:00:00:000
n9	n233	t----	n50	t----	n100	n0	t----	n0	n1	n100	t----	t----	n30	n-1	n0	n100	n0	n0	n0	n3	n-600	t----	t----	n30	t00-02-29 12:00:00:000
n10	n270	n229.6	t----	t----	n3	n0	n0	n12	n600	t----	t----	n50	t----	n100	n0	t----	n0	n1	n100	t----	t----	n30	n-1	n0	t26-12-11 00:00:00:000
n11	n307	n100	n0.5	n0	n0	n3	n-600	t----	t----	n30	n230	n-13	t----	n3	n0	n0	n12	n600	t----	t----	n50	t----	n100	n0	t99-12-24 18:00:00:000
n12	n344	t----	t----	n1.3	n100	t----	t----	n29.9	n-1	n0	n100	n0.5	n0	n0.1	n2.5	n-600	t----	t----	n30	n229.6	n-12.5	t----	n3.1	n0	t26-12-10 23:59:59:999)cells";

// The five live tables get kind 0. MEMOs is filled five times, with kinds 1 to 5, so it holds 60
// records, 12 of each kind, while each stored sheet in expectedCells has 12 rows.
TEST_F(ExportWorkbookTest, EveryKindOfCellReadsBackAsExported) {
  for (const char* table : {"power", "PowerYs", "ThreePowerYs", "dlxb", "dyxb"})
    Fill(QString::fromLatin1(table), 0);
  for (int kind = 1; kind <= 5; ++kind) Fill(QStringLiteral("MEMOs"), kind);
  // reading holds the workbook's sheets in order, each with its name and cells.
  READ_SHEETS_OR_SKIP(reading, ExportWorkbook());
  QStringList lines;
  // Each sheet contributes its name followed by its lines, the same layout as expectedCells.
  for (std::size_t sheet = 0; sheet < reading.sheets.size(); ++sheet) {
    lines << reading.sheets[sheet].name;
    lines << Lines(reading.sheets[sheet]);
  }
  // The raw string starts right after "(", so the first expected line is the first sheet's name,
  // with no blank line before it.
  const QStringList expected = QString::fromUtf8(expectedCells).split(u'\n');
  // On a count mismatch the whole output is printed, so the actual workbook can be compared
  // against expectedCells at once.
  ASSERT_EQ(lines.size(), expected.size()) << lines.join(u'\n').toStdString();
  // Comparing line by line reports each differing row on its own.
  for (qsizetype line = 0; line < lines.size(); ++line) EXPECT_EQ(lines[line], expected[line]);
}

// A table longer than the blocks in which it is pasted reads back whole and in order: every
// record on the row below the one before, numbered on from block to block.
TEST_F(ExportWorkbookTest, ATablePastedInSeveralBlocksReadsBackInOrder) {
  // That is 4099 records.
  constexpr int records = 2 * 2048 + 3;
  // A recursive query makes every record in one statement. Record i gets voltage i % 500 and the
  // time stamp 45000 + i / 86400, which is i seconds after the start of day 45000. The ? is bound
  // to records.
  ADOConnection1.Execute(
      {QStringLiteral(
           "INSERT INTO power (voltage, rq) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
           "SELECT i + 1 FROM n WHERE i < ?) SELECT i % 500, 45000 + i / 86400.0 FROM n"),
       {records}});
  READ_SHEETS_OR_SKIP(reading, ExportWorkbook());
  // The first sheet is the one exported from power.
  ASSERT_FALSE(reading.sheets.empty());
  const QStringList lines = Lines(reading.sheets[0]);
  // One line for the title row plus one for each record.
  ASSERT_EQ(lines.size(), records + 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("t编号\t")));
  // Each record's first cell must be its own number, in order. ASSERT stops at the first break, so
  // a single out-of-order row does not flood the output.
  for (int record = 1; record <= records; ++record) {
    ASSERT_TRUE(lines[record].startsWith(QStringLiteral("n%1\t").arg(record)))
        << lines[record].toStdString();
  }
  // The last record, 4099 s = 1 h 8 min 19 s past the start of that day, reads "23-03-15
  // 01:08:19:000".
  EXPECT_TRUE(lines[records].endsWith(QStringLiteral("t23-03-15 01:08:19:000")))
      << lines[records].toStdString();
}

}  // namespace
