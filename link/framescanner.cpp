#include "link/framescanner.h"

#include <QDateTime>
#include <algorithm>

#include "link/datastruct.h"
#include "link/linebuffer.h"
#include "link/meterframe.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "platform/textnumber.h"

std::vector<std::uint8_t> FrameCarry;
std::int32_t FrameCarryCount = 0;
ArrivalTimes FrameCarryArrivals;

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
// complete frame, in buffer order, and returns where the carry begins: at the first frame that
// cannot be complete yet; behind the position that frameFound asked to end at (by returning
// false), once every kind was tested there; or at count.
template <typename FrameFound>
int WalkFrames(const std::vector<std::uint8_t>& buffer, int count, FrameFound&& frameFound) {
  for (int i = 0; i < count; ++i) {
    if (buffer[i] != MeterFrame::StartByte) continue;
    if (i >= count - 2) return i;
    bool goOn = true;
    // Every kind is tested at the current i in table order. After a decoded frame i stands on
    // its trailing byte, so the kinds left in this pass compare the byte behind the frame.
    for (int k = 0; k < FrameKindCount; ++k) {
      const FrameKind& kind = FrameKinds[k];
      if (i + 1 >= count || buffer[i + 1] != kind.ModeByte()) continue;
      if (i + kind.closingOffset >= count - 1) return i;
      if (buffer[i + kind.closingOffset] != MeterFrame::ClosingByte) continue;
      goOn = frameFound(k, i) && goOn;
      i += kind.closingOffset + 1;
    }
    if (!goOn) return i + 1;
  }
  return count;
}

int CarryLength() { return static_cast<int>(FrameCarry.size()); }

void CountCarry() {
  FrameCarryCount = FrameCarry.empty() ? 0 : static_cast<std::int32_t>(FrameCarry.size()) + 1;
}

// Scans the first count bytes of buffer, which came as arrivals tells, ending as DecodeStagedBytes
// says, and leaves what it did not decode in the carry.
void Scan(std::vector<std::uint8_t> buffer, int count, ArrivalTimes arrivals, double sliceEnd) {
  count = std::clamp(count, 0, static_cast<int>(buffer.size()));
  DropCarry();
  const auto carryFrom = [&](int start) {
    buffer.resize(count);
    buffer.erase(buffer.begin(), buffer.begin() + start);
    arrivals.Fit(count);
    arrivals.DropFront(start);
    FrameCarry = std::move(buffer);
    FrameCarryArrivals = std::move(arrivals);
    CountCarry();
  };
  FrameBuffer frame{};
  const int carried = WalkFrames(buffer, count, [&](int k, int start) {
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
    if (!decode) return true;
    const std::optional<qint64> arrived = arrivals.At(start + kind.Length() - 1);
    FrameArrivalTime = arrived ? QDateTime::fromMSecsSinceEpoch(*arrived) : QDateTime();
    try {
      decode(frame);
    } catch (...) {
      FrameArrivalTime = QDateTime();
      // What the decoder did not store waits in the carry to be decoded again: this frame and
      // every byte behind it, which the scan has not reached. Decoded again, the frame meets the
      // kind of the frame before it, as it did now.
      carryFrom(start);
      // A frame found at the trailing byte of the frame before starts with that byte; carried with
      // it, the next scan would pass over the frame. The decoders never read a frame's first byte.
      FrameCarry.front() = MeterFrame::StartByte;
      CurrentTableName = previousName;
      throw;
    }
    FrameArrivalTime = QDateTime();
    return sliceEnd == WholeScan || CurrentClock().TickCount() < sliceEnd;
  });
  carryFrom(carried);
}

}  // namespace

bool FramesWaitInCarry() {
  bool found = false;
  WalkFrames(FrameCarry, CarryLength(), [&found](int, int) {
    found = true;
    return false;
  });
  return found;
}

int WaitingFrameCount() {
  int frames = 0;
  WalkFrames(FrameCarry, CarryLength(), [&frames](int, int) {
    ++frames;
    return true;
  });
  return frames;
}

void DiscardUnfinishedFrame() {
  const int end = WalkFrames(FrameCarry, CarryLength(), [](int, int) { return true; });
  FrameCarry.resize(end);
  FrameCarryArrivals.Fit(end);
  CountCarry();
}

void DropCarry() {
  FrameCarry.clear();
  FrameCarryArrivals.Clear();
  CountCarry();
}

std::vector<std::uint8_t> ReadStagingFile(const QString& path) {
  LineBuffer& lines = StagingLineBuffer();
  LoadLinesFromFile(lines, path);
  return StagingBytes(lines);
}

void CarryBytes(const std::vector<std::uint8_t>& bytes, const ArrivalTimes& arrivals) {
  FrameCarryArrivals.Fit(CarryLength());
  FrameCarry.insert(FrameCarry.end(), bytes.begin(), bytes.end());
  FrameCarryArrivals.Append(arrivals.First(static_cast<qsizetype>(bytes.size())));
  FrameCarryArrivals.Fit(CarryLength());
  CountCarry();
}

void CarryStagingLines(const LineBuffer& lines, const ArrivalTimes& arrivals) {
  CarryBytes(StagingBytes(lines), arrivals);
}

void DecodeStagedBytes(const std::vector<std::uint8_t>& bytes, const ArrivalTimes& arrivals,
                       double sliceEnd) {
  // The carry moves into the buffer rather than being copied: it may hold what waited out a full
  // disk, and each slice scans it again.
  std::vector<std::uint8_t> buffer;
  ArrivalTimes times;
  if (FrameCarryCount > 0) {
    buffer = std::move(FrameCarry);
    times = std::move(FrameCarryArrivals);
  }
  times.Fit(static_cast<qsizetype>(buffer.size()));
  buffer.insert(buffer.end(), bytes.begin(), bytes.end());
  times.Append(arrivals.First(static_cast<qsizetype>(bytes.size())));
  times.Fit(static_cast<qsizetype>(buffer.size()));
  const int count = static_cast<int>(buffer.size());
  Scan(std::move(buffer), count, std::move(times), sliceEnd);
}

void DecodeReplayFile(const QString& path) { DecodeStagedBytes(ReadStagingFile(path)); }

void ScanFrames(std::vector<std::uint8_t> buffer, int count) {
  Scan(std::move(buffer), count, ArrivalTimes(), WholeScan);
}
