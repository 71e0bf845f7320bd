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

}  // namespace

void DiscardFrameCarry() {
  FrameCarry.clear();
  FrameCarryCount = 0;
}

void DecodeReplayFile(const QString& path) {
  LineBuffer& lines = StagingLineBuffer();
  LoadLinesFromFile(lines, path);
  const std::vector<std::uint8_t> newBytes = StagingBytes(lines);

  std::vector<std::uint8_t> buffer;
  buffer.reserve(FrameCarry.size() + newBytes.size());
  if (FrameCarryCount > 0) buffer.assign(FrameCarry.begin(), FrameCarry.end());
  buffer.insert(buffer.end(), newBytes.begin(), newBytes.end());
  const int count = static_cast<int>(buffer.size());
  ScanFrames(std::move(buffer), count);
}

void ScanFrames(std::vector<std::uint8_t> buffer, int count) {
  count = std::clamp(count, 0, static_cast<int>(buffer.size()));
  DiscardFrameCarry();
  FrameBuffer frame{};
  const auto carryFrom = [&](int start) {
    FrameCarry.assign(buffer.begin() + start, buffer.begin() + count);
    FrameCarryCount = static_cast<std::int32_t>(FrameCarry.size()) + 1;
  };

  for (int i = 0; i < count; ++i) {
    if (buffer[i] != MeterFrame::StartByte) continue;
    if (i >= count - 2) {
      carryFrom(i);
      return;
    }
    // Every kind is tested at the current i in table order. After a decoded frame i stands on
    // its trailing byte, so the kinds left in this pass compare the byte behind the frame.
    for (int k = 0; k < FrameKindCount; ++k) {
      const FrameKind& kind = FrameKinds[k];
      if (i + 1 >= count || buffer[i + 1] != kind.ModeByte()) continue;
      if (i + kind.closingOffset >= count - 1) {
        carryFrom(i);
        return;
      }
      if (buffer[i + kind.closingOffset] != MeterFrame::ClosingByte) continue;

      std::copy_n(buffer.begin() + i, kind.Length(), frame.begin());
      const QString name = QString::fromLatin1(kind.name);
      if (CurrentTableName == name) {
        ModeUnchanged = 1;
      } else {
        CurrentTableName = name;
        ModeUnchanged = 0;
      }
      if (const FrameDecoder& decode = FrameDecoders()[k]) decode(frame);
      i += kind.closingOffset + 1;
    }
  }
}
