#pragma once

// Puts the program's globals back as they are at program start: the receive flags and buffers,
// the frame carry, the frame kind seen last, the screen seen last, the selected harmonics, the
// display rotation and zoom direction, the test header and the English edition.
void ResetProgramGlobals();
