/*
 * Times and measures a layer against its plain counterpart for one benchmark::State. Run wraps the
 * layer in Seconds and hands it to RunTimedLayer, which runs both sides through RunSide and keeps
 * each side's best time and highest memory growth in its Side. The counters are written only in
 * the destructor, so they appear once the Comparison leaves scope.
 */
#include "comparison.h"

#include <algorithm>
#include <chrono>

#include "support/processmemory.h"

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PeakGrowthMB(const std::function<void()>& work) {
  ResetPeakResident();
  const long before = ResidentKilobytes();
  work();
  // Kilobytes become bytes and then decimal megabytes: a rise of 2048 kB gives 2.097152 MB.
  return static_cast<double>(PeakResidentKilobytes() - before) * 1024 / 1e6;
}

Comparison::Comparison(benchmark::State& state, Figures figures)
    : state_(state), figures_(figures) {}

Comparison::~Comparison() {
  state_.counters["layer_ms"] = layer_.bestSeconds * 1000.0;
  state_.counters["plain_ms"] = plain_.bestSeconds * 1000.0;
  state_.counters["ratio"] = layer_.bestSeconds / plain_.bestSeconds;
  if (figures_ == TimeAndMemory) {
    state_.counters["layer_MB"] = layer_.peakMB;
    state_.counters["plain_MB"] = plain_.peakMB;
  }
}

void Comparison::Run(const std::function<void()>& layer, const std::function<void()>& plain,
                     const std::function<void()>& before) {
  RunTimedLayer([&] { return Seconds(layer); }, plain, before);
}

void Comparison::RunTimedLayer(const std::function<double()>& layer,
                               const std::function<void()>& plain,
                               const std::function<void()>& before) {
  const auto timedPlain = [&] { return Seconds(plain); };
  double layerSeconds = 0.0;
  // Even runs take the layer first and odd runs the plain side first, so neither side always runs
  // after the other.
  if (runs_++ % 2 == 0) {
    layerSeconds = RunSide(layer_, layer, before);
    RunSide(plain_, timedPlain, before);
  } else {
    RunSide(plain_, timedPlain, before);
    layerSeconds = RunSide(layer_, layer, before);
  }
  // Only the layer's seconds count as the iteration's time, which takes effect under
  // UseManualTime.
  state_.SetIterationTime(layerSeconds);
}

double Comparison::RunSide(Side& side, const std::function<double()>& timedWork,
                           const std::function<void()>& before) {
  before();
  double seconds = 0.0;
  if (figures_ == TimeAndMemory) {
    // Timing runs inside the memory measurement, and the peak keeps the highest growth over all
    // runs.
    side.peakMB = std::max(side.peakMB, PeakGrowthMB([&] { seconds = timedWork(); }));
  } else {
    seconds = timedWork();
  }
  // bestSeconds starts at infinity, so the first run always sets it.
  side.bestSeconds = std::min(side.bestSeconds, seconds);
  return seconds;
}
