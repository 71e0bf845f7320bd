#pragma once

#include <QString>
#include <optional>

#include "link/quantitywindow.h"

// Texts and numbers that the live decoders derive from the texts of a frame's values.

// The cosine and sine of a phase angle text in degrees, with three decimals, or "----" when the
// angle lies outside -180 .. 180.
QString PhaseCosText(const QString& phaseAngle);
QString PhaseSinText(const QString& phaseAngle);

// The value a strip chart gets for a text: its number, or -1 when that lies outside the window.
double StripSampleValue(const QString& text, QuantityWindow window);

// part / whole as a percentage with one decimal, or "----" when that lies outside 0 .. 100;
// nullopt when whole is 0 and no ratio can be formed.
std::optional<QString> PercentText(double part, double whole);
