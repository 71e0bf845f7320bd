#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "support/framebuilder.h"

// What a simulated meter sends: frames of the ten kinds with chosen or random values and range
// bytes, a stored-record download and a live stream, optionally with garbage between frames and
// frames cut into pieces.

// The five measurement modes, each with a live and a stored frame kind.
struct MeterMode {
  const char* name;  // as the simulator's command line takes it
  std::uint8_t liveMode;
  std::uint8_t storedMode;
};
const std::vector<MeterMode>& MeterModes();
// The mode of a command-line name ("power", "factor", "three", "current", "voltage").
std::optional<MeterMode> MeterModeNamed(const QString& name);

// The range indexes that choose the decimals of a frame's values: volt_amp_real_index (0 to 3)
// and current_amp_real_index1 (0 to 5). The frame's other two range bytes repeat them.
struct RangeBytes {
  std::uint8_t voltage = 0;
  std::uint8_t current = 0;
};

// A frame of the kind with its header bytes and floats; recordNumber is used by stored kinds only.
Bytes MeterFrameOf(std::uint8_t mode, RangeBytes ranges, std::uint8_t recordNumber,
                   const std::vector<float>& values, std::uint8_t trailing = 0);

struct SimulationOptions {
  std::vector<std::uint8_t> liveModes;    // kinds of the live stream, drawn at random per frame
  int liveFrames = 0;                     // live frames after the download
  bool endless = false;                   // live frames until the writer stops asking
  std::vector<std::uint8_t> storedModes;  // kinds of the download, drawn at random per record
  int storedRecords = 0;                  // records of the download, sent before the live stream
  int firstRecord = 1;                    // record number of the first stored record (mod 256)
  std::optional<float> value;             // every float; sensible random values otherwise
  std::optional<RangeBytes> ranges;       // random per frame otherwise
  int maxGarbage = 0;                     // up to this many random bytes before each frame
  bool cut = false;                       // each frame cut at one to three random points
  std::uint32_t seed = 1;
};

// One frame as the meter sends it.
struct Transmission {
  Bytes garbage;  // written before the frame; never holds a start byte 0x10
  Bytes frame;
  std::vector<std::size_t> cuts;  // ascending offsets inside the frame where the writer pauses
};

class MeterSimulation {
 public:
  explicit MeterSimulation(SimulationOptions options);
  // The next frame: the stored download first, then the live stream; nothing after the last.
  std::optional<Transmission> Next();

 private:
  Transmission Transmit(Bytes frame);
  Bytes SensibleFrame(std::uint8_t mode, std::uint8_t recordNumber);

  SimulationOptions options_;
  std::mt19937 random_;
  int storedSent_ = 0;
  int liveSent_ = 0;
};

// Every transmission of a finite simulation.
std::vector<Transmission> AllTransmissions(const SimulationOptions& options);
// The bytes on the line: each transmission's garbage, then its frame.
Bytes LineBytes(const std::vector<Transmission>& transmissions);
// The staging-file text of bytes: each as its decimal value followed by ",", then CR LF.
QByteArray StagingText(const Bytes& bytes);
