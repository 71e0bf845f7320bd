/*
 * Builds the byte streams a simulated meter sends. Each frame kind maps to its quantities in frame
 * order. SensibleFrame draws one value per quantity from that quantity's window, or uses the fixed
 * value; it also picks range bytes and a trailing byte, and MeterFrameOf writes them into a frame
 * from BuildFrame. MeterSimulation::Next hands out the stored download before the live stream, and
 * Transmit adds garbage and cut points. Every draw comes from one mt19937 seeded from the options,
 * so a seed repeats the same run. AllTransmissions, LineBytes and StagingText turn a finite run
 * into line bytes or staging-file text.
 */
#include "simulator/metersimulation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

// What each float of a frame measures, for drawing a value a meter could show.
enum class Quantity {
  Power,
  PowerFactor,
  Angle,
  Voltage,
  VoltPeak,
  Current,
  CurrentPeak,
  Hz,
  Percent
};

// The bounds given to uniform_real_distribution: low is reachable, high is not.
struct QuantityWindow {
  double low;
  double high;
};

QuantityWindow WindowOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Power:
      return {-200, 200};
    case Quantity::PowerFactor:
      return {-1, 1};
    case Quantity::Angle:
      return {-180, 180};
    case Quantity::Voltage:
      return {0, 600};
    case Quantity::VoltPeak:
      return {0, 850};
    case Quantity::Current:
      return {0, 400};
    case Quantity::CurrentPeak:
      return {0, 600};
    case Quantity::Hz:
      return {45, 65};
    case Quantity::Percent:
      return {0, 100};
  }
  // Reached only for a value outside the enumerators.
  return {0, 1};
}

using Quantities = std::vector<Quantity>;

Quantities Repeat(Quantity quantity, int count) { return Quantities(count, quantity); }

