#include "link/framescanner.h"

#include <algorithm>

#include "link/datastruct.h"
#include "link/linebuffer.h"
#include "link/meterframe.h"
#include "platform/programfolder.h"
#include "platform/textnumber.h"

std::vector<std::uint8_t> FrameCarry;
std::int32_t FrameCarryCount = 0;

QString StagingFile(int number) {
  return ProgramPath(QStringLiteral("\\system\\test%1.xx").arg(number));
}

namespace {

// The bytes of every line: each value before a comma, reduced to its low 8 bits. Text after the
// last comma of a line is ignored.
std::vector<std::uint8_t> StagingBytes(const LineBuffer& lines) {
  std::vector<std::uint8_t> bytes;
  for (int n = 0; n < lines.Count(); ++n) {
    const QString line = lines.Line(n);
    QStringView rest(line);
    for (qsizetype comma = rest.indexOf(u','); comma >= 0; comma = rest.indexOf(u',')) {
      bytes.push_back(static_cast<std::uint8_t>(TextToInteger(rest.first(comma))));
      rest = rest.sliced(comma + 1);
    }
  }
  return bytes;
}

// Walks the first count bytes as the scan does: calls frameFound(kind index, start) for every
// complete frame, in buffer order, and returns the start of the first frame that cannot be
// complete yet, or count when there is none.
template <typename FrameFound>
int WalkFrames(const std::vector<std::uint8_t>& buffer, int count, FrameFound&& frameFound) {
  for (int i = 0; i < count; ++i) {
    if (buffer[i] != MeterFrame::StartByte) continue;
    if (i >= count - 2) return i;
    // Every kind is tested at the current i in table order. After a decoded frame i stands on
    // its trailing byte, so the kinds left in this pass compare the byte behind the frame.
    for (int k = 0; k < FrameKindCount; ++k) {
      const FrameKind& kind = FrameKinds[k];
      if (i + 1 >= count || buffer[i + 1] != kind.ModeByte()) continue;
      if (i + kind.closingOffset >= count - 1) return i;
      if (buffer[i + kind.closingOffset] != MeterFrame::ClosingByte) continue;
      frameFound(k, i);
      i += kind.closingOffset + 1;
    }
  }
  return count;
}

// Where the unfinished frame of the carry begins: behind the complete frames that a failed
// decoder left there.
int CarriedFramesEnd() {
  return WalkFrames(FrameCarry, static_cast<int>(FrameCarry.size()), [](int, int) {});
}

void CountCarry() {
  FrameCarryCount = FrameCarry.empty() ? 0 : static_cast<std::int32_t>(FrameCarry.size()) + 1;
}

void CarryFrom(const std::vector<std::uint8_t>& buffer, int start, int count) {
  FrameCarry.assign(buffer.begin() + start, buffer.begin() + count);
  CountCarry();
}

}  // namespace

bool FramesWaitInCarry() { return CarriedFramesEnd() > 0; }

void DiscardUnfinishedFrame() {
  FrameCarry.resize(CarriedFramesEnd());
  CountCarry();
}

std::vector<std::uint8_t> ReadStagingFile(const QString& path) {
  LineBuffer& lines = StagingLineBuffer();
  LoadLinesFromFile(lines, path);
  return StagingBytes(lines);
}

void CarryStagingLines(const LineBuffer& lines) {
  const std::vector<std::uint8_t> bytes = StagingBytes(lines);
  FrameCarry.insert(FrameCarry.end(), bytes.begin(), bytes.end());
  CountCarry();
}

void DecodeStagedBytes(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> buffer;
  buffer.reserve(FrameCarry.size() + bytes.size());
  if (FrameCarryCount > 0) buffer.assign(FrameCarry.begin(), FrameCarry.end());
  buffer.insert(buffer.end(), bytes.begin(), bytes.end());
  const int count = static_cast<int>(buffer.size());
  ScanFrames(std::move(buffer), count);
}

void DecodeReplayFile(const QString& path) { DecodeStagedBytes(ReadStagingFile(path)); }

void ScanFrames(std::vector<std::uint8_t> buffer, int count) {
  count = std::clamp(count, 0, static_cast<int>(buffer.size()));
  // The carried bytes stand at the buffer's start.
  FrameCarry.clear();
  CountCarry();
  FrameBuffer frame{};
  const int unfinished = WalkFrames(buffer, count, [&](int k, int start) {
    const FrameKind& kind = FrameKinds[k];
    std::copy_n(buffer.begin() + start, kind.Length(), frame.begin());
    const QString name = QString::fromLatin1(kind.name);
    const QString previousName = CurrentTableName;
    if (CurrentTableName == name) {
      ModeUnchanged = 1;
    } else {
      CurrentTableName = name;
      ModeUnchanged = 0;
    }
    const FrameDecoder& decode = FrameDecoders()[k];
    if (!decode) return;
    try {
      decode(frame);
    } catch (...) {
      // What the decoder did not store waits in the carry to be decoded again: this frame and
      // every byte behind it, which the scan has not reached. Decoded again, the frame meets the
      // kind of the frame before it, as it did now.
      CarryFrom(buffer, start, count);
      // A frame found at the trailing byte of the frame before starts with that byte; carried with
      // it, the next scan would pass over the frame. The decoders never read a frame's first byte.
      FrameCarry.front() = MeterFrame::StartByte;
      CurrentTableName = previousName;
      throw;
    }
  });
  CarryFrom(buffer, unfinished, count);
}
