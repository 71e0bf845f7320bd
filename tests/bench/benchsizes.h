#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

// The benchmarks' sizes: full ones for runs by hand; with K4410_BENCH_SMALL set to anything but
// "0" in the environment, a small run, which runs every benchmark once on small data:
//   K4410_BENCH_SMALL=1 build/english/tests/k4410_benchmarks
bool SmallRun();

// The record count of a table: full, or at most a few hundred in a small run.
int RecordCount(int full);
// The record counts to run a benchmark with: each of full, or the first alone in a small run.
std::vector<std::int64_t> RecordCounts(const std::vector<std::int64_t>& full);

// Applied last to a benchmark's registration: one iteration in a small run.
void OnceInSmallRun(benchmark::internal::Benchmark* benchmark);
