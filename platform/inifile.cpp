#include "platform/inifile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

#include "platform/errors.h"

namespace {

const char* const chineseCodePage = "GB18030";

// The file's text as lines, and the code page it is written in.
struct FileText {
  QStringList lines;
  bool gb18030 = false;
};

FileText ReadFileText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  FileText read;
  QStringDecoder utf8(QStringConverter::Utf8);
  QString text = utf8.decode(bytes);
  // A Qt without the code page (built without ICU) keeps the UTF-8 reading.
  if (QStringDecoder chinese(chineseCodePage); utf8.hasError() && chinese.isValid()) {
    read.gb18030 = true;
    text = chinese.decode(bytes);
  }
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  // Lines end with CR LF, LF or CR.
  const QStringView all = text;
  qsizetype start = 0;
  for (qsizetype n = 0; n < all.size(); ++n) {
    if (all[n] != QLatin1Char('\r') && all[n] != QLatin1Char('\n')) continue;
    read.lines << all.mid(start, n - start).toString();
    if (all[n] == QLatin1Char('\r') && n + 1 < all.size() && all[n + 1] == QLatin1Char('\n')) ++n;
    start = n + 1;
  }
  if (start < all.size()) read.lines << all.mid(start).toString();
  return read;
}

// The section a header line opens, if it is one.
std::optional<QStringView> SectionOf(QStringView line) {
  const QStringView trimmed = line.trimmed();
  if (!trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']'))) {
    return std::nullopt;
  }
  return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

bool SameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a key stands: the index of its line, or where a new key of the section would go.
struct Place {
  qsizetype sectionEnd = -1;  // line after the section's last key line; -1: no such section
  qsizetype keyLine = -1;
  QString value;
};

Place Find(const QStringList& lines, const QString& section, const QString& key) {
  Place place;
  bool inSection = false;
  for (qsizetype n = 0; n < lines.size(); ++n) {
    const QStringView line = lines[n];
    if (const std::optional<QStringView> header = SectionOf(line)) {
      if (inSection) return place;
      inSection = place.sectionEnd < 0 && SameName(*header, section);
      if (inSection) place.sectionEnd = n + 1;
      continue;
    }
    if (!inSection) continue;
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))) continue;
    place.sectionEnd = n + 1;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || !SameName(line.left(equals).trimmed(), key)) continue;
    place.keyLine = n;
    place.value = line.mid(equals + 1).trimmed().toString();
    return place;
  }
  return place;
}

}  // namespace

TIniFile::TIniFile(QString path) : path_(std::move(path)), lines_(ReadFileText(path_).lines) {}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
  const Place place = Find(lines_, section, key);
  return place.keyLine >= 0 ? place.value : defaultValue;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
  bool ok = false;
  const int value = ReadString(section, key, QString()).toInt(&ok);
  return ok ? value : defaultValue;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  // What other writers wrote since this object read the file stays.
  FileText file = ReadFileText(path_);
  QStringList& lines = file.lines;
  const Place place = Find(lines, section, key);
  const QString line = key + QLatin1Char('=') + value;
  if (place.keyLine >= 0) {
    lines[place.keyLine] = line;
  } else if (place.sectionEnd >= 0) {
    lines.insert(place.sectionEnd, line);
  } else {
    lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
  }

  const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  QSaveFile saved(path_);
  if (saved.open(QIODevice::WriteOnly)) {
    saved.write(file.gb18030 ? QStringEncoder(chineseCodePage).encode(text) : text.toUtf8());
    if (saved.commit()) {
      lines_ = std::move(lines);
      return;
    }
  }
  throw FileOpenError(
      QStringLiteral("Unable to write to %1: %2").arg(path_, saved.errorString()).toStdString());
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
  WriteString(section, key, QString::number(value));
}
