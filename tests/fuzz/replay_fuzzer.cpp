// libFuzzer target for reading and scanning staging files; scripts/fuzz.sh builds and runs it.
// An even first byte writes the rest of the input as the file's text (the number reader); an odd
// one writes it as comma-terminated byte values (the frame scanner).
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "link/framescanner.h"
#include "link/meterframe.h"
#include "link/valueformat.h"
#include "platform/errors.h"
#include "support/framebuilder.h"
#include "support/programfolderfixture.h"

namespace {

void FormatEveryFloat(const FrameBuffer& frame) {
  const FrameKind& kind = FrameKindOf(static_cast<FrameMode>(frame[1]));
  for (int n = 0; n < kind.floatCount; ++n) {
    std::copy_n(frame.begin() + kind.FloatOffset(n), 4, FloatBytes.begin());
    (void)FormatFrameFloat(frame[4], frame[6], static_cast<TValueKind>(1 + n % 7));
    (void)FormatValue(frame[4], frame[6], vkPercent, static_cast<float>(frame[5 + n % 8]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ProgramFolderFixture folder;
  static const bool installed = [] {
    for (FrameDecoder& decoder : FrameDecoders()) decoder = FormatEveryFloat;
    return true;
  }();
  (void)installed;
  if (size == 0) return 0;

  const QString path = StagingFile(0);
  if (data[0] % 2 == 0) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
  } else {
    WriteStagingFile(path, Bytes(data + 1, data + size));
  }
  try {
    DecodeReplayFile(path);
  } catch (const ConversionError&) {
  }
  // The carry is one unfinished frame at most.
  if (FrameCarry.size() > 107 ||
      FrameCarryCount != (FrameCarry.empty() ? 0 : static_cast<int>(FrameCarry.size()) + 1)) {
    std::abort();
  }
  return 0;
}
