// The data-access layer beside plain SQLite doing the same work: the sqlite3 C API on a
// connection of its own to the same file, with the same journal and synchronisation. Each
// benchmark's time is the layer's mean; the counters give the best run of the layer ("layer_ms")
// and of plain SQLite ("plain_ms"), their ratio ("ratio") and, for the reads, how far the peak
// resident memory rose while each side read ("layer_MB", "plain_MB"). Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter=Database
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "benchsizes.h"
#include "comparison.h"
#include "platform/adoconnection.h"
#include "platform/adoquery.h"
#include "platform/adotable.h"
#include "platform/sqldialect.h"
#include "reports/memorebuild.h"
#include "support/plainsqlite.h"
#include "support/processmemory.h"
#include "support/programfolderfixture.h"

namespace {

constexpr int pageRows = 30;

// The statements the export runs to see whether any table holds rows.
const QStringList exportPreChecks{"select * from power",        "select * from powerys",
                                  "select * from threepowerys", "select * from dlxb",
                                  "select * from dyxb",         "select * from powermemo",
                                  "select * from powerysmemo",  "select * from threepowerysmemo",
                                  "select * from dlxbmemo",     "select * from dyxbmemo"};
const QStringList exportTables{"power",    "PowerYs",   "ThreePowerYs", "dlxb",
                               "dyxb",     "powermemo", "powerysmemo",  "ThreePowerysmemo",
                               "dlxbmemo", "dyxbmemo"};

// The store columns of single-phase power and the MEMOs columns they are copied from.
const std::vector<std::pair<const char*, const char*>> powerMemoColumns{
    {"mode", "bh"},
    {"volt_amp_index", "volt_amp_index"},
    {"volt_amp_real_index", "volt_amp_real_index"},
    {"current_amp_real_index", "current_amp_real_index"},
    {"current_amp_real_index1", "current_amp_real_index1"},
    {"measure_overflow_flag", "measure_overflow_flag"},
    {"true_power", "true_power"},
    {"true_power_max", "true_power_max"},
    {"true_power_min", "true_power_min"},
    {"appear_power", "appear_power"},
    {"app_power_max", "app_power_max"},
    {"app_power_min", "app_power_min"},
    {"power_factor", "power_factor"},
    {"reactive_powe", "reactive_power"},
    {"voltage", "voltage"},
    {"voltage_max;", "voltage_max"},
    {"voltage_min", "voltage_min"},
    {"volt_peak", "volt_peak"},
    {"volt_peak_max", "volt_peak_max"},
    {"volt_peak_min", "volt_peak_min"},
    {"current", "current"},
    {"current_max", "current_max"},
    {"current_min", "current_min"},
    {"current_peak", "current_peak"},
    {"current_peak_max", "current_peak_max"},
    {"current_peak_min", "current_peak_min"},
    {"frequency", "frequency"},
    {"rq", "rq"}};

double TimeStampOf(int row) { return 45000.0 + row / 86400.0; }

// A program folder with a fresh database file, the layer's connection on it and plain SQLite's.
struct Database {
  Database() {
    connection.SetConnectionString(ConnectionStringFor(file));
    connection.Open();
  }

  void Exec(const QString& sql) { engine.Exec(sql); }
  sqlite3_stmt* Prepare(const QString& sql) { return engine.Prepare(sql); }

  // Fills a table with rows of varied values in one statement: time stamps in order, MEMOs rows
  // all of single-phase power.
  void Fill(const QString& table, int rows) {
    QStringList names;
    QStringList values;
    for (const TColumn& column : connection.TableColumns(QStringLiteral("main"), table)) {
      if (column.type == ftAutoInc) continue;
      names << QuoteIdentifier(column.name);
      if (column.name == QLatin1String("rq")) {
        values << QStringLiteral("45000.0 + i / 86400.0");
      } else if (column.name == QLatin1String("bh") || column.name == QLatin1String("mode")) {
        values << (table == QLatin1String("MEMOs") && column.name == QLatin1String("mode")
                       ? QStringLiteral("1")
                       : QStringLiteral("i"));
      } else if (column.type == ftWideString) {
        values << QStringLiteral("'Single-phase power(store)'");
      } else {
        values << (column.type == ftFloat ? QStringLiteral("(i % 6000) * 0.1")
                                          : QStringLiteral("i % 4"));
      }
    }
    Exec(
        QStringLiteral("BEGIN; INSERT INTO %1 (%2) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                       "SELECT i + 1 FROM n WHERE i + 1 < %3) SELECT %4 FROM n; COMMIT")
            .arg(QuoteIdentifier(table), names.join(','), QString::number(rows), values.join(',')));
  }

