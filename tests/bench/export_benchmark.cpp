// The export dialog's Export click on full tables: the English edition's ten files and the
// Chinese edition's workbook, each with the rebuild of the five store tables from MEMOs, and the
// rebuild on its own, each beside plain SQLite (its C interface, with prepared statements) and the
// writer underneath doing the same work, in the counters of Comparison; and further parts of the
// click on their own (the pre-check of the Chinese edition, the reading of the ten queries, the
// files and the display texts). Every table holds the record count given, MEMOs five times as
// many. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter="Export"
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "benchsizes.h"
#include "comparison.h"
#include "link/ajtfrm.h"
#include "link/edition.h"
#include "platform/adoconnection.h"
#include "platform/adoquery.h"
#include "platform/biffwriter.h"
#include "platform/progressbar.h"
#include "platform/screen.h"
#include "platform/sqldialect.h"
#include "reports/exporttexts.h"
#include "reports/memorebuild.h"
#include "reports/outfrm.h"
#include "reports/workbooktext.h"
#include "reports/xlsexport.h"
#include "support/plainsqlite.h"
#include "support/processmemory.h"
#include "support/programfolderfixture.h"

namespace {

const char* const liveTables[] = {"power", "PowerYs", "ThreePowerYs", "dlxb", "dyxb"};
const char* const storeTables[] = {"powermemo", "powerysmemo", "ThreePowerysmemo", "dlxbmemo",
                                   "dyxbmemo"};

// The value of a column in row i: range indexes within their ranges, phase angles across their
// window, other quantities in steps of 0.1 up to 600, so that some fall outside their windows.
QString ValueOf(const TColumn& column, int kind) {
  const QString name = column.name.toLower();
  if (name == QLatin1String("rq")) return QStringLiteral("45000 + i / 86400.0");
  if (name == QLatin1String("mode")) return QString::number(kind);
  if (name == QLatin1String("modename")) return QStringLiteral("'stored'");
  if (name == QLatin1String("volt_amp_real_index")) return QStringLiteral("i % 4");
  if (name == QLatin1String("current_amp_real_index1")) return QStringLiteral("i % 6");
  if (name == QLatin1String("phase_angle")) return QStringLiteral("(i % 3600) * 0.1 - 180");
  return column.type == ftFloat ? QStringLiteral("(i % 6000) * 0.1") : QStringLiteral("i % 4");
}

// Appends rows to a table straight through the engine, in one statement.
void Fill(TADOConnection& connection, const QString& table, int rows, int kind = 0) {
  QStringList names;
  QStringList values;
  for (const TColumn& column : connection.TableColumns(QStringLiteral("main"), table)) {
    if (column.type == ftAutoInc) continue;
    names << QuoteIdentifier(column.name);
    values << (column.name == QLatin1String("bh") ? QStringLiteral("i") : ValueOf(column, kind));
  }
  connection.Execute(
      {QStringLiteral("INSERT INTO %1 (%2) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                      "SELECT i + 1 FROM n WHERE i < ?) SELECT %3 FROM n")
           .arg(QuoteIdentifier(table), names.join(','), values.join(',')),
       {rows}});
}

// A program folder whose database holds the given number of records in every live table and of
// every kind in MEMOs, and the screen seen at the last check, so that the dialog is not scaled.
struct ExportDatabase {
  explicit ExportDatabase(int records) {
    connection.SetConnectionString(ConnectionStringFor(file));
    connection.Open();
    for (const char* table : liveTables) Fill(connection, QString::fromLatin1(table), records);
    for (int kind = 1; kind <= 5; ++kind) Fill(connection, QStringLiteral("MEMOs"), records, kind);
    LastScreenWidth = ScreenSize().width();
    LastScreenHeight = ScreenSize().height();
    FormsScaled = 1;
  }
  ~ExportDatabase() { SetEdition(Edition::English); }
  QString Prefix() const { return QDir(folder.Path()).filePath(QStringLiteral("dataout/import")); }

