// The time to open a report of power records in its preview, and the memory it holds, for 10,000
// and 65,535 records (one row of 21 columns a record, A4 landscape, 28 records a page), beside
// the parts of it and plain SQLite doing the same work. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter="Report"
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "benchsizes.h"
#include "link/databasefun.h"
#include "platform/adoconnection.h"
#include "platform/adotable.h"
#include "platform/fonts.h"
#include "platform/qrpreview.h"
#include "support/demoreport.h"
#include "support/powerrows.h"
#include "support/processmemory.h"
#include "support/programfolderfixture.h"

namespace {

// power filled with rows, its data set with a display handler on every printed field, and the
// demonstration report on it; the data set is closed.
struct PowerReport {
  explicit PowerReport(int rows) {
    InstallFontSubstitutions();
    connection.SetConnectionString(ConnectionStringFor(file));
    connection.Open();
    FillDemoRows(connection, rows);
    DeclarePowerTable(ADOQuery1, connection);
    SetRangeHandlers(ADOQuery1);
  }
  ProgramFolderFixture folder;
  const QString file = folder.InstallDatabase();
  TADOConnection connection;
  TADOTable ADOQuery1{QStringLiteral("ADOQuery1")};
  DemoReport report{&ADOQuery1};
};

// What the print dialog does, up to the first page drawn in the preview: opens the data set,
// prepares the report and draws the preview. Returns how much the heap grew from the closed data
// set to the preview on the screen.
long OpenPreview(PowerReport& fixture) {
  fixture.ADOQuery1.Close();
  const long closed = HeapKilobytes();
  fixture.ADOQuery1.Open();
  fixture.report.Prepare();
  TQRPreview preview(fixture.report);
  preview.resize(1400, 900);
  benchmark::DoNotOptimize(preview.grab());
  return HeapKilobytes() - closed;
}

// Qt's own print preview, which draws every page before it shows the first. Returns how much the
// heap grew from the closed data set to the preview's pages drawn.
long OpenQtPreview(PowerReport& fixture) {
  fixture.ADOQuery1.Close();
  const long closed = HeapKilobytes();
  fixture.ADOQuery1.Open();
  fixture.report.Prepare();
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewWidget preview(&printer);
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                   [&](QPrinter* device) { fixture.report.Print(*device); });
  preview.updatePreview();
  return HeapKilobytes() - closed;
}

// Times opening the preview again and again; the memory held is that of the first opening, of
// a data set that had never been open, after a small report has filled Qt's caches.
template <long (*Open)(PowerReport&)>
void BM_ReportPreview(benchmark::State& state) {
  {
    PowerReport small(DemoReport::recordsPerPage);
    Open(small);
  }
  PowerReport fixture(static_cast<int>(state.range(0)));
  const long held = Open(fixture);
  for (auto _ : state) Open(fixture);
  state.counters["pages"] = fixture.report.PageCount();
  state.counters["heap_held_kB"] = static_cast<double>(held);
}
BENCHMARK(BM_ReportPreview<OpenPreview>)
    ->Name("BM_ReportPreviewFirstPage")
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);
BENCHMARK(BM_ReportPreview<OpenQtPreview>)
    ->Name("BM_ReportQtPrintPreviewWidget")
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({10000})})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The data layer's part of it: opening the data set, and reading the display texts of the
// first page's records.
void BM_ReportDataLayerPart(benchmark::State& state) {
  PowerReport fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    fixture.ADOQuery1.Close();
    fixture.ADOQuery1.Open();
    for (int record = 0; record < DemoReport::recordsPerPage; ++record) {
      TDrawnRecord drawn(fixture.ADOQuery1, record);
      for (const QString& column : DemoColumns()) {
        benchmark::DoNotOptimize(fixture.ADOQuery1.FieldByName(column)->DisplayText());
      }
    }
  }
}
BENCHMARK(BM_ReportDataLayerPart)
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The engine's part of it: laying out the first page (its records read from the data set's
// window of rows already read, their display handlers run) and painting it at the screen's
// resolution.
void BM_ReportLayoutAndPaintFirstPage(benchmark::State& state) {
  PowerReport fixture(static_cast<int>(state.range(0)));
  fixture.ADOQuery1.Open();
  fixture.report.Prepare();
  QImage page(1123, 794, QImage::Format_RGB32);
  for (auto _ : state) {
    page.fill(Qt::white);
    QPainter painter(&page);
    PaintReportPage(painter, fixture.report.LayoutPage(1));
  }
}
BENCHMARK(BM_ReportLayoutAndPaintFirstPage)
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({10000})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// Plain SQLite through Qt doing the same work: counting the rows, reading the first page's rows
// and drawing their texts on a page at the screen's resolution.
void BM_ReportPlainSqliteFirstPage(benchmark::State& state) {
  PowerReport fixture(static_cast<int>(state.range(0)));
  {
    QSqlDatabase database =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
    database.setDatabaseName(fixture.file);
    database.open();
    QStringList columns;
    for (const QString& column : DemoColumns()) columns << QStringLiteral("\"%1\"").arg(column);
    const QString select =
        QStringLiteral("SELECT volt_amp_real_index, %1 FROM power ORDER BY rowid LIMIT %2")
            .arg(columns.join(','))
            .arg(DemoReport::recordsPerPage);
    QImage page(1123, 794, QImage::Format_RGB32);
    for (auto _ : state) {
      QSqlQuery count(QStringLiteral("SELECT count(*) FROM power"), database);
      count.next();
      benchmark::DoNotOptimize(count.value(0).toInt());
      page.fill(Qt::white);
      QPainter painter(&page);
      painter.setFont(fixture.report.Font());
      QSqlQuery rows(select, database);
      for (int row = 0; rows.next(); ++row) {
        const int decimals = rows.value(0).toInt();
        for (int column = 0; column < DemoColumns().size(); ++column) {
          painter.drawText(QPointF(40 + column * 50, 170 + row * 19),
                           QString::number(rows.value(column + 1).toDouble(), 'f', decimals));
        }
      }
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("plain"));
}
BENCHMARK(BM_ReportPlainSqliteFirstPage)
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// Every page into a PDF file, as printing does.
void BM_ReportWritePdf(benchmark::State& state) {
  PowerReport fixture(static_cast<int>(state.range(0)));
  QTemporaryDir output;
  fixture.ADOQuery1.Open();
  for (auto _ : state) fixture.report.WritePdf(output.filePath(QStringLiteral("report.pdf")));
  state.counters["pages"] = fixture.report.PageCount();
}
BENCHMARK(BM_ReportWritePdf)
    ->ArgName("records")
    ->ArgsProduct({RecordCounts({10000})})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

}  // namespace