// Concatenates the parts in the order given.
Quantities Join(std::initializer_list<Quantities> parts) {
  Quantities all;
  for (const Quantities& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The floats of each kind in frame order.
const Quantities& QuantitiesOf(std::uint8_t mode) {
  using Q = Quantity;
  // The 13-float tail shared by the power, factor and three-phase kinds: three voltages, three
  // voltage peaks, three currents, three current peaks, then the frequency.
  static const Quantities peaks = Join({Repeat(Q::Voltage, 3),
                                        Repeat(Q::VoltPeak, 3),
                                        Repeat(Q::Current, 3),
                                        Repeat(Q::CurrentPeak, 3),
                                        {Q::Hz}});
  // Counts per kind: 0x28 and 0x23 have 6 + 2 + 13 = 21 floats, 0x29 has 14, 0x24 has 15, 0x2A has
  // 20, 0x25 has 23, 0x2B and 0x2C have 24, and 0x26 and 0x27 have 23. SensibleFrame's values pass
  // MeterFrameOf's count check only where these equal ShapeOf(mode).floatCount.
  static const std::map<std::uint8_t, Quantities> quantities{
      {0x28, Join({Repeat(Q::Power, 6), {Q::PowerFactor, Q::Power}, peaks})},
      {0x29, Join({{Q::Angle}, peaks})},
      {0x2A, Join({{Q::Angle}, Repeat(Q::Power, 6), peaks})},
      {0x2B, Join({Repeat(Q::Current, 21), {Q::Percent, Q::Percent, Q::Hz}})},
      {0x2C, Join({Repeat(Q::Voltage, 21), {Q::Percent, Q::Percent, Q::Hz}})},
      {0x23, Join({Repeat(Q::Power, 6), {Q::PowerFactor, Q::Power}, peaks})},
      {0x24, Join({{Q::PowerFactor, Q::Angle}, peaks})},
      {0x25,
       Join({Repeat(Q::Power, 6), {Q::PowerFactor, Q::Angle, Q::Power, Q::PowerFactor}, peaks})},
      {0x26, Join({{Q::Hz, Q::Percent, Q::Percent}, Repeat(Q::Current, 20)})},
      {0x27, Join({{Q::Hz, Q::Percent, Q::Percent}, Repeat(Q::Voltage, 20)})},
  };
  // map::at throws std::out_of_range for a mode byte that is not in the table.
  return quantities.at(mode);
}

// The stored kinds are 0x23 to 0x27; 0x28 to 0x2C are live.
bool IsStored(std::uint8_t mode) { return mode >= 0x23 && mode <= 0x27; }

// Offset of volt_amp_index; the other range bytes and the status bytes follow it.
int RangeOffset(std::uint8_t mode) { return IsStored(mode) ? 5 : 3; }

}  // namespace

const std::vector<MeterMode>& MeterModes() {
  static const std::vector<MeterMode> modes{{"power", 0x28, 0x23},
                                            {"factor", 0x29, 0x24},
                                            {"three", 0x2A, 0x25},
                                            {"current", 0x2B, 0x26},
                                            {"voltage", 0x2C, 0x27}};
  return modes;
}

// Compares case-insensitively and returns the first match, so "POWER" gives the power mode; an
// unknown name gives nullopt.
std::optional<MeterMode> MeterModeNamed(const QString& name) {
  for (const MeterMode& mode : MeterModes()) {
    if (name.compare(QLatin1String(mode.name), Qt::CaseInsensitive) == 0) return mode;
  }
  return std::nullopt;
}

Bytes MeterFrameOf(std::uint8_t mode, RangeBytes ranges, std::uint8_t recordNumber,
                   const std::vector<float>& values, std::uint8_t trailing) {
  Bytes frame = BuildFrame(mode, trailing);
  // The count is checked after BuildFrame, against ShapeOf's float count for the kind.
  if (static_cast<int>(values.size()) != ShapeOf(mode).floatCount) {
    throw std::invalid_argument("wrong number of values for the frame kind");
  }
  // Only stored frames carry the record number at byte 3; live frames ignore recordNumber.
  if (IsStored(mode)) frame[3] = recordNumber;
  const int at = RangeOffset(mode);
  // For a stored kind the range bytes are 5 to 8; for a live kind they are 3 to 6.
  frame[at] = ranges.voltage;      // volt_amp_index
  frame[at + 1] = ranges.voltage;  // volt_amp_real_index
  frame[at + 2] = ranges.current;  // current_amp_real_index
  frame[at + 3] = ranges.current;  // current_amp_real_index1
  // The overflow flag and the three-phase status stay 0.
  for (std::size_t n = 0; n < values.size(); ++n) SetFloat(frame, static_cast<int>(n), values[n]);
  return frame;
}

MeterSimulation::MeterSimulation(SimulationOptions options)
    : options_(std::move(options)), random_(options_.seed) {
  // Without this check, pick would build a distribution over 0 to size - 1 on an empty list, and
  // the unsigned value wraps.
  if ((options_.storedRecords > 0 && options_.storedModes.empty()) ||
      ((options_.liveFrames > 0 || options_.endless) && options_.liveModes.empty())) {
    throw std::invalid_argument("frames asked of no frame kind");
  }
}

std::optional<Transmission> MeterSimulation::Next() {
  const auto pick = [this](const std::vector<std::uint8_t>& modes) {
    return modes[std::uniform_int_distribution<std::size_t>(0, modes.size() - 1)(random_)];
  };
  if (storedSent_ < options_.storedRecords) {
    // The cast wraps modulo 256: with firstRecord 255, the second record is numbered 0.
    const auto record = static_cast<std::uint8_t>(options_.firstRecord + storedSent_++);
    return Transmit(SensibleFrame(pick(options_.storedModes), record));
  }
  // An endless run never reaches nullopt; liveSent_ keeps counting but is not consulted.
  if (options_.endless || liveSent_ < options_.liveFrames) {
    ++liveSent_;
    // Live frames take record number 0, which MeterFrameOf ignores for them.
    return Transmit(SensibleFrame(pick(options_.liveModes), 0));
  }
  return std::nullopt;
}

Bytes MeterSimulation::SensibleFrame(std::uint8_t mode, std::uint8_t recordNumber) {
  std::vector<float> values;
  for (Quantity quantity : QuantitiesOf(mode)) {
    if (options_.value) {
      // A fixed value fills every float, but the range and trailing bytes below still draw from
      // random_.
      values.push_back(*options_.value);
      continue;
    }
    const QuantityWindow window = WindowOf(quantity);
    const double value = std::uniform_real_distribution<double>(window.low, window.high)(random_);
    // Rounds to three decimals before narrowing to float: 123.45678 becomes 123.457.
    values.push_back(static_cast<float>(std::round(value * 1000) / 1000));
  }
  RangeBytes ranges;
  if (options_.ranges) {
    ranges = *options_.ranges;
  } else {
    // Voltage ranges 0 to 3 and current ranges 0 to 5, the spans RangeBytes documents.
    ranges.voltage = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 3)(random_));
    ranges.current = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 5)(random_));
  }
  // The trailing byte is never read; it is no start byte, so that it cannot begin a false frame.
  const auto trailing =
      static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0x11, 0xFF)(random_));
  return MeterFrameOf(mode, ranges, recordNumber, values, trailing);
}

