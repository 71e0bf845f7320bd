// What the print dialog does at scale, each beside plain SQLite doing the same work:
// - a single-phase power report of n power records: its query opened with the report's
//   statement, the report prepared and the first page of its preview drawn, as a click on Print
//   does up to the preview on the screen; the data layer's part of it; the heap it holds;
// - the store-table rebuild of n stored single-phase power records before a stored report,
//   through the report's own query; the data layer's part of it.
// Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter="Print|Rebuild"
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <memory>

#include "benchsizes.h"
#include "link/valueformat.h"
#include "platform/adoconnection.h"
#include "platform/adoquery.h"
#include "platform/fonts.h"
#include "platform/qrpreview.h"
#include "reports/memorebuild.h"
#include "reports/powermemoprint.h"
#include "reports/powerprint.h"
#include "reports/printfrm.h"
#include "reports/reportframe.h"
#include "support/demoreport.h"
#include "support/processmemory.h"
#include "support/programfolderfixture.h"

namespace {

constexpr const char* reportStatement = "select * from power order by rq";
constexpr int recordsPerPage = 28;

// The columns of a stored single-phase power record that the rebuild copies.
const QStringList& StoredPowerColumns() {
  static const QStringList columns = {"volt_amp_index",
                                      "volt_amp_real_index",
                                      "current_amp_real_index",
                                      "current_amp_real_index1",
                                      "measure_overflow_flag",
                                      "true_power",
                                      "true_power_max",
                                      "true_power_min",
                                      "appear_power",
                                      "app_power_max",
                                      "app_power_min",
                                      "power_factor",
                                      "reactive_power",
                                      "voltage",
                                      "voltage_max",
                                      "voltage_min",
                                      "volt_peak",
                                      "volt_peak_max",
                                      "volt_peak_min",
                                      "current",
                                      "current_max",
                                      "current_min",
                                      "current_peak",
                                      "current_peak_max",
                                      "current_peak_min",
                                      "frequency",
                                      "rq"};
  return columns;
}

// A program folder with a fresh database, power holding rows of varied values in every printed
// column and MEMOs as many stored single-phase power records, and the connection on it.
struct PrintFixture {
  explicit PrintFixture(int rows) {
    InstallFontSubstitutions();
    connection.SetConnectionString(ConnectionStringFor(file));
    connection.Open();
    connection.Execute({QStringLiteral("BEGIN"), {}});
    FillDemoRows(connection, rows);
    QStringList values;
    for (const QString& column : StoredPowerColumns()) {
      values << (column.contains(QLatin1String("index")) || column.contains(QLatin1String("flag"))
                     ? QStringLiteral("i % 4")
                     : QStringLiteral("(i % 6000) * 0.1"));
    }
    connection.Execute(
        {QStringLiteral("INSERT INTO MEMOs (bh, modename, mode, %1) WITH RECURSIVE n(i) AS "
                        "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                        "SELECT i, 'stored', 1, %2 FROM n")
             .arg(StoredPowerColumns().join(','), values.join(',')),
         {rows}});
    connection.Execute({QStringLiteral("COMMIT"), {}});
    qtemp.SetConnection(&connection);
  }

  ProgramFolderFixture folder;
  const QString file = folder.InstallDatabase();
  TADOConnection connection;
  TADOQuery qtemp{QStringLiteral("qtemp")};
};

// A connection of Qt's SQLite driver of its own to the database file, as plain SQLite has.
class PlainSqlite {
 public:
  explicit PlainSqlite(const QString& file)
      : database_(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"))) {
    database_.setDatabaseName(file);
    database_.open();
  }
  ~PlainSqlite() {
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
  }
  PlainSqlite(const PlainSqlite&) = delete;
  PlainSqlite& operator=(const PlainSqlite&) = delete;

  QSqlQuery Run(const QString& sql) { return QSqlQuery(sql, database_); }
  QSqlDatabase& Database() { return database_; }

