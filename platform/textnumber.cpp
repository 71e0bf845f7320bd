/*
 * Turns text into numbers, throwing ConversionError when it holds none. Floats are parsed by Qt
 * from the trimmed text and must also be finite. Both integer entry points share one decimal
 * reader that signals failure with an empty result; they differ only in trimming, and the error
 * always quotes the text as it was passed.
 */
#include "platform/textnumber.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/errors.h"

namespace {

std::optional<std::int32_t> DecimalInteger(QStringView text) {
  qsizetype pos = 0;
  while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  const qsizetype firstDigit = pos;
  std::int64_t value = 0;
  // The limit is 2147483648. "-2147483648" reaches it and is accepted, while "2147483648" reaches
  // it without a minus sign and is rejected.
  constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos) {
    value = value * 10 + (text[pos].unicode() - u'0');
    // Stopping just past the limit keeps the 64-bit sum from overflowing on a long run of digits;
    // the check below then rejects the text.
    if (value > limit) break;
  }
  if (pos == firstDigit || pos != text.size() || value > limit || (!negative && value == limit)) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

[[noreturn]] void ThrowNoInteger(QStringView text) {
  throw ConversionError(
      QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
}

}  // namespace

double TextToFloat(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    throw ConversionError("'" + text.toStdString() + "' is not a valid floating point value");
  }
  return value;
}

std::int32_t TextToInteger(QStringView text) {
  if (const std::optional<std::int32_t> value = DecimalInteger(text)) return *value;
  ThrowNoInteger(text);
}

std::int32_t TrimmedTextToInteger(QStringView text) {
  if (const std::optional<std::int32_t> value = DecimalInteger(text.trimmed())) return *value;
  ThrowNoInteger(text);
}
