// The ten export queries: their fields and titles in both editions, and the display texts their
// rules give, which are the same in both editions.
#include "reports/exporttexts.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <optional>
#include <stdexcept>
#include <vector>

#include "link/edition.h"
#include "platform/daycount.h"
#include "support/databasefixture.h"

namespace {

// What a handler is given to start from; it stays when the handler makes no text.
const QString callersText = QStringLiteral("(caller's text)");

// Looks a query up by its exact name in the list MakeExportTables returns. The match is
// case-sensitive, so "adodlxbmemo" must be written in lower case, as it is declared. The reference
// points into the caller's vector and stays valid only while that vector lives unchanged.
ExportTable& TableNamed(std::vector<ExportTable>& tables, const char* name) {
  for (ExportTable& table : tables) {
    if (table.definition.name == QLatin1String(name)) return table;
  }
  // A misspelt case name throws here instead of returning a reference to nothing, so the test
  // fails with the name in the message.
  throw std::invalid_argument(std::string("no export query ") + name);
}

// The exported column of a query, by its field name.
const ExportColumn& ColumnNamed(const ExportQuery& query, const char* name) {
  // Finds a declared export column by its field name, as exactly as TableNamed does. An unknown
  // name throws std::invalid_argument.
  for (const ExportColumn& column : query.columns) {
    if (column.name == QLatin1String(name)) return column;
  }
  throw std::invalid_argument(std::string("no exported column ") + name);
}

// Each test uses the fixture's connection, ADOConnection1, and its Exec. Any test may switch the
// edition, so TearDown puts English back to keep the next test from starting in Chinese.
class ExportTextsTest : public DatabaseTest {
 protected:
  void TearDown() override { SetEdition(Edition::English); }

  // Stores one record in the query's table: the values given, the rest null.
  void Store(const ExportQuery& query, const std::vector<std::pair<const char*, QVariant>>& row) {
    // Column names and values are collected in the same order, so the n-th ? is bound to the n-th
    // named column.
    QStringList names;
    QVariantList values;
    for (const auto& [column, value] : row) {
      // Double quotes make any field name usable as an identifier, including mixed case and names
      // such as "volt_amp_index;".
      names << QStringLiteral("\"%1\"").arg(QString::fromLatin1(column));
      values << value;
    }
    // The table is the last space-separated word of the query's SQL, so "select *   from power"
    // gives "power" whatever spacing comes before it. One ? is written per value, and the values
    // are bound rather than inlined, so texts such as "high" reach the table as they are.
    ADOConnection1.Execute({QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(query.sql.section(u' ', -1), names.join(u','),
                                     QStringList(names.size(), QStringLiteral("?")).join(u',')),
                            values});
  }
};

// One display case: the query, the single record stored in its table, the field read back, and the
// text expected.
struct TextCase {
  const char* query;
  std::vector<std::pair<const char*, QVariant>> row;
  const char* field;
  std::optional<QString> text;  // none: the caller's text stays
};

// A time stamp of 5 March 2024, 14:07:09.123 (a function: the day count has its own statics).
double March5th() { return ToDayCount(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123))); }

