#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "link/meterframe.h"

// Builds meter frames from the frame layout of each kind, kept here apart from the program's own
// table so that the two check each other.
using Bytes = std::vector<std::uint8_t>;

struct FrameShape {
  std::uint8_t mode;
  int closingOffset;
  int floatStart;
  int floatCount;
};

// The mode bytes of the ten kinds.
namespace ModeBytes {
inline constexpr std::uint8_t Power = 0x28;
inline constexpr std::uint8_t PowerFactor = 0x29;
inline constexpr std::uint8_t ThreePhase = 0x2A;
inline constexpr std::uint8_t CurrentHarmonic = 0x2B;
inline constexpr std::uint8_t VoltageHarmonic = 0x2C;
inline constexpr std::uint8_t PowerMemo = 0x23;
inline constexpr std::uint8_t PowerFactorMemo = 0x24;
inline constexpr std::uint8_t ThreePhaseMemo = 0x25;
inline constexpr std::uint8_t CurrentHarmonicMemo = 0x26;
inline constexpr std::uint8_t VoltageHarmonicMemo = 0x27;
}  // namespace ModeBytes

// The ten kinds, live modes first (0x28 .. 0x2C), then stored (0x23 .. 0x27).
const std::vector<FrameShape>& FrameShapes();
const FrameShape& ShapeOf(std::uint8_t mode);

// A frame of the kind: 0x10, mode, zero header and float bytes, closing 0x10, trailing byte.
Bytes BuildFrame(std::uint8_t mode, std::uint8_t trailing = 0);
// The same with every byte between the mode byte and the closing byte drawn at random (0x10 and
// mode bytes included) and a trailing byte that is not 0x10.
Bytes RandomFrame(std::uint8_t mode, std::mt19937& random);
// A frame of the kind with its two range indexes (bytes 4 and 6 of a live frame, 6 and 8 of a
// stored one, whose record number is record) and the given floats by index; the rest zero.
Bytes RangedFrame(std::uint8_t mode, std::uint8_t voltageRange, std::uint8_t currentRange,
                  const std::map<int, float>& floats, std::uint8_t record = 1);
// Frames of the kind numbered first to last, back to back, each carrying its number: a live frame
// as its first float, a stored frame as its record number.
Bytes NumberedFrames(std::uint8_t mode, int first, int last);
// Sets float number index (0 = first) of a frame, little-endian.
void SetFloat(Bytes& frame, int index, float value);
// Sets the record number of a stored frame.
void SetRecordNumber(Bytes& frame, std::uint8_t record);

Bytes Concat(std::initializer_list<Bytes> parts);

// The buffer a decoder receives with the frame at its start, as the scanner hands it over.
FrameBuffer DecoderBuffer(const Bytes& frame);
// Calls the decoder installed for the frame's kind, as the scanner does.
void DecodeWithInstalledDecoder(const Bytes& frame);
