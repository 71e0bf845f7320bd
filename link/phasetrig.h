#pragma once

#include <optional>

enum class Trig { Cosine, Sine };

// The cosine or sine of a phase angle in degrees, computed with the meter's pi 3.1415926 rather
// than the full one; nothing for an angle outside -180 .. 180 or one that is no number.
std::optional<double> PhaseTrig(Trig function, double degrees);
