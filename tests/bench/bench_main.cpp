// Runs the benchmarks inside one application object, on Qt's offscreen platform unless another
// is asked for, in a temporary folder of their own. A benchmark that reports an error fails the
// run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <vector>

#include "support/privaterun.h"

namespace {

// Prints as the console reporter does and notes whether any benchmark reported an error.
class ErrorNotingReporter : public benchmark::ConsoleReporter {
 public:
  ErrorNotingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failed = failed || run.error_occurred;
    ConsoleReporter::ReportRuns(runs);
  }

  bool failed = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const PrivateRun run;
  if (!run.IsValid()) {
    std::fprintf(stderr, "cannot create the run's temporary folder\n");
    return 1;
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  ErrorNotingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed ? 1 : 0;
}
