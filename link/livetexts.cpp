/*
 * Turns a frame's value texts into derived texts and chart values: each is parsed with
 * TextToFloat, checked against a window and formatted through FormatValue.
 */
#include "link/livetexts.h"

#include "link/phasetrig.h"
#include "link/quantitywindow.h"
#include "link/valueformat.h"
#include "platform/textnumber.h"

namespace {

// Three decimals through the formatter.
QString PhaseText(Trig function, const QString& phaseAngle) {
  const std::optional<double> y = PhaseTrig(function, TextToFloat(phaseAngle));
  return y ? FormatValue(1, 1, vkThreeDecimals, static_cast<float>(*y)) : OutOfRangeText;
}

}  // namespace

QString PhaseCosText(const QString& phaseAngle) { return PhaseText(Trig::Cosine, phaseAngle); }

QString PhaseSinText(const QString& phaseAngle) { return PhaseText(Trig::Sine, phaseAngle); }

double StripSampleValue(const QString& text, QuantityWindow window) {
  const double value = TextToFloat(text);
  return window.Contains(value) ? value : -1;
}

std::optional<QString> PercentText(double part, double whole) {
  if (whole == 0) return std::nullopt;
  const QString text = FormatValue(1, 1, vkPercent, static_cast<float>(part / whole));
  // The window is checked on the formatted text, so the rounded percentage, not the raw ratio,
  // decides between it and OutOfRangeText.
  return PercentWindow.Contains(TextToFloat(text)) ? text : OutOfRangeText;
}
