/*
 * Builds meter frames for tests from a table of frame shapes held here, each giving a kind's mode
 * byte, closing offset, float start and float count. ShapeOf looks a kind up, and BuildFrame lays
 * down its fixed bytes. RandomFrame, RangedFrame and NumberedFrames fill the body, while SetFloat
 * and SetRecordNumber patch single fields. DecoderBuffer and DecodeWithInstalledDecoder hand a
 * finished frame to the program's decoder as its scanner would.
 */
#include "support/framebuilder.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

const std::vector<FrameShape>& FrameShapes() {
  static const std::vector<FrameShape> shapes{
      {0x28, 93, 8, 21},   {0x29, 65, 8, 14},   {0x2A, 90, 9, 20},  {0x2B, 105, 8, 24},
      {0x2C, 105, 8, 24},  {0x23, 98, 13, 21},  {0x24, 74, 13, 15}, {0x25, 106, 13, 23},
      {0x26, 106, 13, 23}, {0x27, 106, 13, 23},
  };
  return shapes;
}

const FrameShape& ShapeOf(std::uint8_t mode) {
  const auto& shapes = FrameShapes();
  const auto it = std::find_if(shapes.begin(), shapes.end(),
                               [mode](const FrameShape& s) { return s.mode == mode; });
  // An unknown mode byte throws, so a frame is never built on a guessed shape.
  if (it == shapes.end()) throw std::invalid_argument("no frame kind has this mode byte");
  return *it;
}

Bytes BuildFrame(std::uint8_t mode, std::uint8_t trailing) {
  const FrameShape& shape = ShapeOf(mode);
  // The frame is closingOffset + 2 bytes long, so the closing 0x10 is followed only by the
  // trailing byte.
  Bytes frame(shape.closingOffset + 2, 0);
  frame[0] = 0x10;
  frame[1] = mode;
  frame[shape.closingOffset] = 0x10;
  frame[shape.closingOffset + 1] = trailing;
  return frame;
}

Bytes RandomFrame(std::uint8_t mode, std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  // Draws 17 to 271, and the cast wraps 256 to 271 into 0 to 15, so every byte value except 0x10
  // comes out equally often.
  std::uniform_int_distribution<int> notStart(0x11, 0x10 + 255);
  Bytes frame = BuildFrame(mode, static_cast<std::uint8_t>(notStart(random)));
  const int closing = ShapeOf(mode).closingOffset;
  for (int offset = 2; offset < closing; ++offset) {
    frame[offset] = static_cast<std::uint8_t>(byte(random));
  }
  return frame;
}

Bytes RangedFrame(std::uint8_t mode, std::uint8_t voltageRange, std::uint8_t currentRange,
                  const std::map<int, float>& floats, std::uint8_t record) {
  Bytes frame = BuildFrame(mode);
  // Mode bytes below 0x28 are the stored kinds, which carry a record number at byte 3 and their
  // ranges two bytes later than live frames.
  if (mode < 0x28) {
    SetRecordNumber(frame, record);
    frame[6] = voltageRange;
    frame[8] = currentRange;
  } else {
    frame[4] = voltageRange;
    frame[6] = currentRange;
  }
  for (const auto& [index, value] : floats) SetFloat(frame, index, value);
  return frame;
}

Bytes NumberedFrames(std::uint8_t mode, int first, int last) {
  Bytes frames;
  for (int n = first; n <= last; ++n) {
    const Bytes frame = mode < 0x28 ? RangedFrame(mode, 2, 2, {}, static_cast<std::uint8_t>(n))
                                    : RangedFrame(mode, 2, 2, {{0, static_cast<float>(n)}});
    frames.insert(frames.end(), frame.begin(), frame.end());
  }
  return frames;
}

void SetFloat(Bytes& frame, int index, float value) {
  const FrameShape& shape = ShapeOf(frame.at(1));
  if (index < 0 || index >= shape.floatCount) throw std::out_of_range("no such float");
  // Example: 1.0f has the bits 0x3F800000, written low byte first as 00 00 80 3F at floatStart + 4
  // * index.
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int b = 0; b < 4; ++b) {
    frame[shape.floatStart + 4 * index + b] = static_cast<std::uint8_t>(bits >> (8 * b));
  }
}

void SetRecordNumber(Bytes& frame, std::uint8_t record) { frame.at(3) = record; }

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

FrameBuffer DecoderBuffer(const Bytes& frame) {
  FrameBuffer buffer{};
  std::copy(frame.begin(), frame.end(), buffer.begin());
  return buffer;
}

void DecodeWithInstalledDecoder(const Bytes& frame) {
  DecoderOf(static_cast<FrameMode>(frame.at(1)))(DecoderBuffer(frame));
}