 private:
  QSqlDatabase database_;
};

void Load(TADOQuery& query, const char* statement) {
  query.Close();
  query.SQL().clear();
  query.SQL().append(QString::fromLatin1(statement));
  query.Open();
}

// A click on Print up to the preview on the screen: a fresh report form, its query loaded and
// counted, the report prepared, the page total written, the first page laid out and drawn.
// Returns how much the heap grew up to the drawn preview.
long PrintFirstPage(PrintFixture& fixture) {
  const long before = HeapKilobytes();
  Tqpower report(fixture.connection);
  Load(report.ADOQuery1, reportStatement);
  benchmark::DoNotOptimize(report.ADOQuery1.RecordCount());
  const int pages = report.Prepare();
  ReportLabel(report, QStringLiteral("QRLabel9"))
      ->SetCaption(QStringLiteral("Total %1   Page").arg(pages));
  TQRPreview preview(report);
  preview.resize(1400, 900);
  benchmark::DoNotOptimize(preview.grab());
  return HeapKilobytes() - before;
}

void BM_PrintPowerReportFirstPage(benchmark::State& state) {
  PrintFixture fixture(static_cast<int>(state.range(0)));
  PrintFirstPage(fixture);  // Qt's caches
  const long held = PrintFirstPage(fixture);
  for (auto _ : state) PrintFirstPage(fixture);
  state.counters["heap_held_kB"] = static_cast<double>(held);
}
BENCHMARK(BM_PrintPowerReportFirstPage)
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The data layer's part of it: the report's query loaded and counted, and the display texts of
// the first page's records read.
void BM_PrintDataLayerPart(benchmark::State& state) {
  PrintFixture fixture(static_cast<int>(state.range(0)));
  Tqpower report(fixture.connection);
  for (auto _ : state) {
    Load(report.ADOQuery1, reportStatement);
    benchmark::DoNotOptimize(report.ADOQuery1.RecordCount());
    for (int record = 0; record < recordsPerPage; ++record) {
      TDrawnRecord drawn(report.ADOQuery1, record);
      for (const QString& column : DemoColumns()) {
        benchmark::DoNotOptimize(report.ADOQuery1.FieldByName(column)->DisplayText());
      }
    }
  }
}
BENCHMARK(BM_PrintDataLayerPart)
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// Plain SQLite doing the same work: counting the rows, reading the first page's rows in the
// report's order and drawing their texts on a page at the screen's resolution. Reports the heap
// held with the first page read.
void BM_PrintPlainSqliteFirstPage(benchmark::State& state) {
  PrintFixture fixture(static_cast<int>(state.range(0)));
  PlainSqlite plain(fixture.file);
  QStringList columns;
  for (const QString& column : DemoColumns()) columns << QStringLiteral("\"%1\"").arg(column);
  const QString select = QStringLiteral(
                             "SELECT volt_amp_real_index, current_amp_real_index1, %1 FROM power "
                             "ORDER BY rq LIMIT %2")
                             .arg(columns.join(','))
                             .arg(recordsPerPage);
  QImage page(1123, 794, QImage::Format_RGB32);
  long held = 0;
  for (auto _ : state) {
    const long before = HeapKilobytes();
    QSqlQuery count = plain.Run(QStringLiteral("SELECT count(*) FROM power"));
    count.next();
    benchmark::DoNotOptimize(count.value(0).toInt());
    page.fill(Qt::white);
    QPainter painter(&page);
    QSqlQuery rows = plain.Run(select);
    for (int row = 0; rows.next(); ++row) {
      for (int column = 0; column < DemoColumns().size(); ++column) {
        painter.drawText(QPointF(40 + column * 50, 170 + row * 19),
                         FormatValue(rows.value(0).toInt(), rows.value(1).toInt(), vkPower,
                                     rows.value(column + 2).toFloat()));
      }
    }
    held = HeapKilobytes() - before;
  }
  state.counters["heap_held_kB"] = static_cast<double>(held);
}
BENCHMARK(BM_PrintPlainSqliteFirstPage)
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The rebuild before the stored single-phase power report, through a fresh form's query as a
// click does, the user interface handling its messages once per row.
void BM_RebuildStoreTable(benchmark::State& state) {
  PrintFixture fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Tqpoowermemo report(fixture.connection);
    const MemoRebuildTarget targets[] = {{1, report.ADOquery1}};
    RebuildMemoTables(targets, fixture.qtemp);
  }
  state.counters["rows_per_s"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RebuildStoreTable)
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The part of it that is not the data layer's: the user interface handling its messages once per
// row, with the print dialog on the screen.
void BM_RebuildMessageHandlingPart(benchmark::State& state) {
  PrintFixture fixture(static_cast<int>(state.range(0)));
  Tfrmprint dialog(fixture.connection);
  dialog.show();
  for (auto _ : state) {
    for (int row = 0; row < state.range(0); ++row) QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_RebuildMessageHandlingPart)
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({65535})})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// Plain SQLite doing the same work: emptying the store table, stepping through the source
// statement's rows and inserting each row with a prepared statement, in one transaction and,
// as the rebuild posts, one commit per row.
void BM_RebuildPlainSqlite(benchmark::State& state) {
  const bool commitEachRow = state.range(1) != 0;
  PrintFixture fixture(static_cast<int>(state.range(0)));
  PlainSqlite plain(fixture.file);
  plain.Run(QStringLiteral("PRAGMA journal_mode=WAL"));
  plain.Run(QStringLiteral("PRAGMA synchronous=NORMAL"));
  QStringList targets{QStringLiteral("mode")};
  QStringList sources{QStringLiteral("bh")};
  for (const QString& column : StoredPowerColumns()) {
    targets << QStringLiteral("\"%1\"").arg(
        column == QLatin1String("reactive_power") ? QStringLiteral("reactive_powe")
        : column == QLatin1String("voltage_max")  ? QStringLiteral("voltage_max;")
                                                  : column);
    sources << column;
  }
  for (auto _ : state) {
    if (!commitEachRow) plain.Database().transaction();
    plain.Run(QStringLiteral("DELETE FROM powermemo"));
    QSqlQuery source =
        plain.Run(QStringLiteral("SELECT %1 FROM MEMOs WHERE mode = 1").arg(sources.join(',')));
    QSqlQuery insert(plain.Database());
    insert.prepare(
        QStringLiteral("INSERT INTO powermemo (%1) VALUES (%2)")
            .arg(targets.join(','), QStringList(targets.size(), QStringLiteral("?")).join(',')));
    while (source.next()) {
      for (int i = 0; i < targets.size(); ++i) insert.bindValue(i, source.value(i));
      insert.exec();
    }
    if (!commitEachRow) plain.Database().commit();
  }
}
BENCHMARK(BM_RebuildPlainSqlite)
    ->ArgNames({"records", "commit_each_row"})
    ->ArgsProduct({RecordCounts({65535}), {0, 1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

}  // namespace
