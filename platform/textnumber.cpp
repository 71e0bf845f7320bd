#include "platform/textnumber.h"

#include <cmath>

#include "platform/errors.h"

double TextToFloat(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    throw ConversionError("'" + text.toStdString() + "' is not a valid floating point value");
  }
  return value;
}