  ProgramFolderFixture folder;
  const QString file = folder.InstallDatabase();
  TADOConnection connection;
  PlainSqlite engine{file};
};

void OpenStatement(TADOQuery& query, const QString& statement) {
  query.Close();
  query.SQL().clear();
  query.SQL().append(statement);
  query.Open();
}

// Open a select, read its record count, and read every field of every row in order.
void LayerScan(TADOQuery& query, const QString& statement) {
  OpenStatement(query, statement);
  benchmark::DoNotOptimize(query.RecordCount());
  const int fields = query.FieldCount();
  for (query.First(); !query.Eof(); query.Next()) {
    for (int field = 0; field < fields; ++field) {
      benchmark::DoNotOptimize(query.Fields(field)->Value());
    }
  }
}

void PlainScan(Database& database, const QString& statement) {
  sqlite3_stmt* select = database.Prepare(statement);
  const int columns = sqlite3_column_count(select);
  while (sqlite3_step(select) == SQLITE_ROW) {
    for (int column = 0; column < columns; ++column) {
      switch (sqlite3_column_type(select, column)) {
        case SQLITE_INTEGER:
          benchmark::DoNotOptimize(sqlite3_column_int64(select, column));
          break;
        case SQLITE_FLOAT:
          benchmark::DoNotOptimize(sqlite3_column_double(select, column));
          break;
        case SQLITE_TEXT:
          benchmark::DoNotOptimize(sqlite3_column_text(select, column));
          break;
        default:
          break;
      }
    }
  }
  sqlite3_finalize(select);
}

// "select * from power order by rq" (0) and "select * from power" (1) read through.
void BM_DatabaseScan(benchmark::State& state) {
  const QString statement = state.range(0) == 0 ? QStringLiteral("select * from power order by rq")
                                                : QStringLiteral("select * from power");
  Database database;
  database.Fill(QStringLiteral("power"), static_cast<int>(state.range(1)));
  TADOQuery query(QStringLiteral("ADOQuery1"));
  query.SetConnection(&database.connection);
  // Memory is measured on a second read, once each connection's page cache has filled.
  LayerScan(query, statement);
  query.Close();
  PlainScan(database, statement);
  state.counters["layer_MB"] = PeakGrowthMB([&] { LayerScan(query, statement); });
  query.Close();
  state.counters["plain_MB"] = PeakGrowthMB([&] { PlainScan(database, statement); });
  Comparison comparison(state);
  for (auto _ : state) {
    comparison.Run([&] { LayerScan(query, statement); }, [&] { PlainScan(database, statement); });
  }
}
BENCHMARK(BM_DatabaseScan)
    ->ArgsProduct({{0, 1}, RecordCounts({10000, 65535, 200000})})
    ->ArgNames({"unordered", "rows"})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

// The scratch query opening each statement in turn, as the forms do, and reading it with read;
// beside it plain, doing the same work.
void CompareOpens(benchmark::State& state, Database& database, const QStringList& statements,
                  const std::function<void(TADOQuery&)>& read, const std::function<void()>& plain) {
  TADOQuery qtemp(QStringLiteral("qtemp"));
  qtemp.SetConnection(&database.connection);
  Comparison comparison(state);
  for (auto _ : state) {
    comparison.Run(
        [&] {
          for (const QString& statement : statements) {
            OpenStatement(qtemp, statement);
            read(qtemp);
          }
        },
        plain);
  }
}

// The export's ten checks for rows, each table holding the same number of rows. Plain SQLite
// counts the rows of each table (0) or steps through their keys (1).
void BM_DatabaseExportPreChecks(benchmark::State& state) {
  QStringList plainSelects;
  for (const QString& table : exportTables) {
    plainSelects << (state.range(0) == 0 ? QStringLiteral("SELECT count(*) FROM %1")
                                         : QStringLiteral("SELECT rowid FROM %1"))
                        .arg(QuoteIdentifier(table));
  }
  Database database;
  for (const QString& table : exportTables) {
    database.Fill(table, static_cast<int>(state.range(1)));
  }
  CompareOpens(
      state, database, exportPreChecks,
      [](TADOQuery& qtemp) { benchmark::DoNotOptimize(qtemp.RecordCount() > 0); },
      [&] {
        for (const QString& statement : plainSelects) {
          sqlite3_stmt* select = database.Prepare(statement);
          while (sqlite3_step(select) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(select, 0));
          }
          sqlite3_finalize(select);
        }
      });
}
BENCHMARK(BM_DatabaseExportPreChecks)
    ->ArgsProduct({{0, 1}, RecordCounts({10000, 65535, 200000})})
    ->ArgNames({"plain_keys", "rows"})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