// Every case is stored alone in a freshly emptied table, so the query opens on exactly that one
// record. Columns the row does not name stay null. For example, {"ADOpowerys", {{"voltage", 230}},
// "current", "0"} reads its null current as 0.
std::vector<TextCase> TextCases() {
  return {
      // Power windows: single phase -600 ... 600, three phase -999.9 ... 999.9, both bounds in.
      {"ADOpower", {{"true_power", 600}}, "true_power", "600.0"},
      {"ADOpower", {{"true_power_max", -600}}, "true_power_max", "-600.0"},
      {"ADOpower", {{"true_power", 600.5}}, "true_power", "----"},
      {"ADOthreepowerys", {{"true_power", 999.9}}, "true_power", "999.9"},
      {"ADOthreepowerys", {{"true_power", 1000}}, "true_power", "----"},
      // The voltage window of the live tables, and the stored one of the three-phase store.
      {"ADOpowerys", {{"voltage", -1}}, "voltage", "-1"},
      {"ADOthreepowerysmemo", {{"voltage", -1}}, "voltage", "----"},
      {"ADOpowerys", {{"voltage", 700}}, "voltage", "----"},
      {"ADOthreepowerysmemo", {{"voltage_max", 700}}, "voltage_max", "700"},
      // Frequency: the window 30 ... 999.9 everywhere, and three kinds of decimals.
      {"ADOpower", {{"frequency", 29.9}}, "frequency", "----"},
      {"ADOthreepowerys", {{"frequency", 29.9}}, "frequency", "----"},
      {"ADOdlxb", {{"frequency", 29.9}, {"current_amp_real_index1", 5}}, "frequency", "----"},
      {"ADOpower", {{"frequency", 50.04}}, "frequency", "50.0"},
      {"ADOthreepowerys", {{"frequency", 50.04}, {"volt_amp_real_index", 3}}, "frequency", "50"},
      {"ADOdlxb", {{"frequency", 50.04}, {"current_amp_real_index1", 1}}, "frequency", "50"},
      {"ADOdlxb", {{"frequency", 50.04}, {"current_amp_real_index1", 2}}, "frequency", "50.0"},
      {"ADOdlxb", {{"frequency", 50.04}, {"current_amp_real_index1", 4}}, "frequency", "50.04"},
      {"adodlxbmemo", {{"frequency", 50.04}, {"current_amp_real_index1", 4}}, "frequency", "50.0"},
      // An empty value reads 0.
      {"ADOpower", {{"voltage", 230}}, "frequency", "----"},
      {"ADOpowerys", {{"voltage", 230}}, "current", "0"},
      // Other kinds: harmonics by their table's rule, distortion with one decimal.
      {"ADOdyxb", {{"volt20", -12.5}, {"volt_amp_real_index", 2}}, "volt20", "-12.5"},
      {"adodlxbmemo", {{"current11", -0.5}}, "current11", "----"},
      {"ADOdyxbmemo", {{"THD_R", 12.34}}, "THD_R", "12.3"},
      // cos and sin from the record's phase angle, voltage and current.
      {"ADOpowerys", {{"phase_angle", 60}, {"voltage", 230}, {"current", 1}}, "cos", "0.500"},
      {"ADOpowerys", {{"phase_angle", 60}, {"voltage", 230}, {"current", 1}}, "Sin", "0.866"},
      {"ADOthreepowerys", {{"phase_angle", -180}, {"current", 1}}, "cos", "-1.000"},
      {"ADOthreepowerys", {{"phase_angle", -180}, {"current", 1}}, "sin", "0.000"},
      {"ADOpowerysmemo", {{"phase_angle", 90}, {"voltage", 1}}, "Cos", "0.000"},
      {"ADOpowerysmemo", {{"phase_angle", 90}, {"voltage", 1}}, "Sin", "1.000"},
      {"ADOthreepowerysmemo", {{"phase_angle", 180.5}, {"voltage", 1}}, "Cos", "----"},
      {"ADOthreepowerysmemo", {{"phase_angle", 180.5}}, "Sin", "----"},
      {"ADOpowerys", {{"phase_angle", 30}, {"voltage", 0}, {"current", 0}}, "cos", "0"},
      {"ADOpowerys", {{"phase_angle", 30}}, "Sin", "0"},
      {"ADOpowerys", {{"phase_angle", 60}, {"voltage", 0}, {"current", 1.2}}, "Sin", "0.866"},
      // The record number, the time stamp and a range field as they stand.
      {"ADOpowermemo", {{"mode", 17}}, "mode", "17"},
      {"ADOpowermemo", {{"mode", -3}}, "mode", "-3"},
      {"ADOpowermemo", {{"voltage", 1}}, "mode", ""},
      {"ADOdyxb", {{"volt_amp_index;", 2}}, "volt_amp_index;", "2"},
      {"ADOpower", {{"rq", March5th()}}, "rq", "24-03-05 14:07:09:123"},
      // What a rule cannot read leaves the caller's text.
      {"ADOpower", {{"voltage", "high"}}, "voltage", std::nullopt},
      {"ADOdlxb", {{"current3", 1}, {"volt_amp_real_index", "x"}}, "current3", std::nullopt},
      {"ADOpower", {{"rq", "yesterday"}}, "rq", std::nullopt},
      {"ADOpower", {{"voltage", 1}}, "rq", std::nullopt},
  };
}

