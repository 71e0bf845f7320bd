/*
 * Scans the string one ';'-separated segment at a time, splitting each at its first '=' into a
 * lower-cased key and a value that is either trimmed or quoted. Segments with an empty key are
 * dropped, and a later key replaces an earlier one.
 */
#include "platform/connectionstring.h"

QMap<QString, QString> ParseConnectionString(const QString& connectionString) {
  const QString& text = connectionString;
  QMap<QString, QString> pairs;
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype equals = text.indexOf(QLatin1Char('='), at);
    qsizetype end = text.indexOf(QLatin1Char(';'), at);
    if (end < 0) end = text.size();
    QString value;
    if (equals >= 0 && equals < end) {
      qsizetype valueStart = equals + 1;
      while (valueStart < end && text[valueStart].isSpace()) ++valueStart;
      // A quote opens only when it is the first non-space character of the value. With no closing
      // quote, the value is taken unquoted, quote included.
      const qsizetype closing = valueStart < end && text[valueStart] == QLatin1Char('"')
                                    ? text.indexOf(QLatin1Char('"'), valueStart + 1)
                                    : -1;
      if (closing >= 0) {
        value = text.mid(valueStart + 1, closing - valueStart - 1);
        // A ';' inside the quotes belongs to the value, so the end of the segment is searched
        // again after the closing quote. For example, Password="a;b";User=x gives the password
        // a;b.
        end = text.indexOf(QLatin1Char(';'), closing);
        if (end < 0) end = text.size();
      } else {
        value = text.mid(equals + 1, end - equals - 1).trimmed();
      }
    }
    // Without an '=' in the segment, the whole segment is the key and its value is empty.
    const QString key =
        text.mid(at, (equals >= 0 && equals < end ? equals : end) - at).trimmed().toLower();
    if (!key.isEmpty()) pairs.insert(key, value);
    at = end + 1;
  }
  return pairs;
}
