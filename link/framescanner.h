#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The unfinished frame at the end of the last scanned buffer, put in front of the next staging
// file's bytes. FrameCarryCount is the number of carried bytes plus one; 0 means nothing is
// carried. Only the scanner writes them; they survive batches and Stop, until the port is opened
// again.
extern std::vector<std::uint8_t> FrameCarry;
extern std::int32_t FrameCarryCount;

// Forgets the carried bytes. The port calls it when it is opened: what the meter sent while the
// port was closed is gone, so an unfinished frame from before could only be completed with the
// bytes of another one.
void DiscardFrameCarry();

// The staging file "\system\test" + number + ".xx" in the program folder, as a native path.
QString StagingFile(int number);

// Reads a staging file (lines of comma-terminated decimal byte values), puts the carried bytes in
// front of its bytes and scans the whole for frames; every complete frame is decoded before it
// returns. A value that is no integer throws ConversionError before anything is scanned, leaving
// the carry as it was; an unreadable file throws FileOpenError; a decoder's error ends the scan
// and reaches the caller.
void DecodeReplayFile(const QString& path);

// Scans the first count bytes of buffer for frames of the ten kinds and calls each complete
// frame's decoder, in buffer order. At the first frame start whose frame cannot be complete yet,
// every byte from there to the end becomes the carry and the scan ends.
void ScanFrames(std::vector<std::uint8_t> buffer, int count);
