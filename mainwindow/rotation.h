#pragma once

#include <cstdint>

class Tfrmmain;

// The state of the display rotation of the visible view: 0 at start and after every view switch
// of the toolbar; the next line of the view's rotation that a click on the activity picture
// shows.
extern std::int32_t DisplayRotation;

// The click of the activity picture Image12: the readout of the visible view steps to the next
// preset of its rotation, for the current record of its table with the fields' plain values.
// A state that the visible view's rotation has no line for does nothing.
void BitBtn34Click(Tfrmmain& frmmain);
