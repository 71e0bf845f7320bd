// Storing an hour of live power frames that waited in memory while the database could not store, as
// the next receive batch does once there is room: the main window on a meter pseudo-terminal,
// monitoring, takes a comm event with the hour in the carry and stores it a slice at a time,
// reading the port between slices while the meter goes on sending at its line rate. Counters:
// longest_unread_ms, the longest time the port went unread from the batch's first read until
// nothing complete waited, over all runs, which is to stay at or below 250; the storing's time
// from the comm event on, without the closing pauses of the batch (layer_ms the best run, total_s
// the mean); the frames of the hour. Beside it, plain SQLite storing as many rows into power, one
// transaction per row. A small run stores a minute. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter=StoringAnHour
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "benchsizes.h"
#include "comparison.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "mainwindow/main.h"
#include "platform/adoconnection.h"
#include "platform/adotable.h"
#include "platform/clock.h"
#include "platform/mscomm.h"
#include "support/framebuilder.h"
#include "support/meterport.h"
#include "support/plainsqlite.h"
#include "support/programfolderfixture.h"
#include "support/recordingdialogs.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr int LineRate = 960;  // bytes a second
constexpr int FrameSize = 95;  // a live power frame

double Ms(Steady::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Live power frame number n: its active power is n, so that each stored row tells which frame it
// came from; voltage, current and frequency vary a little from frame to frame.
Bytes LiveFrame(int n) {
  return RangedFrame(ModeBytes::Power, 2, 2,
                     {{0, static_cast<float>(n)},
                      {8, 229.5f + static_cast<float>(n % 11) * 0.1f},
                      {14, 4.8f + static_cast<float>(n % 7) * 0.05f},
                      {20, 49.95f + static_cast<float>(n % 3) * 0.05f}});
}

// The real time, pauses that really pause; the time of day, which each read of the port asks for
// once, notes when each read came, and the first pause with no complete frame in the carry, the
// first of the batch's end steps, notes when the storing ended. (A pause while frames wait is no
// end: the clock's first tick after the window shows renews the staging folder, pausing, and may
// come between two slices.)
class ReadNotingClock : public Clock {
 public:
  ReadNotingClock() { SetClock(this); }
  ~ReadNotingClock() override { SetClock(nullptr); }
  ReadNotingClock(const ReadNotingClock&) = delete;
  ReadNotingClock& operator=(const ReadNotingClock&) = delete;

  double TickCount() override { return Ms(Steady::now() - start_); }
  void Sleep(int milliseconds) override {
    if (!storingEnded && !FramesWaitInCarry()) storingEnded = Steady::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  QDateTime Now() override {
    reads.push_back(Steady::now());
    return QDateTime::currentDateTime();
  }

  void Forget() {
    reads.clear();
    storingEnded.reset();
  }
  // The longest time between two reads, or between the last read and the end of the storing.
  double LongestUnreadMs() const {
    double longest = 0;
    for (std::size_t n = 1; n < reads.size(); ++n) {
      longest = std::max(longest, Ms(reads[n] - reads[n - 1]));
    }
    if (!reads.empty() && storingEnded)
      longest = std::max(longest, Ms(*storingEnded - reads.back()));
    return longest;
  }

  std::vector<Steady::time_point> reads;
  std::optional<Steady::time_point> storingEnded;

 private:
  const Steady::time_point start_ = Steady::now();
};

// The meter sending live frames numbered from next on at the line rate, a few bytes every 10 ms, as
// long as the object lives.
class LiveMeter {
 public:
  LiveMeter(const MeterPort& port, int& next)
      : thread_([&port, &next, this](std::stop_token stop) { Send(port, next, stop); }) {}
  LiveMeter(const LiveMeter&) = delete;
  LiveMeter& operator=(const LiveMeter&) = delete;

 private:
  void Send(const MeterPort& port, int& next, const std::stop_token& stop) {
    const Steady::time_point start = Steady::now();
    std::size_t sent = 0;
    Bytes waiting;
    std::mutex mutex;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      wake_.wait_for(lock, stop, std::chrono::milliseconds(10), [] { return false; });
      const auto due = static_cast<std::size_t>(Ms(Steady::now() - start) * LineRate / 1000);
      while (sent + waiting.size() < due) {
        const Bytes frame = LiveFrame(next++);
        waiting.insert(waiting.end(), frame.begin(), frame.end());
      }
      const std::size_t count = std::min(due - sent, waiting.size());
      const ssize_t written = port.Write(reinterpret_cast<const char*>(waiting.data()), count);
      if (written <= 0) continue;
      waiting.erase(waiting.begin(), waiting.begin() + written);
      sent += static_cast<std::size_t>(written);
    }
  }

  std::condition_variable_any wake_;
  std::jthread thread_;
};

// A row of power as plain SQLite stores it: the header bytes, the floats, the time stamp.
struct PlainRow {
  std::array<int, 5> header;
  std::array<double, 21> floats;
  double stamp;
};

void BM_StoringAnHourThatWaited(benchmark::State& state) {
  SetEdition(Edition::English);
  ProgramFolderFixture folder;
  folder.InstallIcons();
  const QString plainFile = folder.PathOf(QStringLiteral("data/plain.mdb"));
  QFile::copy(folder.InstallDatabase(), plainFile);
  const QString databaseFile = folder.InstallDatabase();
  RecordingDialogs dialogs;
  MeterPort meter;
  MeterPortNames names;
  names.Map(QStringLiteral("COM7"), meter.Path());
  ReadNotingClock clock;
  Tfrmmain window;
  window.ADOConnection1->SetConnectionString(ConnectionStringFor(databaseFile));
  window.ADOConnection1->Open();
  for (TADOTable* table :
       {window.ADOTable1.get(), window.ADOTable2.get(), window.ADOTable3.get(),
        window.ADOTable4.get(), window.ADOTable5.get(), window.ADOTable11.get()}) {
    table->Open();
  }
  window.MSComm2->SetCommPort(7);
  window.findChild<QPushButton*>(QStringLiteral("BitBtn5"))->click();  // Start

  const int seconds = SmallRun() ? 60 : 3600;
  const int frames = seconds * LineRate / FrameSize;
  Bytes waiting;
  std::vector<PlainRow> plainRows;
  for (int n = 1; n <= frames; ++n) {
    const Bytes frame = LiveFrame(n);
    waiting.insert(waiting.end(), frame.begin(), frame.end());
    PlainRow row{};
    std::copy_n(frame.begin() + 3, 5, row.header.begin());
    for (int f = 0; f < 21; ++f) {
      float value = 0;
      std::memcpy(&value, &frame[ShapeOf(ModeBytes::Power).floatStart + 4 * f], 4);
      row.floats[f] = value;
    }
    row.stamp = 45000 + n / 86400.0;
    plainRows.push_back(row);
  }
  int nextLiveFrame = frames + 1;

  PlainSqlite plain(plainFile);
  QString placeholders;
  for (int column = 0; column < 27; ++column) placeholders += QStringLiteral("?,");
  sqlite3_stmt* insert =
      plain.Prepare(QStringLiteral("INSERT INTO power VALUES (%1NULL)").arg(placeholders));

  double longestUnreadMs = 0;
  double storingSeconds = 0;
  {
    Comparison comparison(state);
    for (auto _ : state) {
      comparison.RunTimedLayer(
          [&] {
            clock.Forget();
            const LiveMeter live(meter, nextLiveFrame);
            const Steady::time_point start = Steady::now();
            window.MSComm2Comm();
            if (!clock.storingEnded || FramesWaitInCarry()) {
              state.SkipWithError("the batch ended with frames waiting");
              return 0.0;
            }
            longestUnreadMs = std::max(longestUnreadMs, clock.LongestUnreadMs());
            const double seconds = Ms(*clock.storingEnded - start) / 1000;
            storingSeconds += seconds;
            return seconds;
          },
          [&] {
            for (const PlainRow& row : plainRows) {
              int parameter = 1;
              for (int value : row.header) sqlite3_bind_int(insert, parameter++, value);
              for (double value : row.floats) sqlite3_bind_double(insert, parameter++, value);
              sqlite3_bind_double(insert, parameter, row.stamp);
              if (sqlite3_step(insert) != SQLITE_DONE) plain.Fail();
              sqlite3_reset(insert);
            }
          },
          [&] {
            // What the live meter sent after the last batch is not the hour's: the port and the
            // carry start empty, then the hour waits in the carry, its last byte just come.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            window.MSComm2->Input(window.MSComm2->InBufferCount());
            FrameCarry = waiting;
            FrameCarryCount = static_cast<std::int32_t>(FrameCarry.size()) + 1;
            FrameCarryArrivals.Clear();
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            for (int n = 1; n <= frames; ++n) {
              FrameCarryArrivals.Append(FrameSize,
                                        now - (frames - n) * 1000LL * FrameSize / LineRate);
            }
          });
    }
  }
  sqlite3_finalize(insert);

  // Every frame of the hour is stored once each time it was stored.
  PlainSqlite stored(databaseFile);
  sqlite3_stmt* count =
      stored.Prepare(QStringLiteral("SELECT count(*), count(DISTINCT true_power) FROM power "
                                    "WHERE true_power BETWEEN 1 AND ?"));
  sqlite3_bind_int(count, 1, frames);
  sqlite3_step(count);
  const int rows = sqlite3_column_int(count, 0);
  const int distinct = sqlite3_column_int(count, 1);
  sqlite3_finalize(count);
  if (rows != frames * state.iterations() || distinct != frames || !dialogs.errors.isEmpty()) {
    state.SkipWithError("not every frame of the hour was stored once");
  }

  state.counters["frames"] = frames;
  state.counters["longest_unread_ms"] = longestUnreadMs;
  state.counters["total_s"] = storingSeconds / static_cast<double>(state.iterations());
  FrameCarry.clear();
  FrameCarryCount = 0;
  FrameCarryArrivals.Clear();
}

BENCHMARK(BM_StoringAnHourThatWaited)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Apply(OnceInSmallRun);

}  // namespace
