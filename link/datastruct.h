#pragma once

#include <QString>
#include <cstdint>

// Flags and globals shared by the meter link and the main window. They live for the whole run;
// the byte flags hold 0 or 1.

// 1 when the frame being decoded has the same kind as the frame decoded before it, 0 otherwise.
// Set by the scanner right before every decoder call; cleared by Stop.
extern std::uint8_t ModeUnchanged;

// The name string of the frame kind decoded last; empty until the first frame, never cleared.
extern QString CurrentTableName;

// At least one frame has been decoded since start-up (or the screen-size restart said so).
extern std::uint8_t DataReceived;
