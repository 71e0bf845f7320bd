#include "link/meterframe.h"

namespace {

int IndexOf(FrameMode mode) {
  const auto* kind = std::find_if(FrameKinds.begin(), FrameKinds.end(),
                                  [mode](const FrameKind& k) { return k.mode == mode; });
  return static_cast<int>(kind - FrameKinds.begin());
}

}  // namespace

const FrameKind& FrameKindOf(FrameMode mode) { return FrameKinds[IndexOf(mode)]; }

std::array<FrameDecoder, FrameKindCount>& FrameDecoders() {
  static std::array<FrameDecoder, FrameKindCount> decoders;
  return decoders;
}

FrameDecoder& DecoderOf(FrameMode mode) { return FrameDecoders()[IndexOf(mode)]; }
