#include "link/shortdate.h"

#include <QCalendar>

QString ShortDateText(const QLocale& locale, QDate date) {
  return locale.toString(date, QLocale::ShortFormat);
}

QDate ShortDateFromText(const QLocale& locale, const QString& text, QDate today) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  if (format.contains(QLatin1String("yyyy"))) return locale.toDate(text, format);
  // The parser puts a two-digit year into the 1900s, where 29 February 00 does not exist. Read in
  // the Julian calendar, in which every year ending in 00 has that day, only the day, the month
  // and the year's last two digits are taken from the text.
  const QCalendar julian(QCalendar::System::Julian);
  const QDate read = locale.toDate(text, format, julian);
  if (!read.isValid()) return {};
  const QCalendar::YearMonthDay parts = julian.partsFromDate(read);
  int year = today.year() - today.year() % 100 + parts.year % 100;
  if (year > today.year() + 49) {
    year -= 100;
  } else if (year < today.year() - 50) {
    year += 100;
  }
  return QDate(year, parts.month, parts.day);
}
