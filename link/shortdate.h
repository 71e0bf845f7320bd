#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Dates as text in a locale's short date format, the way the test date is kept.
QString ShortDateText(const QLocale& locale, QDate date);

// The date that the text gives in the same format, or an invalid date when it gives none. A
// two-digit year is taken as the year ending in those digits that lies nearest to today's.
QDate ShortDateFromText(const QLocale& locale, const QString& text, QDate today);
