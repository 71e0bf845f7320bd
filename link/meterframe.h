#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

// A meter frame: start byte 0x10, mode byte, header bytes, little-endian single-precision floats,
// closing byte 0x10 at the kind's closing offset E, one trailing byte; E + 2 bytes in all.
namespace MeterFrame {
constexpr std::uint8_t StartByte = 0x10;
constexpr std::uint8_t ClosingByte = 0x10;
constexpr int ModeOffset = 1;

// Header bytes of the live kinds 0x28, 0x29, 0x2B, 0x2C (0x2A differs from offset 7 on).
constexpr int VoltAmpIndex = 3;
constexpr int VoltAmpRealIndex = 4;
constexpr int CurrentAmpRealIndex = 5;
constexpr int CurrentAmpRealIndex1 = 6;
constexpr int MeasureOverflowFlag = 7;
constexpr int ThreePhaseVolStatus = 7;     // 0x2A
constexpr int ThreePhaseOverflowFlag = 8;  // 0x2A

// Header bytes of the stored kinds (0x25 differs from offset 9 on).
constexpr int MemoRecordNumber = 3;
constexpr int MemoVoltAmpIndex = 5;
constexpr int MemoVoltAmpRealIndex = 6;
constexpr int MemoCurrentAmpRealIndex = 7;
constexpr int MemoCurrentAmpRealIndex1 = 8;
constexpr int MemoMeasureOverflowFlag = 9;
constexpr int MemoThreePhaseVolStatus = 9;      // 0x25
constexpr int MemoThreePhaseOverflowFlag = 10;  // 0x25

constexpr int FloatSize = 4;
}  // namespace MeterFrame

// The mode byte of each frame kind, declared in the order in which the scanner tests them.
enum class FrameMode : std::uint8_t {
  PowerFrame = 0x28,
  VoltageHarmonicMemoFrame = 0x27,
  CurrentHarmonicMemoFrame = 0x26,
  VoltageHarmonicFrame = 0x2C,
  CurrentHarmonicFrame = 0x2B,
  PowerFactorFrame = 0x29,
  PowerFactorMemoFrame = 0x24,
  ThreePhaseFrame = 0x2A,
  ThreePhaseMemoFrame = 0x25,
  PowerMemoFrame = 0x23,
};

// The buffer a decoder receives: the frame at its start. Frames are at most 108 bytes long; bytes
// behind the frame keep what an earlier, longer frame of the same scan left there.
using FrameBuffer = std::array<std::uint8_t, 201>;
using FrameDecoder = std::function<void(const FrameBuffer&)>;

struct FrameKind {
  FrameMode mode;
  const char* name;   // the name string that CurrentTableName takes
  int closingOffset;  // E
  int floatStart;     // offset of the first float
  int floatCount;

  constexpr std::uint8_t ModeByte() const { return static_cast<std::uint8_t>(mode); }
  constexpr int Length() const { return closingOffset + 2; }
  // Offset of the float with the given index (0 = first).
  constexpr int FloatOffset(int index) const { return floatStart + index * MeterFrame::FloatSize; }
};

constexpr int FrameKindCount = 10;

// The ten kinds in test order.
inline constexpr std::array<FrameKind, FrameKindCount> FrameKinds{{
    {FrameMode::PowerFrame, "powerdata", 93, 8, 21},
    {FrameMode::VoltageHarmonicMemoFrame, "dyxbdatamemo", 106, 13, 23},
    {FrameMode::CurrentHarmonicMemoFrame, "dlxbdatamemo", 106, 13, 23},
    {FrameMode::VoltageHarmonicFrame, "dyxbdata", 105, 8, 24},
    {FrameMode::CurrentHarmonicFrame, "dlxbdata", 105, 8, 24},
    {FrameMode::PowerFactorFrame, "powerdatays", 65, 8, 14},
    {FrameMode::PowerFactorMemoFrame, "powerdataysmemo", 74, 13, 15},
    {FrameMode::ThreePhaseFrame, "threepowerdatays", 90, 9, 20},
    {FrameMode::ThreePhaseMemoFrame, "threepowerdataysmemo", 106, 13, 23},
    {FrameMode::PowerMemoFrame, "powerdatamemo", 98, 13, 21},
}};

static_assert(std::all_of(FrameKinds.begin(), FrameKinds.end(), [](const FrameKind& kind) {
  // The float area ends two bytes before the closing byte, so the byte at E - 1 is never read.
  return kind.FloatOffset(kind.floatCount) == kind.closingOffset - 1;
}));

constexpr const FrameKind& FrameKindOf(FrameMode mode) {
  return *std::find_if(FrameKinds.begin(), FrameKinds.end(),
                       [mode](const FrameKind& kind) { return kind.mode == mode; });
}

// The program's one dispatch table, indexed like FrameKinds: the decoders install themselves into
// it and tests install recording decoders. A kind without a decoder is recognised and skipped.
std::array<FrameDecoder, FrameKindCount>& FrameDecoders();
FrameDecoder& DecoderOf(FrameMode mode);
