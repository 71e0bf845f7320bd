/*
 * Splits pasted text into cells at TAB, CR and LF, counting rows and columns as it goes. It reads
 * a cell as a number only when the cell is a plain decimal, converting it with std::from_chars.
 */
#include "platform/pastedtext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDigit(QChar character) { return character >= u'0' && character <= u'9'; }

// Whether the text, without blanks around it, is a sign, digits, a point and digits, with at
// least one digit.
bool IsPlainDecimal(QStringView text) {
  qsizetype at = 0;
  // "-.5" has one digit and passes; "-" and "." have none and fail; "1e3" stops at 'e', short of
  // the end.
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) ++at;
  qsizetype digits = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) ++digits;
  if (at < text.size() && text[at] == u'.') {
    for (++at; at < text.size() && IsDigit(text[at]); ++at) ++digits;
  }
  return digits > 0 && at == text.size();
}

QStringView WithoutBlanks(QStringView text) {
  while (!text.isEmpty() && text.front() == u' ') text = text.sliced(1);
  while (!text.isEmpty() && text.back() == u' ') text.chop(1);
  return text;
}

}  // namespace

void ForEachPastedValue(QStringView text,
                        const std::function<bool(int row, int column, QStringView value)>& visit) {
  int row = 0;
  int column = 0;
  qsizetype start = 0;
  // The loop runs one past the end so the last value, with no separator after it, is still
  // visited. "a\t\tb" visits a at column 0 and b at column 2.
  for (qsizetype at = 0; at <= text.size(); ++at) {
    const bool end = at == text.size();
    const QChar character = end ? QChar() : text[at];
    if (!end && character != u'\t' && character != u'\r' && character != u'\n') continue;
    if (at > start && !visit(row, column, text.sliced(start, at - start))) return;
    ++column;
    if (character == u'\r' || character == u'\n') {
      // CR LF is one line end, so "a\r\nb" puts b on row 1, not row 2.
      if (character == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
      ++row;
      column = 0;
    }
    start = at + 1;
  }
}

std::optional<double> PastedNumber(QStringView value) {
  const QStringView number = WithoutBlanks(value);
  if (!IsPlainDecimal(number)) return std::nullopt;
  // A plain decimal is all ASCII; the parser takes no '+'.
  std::string ascii;
  ascii.reserve(static_cast<std::size_t>(number.size()));
  for (const QChar character : number.startsWith(u'+') ? number.sliced(1) : number) {
    ascii += static_cast<char>(character.unicode());
  }
  double result = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
  // Too many digits for a double report out of range, and any infinite result also gives no
  // number.
  if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(result)) {
    return std::nullopt;
  }
  return result;
}