Transmission MeterSimulation::Transmit(Bytes frame) {
  Transmission transmission;
  // Both ends are inclusive, so maxGarbage 0 always gives no garbage.
  const int garbage = std::uniform_int_distribution<int>(0, options_.maxGarbage)(random_);
  for (int n = 0; n < garbage; ++n) {
    // Any byte but the start byte, which could begin a false frame that swallows the real one.
    const int byte = std::uniform_int_distribution<int>(0, 254)(random_);
    // 255 values are drawn and 0x10 is skipped: 0x0F stays 0x0F, 0x10 becomes 0x11, and 254
    // becomes 255.
    transmission.garbage.push_back(static_cast<std::uint8_t>(byte >= 0x10 ? byte + 1 : byte));
  }
  if (options_.cut) {
    const int cuts = std::uniform_int_distribution<int>(1, 3)(random_);
    // Offsets run from 1 to size - 1, so a cut never falls before the first byte or after the
    // last; sorting and removing duplicates leaves one to three distinct ascending offsets.
    std::uniform_int_distribution<std::size_t> offset(1, frame.size() - 1);
    for (int n = 0; n < cuts; ++n) transmission.cuts.push_back(offset(random_));
    std::sort(transmission.cuts.begin(), transmission.cuts.end());
    transmission.cuts.erase(std::unique(transmission.cuts.begin(), transmission.cuts.end()),
                            transmission.cuts.end());
  }
  transmission.frame = std::move(frame);
  return transmission;
}

std::vector<Transmission> AllTransmissions(const SimulationOptions& options) {
  // Next would never return nullopt, so the collecting loop below would not end.
  if (options.endless) throw std::invalid_argument("an endless simulation has no end");
  MeterSimulation simulation(options);
  std::vector<Transmission> all;
  while (auto transmission = simulation.Next()) all.push_back(std::move(*transmission));
  return all;
}

// The cuts are dropped here, since they only change when bytes are written, not which bytes.
Bytes LineBytes(const std::vector<Transmission>& transmissions) {
  Bytes bytes;
  for (const Transmission& t : transmissions) {
    bytes.insert(bytes.end(), t.garbage.begin(), t.garbage.end());
    bytes.insert(bytes.end(), t.frame.begin(), t.frame.end());
  }
  return bytes;
}

// Bytes {16, 40} give "16,40,\r\n"; no bytes give an empty text without CR LF.
QByteArray StagingText(const Bytes& bytes) {
  QByteArray text;
  for (std::uint8_t byte : bytes) text += QByteArray::number(byte) + ',';
  return bytes.empty() ? text : text + "\r\n";
}