// The store-table rebuild of single-phase power through RebuildMemoTables: it empties powermemo,
// reads the stored records of the kind through the scratch query and appends each to powermemo
// through the report's query, one post per row, letting the event loop run once per row, all in
// one transaction.
void LayerRebuild(TADOQuery& qtemp, TADOQuery& target) {
  const MemoRebuildTarget targets[] = {{1, target}};
  RebuildMemoTables(targets, qtemp);
}

// The same in plain SQLite: one transaction, the emptying, then each row of the source statement
// bound into one prepared insert, the event loop running once per row.
void PlainRebuild(Database& database) {
  database.Exec(QStringLiteral("BEGIN; DELETE FROM powermemo"));
  sqlite3_stmt* select = database.Prepare(QStringLiteral("select * from memos where mode=1"));
  QStringList stores;
  std::vector<int> sources;
  for (const auto& [store, memo] : powerMemoColumns) {
    stores << QuoteIdentifier(QString::fromLatin1(store));
    for (int column = 0; column < sqlite3_column_count(select); ++column) {
      if (qstrcmp(sqlite3_column_name(select, column), memo) == 0) sources.push_back(column);
    }
  }
  sqlite3_stmt* insert =
      database.Prepare(QStringLiteral("INSERT INTO powermemo (%1) VALUES (%2)")
                           .arg(stores.join(','), QStringList(stores.size(), "?").join(',')));
  while (sqlite3_step(select) == SQLITE_ROW) {
    QCoreApplication::processEvents();
    for (std::size_t column = 0; column < sources.size(); ++column) {
      sqlite3_bind_value(insert, static_cast<int>(column) + 1,
                         sqlite3_column_value(select, sources[column]));
    }
    if (sqlite3_step(insert) != SQLITE_DONE) database.engine.Fail();
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_finalize(select);
  database.Exec(QStringLiteral("COMMIT"));
}

// Each side starts on a write-ahead log emptied into the file; "layer_wal_MB" and "plain_wal_MB"
// give the size of the log that each side leaves. With synced 0 both sides run without
// synchronisation. MEMOs holds the given number of records of each of the five kinds, so that the
// source statement passes over five times the rows it copies, as after a full download.
void BM_DatabaseRebuild(benchmark::State& state) {
  Database database;
  if (state.range(0) == 0) {
    database.connection.Execute({QStringLiteral("PRAGMA synchronous = OFF"), {}});
    database.Exec(QStringLiteral("PRAGMA synchronous = OFF"));
  }
  const int rows = static_cast<int>(state.range(1));
  database.Fill(QStringLiteral("MEMOs"), rows);
  QStringList names;
  for (const TColumn& column :
       database.connection.TableColumns(QStringLiteral("main"), QStringLiteral("MEMOs"))) {
    if (column.type != ftAutoInc) names << QuoteIdentifier(column.name);
  }
  for (int kind = 2; kind <= 5; ++kind) {
    QStringList values = names;
    values.replace(values.indexOf(QuoteIdentifier(QStringLiteral("mode"))), QString::number(kind));
    database.Exec(QStringLiteral("INSERT INTO memos (%1) SELECT %2 FROM memos WHERE mode = 1")
                      .arg(names.join(','), values.join(',')));
  }
  TADOQuery qtemp(QStringLiteral("qtemp"));
  qtemp.SetConnection(&database.connection);
  TADOQuery ADOQuery1(QStringLiteral("ADOQuery1"));
  ADOQuery1.SetConnection(&database.connection);
  ADOQuery1.SQL().append(QStringLiteral("select * from powermemo"));
  const QString log = database.file + QStringLiteral("-wal");
  // Each side also starts with the other's writes on the disk, so that it waits for none of them.
  const auto emptyLog = [&] {
    database.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    sync();
  };
  Comparison comparison(state);
  for (auto _ : state) {
    comparison.Run(
        [&] {
          LayerRebuild(qtemp, ADOQuery1);
          state.counters["layer_wal_MB"] = static_cast<double>(QFileInfo(log).size()) / 1e6;
        },
        [&] {
          PlainRebuild(database);
          state.counters["plain_wal_MB"] = static_cast<double>(QFileInfo(log).size()) / 1e6;
        },
        emptyLog);
  }
  if (ADOQuery1.RecordCount() != rows) state.SkipWithError("the rebuild copied too few rows");
}
BENCHMARK(BM_DatabaseRebuild)
    ->ArgsProduct({{1, 0}, RecordCounts({10000, 65535, 200000})})
    ->ArgNames({"synced", "rows"})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

// A hundred chart-cursor lookups of a stored time stamp, without (0) and with (1) the schema's
// index on rq: the scratch query opened on each lookup's statement, beside one prepared statement
// of plain SQLite bound anew to each time stamp.
void BM_DatabaseTimeStampLookup(benchmark::State& state) {
  constexpr int lookups = 100;
  const int rows = static_cast<int>(state.range(1));
  Database database;
  database.Fill(QStringLiteral("power"), rows);
  if (state.range(0) == 0) database.Exec(QStringLiteral("DROP INDEX power_rq"));
  std::vector<double> stamps;
  QStringList statements;
  for (int lookup = 0; lookup < lookups; ++lookup) {
    stamps.push_back(TimeStampOf(lookup * (rows / lookups)));
    statements << QStringLiteral("select max from power where rq=") +
                      QString::number(stamps.back(), 'g', 15);
  }
  sqlite3_stmt* lookup = database.Prepare(QStringLiteral("SELECT max FROM power WHERE rq = ?"));
  CompareOpens(
      state, database, statements,
      [](TADOQuery& qtemp) { benchmark::DoNotOptimize(qtemp.Fields(0)->AsInteger()); },
      [&] {
        for (const double stamp : stamps) {
          sqlite3_bind_double(lookup, 1, stamp);
          if (sqlite3_step(lookup) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int(lookup, 0));
          }
          sqlite3_reset(lookup);
        }
      });
  sqlite3_finalize(lookup);
}
BENCHMARK(BM_DatabaseTimeStampLookup)
    ->ArgsProduct({{0, 1}, RecordCounts({10000, 65535, 200000})})
    ->ArgNames({"indexed", "rows"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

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
BENCHMARK(BM_AppendPowerRows)->Unit(benchmark::kMicrosecond)->UseRealTime()->Apply(OnceInSmallRun);

// Close and open the table, move to its last record and read the fields of the last page's
// rows as text, as a grid showing the newest rows does.
void BM_OpenAndShowLastPage(benchmark::State& state) {
  Database database;
  database.Fill(QStringLiteral("power"), static_cast<int>(state.range(0)));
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
BENCHMARK(BM_OpenAndShowLastPage)
    ->Arg(RecordCount(200000))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

}  // namespace
