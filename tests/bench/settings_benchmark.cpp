// Reading the start-up's keys from a settings file of 20 MB (one object per file, as start-up
// reads it), beside reading the file's bytes and splitting them into lines. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter=Settings
#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "benchsizes.h"
#include "platform/inifile.h"

namespace {

const char* const startupKeys[] = {"titleE",     "iconpath",  "x",         "y",         "ffcolorR",
                                   "ffcolorG",   "ffcolorB",  "fbcolorR",  "fbcolorG",  "fbcolorB",
                                   "fwcolorR",   "fwcolorG",  "fwcolorB",  "fqcolorR",  "fqcolorG",
                                   "fqcolorB",   "fwgcolorR", "fwgcolorG", "fwgcolorB", "testname",
                                   "testobject", "testsn",    "testrq"};

// A sysoption.ini whose section holds 20 MB of other keys before the program's own.
QString WriteLargeSettings(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("sysoption.ini"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write("[data]\r\n");
  for (int n = 0; file.size() < 20'000'000; ++n)
    file.write("filler" + QByteArray::number(n) + "=value\r\n");
  for (const char* key : startupKeys) file.write(QByteArray(key) + "=1\r\n");
  return path;
}

void BM_SettingsStartupKeysFromA20MBFile(benchmark::State& state) {
  const QTemporaryDir dir;
  const QString path = WriteLargeSettings(dir);
  for (auto _ : state) {
    const TIniFile ini(path);
    for (const char* key : startupKeys) {
      benchmark::DoNotOptimize(ini.ReadString(QStringLiteral("data"), QLatin1String(key), {}));
    }
  }
}
BENCHMARK(BM_SettingsStartupKeysFromA20MBFile)
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInSmallRun);

void BM_SettingsFileBytesSplitIntoLines(benchmark::State& state) {
  const QTemporaryDir dir;
  const QString path = WriteLargeSettings(dir);
  for (auto _ : state) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")));
  }
}
BENCHMARK(BM_SettingsFileBytesSplitIntoLines)->Unit(benchmark::kMillisecond)->Apply(OnceInSmallRun);

}  // namespace
