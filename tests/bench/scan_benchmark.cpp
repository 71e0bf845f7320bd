// Scanning plus formatting, in frames per second, for staging files of growing size. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter=Scan
#include <benchmark/benchmark.h>

#include <random>

#include "benchsizes.h"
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

}  // namespace