// Every case runs once per edition. This checks that the rules give the same text in both, even
// though titles and declarations differ between editions.
TEST_F(ExportTextsTest, EachRuleGivesItsTextInBothEditions) {
  const std::vector<TextCase> cases = TextCases();
  // The loop runs by index so the trace can name the failing case by its position in TextCases.
  for (std::size_t index = 0; index < cases.size(); ++index) {
    const TextCase& c = cases[index];
    for (const Edition edition : {Edition::English, Edition::Chinese}) {
      SCOPED_TRACE(testing::Message()
                   << "case " << index << ": " << c.query << "." << c.field
                   << (edition == Edition::Chinese ? " (Chinese)" : " (English)"));
      SetEdition(edition);
      // The tables are made after SetEdition, so the field declarations of the edition in force
      // are the ones opened.
      std::vector<ExportTable> tables = MakeExportTables(ADOConnection1);
      ExportTable& table = TableNamed(tables, c.query);
      // Emptying the table first leaves the opened query with only the record Store adds next.
      Exec(QStringLiteral("delete from ") + table.definition.sql.section(u' ', -1));
      Store(table.definition, c.row);
      table.query->Open();
      // The field is looked up by the name as written in the case. This is why "cos", "Cos" and
      // "Sin" vary between queries: each follows that table's declaration.
      TField* field = table.query->FieldByName(QString::fromLatin1(c.field));
      // The text starts as the caller's text, so a handler that writes nothing leaves it there and
      // it can be compared.
      QString text = callersText;
      // A field with a handler is read the way an export would read it, with the display flag set.
      // Fields without a handler, such as "mode", fall back to DisplayText, which gives "" for a
      // null mode.
      if (field->OnGetText) {
        field->OnGetText(field, text, true);
      } else {
        text = field->DisplayText();
      }
      // A case with no text expects the caller's text still unchanged.
      EXPECT_EQ(text, c.text.value_or(callersText));
    }
  }
}

// The cosine and sine rules and the plain value catch nothing: the export ends with its message.
TEST_F(ExportTextsTest, AnUnreadablePhaseAngleFailsTheCosineAndSine) {
  // "steep" sits in the phase angle column while voltage is set, so the cos and sin rules go past
  // the zero-voltage-and-current check and try to read the angle.
  std::vector<ExportTable> tables = MakeExportTables(ADOConnection1);
  ExportTable& table = TableNamed(tables, "ADOpowerys");
  Store(table.definition, {{"phase_angle", "steep"}, {"voltage", 1}});
  table.query->Open();
  // Here the failure escapes through DisplayText itself. A measured value such as "high" instead
  // left the caller's text.
  EXPECT_THROW(table.query->FieldByName(QStringLiteral("cos"))->DisplayText(), std::exception);
  EXPECT_THROW(table.query->FieldByName(QStringLiteral("Sin"))->DisplayText(), std::exception);
}

