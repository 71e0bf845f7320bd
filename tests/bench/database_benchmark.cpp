// Rows appended per second through the data-access layer, one post per row as the decoders do,
// and the time to open a table of 200,000 rows and show its last page of a grid. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter="AppendPowerRows|OpenAndShowLastPage"
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QStringList>

#include "platform/adoconnection.h"
#include "platform/adotable.h"
#include "platform/sqldialect.h"
#include "support/programfolderfixture.h"

namespace {

constexpr int pageRows = 30;

// A program folder with a fresh database file and the connection on it.
struct Database {
  Database() {
    connection.SetConnectionString(ConnectionStringFor(folder.InstallDatabase()));
    connection.Open();
  }
  ProgramFolderFixture folder;
  TADOConnection connection;
};

// Fills power with rows of varied values straight through the engine, in one transaction.
void FillPower(TADOConnection& connection, int rows) {
  QStringList names;
  QStringList values;
  for (const TColumn& column :
       connection.TableColumns(QStringLiteral("main"), QStringLiteral("power"))) {
    if (column.type == ftAutoInc) continue;
    names << QuoteIdentifier(column.name);
    if (column.name == QLatin1String("rq")) {
      values << QStringLiteral("45000 + i / 86400.0");
    } else {
      values << (column.type == ftFloat ? QStringLiteral("(i % 6000) * 0.1")
                                        : QStringLiteral("i % 4"));
    }
  }
  connection.Execute({QStringLiteral("BEGIN"), {}});
  connection.Execute(
      {QStringLiteral("INSERT INTO power (%1) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                      "SELECT i + 1 FROM n WHERE i < ?) SELECT %2 FROM n")
           .arg(names.join(','), values.join(',')),
       {rows}});
  connection.Execute({QStringLiteral("COMMIT"), {}});
}

// One live power row as the decoder appends it: range bytes as integers, every float as its
// display text, the time stamp as a date-time.
void BM_AppendPowerRows(benchmark::State& state) {
  Database database;
  TADOTable ADOTable1(QStringLiteral("ADOTable1"));
  ADOTable1.SetConnection(&database.connection);
  ADOTable1.SetTableName(QStringLiteral("power"));
  ADOTable1.Open();
  const QStringList texts{QStringLiteral("  1.25"), QStringLiteral("230.4"),
                          QStringLiteral("32568"), QStringLiteral(" 50.0")};
  int row = 0;
  for (auto _ : state) {
    ADOTable1.Append();
    for (int position = 0; position <= 4; ++position) {
      ADOTable1.Fields(position)->SetAsInteger(position % 4);
    }
    for (int position = 5; position <= 25; ++position) {
      ADOTable1.Fields(position)->SetAsString(texts[(row + position) % texts.size()]);
    }
    ADOTable1.Fields(26)->SetAsDateTime(QDateTime::currentDateTime());
    ADOTable1.Post();
    ++row;
  }
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AppendPowerRows)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Close and open the table, move to its last record and read the fields of the last page's
// rows as text, as a grid showing the newest rows does.
void BM_OpenAndShowLastPage(benchmark::State& state) {
  Database database;
  FillPower(database.connection, static_cast<int>(state.range(0)));
  TADOTable ADOTable1(QStringLiteral("ADOTable1"));
  ADOTable1.SetConnection(&database.connection);
  ADOTable1.SetTableName(QStringLiteral("power"));
  for (auto _ : state) {
    ADOTable1.Close();
    ADOTable1.Open();
    ADOTable1.Last();
    ADOTable1.MoveBy(1 - pageRows);
    for (int row = 0; row < pageRows; ++row) {
      for (int field = 0; field < ADOTable1.FieldCount(); ++field) {
        benchmark::DoNotOptimize(ADOTable1.Fields(field)->AsString());
      }
      ADOTable1.Next();
    }
  }
  state.counters["rows"] = static_cast<double>(ADOTable1.RecordCount());
}
BENCHMARK(BM_OpenAndShowLastPage)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
