// The database file that the build makes: its tables, their columns in order and their types,
// read straight from the file.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <vector>

#include "link/livetables.h"
#include "link/storedtables.h"
#include "platform/adotable.h"
#include "support/databasefixture.h"

namespace {

// Compared field by field. The lists are compared position by position, so column order matters as
// much as the types.
struct Column {
  QString name;
  QString type;  // the declared type, or "COUNTER" for an AUTOINCREMENT key

  bool operator==(const Column&) const = default;
};

// gtest finds this by argument-dependent lookup and prints a mismatched column as "name type".
void PrintTo(const Column& column, std::ostream* out) {
  *out << column.name.toStdString() << ' ' << column.type.toStdString();
}

using Columns = std::vector<Column>;

// Gives every name in the list the same type, keeping their order.
Columns Typed(const QString& type, const QStringList& names) {
  Columns columns;
  for (const QString& name : names) columns.push_back({name, type});
  return columns;
}
Columns Small(const QStringList& names) { return Typed(QStringLiteral("SMALLINT"), names); }
Columns Int(const QStringList& names) { return Typed(QStringLiteral("INTEGER"), names); }
Columns Doubles(const QStringList& names) { return Typed(QStringLiteral("DOUBLE"), names); }
Columns Counter(const QString& name) { return {{name, QStringLiteral("COUNTER")}}; }
Columns Text40(const QString& name) { return {{name, QStringLiteral("TEXT(40)")}}; }

// name, name_max, name_min
QStringList Three(const QString& name) {
  // For example, Three("voltage") gives voltage, voltage_max, voltage_min.
  return {name, name + QStringLiteral("_max"), name + QStringLiteral("_min")};
}
// For example, Numbered("current") gives current1 to current20.
QStringList Numbered(const QString& prefix) {
  QStringList names;
  for (int n = 1; n <= 20; ++n) names << prefix + QString::number(n);
  return names;
}
// Joins the parts in the order given, which becomes the expected column order of the table.
Columns Join(std::initializer_list<Columns> parts) {
  Columns all;
  for (const Columns& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// power and powermemo take the first name as SMALLINT and the other four as INTEGER through
// mid(1).
const QStringList ranges{"volt_amp_index", "volt_amp_real_index", "current_amp_real_index",
                         "current_amp_real_index1", "measure_overflow_flag"};
// Adds three_phasevol_status before the overflow flag, making six range columns.
const QStringList threePhaseRanges{"volt_amp_index",         "volt_amp_real_index",
                                   "current_amp_real_index", "current_amp_real_index1",
                                   "three_phasevol_status",  "measure_overflow_flag"};
const QStringList powers =
    Three("true_power") + QStringList{"appear_power", "app_power_max", "app_power_min"};
const QStringList voltagesAndCurrents =
    Three("voltage") + Three("volt_peak") + Three("current") + Three("current_peak");
// The single-phase power columns of power and powermemo, from true_power to rq.
const QStringList singlePhase =
    powers +
    QStringList{"power_factor", "reactive_powe", "voltage", "voltage_max;", "voltage_min"} +
    Three("volt_peak") + Three("current") + Three("current_peak") + QStringList{"frequency", "rq"};

struct TableCase {
  QString table;
  Columns columns;
};

// One entry for each record table, with its full column list in file order. MEMOs has no COUNTER:
// its bh is a plain INTEGER. PowerYs and powerysmemo put their COUNTER bh before a DOUBLE max. The
// names must match exactly as written.
std::vector<TableCase> Tables() {
  return {
      {"power",
       Join({Small({ranges[0]}), Int(ranges.mid(1)), Doubles(singlePhase), Counter("max")})},
      {"PowerYs", Join({Small(ranges),
                        Doubles(QStringList{"phase_angle"} + voltagesAndCurrents +
                                QStringList{"frequency", "rq"}),
                        Counter("bh"), Doubles({"max"})})},
      {"ThreePowerYs", Join({Small(threePhaseRanges),
                             Doubles(QStringList{"phase_angle"} + powers + voltagesAndCurrents +
                                     QStringList{"frequency", "rq"}),
                             Counter("max")})},
      {"dlxb", Join({Int(ranges),
                     Doubles(QStringList{"current"} + Numbered("current") +
                             QStringList{"thr_f", "thr_r", "frequency", "rq"}),
                     Counter("max")})},
      {"dyxb", Join({Int(QStringList{"volt_amp_index;"} + ranges.mid(1)),
                     Doubles(QStringList{"vol"} + Numbered("volt") +
                             QStringList{"thr_f", "thr_r", "frequency", "rq"}),
                     Counter("max")})},
      {"MEMOs", Join({Int({"bh"}), Text40("modename"), Int({"mode"}), Small(threePhaseRanges),
                      Doubles(powers +
                              QStringList{"power_factor", "phase_angle", "reactive_power",
                                          "reactive_power_factor"} +
                              voltagesAndCurrents + QStringList{"frequency", "THD_F", "THD_R"} +
                              Numbered("harmonic") + QStringList{"rq"})})},
      {"powermemo", Join({Int({"mode"}), Small({ranges[0]}), Int(ranges.mid(1)),
                          Doubles(singlePhase), Counter("max")})},
      {"powerysmemo", Join({Int({"mode"}), Small(ranges),
                            Doubles(QStringList{"power_factor", "phase_angle"} +
                                    voltagesAndCurrents + QStringList{"frequency", "rq"}),
                            Counter("bh"), Doubles({"max"})})},
      {"ThreePowerysmemo", Join({Int({"mode"}), Small(threePhaseRanges),
                                 Doubles(powers +
                                         QStringList{"power_factor", "phase_angle",
                                                     "reactive_power", "reactive_power_factor"} +
                                         voltagesAndCurrents + QStringList{"frequency", "rq"}),
                                 Counter("max")})},
      {"dlxbmemo",
       Join({Int(QStringList{"mode"} + ranges), Doubles(QStringList{"frequency", "THD_F", "THD_R"} +
                                                        Numbered("current") + QStringList{"rq"})})},
      {"dyxbmemo",
       Join({Int(QStringList{"mode"} + ranges), Doubles(QStringList{"frequency", "THD_F", "THD_R"} +
                                                        Numbered("vol") + QStringList{"rq"})})},
  };
}

class Schema : public ::testing::Test {
 protected:
  void SetUp() override {
    // A named connection so that this fixture opens its own handle on the installed file without
    // using the default connection.
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema"));
    database_.setDatabaseName(folder_.InstallDatabase());
    ASSERT_TRUE(database_.open());
  }
  void TearDown() override {
    database_.close();
    // Qt keeps a connection in use while any QSqlDatabase still refers to it. The handle is
    // emptied first so that removeDatabase can drop it.
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("schema"));
  }

  // Returns the first column of each row, or an empty list when the query yields nothing.
  QStringList Strings(const QString& sql) {
    QStringList values;
    QSqlQuery query(sql, database_);
    while (query.next()) values << query.value(0).toString();
    return values;
  }

  Columns ColumnsOf(const QString& table) {
    // Looks for AUTOINCREMENT in the table's CREATE text, which SQLite keeps in sqlite_master.
    const bool counted =
        Strings(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table))
            .join(QString())
            .contains(QLatin1String("AUTOINCREMENT"));
    Columns columns;
    QSqlQuery query(QStringLiteral("SELECT name, type, pk FROM pragma_table_info('%1')").arg(table),
                    database_);
    while (query.next()) {
      // Only in a table declared with AUTOINCREMENT is the column with pk 1 reported as COUNTER.
      // Every other column keeps its declared type.
      const bool counter = counted && query.value(2).toInt() == 1;
      columns.push_back({query.value(0).toString(),
                         counter ? QStringLiteral("COUNTER") : query.value(1).toString()});
    }
    return columns;
  }

  ProgramFolderFixture folder_;
  QSqlDatabase database_;
};

TEST_F(Schema, HoldsTheRecordTablesAndTemp) {
  // sqlite_sequence is made by SQLite for the AUTOINCREMENT tables. temp has no column case, so it
  // is named here.
  QStringList expected{"temp", "sqlite_sequence"};
  for (const TableCase& c : Tables()) expected << c.table;
  QStringList tables = Strings(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
  tables.sort();
  expected.sort();
  EXPECT_EQ(tables, expected);
}

TEST_F(Schema, EveryTableHasItsColumnsInOrderWithTheirTypes) {
  for (const TableCase& c : Tables()) {
    SCOPED_TRACE(c.table.toStdString());
    EXPECT_EQ(ColumnsOf(c.table), c.columns);
  }
}

// The program takes the tables' column names, order and positions from their descriptions.
const TableDescription* const describedTables[] = {
    &PowerTable,     &PowerYsTable,     &ThreePowerYsTable,
    &DlxbTable,      &DyxbTable,        &MemosTable,
    &PowermemoTable, &PowerysmemoTable, &ThreePowerysmemoTable,
    &DlxbmemoTable,  &DyxbmemoTable};

QString SchemaType(ColumnType type) {
  switch (type) {
    case ColumnType::SmallInt:
      return QStringLiteral("SMALLINT");
    case ColumnType::Integer:
      return QStringLiteral("INTEGER");
    case ColumnType::Double:
      return QStringLiteral("DOUBLE");
    case ColumnType::Text40:
      return QStringLiteral("TEXT(40)");
    case ColumnType::Counter:
      return QStringLiteral("COUNTER");
    // Calculated columns have no schema type and end up with an empty string. The test below
    // leaves them out before calling this.
    case ColumnType::Calculated:
      break;
  }
  return QString();
}

TEST_F(Schema, HoldsTheDescribedTablesAndTemp) {
  QStringList expected{"temp", "sqlite_sequence"};
  for (const TableDescription* table : describedTables) expected << table->name;
  QStringList tables = Strings(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
  tables.sort();
  expected.sort();
  EXPECT_EQ(tables, expected);
}

// Every column of a description but the calculated fields, in the description's order.
TEST_F(Schema, EveryTableHasTheColumnsOfItsDescription) {
  for (const TableDescription* table : describedTables) {
    SCOPED_TRACE(table->name);
    Columns described;
    for (const ColumnDescription& column : table->columns) {
      // Calculated fields are not stored, so the file must hold only the other columns, in the
      // same order.
      if (column.type != ColumnType::Calculated) {
        described.push_back({QString::fromUtf8(column.name), SchemaType(column.type)});
      }
    }
    EXPECT_EQ(ColumnsOf(QString::fromUtf8(table->name)), described);
  }
}

// The record views look up the record of a strip-chart sample by its time stamp.
TEST_F(Schema, TheTimeStampLookupsOfTheStripChartTablesUseAnIndex) {
  // A lookup on rq between two time stamps must use an index for each of the three strip-chart
  // tables.
  for (const char* table : {"power", "PowerYs", "ThreePowerYs"}) {
    QSqlQuery plan(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid FROM %1 WHERE rq BETWEEN 1 AND 2")
            .arg(QLatin1String(table)),
        database_);
    QString details;
    while (plan.next()) details += plan.value(3).toString();
    EXPECT_TRUE(details.contains(QLatin1String("INDEX"))) << table << ": " << details.toStdString();
  }
}

TEST_F(Schema, TheFileIsInWriteAheadLogMode) {
  // journal_mode returns one row naming the mode, so the file must already be set to WAL.
  EXPECT_EQ(Strings(QStringLiteral("PRAGMA journal_mode")), QStringList{"wal"});
}

using StoredRecordPositions = DatabaseTest;

// The positions follow the MEMOs column order: three leading columns and six range columns put the
// overflow flag at 8. Twelve voltages and currents then lead to frequency at 31, and the twenty
// harmonics run from 34 to 53, before rq at 54.
TEST_F(StoredRecordPositions, MemosFieldsByPositionAreThoseTheDecodersWrite) {
  const std::unique_ptr<TADOTable> memos = OpenTable(QStringLiteral("MEMOs"));
  ASSERT_EQ(memos->FieldCount(), 55);
  for (const auto& [position, name] :
       std::vector<std::pair<int, const char*>>{{0, "bh"},
                                                {1, "modename"},
                                                {2, "mode"},
                                                {7, "three_phasevol_status"},
                                                {8, "measure_overflow_flag"},
                                                {31, "frequency"},
                                                {34, "harmonic1"},
                                                {53, "harmonic20"},
                                                {54, "rq"}}) {
    EXPECT_EQ(memos->Fields(position)->FieldName(), QString::fromLatin1(name)) << position;
  }
}

}  // namespace