  ProgramFolderFixture folder;
  const QString file = folder.InstallDatabase();
  TADOConnection connection;
};

// Measures the peak memory above the use at the start and the records exported per second.
struct ExportFigures {
  ExportFigures() {
    ResetPeakResident();
    start = PeakResidentKilobytes();
  }
  void Report(benchmark::State& state, int records) const {
    state.counters["peak_kB"] = static_cast<double>(PeakResidentKilobytes() - start);
    state.counters["records/s"] = benchmark::Counter(
        10.0 * records * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  long start;
};

// The columns of a store table that the rebuild sets, quoted, and the MEMOs columns they are
// copied from.
std::pair<QStringList, QStringList> StoreColumns(TADOConnection& connection, int kind) {
  static const QRegularExpression harmonic(QStringLiteral(R"(^(current|vol)(\d+)$)"));
  QStringList names;
  QStringList sources;
  for (const TColumn& column : connection.TableColumns(
           QStringLiteral("main"), QString::fromLatin1(storeTables[kind - 1]))) {
    if (column.type == ftAutoInc || column.name == QLatin1String("max")) continue;
    names << QuoteIdentifier(column.name);
    const QRegularExpressionMatch order = harmonic.match(column.name);
    QString source = column.name;
    if (column.name == QLatin1String("mode")) source = QStringLiteral("bh");
    if (column.name == QLatin1String("reactive_powe")) source = QStringLiteral("reactive_power");
    if (column.name == QLatin1String("voltage_max;")) source = QStringLiteral("voltage_max");
    if (order.hasMatch()) source = QStringLiteral("harmonic") + order.captured(2);
    sources << QuoteIdentifier(source);
  }
  return {names, sources};
}

// The store tables rebuilt as the rebuild does it, in plain SQLite on a connection of its own:
// per kind one transaction, the emptying, then each row of the source statement bound into one
// prepared insert, the event loop running once per row.
void PlainRowByRowRebuild(TADOConnection& connection, PlainSqlite& engine) {
  for (int kind = 1; kind <= 5; ++kind) {
    const QString table = QuoteIdentifier(QString::fromLatin1(storeTables[kind - 1]));
    const auto [names, sources] = StoreColumns(connection, kind);
    engine.Exec(QStringLiteral("BEGIN"));
    engine.Exec(QStringLiteral("DELETE FROM %1").arg(table));
    sqlite3_stmt* select = engine.Prepare(
        QStringLiteral("SELECT %1 FROM memos WHERE mode=%2").arg(sources.join(',')).arg(kind));
    sqlite3_stmt* insert = engine.Prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, names.join(','), QStringList(names.size(), QStringLiteral("?")).join(',')));
    while (sqlite3_step(select) == SQLITE_ROW) {
      QCoreApplication::processEvents();
      for (int column = 0; column < names.size(); ++column) {
        sqlite3_bind_value(insert, column + 1, sqlite3_column_value(select, column));
      }
      if (sqlite3_step(insert) != SQLITE_DONE) engine.Fail();
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(select);
    engine.Exec(QStringLiteral("COMMIT"));
  }
}

// The exported columns of a table read in one forward pass of a prepared statement, straight
// through the engine; the calculated cos and sin read as nulls.
template <typename Visit>
void PlainRead(PlainSqlite& engine, const ExportTable& table, Visit&& visit) {
  QStringList names;
  for (const ExportColumn& column : ExportedColumns(table.definition)) {
    const bool computed =
        column.rule == ExportTextRule::Cosine || column.rule == ExportTextRule::Sine;
    names << (computed ? QStringLiteral("NULL") : QuoteIdentifier(column.name));
  }
  sqlite3_stmt* select =
      engine.Prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                         .arg(names.join(','), table.definition.sql.section(u' ', -1)));
  while (sqlite3_step(select) == SQLITE_ROW) visit(select);
  sqlite3_finalize(select);
}

// A worksheet of the workbook with the table's header line and, per row, the running number and
// each stored value as a number.
void WritePlainWorksheet(PlainSqlite& engine, lxw_workbook* workbook, const ExportTable& table) {
  lxw_worksheet* worksheet =
      workbook_add_worksheet(workbook, table.definition.worksheetName.toUtf8().constData());
  const std::vector<ExportColumn> columns = ExportedColumns(table.definition);
  worksheet_write_string(worksheet, 0, 0, "编号", nullptr);
  for (std::size_t column = 0; column < columns.size(); ++column) {
    worksheet_write_string(worksheet, 0, static_cast<lxw_col_t>(column + 1),
                           ExportTitle(columns[column]).trimmed().toUtf8().constData(), nullptr);
  }
  lxw_row_t row = 0;
  PlainRead(engine, table, [&](sqlite3_stmt* values) {
    ++row;
    worksheet_write_number(worksheet, row, 0, row, nullptr);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
      if (sqlite3_column_type(values, column) != SQLITE_NULL) {
        worksheet_write_number(worksheet, row, static_cast<lxw_col_t>(column + 1),
                               sqlite3_column_double(values, column), nullptr);
      }
    }
  });
}

