// A simulated meter: writes meter frames into a pseudo-terminal (or a serial device) for the
// program to read as a COM port, or into a staging file.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "simulator/meterline.h"
#include "simulator/metersimulation.h"

namespace {

// A bytesPerSecond of 0 comes from --fast and sends as fast as the reader takes the bytes. gapMs
// is the pause at each cut.
struct Settings {
  SimulationOptions simulation;
  QString device;
  QString stagingFile;
  int bytesPerSecond = 960;
  int gapMs = 200;
};

// Every bad option ends here, and so does any exception caught in main: the message goes to stderr
// and the process exits with status 2.
[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "meter_simulator: %s\n", qPrintable(message));
  std::exit(2);
}

// Rejects text that is not a whole number and any value below low. For example, --rate 0 fails
// because the low for rate is 1.
int NumberOption(const QCommandLineParser& parser, const QString& name, int low) {
  bool ok = false;
  const int value = parser.value(name).toInt(&ok);
  if (!ok || value < low)
    Fail(QStringLiteral("--%1 takes a whole number from %2").arg(name).arg(low));
  return value;
}

// Maps each comma-separated name through MeterModeNamed, taking the mode's stored byte for stored
// records and its live byte otherwise. Empty items are skipped, so "power,,factor" gives two
// modes, and a list that ends up empty fails.
std::vector<std::uint8_t> ModesOption(const QCommandLineParser& parser, const QString& name,
                                      bool stored) {
  std::vector<std::uint8_t> modes;
  for (const QString& item : parser.value(name).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const std::optional<MeterMode> mode = MeterModeNamed(item.trimmed());
    if (!mode) Fail(QStringLiteral("--%1: unknown mode '%2'").arg(name, item));
    modes.push_back(stored ? mode->storedMode : mode->liveMode);
  }
  if (modes.empty()) Fail(QStringLiteral("--%1 names no mode").arg(name));
  return modes;
}

Settings ParseCommandLine(const QCoreApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Simulated meter: writes meter frames into a new pseudo-terminal, whose path it prints\n"
      "first for the program to open as a COM port, or into a serial device or a staging file.\n"
      "Stored records are sent first, then the live stream. When everything is sent it prints\n"
      "\"sent <frames> frames, <bytes> bytes\" and keeps the pseudo-terminal open until the\n"
      "reader closes it. Modes: power, factor, three, current, voltage."));
  parser.addHelpOption();
  parser.addOptions({
      {QStringLiteral("device"),
       QStringLiteral("Write to this serial device, not a pseudo-terminal."),
       QStringLiteral("path")},
      {QStringLiteral("staging"),
       QStringLiteral("Write the bytes as a staging file (one line of comma-terminated decimal "
                      "values) and send nothing."),
       QStringLiteral("file")},
      {QStringLiteral("live"),
       QStringLiteral("Modes of the live stream, comma-separated; each "
                      "frame takes one at random (default: all five)."),
       QStringLiteral("modes"), QStringLiteral("power,factor,three,current,voltage")},
      {QStringLiteral("frames"), QStringLiteral("Number of live frames (default 100)."),
       QStringLiteral("n"), QStringLiteral("100")},
      {QStringLiteral("endless"), QStringLiteral("Send live frames until stopped.")},
      {QStringLiteral("store"),
       QStringLiteral("Send a stored-record download of n records first (default 0)."),
       QStringLiteral("n"), QStringLiteral("0")},
      {QStringLiteral("store-modes"),
       QStringLiteral("Modes of the stored records, comma-separated (default: all five)."),
       QStringLiteral("modes"), QStringLiteral("power,factor,three,current,voltage")},
      {QStringLiteral("first-record"),
       QStringLiteral("Record number of the first stored record; numbers count on modulo 256, "
                      "and record 0 makes the program empty its stored-record table (default 1)."),
       QStringLiteral("n"), QStringLiteral("1")},
      {QStringLiteral("value"),
       QStringLiteral("Every float of every frame takes this value (default: random values a "
                      "meter could show)."),
       QStringLiteral("v")},
      {QStringLiteral("ranges"),
       QStringLiteral("Voltage range index 0-3 and current range index 0-5 of every frame "
                      "(default: random per frame)."),
       QStringLiteral("v,c")},
      {QStringLiteral("garbage"),
       QStringLiteral("Up to n random bytes (never 0x10) before each frame (default 0)."),
       QStringLiteral("n"), QStringLiteral("0")},
      {QStringLiteral("cut"),
       QStringLiteral("Cut each frame at one to three random points, pausing at each cut.")},
      {QStringLiteral("gap"), QStringLiteral("Pause at each cut in milliseconds (default 200)."),
       QStringLiteral("ms"), QStringLiteral("200")},
      {QStringLiteral("rate"),
       QStringLiteral("Bytes per second (default 960, the meter's 9600 baud)."),
       QStringLiteral("n"), QStringLiteral("960")},
      {QStringLiteral("fast"), QStringLiteral("Send as fast as the reader takes the bytes.")},
      {QStringLiteral("seed"), QStringLiteral("Seed of the random choices (default 1)."),
       QStringLiteral("n"), QStringLiteral("1")},
  });
  // process exits on its own for --help and for options it does not know.
  parser.process(application);
  if (!parser.positionalArguments().isEmpty()) Fail(QStringLiteral("no arguments are taken"));

  Settings settings;
  SimulationOptions& options = settings.simulation;
  options.liveModes = ModesOption(parser, QStringLiteral("live"), false);
  options.storedModes = ModesOption(parser, QStringLiteral("store-modes"), true);
  options.liveFrames = NumberOption(parser, QStringLiteral("frames"), 0);
  options.endless = parser.isSet(QStringLiteral("endless"));
  options.storedRecords = NumberOption(parser, QStringLiteral("store"), 0);
  options.firstRecord = NumberOption(parser, QStringLiteral("first-record"), 0);
  options.maxGarbage = NumberOption(parser, QStringLiteral("garbage"), 0);
  options.cut = parser.isSet(QStringLiteral("cut"));
  // The check above keeps the seed non-negative, so the cast preserves its value.
  options.seed = static_cast<std::uint32_t>(NumberOption(parser, QStringLiteral("seed"), 0));
  if (parser.isSet(QStringLiteral("value"))) {
    bool ok = false;
    options.value = parser.value(QStringLiteral("value")).toFloat(&ok);
    if (!ok) Fail(QStringLiteral("--value takes a number"));
  }
  if (parser.isSet(QStringLiteral("ranges"))) {
    // A missing second part reads as an empty string, which fails toInt. The size check turns away
    // a third part, as in 1,2,3.
    const QStringList parts = parser.value(QStringLiteral("ranges")).split(QLatin1Char(','));
    bool voltageOk = false;
    bool currentOk = false;
    const int voltage = parts.value(0).toInt(&voltageOk);
    const int current = parts.value(1).toInt(&currentOk);
    if (parts.size() != 2 || !voltageOk || !currentOk || voltage < 0 || voltage > 3 ||
        current < 0 || current > 5) {
      Fail(QStringLiteral("--ranges takes v,c with v from 0 to 3 and c from 0 to 5"));
    }
    options.ranges =
        RangeBytes{static_cast<std::uint8_t>(voltage), static_cast<std::uint8_t>(current)};
  }
  settings.device = parser.value(QStringLiteral("device"));
  settings.stagingFile = parser.value(QStringLiteral("staging"));
  // The staging file is built from all transmissions at once, so an endless stream cannot be
  // staged, and a device would go unused.
  if (!settings.stagingFile.isEmpty() && (options.endless || !settings.device.isEmpty())) {
    Fail(QStringLiteral("--staging takes a finite stream and no device"));
  }
  settings.gapMs = NumberOption(parser, QStringLiteral("gap"), 0);
  // --fast takes precedence over --rate, which is then not checked at all.
  settings.bytesPerSecond =
      parser.isSet(QStringLiteral("fast")) ? 0 : NumberOption(parser, QStringLiteral("rate"), 1);
  return settings;
}

