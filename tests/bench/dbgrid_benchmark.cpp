// The time for a grid on a table of 200,000 rows to open on its last page and draw it, and to
// page up through it with a display handler on a column. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter="OpenOnTheLastPage|PageUp"
#include <benchmark/benchmark.h>

#include <QScrollBar>

#include "benchsizes.h"
#include "platform/adoconnection.h"
#include "platform/adotable.h"
#include "platform/datasource.h"
#include "platform/dbgrid.h"
#include "support/powerrows.h"
#include "support/programfolderfixture.h"

namespace {

const int rows = RecordCount(200000);

// power filled with rows, its data set with a display handler that reads the record's range,
// and a grid on it the size of the main window's.
struct PowerGrid {
  PowerGrid() {
    connection.SetConnectionString(ConnectionStringFor(folder.InstallDatabase()));
    connection.Open();
    FillPowerRows(connection, rows);
    DeclarePowerTable(ADOTable1, connection);
    DataSource1.SetDataSet(&ADOTable1);
    DBGrid1.resize(560, 300);
    DBGrid1.SetDataSource(&DataSource1);
    DBGrid1.show();
  }
  ProgramFolderFixture folder;
  TADOConnection connection;
  TADOTable ADOTable1{QStringLiteral("ADOTable1")};
  TDataSource DataSource1;
  TDBGrid DBGrid1;
};

void BM_OpenOnTheLastPage(benchmark::State& state) {
  PowerGrid grid;
  for (auto _ : state) {
    grid.ADOTable1.Close();
    grid.ADOTable1.Open();
    grid.ADOTable1.Last();
    benchmark::DoNotOptimize(grid.DBGrid1.grab());
  }
  state.counters["rows"] = grid.DBGrid1.model()->rowCount();
}
BENCHMARK(BM_OpenOnTheLastPage)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// Each page up shows rows that no read window holds yet.
void BM_PageUp(benchmark::State& state) {
  PowerGrid grid;
  grid.ADOTable1.Open();
  grid.ADOTable1.Last();
  QScrollBar* bar = grid.DBGrid1.verticalScrollBar();
  for (auto _ : state) {
    if (bar->value() == 0) bar->setValue(bar->maximum());
    bar->setValue(bar->value() - bar->pageStep());
    benchmark::DoNotOptimize(grid.DBGrid1.grab());
  }
}
BENCHMARK(BM_PageUp)->Unit(benchmark::kMicrosecond)->UseRealTime()->Apply(OnceInSmallRun);

}  // namespace
