/*
 * Parses a text, with blanks around it ignored, into a finite double; any other text throws
 * ConversionError.
 */
#include "link/textnumber.h"

#include <cmath>

#include "link/errors.h"

double TextToFloat(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    throw ConversionError("'" + text.toStdString() + "' is not a valid floating point value");
  }
  return value;
}