// The Export click of a new dialog, which makes the file named by the prefix and product.
bool ExportClick(ExportDatabase& database, Edition edition, const char* product) {
  SetEdition(edition);
  QFile::remove(database.Prefix() + QString::fromLatin1(product));
  Tfrmout dialog(database.connection);
  dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(database.Prefix());
  dialog.BitBtn1Click();
  return QFile::exists(database.Prefix() + QString::fromLatin1(product));
}

// Before each side: the write-ahead log emptied into the file and the file system's writes done,
// so that neither side waits for the other's.
void Settle(PlainSqlite& engine) {
  engine.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  sync();
}

// The rebuild of the five store tables through the export queries, as the click starts it,
// beside plain SQLite doing the same row by row.
void BM_ExportRebuild(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  ExportDatabase database(records);
  PlainSqlite engine(database.file);
  TADOQuery qtemp(QStringLiteral("qtemp"));
  qtemp.SetConnection(&database.connection);
  std::vector<ExportTable> tables = MakeExportTables(database.connection);
  std::vector<MemoRebuildTarget> targets;
  for (const ExportTable& table : tables) {
    if (table.definition.memoKind != 0)
      targets.push_back({table.definition.memoKind, *table.query});
  }
  Comparison comparison(state);
  for (auto _ : state) {
    comparison.Run([&] { RebuildMemoTables(targets, qtemp); },
                   [&] { PlainRowByRowRebuild(database.connection, engine); },
                   [&] { Settle(engine); });
  }
}
BENCHMARK(BM_ExportRebuild)
    ->ArgsProduct({RecordCounts({65535, 10000})})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

// English edition: the click, with the rebuild and the ten files, beside plain SQLite rebuilding
// row by row and reading each table in one pass, and the worksheet stream writer writing the
// same cells.
void BM_ExportXlsFiles(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  ExportDatabase database(records);
  PlainSqlite engine(database.file);
  SetEdition(Edition::English);
  const std::vector<ExportTable> tables = MakeExportTables(database.connection);
  bool exported = true;
  Comparison comparison(state);
  for (auto _ : state) {
    comparison.Run(
        [&] { exported = ExportClick(database, Edition::English, "_VOLTAGE HARMONIC_store.xls"); },
        [&] {
          PlainRowByRowRebuild(database.connection, engine);
          for (const ExportTable& table : tables) {
            QStringList titles;
            for (const ExportColumn& column : ExportedColumns(table.definition))
              titles << ExportTitle(column);
            BiffWriter writer(database.Prefix() + QStringLiteral("_plain") +
                              table.definition.fileSuffix);
            bool ok = writer.Open(titles, records).Ok();
            std::vector<SheetCell> cells(static_cast<std::size_t>(titles.size()));
            PlainRead(engine, table, [&](sqlite3_stmt* row) {
              for (int column = 0; column < titles.size(); ++column) {
                switch (sqlite3_column_type(row, column)) {
                  case SQLITE_INTEGER:
                    cells[column] = static_cast<qint64>(sqlite3_column_int64(row, column));
                    break;
                  case SQLITE_FLOAT:
                    cells[column] = sqlite3_column_double(row, column);
                    break;
                  default:
                    cells[column] = std::monostate{};
                    break;
                }
              }
              ok = ok && writer.WriteRow(cells).Ok();
            });
            if (!ok || !writer.Finish().Ok()) exported = false;
          }
        },
        [&] { Settle(engine); });
    if (!exported) state.SkipWithError("an export failed");
  }
}
BENCHMARK(BM_ExportXlsFiles)
    ->ArgsProduct({RecordCounts({65535, 10000})})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

