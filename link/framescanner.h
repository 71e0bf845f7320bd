#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class LineBuffer;

// The unfinished frame at the end of the last scanned buffer, put in front of the next staging
// file's bytes; after a decoder failed, the frame it failed on and every byte behind it, and behind
// them the bytes of reads that no staging file could take. Only the scanner writes them, and they
// survive batches and Stop. FrameCarryCount is the number of carried bytes plus one; 0 means
// nothing is carried.
extern std::vector<std::uint8_t> FrameCarry;
extern std::int32_t FrameCarryCount;

// Whether the carry holds complete frames, left there to be decoded again.
bool FramesWaitInCarry();

// Forgets the unfinished frame at the end of the carry and keeps the complete frames before it.
// The port calls it when it is opened: what the meter sent while the port was closed is gone, so
// an unfinished frame from before could only be completed with the bytes of another one.
void DiscardUnfinishedFrame();

// The staging file "\system\test" + number + ".xx" in the program folder, as a native path.
QString StagingFile(int number);

// The bytes of a staging file (lines of comma-terminated decimal byte values). A value that is no
// integer throws ConversionError, an unreadable file FileOpenError.
std::vector<std::uint8_t> ReadStagingFile(const QString& path);

// Puts the carried bytes in front of the bytes and scans the whole for frames; every complete
// frame is decoded before it returns. A decoder's error ends the scan and reaches the caller; the
// frame it failed on and every byte behind it are then carried, so that each frame is stored once
// and none is lost.
void DecodeStagedBytes(const std::vector<std::uint8_t>& bytes);

// Puts the bytes of staging lines that could not pass through a staging file behind the carry,
// unscanned: the next scan meets them in front of its own bytes, in the order they came.
void CarryStagingLines(const LineBuffer& lines);

// Reads a staging file and decodes its bytes behind the carried ones. An error while reading
// leaves the carry as it was.
void DecodeReplayFile(const QString& path);

// Scans the first count bytes of buffer for frames of the ten kinds and calls each complete
// frame's decoder, in buffer order. At the first frame start whose frame cannot be complete yet,
// every byte from there to the end becomes the carry and the scan ends.
void ScanFrames(std::vector<std::uint8_t> buffer, int count);
