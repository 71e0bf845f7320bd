// The record views of the main window on tables of 200,000 rows each: a view switch (each step
// of both buttons), a grid click to the readout, a strip-chart cursor move with its record lookup
// and a page change, each timed to the end of the redraw that follows, with the median, the 95th
// percentile and the slowest in milliseconds; and the time-stamp lookup beside plain SQLite
// doing the same search. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter=Views
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "benchsizes.h"
#include "comparison.h"
#include "mainwindow/main.h"
#include "mainwindow/mainwindowdisplay.h"
#include "platform/adoconnection.h"
#include "platform/dbgrid.h"
#include "platform/programfolder.h"
#include "platform/sqldialect.h"
#include "platform/stripchart.h"
#include "support/fastclock.h"
#include "support/plainsqlite.h"
#include "support/programfolderfixture.h"
#include "support/recordingdialogs.h"

namespace {

const int Rows = RecordCount(200000);

// The time stamp of row i (from 1): a second apart.
double TimeStampOf(int row) { return 45000 + row / 86400.0; }

// Fills a table with rows of varied values straight through the engine, in one statement: range
// columns 0 to 3, measured values up to 600, the time stamps above, and the given expressions of
// i (the row, from 1) for chosen columns.
void FillTable(TADOConnection& connection, const QString& table,
               const QList<QPair<QString, QString>>& chosen = {}) {
  QStringList names;
  QStringList values;
  for (const TColumn& column : connection.TableColumns(QStringLiteral("main"), table)) {
    if (column.type == ftAutoInc) continue;
    QString value =
        column.type == ftFloat ? QStringLiteral("(i % 6000) * 0.1") : QStringLiteral("i % 4");
    if (column.name == QLatin1String("rq")) value = QStringLiteral("45000 + i / 86400.0");
    for (const auto& [name, expression] : chosen) {
      if (column.name == name) value = expression;
    }
    names << QuoteIdentifier(column.name);
    values << value;
  }
  connection.Execute(
      {QStringLiteral("INSERT INTO %1 (%2) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                      "SELECT i + 1 FROM n WHERE i < ?) SELECT %3 FROM n")
           .arg(QuoteIdentifier(table), names.join(','), values.join(',')),
       {Rows}});
}

// The main window, shown, on a database whose live tables and MEMOs hold 200,000 rows each; the
// first strip chart of each measuring view holds a sample per record, at its time stamp.
struct ViewsWindow {
  ViewsWindow() {
    {
      TADOConnection filler;
      filler.SetConnectionString(ConnectionStringFor(folder.InstallDatabase()));
      filler.Open();
      filler.Execute({QStringLiteral("BEGIN"), {}});
      for (const char* table : {"power", "PowerYs", "ThreePowerYs", "dlxb", "dyxb"}) {
        FillTable(filler, QString::fromLatin1(table));
      }
      FillTable(filler, QStringLiteral("MEMOs"),
                {{QStringLiteral("bh"), QStringLiteral("i % 256")},
                 {QStringLiteral("mode"), QStringLiteral("i % 5 + 1")},
                 {QStringLiteral("modename"), QStringLiteral("'Store'")}});
      filler.Execute({QStringLiteral("COMMIT"), {}});
    }
    window = std::make_unique<Tfrmmain>();
    window->FormCreate();
    window->show();
    Settle();
    for (const char* name : {"a1", "a7", "a11"}) {
      auto* chart = Find<TiStripChartX>(name);
      for (int row = 1; row <= Rows; ++row) chart->AddDataX(TimeStampOf(row));
    }
    for (const char* button : {"BitBtn9", "BitBtn10"}) Find<QPushButton>(button)->setEnabled(true);
    Settle();
  }