// Chinese edition: the click, with the rebuild and the workbook, beside plain SQLite rebuilding
// row by row and reading each table in one pass, and libxlsxwriter in constant-memory mode
// writing the same cells, each stored value as a number; with each side's peak memory growth.
void BM_ExportWorkbook(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  ExportDatabase database(records);
  PlainSqlite engine(database.file);
  SetEdition(Edition::Chinese);
  const std::vector<ExportTable> tables = MakeExportTables(database.connection);
  const QByteArray path = QFile::encodeName(database.Prefix() + QStringLiteral("_plain.xlsx"));
  QByteArray temporaryFolder = QFile::encodeName(database.folder.Path());
  bool exported = true;
  Comparison comparison(state, Comparison::TimeAndMemory);
  for (auto _ : state) {
    comparison.Run([&] { exported = ExportClick(database, Edition::Chinese, ".xls"); },
                   [&] {
                     PlainRowByRowRebuild(database.connection, engine);
                     lxw_workbook_options options{};
                     options.constant_memory = LXW_TRUE;
                     options.tmpdir = temporaryFolder.data();
                     lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
                     for (const ExportTable& table : tables)
                       WritePlainWorksheet(engine, workbook, table);
                     if (workbook_close(workbook) != LXW_NO_ERROR) exported = false;
                   },
                   [&] { Settle(engine); });
    QGuiApplication::clipboard()->clear();
    if (!exported) state.SkipWithError("an export failed");
  }
}
BENCHMARK(BM_ExportWorkbook)
    ->ArgsProduct({RecordCounts({65535, 10000})})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

// The Chinese edition's check for records: the ten selects of every table.
void BM_ExportPreCheckSelects(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  ExportDatabase database(records);
  for (const char* table : storeTables)
    Fill(database.connection, QString::fromLatin1(table), records);
  TADOQuery qtemp(QStringLiteral("qtemp"));
  qtemp.SetConnection(&database.connection);
  for (auto _ : state) {
    for (const ExportQuery& query : ExportQueries()) {
      qtemp.Close();
      qtemp.SQL().clear();
      qtemp.SQL() << query.sql;
      qtemp.Open();
      benchmark::DoNotOptimize(qtemp.RecordCount());
    }
    qtemp.Close();
  }
}
BENCHMARK(BM_ExportPreCheckSelects)
    ->ArgsProduct({RecordCounts({65535, 200000})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// Opening the ten export queries and reading every exported value once, as the English files
// need them, with nothing written.
void BM_ExportQueryReads(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  ExportDatabase database(records);
  for (const char* table : storeTables)
    Fill(database.connection, QString::fromLatin1(table), records);
  ExportFigures figures;
  for (auto _ : state) {
    std::vector<ExportTable> tables = MakeExportTables(database.connection);
    for (ExportTable& table : tables) {
      table.query->Open();
      const std::vector<TField*> fields = ExportedFields(table);
      for (table.query->First(); !table.query->Eof(); table.query->Next()) {
        for (TField* field : fields) benchmark::DoNotOptimize(field->Value());
      }
    }
  }
  figures.Report(state, records);
}
BENCHMARK(BM_ExportQueryReads)
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The English files alone, from store tables already filled: the queries' opening and reading
// and the writing of the ten files.
void BM_ExportAllTablesToXls(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  ExportDatabase database(records);
  for (const char* table : storeTables)
    Fill(database.connection, QString::fromLatin1(table), records);
  ExportFigures figures;
  for (auto _ : state) {
    std::vector<ExportTable> tables = MakeExportTables(database.connection);
    if (!ExportAllTablesToXls(tables, database.Prefix()).Ok()) state.SkipWithError("failed");
  }
  figures.Report(state, records);
}
BENCHMARK(BM_ExportAllTablesToXls)
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The Chinese edition's display texts of the ten tables, as their worksheets are pasted from, with
// the queries' opening and reading and the progress bar as the export sets it; nothing is written.
void BM_ExportWorkbookTexts(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  ExportDatabase database(records);
  for (const char* table : storeTables)
    Fill(database.connection, QString::fromLatin1(table), records);
  SetEdition(Edition::Chinese);
  TProgressBar bar;
  ExportFigures figures;
  for (auto _ : state) {
    std::vector<ExportTable> tables = MakeExportTables(database.connection);
    for (ExportTable& table : tables) {
      table.query->Open();
      bar.SetMax(table.query->RecordCount());
      table.query->First();
      int number = 0;
      benchmark::DoNotOptimize(WorkbookTableText(table, bar, number, table.query->RecordCount()));
    }
  }
  figures.Report(state, records);
}
BENCHMARK(BM_ExportWorkbookTexts)
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

}  // namespace
