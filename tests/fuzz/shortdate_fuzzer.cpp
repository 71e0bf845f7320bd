// libFuzzer target for the test date testrq read back into the options dialog's date;
// scripts/fuzz.sh builds and runs it. Byte 0 of the input picks the locale whose short date format
// is the system's, bytes 1 and 2 give today (1900 to 2258), bytes 3 and 4 a date up to 89 years
// from today, the rest is the stored text (UTF-8). The text is read as the dialog reads it; the
// date is written as the dialog's Ok writes it and read back.
#include <QDate>
#include <QLocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "link/shortdate.h"

namespace {

// Two-digit and four-digit years, years first and last, month names, digits other than ASCII,
// marks around the fields.
const char* const localeNames[] = {"C",     "en_US", "en_GB", "de_DE", "zh_CN", "ja_JP",
                                   "ko_KR", "ru_RU", "ar_EG", "fa_IR", "ne_NP", "my_MM",
                                   "hu_HU", "sv_SE", "th_TH", "it_IT"};

// The dates the dialog's date control can hold, and so write back.
bool InControlRange(QDate date) {
  return date >= QDate(1752, 9, 14) && date <= QDate(9999, 12, 31);
}

// A date written in the locale's short format reads back as itself when its year is one that the
// format gives in full, or within the hundred years that two digits stand for around today.
void CheckReadBack(const QLocale& locale, QDate date, QDate today) {
  if (!InControlRange(date)) return;
  const bool fullYear = locale.dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy"));
  if (!fullYear && (date.year() < today.year() - 50 || date.year() > today.year() + 49)) return;
  const QString text = ShortDateText(locale, date);
  const QDate read = ShortDateFromText(locale, text, today);
  if (read == date) return;
  std::fprintf(stderr, "%s: %s written as \"%s\" reads back as %s (today %s)\n",
               qPrintable(locale.name()), qPrintable(date.toString(Qt::ISODate)), qPrintable(text),
               qPrintable(read.toString(Qt::ISODate)), qPrintable(today.toString(Qt::ISODate)));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  static const std::vector<QLocale> locales(std::begin(localeNames), std::end(localeNames));
  const QLocale& locale = locales[data[0] % locales.size()];
  const QDate today = QDate(1900, 1, 1).addDays(2 * (data[1] | data[2] << 8));
  const auto offset = static_cast<std::int16_t>(data[3] | data[4] << 8);
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 5), static_cast<qsizetype>(size - 5));

  const QDate read = ShortDateFromText(locale, text, today);
  if (read.isValid()) CheckReadBack(locale, read, today);
  CheckReadBack(locale, today.addDays(offset), today);
  return 0;
}
