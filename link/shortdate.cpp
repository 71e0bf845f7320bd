#include "link/shortdate.h"

QString ShortDateText(const QLocale& locale, QDate date) {
  return locale.toString(date, QLocale::ShortFormat);
}

QDate ShortDateFromText(const QLocale& locale, const QString& text, QDate today) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  const QDate date = locale.toDate(text, format);
  if (!date.isValid() || format.contains(QLatin1String("yyyy"))) return date;
  // The parser puts a two-digit year into the 1900s.
  int year = today.year() - today.year() % 100 + date.year() % 100;
  if (year > today.year() + 49) {
    year -= 100;
  } else if (year < today.year() - 50) {
    year += 100;
  }
  return QDate(year, date.month(), date.day());
}
