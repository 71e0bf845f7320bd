// The cost of feeding and drawing strip charts, on Qt's offscreen platform. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter="AddSample|Redraw36Charts"
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <vector>

#include "benchsizes.h"
#include "platform/stripchart.h"

namespace {

constexpr double kSecond = 1.0 / 86400;
constexpr double kStart = 45000.5;

// One sample n seconds after the start, as a decoder adds it once a second.
void AddSample(TiStripChartX& chart, int n) {
  chart.SetChannelData(0, chart.AddDataX(kStart + n * kSecond), n % 200 - 100);
}

// AddDataX + SetChannelData on a chart that holds `held` samples, followed by the event processing
// that redraws a visible chart. The empty chart is emptied again every 1000 samples (untimed); the
// full one keeps growing beyond its `held` samples.
void BM_AddSample(benchmark::State& state) {
  const int held = static_cast<int>(state.range(0));
  TiStripChartX chart;
  chart.resize(400, 250);
  int n = 0;
  while (n < held) AddSample(chart, n++);
  if (state.range(1) != 0) chart.show();
  QCoreApplication::processEvents();

  for (auto _ : state) {
    AddSample(chart, n++);
    QCoreApplication::processEvents();
    if (held == 0 && chart.DataPointCount() == 1000) {
      state.PauseTiming();
      chart.ClearData();
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_AddSample)
    ->ArgNames({"held", "visible"})
    ->ArgsProduct({{0, RecordCount(300000)}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Apply(OnceInSmallRun);

// 36 charts on screen at once, each holding `held` samples: one sample to each and the redraws
// that follow, as at every second of a measurement.
void BM_Redraw36Charts(benchmark::State& state) {
  const int held = static_cast<int>(state.range(0));
  QWidget window;
  auto* grid = new QGridLayout(&window);
  std::vector<TiStripChartX*> charts;
  for (int i = 0; i < 36; ++i) {
    charts.push_back(new TiStripChartX);
    grid->addWidget(charts.back(), i / 6, i % 6);
  }
  window.resize(1800, 1200);
  int n = 0;
  for (; n < held; ++n) {
    for (TiStripChartX* chart : charts) AddSample(*chart, n);
  }
  window.show();
  QCoreApplication::processEvents();

  for (auto _ : state) {
    for (TiStripChartX* chart : charts) AddSample(*chart, n);
    ++n;
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Redraw36Charts)
    ->ArgName("held")
    ->ArgsProduct({RecordCounts({3600, 300000})})
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

}  // namespace
