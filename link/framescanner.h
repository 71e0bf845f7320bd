#pragma once

#include <QString>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/arrivaltimes.h"

class LineBuffer;

// The bytes that wait to be scanned, in the order they came from the port: the unfinished frame at
// the end of the last scan; after a decoder failed, the frame it failed on and every byte behind
// it; after a scan ended at the end of its slice, every byte it did not reach; and behind them the
// bytes that reached the program without passing through a staging file (a read that no staging
// file could take whole, the bytes taken when the port closed). They survive batches and Stop.
// FrameCarryCount is the number of carried bytes plus one; 0 means nothing is carried.
// FrameCarryArrivals tells when each carried byte came from the port, in milliseconds since the
// epoch.
extern std::vector<std::uint8_t> FrameCarry;
extern std::int32_t FrameCarryCount;
extern ArrivalTimes FrameCarryArrivals;

// A scan without an end: it decodes every complete frame before it returns.
inline constexpr double WholeScan = std::numeric_limits<double>::infinity();

// Whether the carry holds a complete frame, left there to be decoded again.
bool FramesWaitInCarry();
// The complete frames in the carry.
int WaitingFrameCount();

// Forgets the unfinished frame at the end of the carry and keeps the complete frames before it.
// The port calls it when it is opened: what the meter sent while the port was closed is gone, so
// an unfinished frame from before could only be completed with the bytes of another one.
void DiscardUnfinishedFrame();

// Forgets every byte of the carry: the program closes, and what could not be stored goes with it.
void DropCarry();

// The staging file "\system\test" + number + ".xx" in the program folder, as a native path.
QString StagingFile(int number);

// The bytes of a staging file (lines of comma-terminated decimal byte values). A value that is no
// integer throws ConversionError, an unreadable file FileOpenError.
std::vector<std::uint8_t> ReadStagingFile(const QString& path);

// Puts the carried bytes in front of the bytes, which came from the port as arrivals tells, and
// scans the whole for frames, decoding each complete one stamped with the moment its last byte
// came (the clock's time when that is not known). Once the clock's tick count has reached sliceEnd
// after a decoded frame, the scan ends behind that frame and carries every byte it did not reach,
// for the next slice. A decoder's error ends the scan and reaches the caller; the frame it failed
// on and every byte behind it are then carried, so that each frame is stored once and none is
// lost.
void DecodeStagedBytes(const std::vector<std::uint8_t>& bytes, const ArrivalTimes& arrivals = {},
                       double sliceEnd = WholeScan);

// Puts bytes that came from the port as arrivals tells behind the carry, unscanned: the next scan
// meets them in front of its own bytes, in the order they came.
void CarryBytes(const std::vector<std::uint8_t>& bytes, const ArrivalTimes& arrivals);
// Likewise the bytes of staging lines that could not pass through a staging file.
void CarryStagingLines(const LineBuffer& lines, const ArrivalTimes& arrivals);

// Reads a staging file and decodes its bytes behind the carried ones. An error while reading
// leaves the carry as it was.
void DecodeReplayFile(const QString& path);

// Scans the first count bytes of buffer for frames of the ten kinds and calls each complete
// frame's decoder, in buffer order. At the first frame start whose frame cannot be complete yet,
// every byte from there to the end becomes the carry and the scan ends.
void ScanFrames(std::vector<std::uint8_t> buffer, int count);
