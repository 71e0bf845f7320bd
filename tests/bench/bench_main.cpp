// Runs the benchmarks inside one application object, on Qt's offscreen platform unless another
// is asked for, in a temporary folder of their own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "support/privaterun.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const PrivateRun run;
  if (!run.IsValid()) {
    std::fprintf(stderr, "cannot create the run's temporary folder\n");
    return 1;
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