  void ShowView(int viewCode) const {
    window->Display().ShowModePanels(viewCode);
    Settle();
  }
  template <typename T>
  T* Find(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  static void Settle() { QCoreApplication::processEvents(); }

  ProgramFolderFixture folder;
  FastClock clock;
  RecordingDialogs dialogs;
  std::unique_ptr<Tfrmmain> window;
};

// Times the action up to the end of the redraw that follows, in milliseconds.
template <typename Action>
double TimedMs(Action&& action) {
  QElapsedTimer timer;
  timer.start();
  action();
  ViewsWindow::Settle();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A handler that failed reported its error as a dialog.
void SkipOnError(benchmark::State& state, const ViewsWindow& w) {
  if (!w.dialogs.errors.isEmpty())
    state.SkipWithError(w.dialogs.errors.first().toUtf8().constData());
}

void ReportMilliseconds(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double share) {
    return ms[static_cast<std::size_t>(share * static_cast<double>(ms.size() - 1))];
  };
  state.counters["p50_ms"] = at(0.5);
  state.counters["p95_ms"] = at(0.95);
  state.counters["max_ms"] = ms.back();
}

// One step of a button from each view: next (BitBtn9) from the power, power-factor,
// three-phase, current-harmonic and voltage-harmonic views (steps 0 to 4), previous (BitBtn10)
// from the stored-record, voltage-harmonic, current-harmonic, three-phase and power-factor views
// (steps 5 to 9). The view it starts from is shown before each press, untimed. Before each press
// nothing changes (change 0), as while the user browses; a row is appended to every live table
// and to MEMOs (change 1), as while the meter sends; or a row of each changes (change 2), so that
// a reopened table reads all its keys again.
void BM_ViewsSwitch(benchmark::State& state) {
  constexpr int fromViews[] = {2, 5, 9, 13, 16, 19, 16, 13, 9, 5};
  const int step = static_cast<int>(state.range(0));
  const int change = static_cast<int>(state.range(1));
  ViewsWindow w;
  auto* button = w.Find<QPushButton>(step < 5 ? "BitBtn9" : "BitBtn10");
  std::vector<double> ms;
  for (auto _ : state) {
    w.ShowView(fromViews[step]);
    for (const char* table : {"power", "PowerYs", "ThreePowerYs", "dlxb", "dyxb", "MEMOs"}) {
      const QString name = QuoteIdentifier(QString::fromLatin1(table));
      if (change == 1) {
        w.window->ADOConnection1->Execute(
            {QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(name), {}});
      } else if (change == 2) {
        w.window->ADOConnection1->Execute(
            {QStringLiteral("UPDATE %1 SET rq = rq WHERE rowid = 1").arg(name), {}});
      }
    }
    button->setEnabled(true);
    const double elapsed = TimedMs([&] { button->click(); });
    state.SetIterationTime(elapsed / 1000);
    ms.push_back(elapsed);
  }
  SkipOnError(state, w);
  ReportMilliseconds(state, ms);
}
BENCHMARK(BM_ViewsSwitch)
    ->ArgNames({"step", "change"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {0, 1, 2}})
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

// A click on a row anywhere in the grid: power (1), current harmonics (4, with the bars) and the
// stored records (6, each row showing its own mode); with appended 1 right after a row was
// appended through the grid's table, as the meter's records are.
void BM_ViewsGridClick(benchmark::State& state) {
  ViewsWindow w;
  const int grid = static_cast<int>(state.range(0));
  const bool appended = state.range(1) != 0;
  auto* dbGrid = w.Find<TDBGrid>(grid == 1 ? "DBGrid1" : grid == 4 ? "DBGrid4" : "DBGrid6");
  TCustomADODataSet* table = dbGrid->DataSource()->DataSet();
  w.ShowView(grid == 1 ? 2 : grid == 4 ? 13 : 19);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> row(0, Rows - 1);
  std::vector<double> ms;
  for (auto _ : state) {
    if (appended) {
      table->Append();
      table->Post();
      ViewsWindow::Settle();
    }
    table->First();
    table->MoveBy(row(random));
    ViewsWindow::Settle();
    const double elapsed = TimedMs([&] { emit dbGrid->CellClick(0); });
    state.SetIterationTime(elapsed / 1000);
    ms.push_back(elapsed);
  }
  SkipOnError(state, w);
  ReportMilliseconds(state, ms);
}
BENCHMARK(BM_ViewsGridClick)
    ->ArgNames({"DBGrid", "appended"})
    ->ArgsProduct({{1, 4, 6}, {0, 1}})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

// The data cursor of a1 put on a random sample: the lookup of its record by time stamp, the
// table moved there and the readout of its page.
void BM_ViewsCursorMove(benchmark::State& state) {
  ViewsWindow w;
  auto* a1 = w.Find<TiStripChartX>("a1");
  std::mt19937 random(11);
  std::uniform_int_distribution<int> sample(1, Rows);
  std::vector<double> ms;
  for (auto _ : state) {
    const int index = sample(random);
    a1->SetCursorIndex(index);
    const double elapsed = TimedMs([&] { w.window->a1CursorIndexhange(a1); });
    state.SetIterationTime(elapsed / 1000);
    ms.push_back(elapsed);
    if (w.window->ADOTable1->RecNo() != index) {
      state.SkipWithError("the lookup found another record");
      break;
    }
  }
  ReportMilliseconds(state, ms);
}
BENCHMARK(BM_ViewsCursorMove)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

// A hundred lookups alone, as the cursor move makes them: the scratch query on one statement with
// the time stamp as 15-digit text and the key read from it, beside one prepared statement of
// plain SQLite bound anew to each time stamp.
void BM_ViewsTimeStampLookup(benchmark::State& state) {
  constexpr int lookups = 100;
  ViewsWindow w;
  TADOQuery& qtemp = *w.window->qtemp;
  PlainSqlite engine(ProgramPath(QStringLiteral("\\data\\K441data.mdb")));
  sqlite3_stmt* lookup = engine.Prepare(QStringLiteral("SELECT max FROM power WHERE rq = ?"));
  std::mt19937 random(13);
  std::uniform_int_distribution<int> row(1, Rows);
  std::vector<int> expected(lookups);
  Comparison comparison(state);
  for (auto _ : state) {
    for (int& key : expected) key = row(random);
    bool found = true;
    comparison.Run(
        [&] {
          for (const int key : expected) {
            qtemp.Close();
            qtemp.SQL().clear();
            qtemp.SQL().append(QStringLiteral("select max from power where rq=") +
                               QString::number(TimeStampOf(key), 'g', 15));
            qtemp.Open();
            found = found && qtemp.Fields(0)->AsInteger() == key;
          }
        },
        [&] {
          for (const int key : expected) {
            sqlite3_bind_double(lookup, 1, TimeStampOf(key));
            found =
                found && sqlite3_step(lookup) == SQLITE_ROW && sqlite3_column_int(lookup, 0) == key;
            sqlite3_reset(lookup);
          }
        });
    if (!found) {
      state.SkipWithError("a lookup found another record");
      break;
    }
  }
  sqlite3_finalize(lookup);
}
BENCHMARK(BM_ViewsTimeStampLookup)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Apply(OnceInSmallRun);

// What a view switch's reopening of a table reads underneath: every row's key, in plain SQLite.
void BM_ViewsReadKeysPlainSQLite(benchmark::State& state) {
  ViewsWindow w;
  PlainSqlite engine(ProgramPath(QStringLiteral("\\data\\K441data.mdb")));
  sqlite3_stmt* keys = engine.Prepare(QStringLiteral("SELECT rowid FROM power"));
  for (auto _ : state) {
    int count = 0;
    while (sqlite3_step(keys) == SQLITE_ROW) ++count;
    benchmark::DoNotOptimize(count);
    sqlite3_reset(keys);
  }
  sqlite3_finalize(keys);
}
BENCHMARK(BM_ViewsReadKeysPlainSQLite)->Unit(benchmark::kMillisecond)->Apply(OnceInSmallRun);

// A change to each page in turn of the power view (2), the current-harmonic view (10) and the
// stored-record view (4), on the current record.
void BM_ViewsPageChange(benchmark::State& state) {
  ViewsWindow w;
  const int control = static_cast<int>(state.range(0));
  w.ShowView(control == 2 ? 2 : control == 10 ? 13 : 19);
  auto* pages = w.Find<QTabWidget>(control == 2    ? "PageControl2"
                                   : control == 10 ? "PageControl10"
                                                   : "PageControl4");
  std::vector<int> tabs;
  for (int tab = 0; tab < pages->count(); ++tab) {
    if (pages->isTabVisible(tab)) tabs.push_back(tab);
  }
  std::vector<double> ms;
  std::size_t next = 0;
  for (auto _ : state) {
    const int tab = tabs[next++ % tabs.size()];
    const double elapsed = TimedMs([&] { pages->setCurrentIndex(tab); });
    state.SetIterationTime(elapsed / 1000);
    ms.push_back(elapsed);
  }
  SkipOnError(state, w);
  ReportMilliseconds(state, ms);
}
BENCHMARK(BM_ViewsPageChange)
    ->ArgName("PageControl")
    ->Arg(2)
    ->Arg(10)
    ->Arg(4)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

}  // namespace