// Each expected entry holds a query's name, its SQL exactly as declared, the count of range fields
// it opens beyond the exported ones, and the count of exported fields.
TEST_F(ExportTextsTest, TheTenQueriesInExportOrderOpenOnTheTables) {
  struct Expected {
    const char* name;
    const char* sql;
    int rangeFields;
    int exported;
  };
  const Expected expected[] = {{"ADOpower", "select *   from power", 5, 22},
                               {"ADOpowerys", "select * from powerys", 5, 17},
                               {"ADOthreepowerys", "select * from threepowerys", 6, 23},
                               {"ADOdlxb", "select * from dlxb", 5, 25},
                               {"ADOdyxb", "select * from dyxb", 5, 25},
                               {"ADOpowermemo", "select * from powermemo", 5, 23},
                               {"ADOpowerysmemo", "select * from powerysmemo", 5, 19},
                               {"ADOthreepowerysmemo", "select * from threepowerysmemo", 6, 27},
                               {"adodlxbmemo", "select * from dlxbmemo", 5, 25},
                               {"ADOdyxbmemo", "select * from dyxbmemo", 5, 25}};
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    SetEdition(edition);
    std::vector<ExportTable> tables = MakeExportTables(ADOConnection1);
    // Both editions declare the same ten queries in the same export order, so expected is matched
    // by position.
    ASSERT_EQ(tables.size(), std::size(expected));
    for (std::size_t i = 0; i < tables.size(); ++i) {
      SCOPED_TRACE(expected[i].name);
      const ExportQuery& query = tables[i].definition;
      EXPECT_EQ(query.name, QLatin1String(expected[i].name));
      // The SQL is compared exactly, spacing included, so "select *   from power" must keep its
      // three spaces.
      EXPECT_EQ(query.sql, QLatin1String(expected[i].sql));
      // The five live queries have memoKind 0, and the five stored ones count from 1. For example,
      // i = 5 (ADOpowermemo) gives 1 and i = 9 (ADOdyxbmemo) gives 5.
      EXPECT_EQ(query.memoKind, i < 5 ? 0 : static_cast<int>(i) - 4);
      // Every declared field names a column of its table, or is the calculated cos or sin.
      ASSERT_NO_THROW(tables[i].query->Open());
      // Opening the query yields the range fields plus the exported ones. For ADOpower that is 5 +
      // 22 = 27 fields, while ExportedFields keeps only the 22.
      EXPECT_EQ(tables[i].query->FieldCount(), expected[i].rangeFields + expected[i].exported);
      EXPECT_EQ(static_cast<int>(ExportedFields(tables[i]).size()), expected[i].exported);
      // In every query the two range indices sit at the same fixed positions, 1 and 3.
      EXPECT_EQ(tables[i].query->Fields(1)->FieldName(), QStringLiteral("volt_amp_real_index"));
      EXPECT_EQ(tables[i].query->Fields(3)->FieldName(), QStringLiteral("current_amp_real_index1"));
    }
  }
}