// Builds every transmission up front, turns them into one line of bytes and writes that as staging
// text, replacing any file already there.
void WriteStagingFile(const Settings& settings) {
  const std::vector<Transmission> all = AllTransmissions(settings.simulation);
  QFile file(settings.stagingFile);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(StagingText(LineBytes(all))) < 0) {
    Fail(QStringLiteral("cannot write %1").arg(settings.stagingFile));
  }
  std::printf("wrote %zu frames to %s\n", all.size(), qPrintable(settings.stagingFile));
}

void Send(const Settings& settings) {
  MeterLine line = settings.device.isEmpty() ? MeterLine::OpenPseudoTerminal()
                                             : MeterLine::OpenDevice(settings.device);
  // The reader path is printed first and stdout is flushed, so a process reading this output can
  // open the port before any frame is written.
  if (!line.ReaderPath().isEmpty()) std::printf("%s\n", qPrintable(line.ReaderPath()));
  std::fflush(stdout);

  MeterSimulation simulation(settings.simulation);
  std::size_t frames = 0;
  std::size_t bytes = 0;
  // Each transmission writes its garbage, then its frame in pieces split at the cut offsets,
  // pausing after each piece except the last. For example, a 20-byte frame cut at 5 and 12 goes
  // out as bytes 0–5, a pause, 5–12, a pause, then 12–20.
  while (const std::optional<Transmission> t = simulation.Next()) {
    line.Write(t->garbage, settings.bytesPerSecond);
    std::size_t from = 0;
    for (std::size_t cut : t->cuts) {
      line.Write(Bytes(t->frame.begin() + from, t->frame.begin() + cut), settings.bytesPerSecond);
      std::this_thread::sleep_for(std::chrono::milliseconds(settings.gapMs));
      from = cut;
    }
    line.Write(Bytes(t->frame.begin() + from, t->frame.end()), settings.bytesPerSecond);
    ++frames;
    // The byte count includes the garbage as well as the frame bytes.
    bytes += t->garbage.size() + t->frame.size();
  }
  std::printf("sent %zu frames, %zu bytes\n", frames, bytes);
  std::fflush(stdout);
  // Finish comes after the summary is printed; the help text says a pseudo-terminal stays open
  // until the reader closes it.
  line.Finish();
}

}  // namespace

// Options are parsed outside the try, because Fail exits on its own. Any exception thrown while
// writing or sending becomes a Fail, with exit status 2.
int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("meter_simulator"));
  const Settings settings = ParseCommandLine(application);
  try {
    if (!settings.stagingFile.isEmpty()) {
      WriteStagingFile(settings);
    } else {
      Send(settings);
    }
  } catch (const std::exception& error) {
    Fail(QString::fromLocal8Bit(error.what()));
  }
  return 0;
}
