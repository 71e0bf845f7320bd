#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <limits>

// Seconds that work takes.
double Seconds(const std::function<void()>& work);

// Runs work and returns how far the peak resident memory rose above the memory before it, in MB.
double PeakGrowthMB(const std::function<void()>& work);

// Times the layer and its plain counterpart once per iteration, in turns, since other work on
// the machine slows either at times. The counters are each side's best run ("layer_ms",
// "plain_ms") and their ratio ("ratio"); with memory, also the highest growth of the peak
// resident memory during each side's runs ("layer_MB", "plain_MB"). The iteration's time is the
// layer's.
class Comparison {
 public:
  enum Figures { Time, TimeAndMemory };
  explicit Comparison(benchmark::State& state, Figures figures = Time);
  ~Comparison();
  Comparison(const Comparison&) = delete;
  Comparison& operator=(const Comparison&) = delete;

  // before runs untimed ahead of each side.
  void Run(
      const std::function<void()>& layer, const std::function<void()>& plain,
      const std::function<void()>& before = [] {});
  // The same with a layer that times itself and returns the seconds that count, for work whose
  // end (a batch's closing pauses) is no part of what is compared.
  void RunTimedLayer(
      const std::function<double()>& layer, const std::function<void()>& plain,
      const std::function<void()>& before = [] {});

 private:
  struct Side {
    double bestSeconds = std::numeric_limits<double>::infinity();
    double peakMB = 0.0;
  };
  // Returns the seconds that timedWork returns.
  double RunSide(Side& side, const std::function<double()>& timedWork,
                 const std::function<void()>& before);

  benchmark::State& state_;
  const Figures figures_;
  Side layer_;
  Side plain_;
  int runs_ = 0;
};