// Each entry pairs one column's English and Chinese title. The spelling is compared exactly as
// declared.
TEST_F(ExportTextsTest, TitlesReadAsTheyStandInEachEdition) {
  struct Title {
    const char* query;
    const char* column;
    const char* english;
    const char* chinese;
  };
  const Title titles[] = {
      {"ADOpower", "true_power", "ACTIVE", "有功"},
      {"ADOpower", "reactive_powe", "REACTIVE_POWER", "无功功率"},
      {"ADOpower", "voltage_max;", "VOLTAGE_MAX", "电压极大值"},
      {"ADOpowerys", "volt_peak_max", "VOLTAG_PEAK_MAX", "电压峰值极大值"},
      {"ADOpowerys", "current_peak_min", "CURRENT_PEAK_MIN", "电电流峰值极小值"},
      {"ADOpowerys", "cos", "COS", "Cos"},
      {"ADOthreepowerys", "true_power", "ACTIVE POWER", "有功"},
      {"ADOthreepowerys", "volt_peak_max", "VOLTAGE_MAX", "电压极大值"},
      {"ADOthreepowerys", "volt_peak_min", "VOLTAGE_MIN", "电压极小值"},
      {"ADOdlxb", "current11", "HARMONIC ELEVENT", "谐波11"},
      {"ADOdlxb", "current19", "HARMONIC NINTEEN", "谐波19"},
      {"ADOdlxb", "thr_f", "THR_F", "thr_f"},
      {"ADOdyxb", "volt11", "HARMONIC ELEVEN", "谐波11"},
      {"ADOdyxb", "volt19", "HARMONIC NINTEEN", "谐波19"},
      {"ADOdyxb", "vol", "VOLTAGE", "电压"},
      {"ADOpowermemo", "mode", "DATAID", "编号"},
      {"ADOpowermemo", "reactive_powe", "REACTIVE_POWER", "无功"},
      {"ADOpowermemo", "current_peak_max", "CURRENT_MAX", "电流峰值极大值"},
      {"ADOpowermemo", "current_peak_min", "CURRENT_MIN", "电流峰值极小值"},
      {"ADOpowerysmemo", "volt_peak_max", "VOLTAG_PEAK_MAX", "电压峰值极大值"},
      {"ADOthreepowerysmemo", "phase_angle", "phase_angle", "相位"},
      {"ADOthreepowerysmemo", "volt_peak_max", "VOLTAGE_MAX", "电压峰值极大值"},
      {"ADOthreepowerysmemo", "reactive_power_factor", "REACTIVE_POWER_FACTOR", "无功因数"},
      {"adodlxbmemo", "current11", "HARMONIC ELEVENT", "谐波11"},
      {"adodlxbmemo", "current20", "HARMONIC TWENTY", "谐波20"},
      {"adodlxbmemo", "THD_F", "THD_F", "THD_F"},
      {"ADOdyxbmemo", "vol19", "HARMONIC NINTEEN", "谐波19"},
      {"ADOdyxbmemo", "rq", "TIME", "时间"},
  };
  for (const Title& title : titles) {
    SCOPED_TRACE(std::string(title.query) + "." + title.column);
    // The tables are made once per entry, before either edition is set.
    std::vector<ExportTable> tables = MakeExportTables(ADOConnection1);
    const ExportColumn& column =
        ColumnNamed(TableNamed(tables, title.query).definition, title.column);
    // The same column gives different titles after SetEdition, so ExportTitle reads the edition at
    // call time, not when the tables were made.
    SetEdition(Edition::English);
    EXPECT_EQ(ExportTitle(column), QString::fromUtf8(title.english));
    SetEdition(Edition::Chinese);
    EXPECT_EQ(ExportTitle(column), QString::fromUtf8(title.chinese));
  }
}

// The Chinese edition declares the cosine before the sine, also where the English one does not.
TEST_F(ExportTextsTest, TheChineseEditionDeclaresEveryCosineBeforeItsSine) {
  // Returns the titles of a query's last four exported columns, in declared order, using the
  // edition in force when it is called. It relies on every query exporting at least four columns.
  const auto lastFields = [this](const char* name) {
    std::vector<ExportTable> tables = MakeExportTables(ADOConnection1);
    QStringList names;
    for (const ExportColumn& column : ExportedColumns(TableNamed(tables, name).definition))
      names << ExportTitle(column);
    return names.mid(names.size() - 4);
  };
  // In English, three-phase declares SIN before COS while single phase declares COS before SIN.
  // The Chinese lines below show Cos first in both, and in the three-phase store as well.
  EXPECT_EQ(lastFields("ADOthreepowerys"), QStringList({"FREQUENCY", "SIN", "COS", "TIME"}));
  EXPECT_EQ(lastFields("ADOpowerys"), QStringList({"FREQUENCY", "COS", "SIN", "TIME"}));
  SetEdition(Edition::Chinese);
  EXPECT_EQ(lastFields("ADOthreepowerys"), QStringList({"频率", "Cos", "Sin", "时间"}));
  EXPECT_EQ(lastFields("ADOpowerys"), QStringList({"频率", "Cos", "Sin", "时间"}));
  EXPECT_EQ(lastFields("ADOthreepowerysmemo"), QStringList({"频率", "Cos", "Sin", "时间"}));
}

}  // namespace
