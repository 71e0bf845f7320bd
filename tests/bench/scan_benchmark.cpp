// Scanning plus formatting, in frames per second, for staging files of growing size. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter=Scan
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

#include "benchsizes.h"
#include "comparison.h"
#include "link/framescanner.h"
#include "link/meterframe.h"
#include "link/valueformat.h"
#include "support/framebuilder.h"
#include "support/programfolderfixture.h"

namespace {

// Formats every float of the frame the way the decoders store them.
void FormatEveryFloat(const FrameBuffer& frame) {
  const FrameKind& kind = FrameKindOf(static_cast<FrameMode>(frame[1]));
  for (int n = 0; n < kind.floatCount; ++n) {
    std::copy_n(frame.begin() + kind.FloatOffset(n), 4, FloatBytes.begin());
    benchmark::DoNotOptimize(FormatFrameFloat(frame[4], frame[6], vkPower));
  }
}

void BM_ScanAndFormat(benchmark::State& state) {
  ProgramFolderFixture folder;
  for (FrameDecoder& decoder : FrameDecoders()) decoder = FormatEveryFloat;

  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(-500.0f, 500.0f);
  Bytes stream;
  int frames = 0;
  while (stream.size() < static_cast<std::size_t>(state.range(0))) {
    const auto& shape = FrameShapes()[frames % FrameShapes().size()];
    Bytes frame = BuildFrame(shape.mode);
    for (int n = 0; n < shape.floatCount; ++n) SetFloat(frame, n, value(random));
    stream.insert(stream.end(), frame.begin(), frame.end());
    ++frames;
  }
  WriteStagingFile(StagingFile(0), stream);

  for (auto _ : state) DecodeReplayFile(StagingFile(0));

  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames),
                                                  benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes/s"] = benchmark::Counter(static_cast<double>(stream.size()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
  FrameDecoders().fill(nullptr);
}

// From one batch at the meter's line rate (about 1 KB) to far more than the serial buffer holds.
BENCHMARK(BM_ScanAndFormat)
    ->ArgsProduct({RecordCounts({1 << 10, 1 << 13, 1 << 16, 1 << 19, 1 << 22})})
    ->Unit(benchmark::kMicrosecond)
    ->Apply(OnceInSmallRun);

// One batch's scanning while the database cannot store (its decoders throw, as on a full disk):
// every frame the meter sent since waits in the carry, and each batch puts about a second of new
// bytes behind it, finds the first frame, fails to store it and carries everything again. Only this
// failing path is measured; storing what waited once there is room is BM_StoringAnHourThatWaited.
// Beside it, a plain copy of the same bytes into a new buffer. The carry holds seconds of the
// meter's data at its line rate (960 bytes a second).
void BM_BatchWhileTheDatabaseIsFull(benchmark::State& state) {
  ProgramFolderFixture folder;
  for (FrameDecoder& decoder : FrameDecoders()) {
    decoder = [](const FrameBuffer&) { throw std::runtime_error("database or disk is full"); };
  }
  constexpr std::size_t lineRate = 960;
  const Bytes frame = BuildFrame(0x28, 0x20);
  Bytes second;
  while (second.size() < lineRate) second.insert(second.end(), frame.begin(), frame.end());
  Bytes waiting;
  for (std::int64_t s = 0; s < state.range(0); ++s) {
    waiting.insert(waiting.end(), second.begin(), second.end());
  }

  Comparison comparison(state);
  for (auto _ : state) {
    comparison.Run(
        [&] {
          try {
            DecodeStagedBytes(second);
          } catch (const std::runtime_error&) {
          }
          benchmark::DoNotOptimize(FramesWaitInCarry());
        },
        [&] {
          Bytes buffer;
          buffer.reserve(waiting.size() + second.size());
          buffer.assign(waiting.begin(), waiting.end());
          buffer.insert(buffer.end(), second.begin(), second.end());
          benchmark::DoNotOptimize(buffer.data());
        },
        [&] {
          FrameCarry = waiting;
          FrameCarryCount = static_cast<std::int32_t>(FrameCarry.size()) + 1;
        });
  }
  state.counters["carry_MB"] = static_cast<double>(waiting.size()) / 1e6;
  FrameCarry.clear();
  FrameCarryCount = 0;
  FrameDecoders().fill(nullptr);
}

// A minute, an hour and a day of the meter's data kept while the database cannot store.
BENCHMARK(BM_BatchWhileTheDatabaseIsFull)
    ->ArgsProduct({RecordCounts({60, 3600, 86400})})
    ->ArgNames({"seconds"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

}  // namespace
