/*
 * Decides once per process, from the environment, whether the benchmarks run small, and from that
 * caps record counts at 300 and cuts iterations to one.
 */
#include "benchsizes.h"

#include <QByteArray>
#include <algorithm>

namespace {

constexpr int smallRecords = 300;

}  // namespace

bool SmallRun() {
  // The lambda runs on the first call alone; later calls return the stored answer.
  static const bool small = [] {
    const QByteArray value = qgetenv("K4410_BENCH_SMALL");
    return !value.isEmpty() && value != "0";
  }();
  return small;
}

int RecordCount(int full) { return SmallRun() ? std::min(full, smallRecords) : full; }

std::vector<std::int64_t> RecordCounts(const std::vector<std::int64_t>& full) {
  if (!SmallRun()) return full;
  // A small run keeps only the first count, capped; for example {10000, 65535} becomes {300}.
  return {RecordCount(static_cast<int>(full.front()))};
}

void OnceInSmallRun(benchmark::internal::Benchmark* benchmark) {
  if (SmallRun()) benchmark->Iterations(1);
}
