/*
 * Turns a frame mode into its position in FrameKinds and hands out the decoder stored at that
 * position.
 */
#include "link/meterframe.h"

namespace {

int IndexOf(FrameMode mode) { return static_cast<int>(&FrameKindOf(mode) - FrameKinds.data()); }

}  // namespace

std::array<FrameDecoder, FrameKindCount>& FrameDecoders() {
  static std::array<FrameDecoder, FrameKindCount> decoders;
  return decoders;
}

FrameDecoder& DecoderOf(FrameMode mode) { return FrameDecoders()[IndexOf(mode)]; }
