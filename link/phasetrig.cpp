/*
 * Checks the angle against the phase window, then converts degrees with the meter's pi before
 * taking cos or sin.
 */
#include "link/phasetrig.h"

#include <cmath>

#include "link/quantitywindow.h"

std::optional<double> PhaseTrig(Trig function, double degrees) {
  if (!PhaseAngleWindow.Contains(degrees)) return std::nullopt;
  const double radians = degrees * 3.1415926 / 180;
  return function == Trig::Cosine ? std::cos(radians) : std::sin(radians);
}
