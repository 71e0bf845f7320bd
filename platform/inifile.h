#pragma once

#include <QString>
#include <QStringList>

// A settings file in the Windows INI format: "[section]" headers and "key=value" lines. Sections
// and keys match without regard to case; values are taken as they stand (blanks around them
// dropped, no quoting or escaping). The object reads the file once, when it is made, and answers
// every read from that; a write reads the file again, changes its one line and replaces the file
// at once, and the object then holds what it wrote. The text is UTF-8, or, when the file is no
// valid UTF-8, GB18030 (the Chinese Windows code page), in which it is also written back so that
// the Windows edition still reads it.
class TIniFile {
 public:
  explicit TIniFile(QString path);

  const QString& FileName() const { return path_; }

  // The value, or the default when the file, the section or the key is missing.
  QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
  // The value as a decimal integer; the default also when the value is no integer.
  int ReadInteger(const QString& section, const QString& key, int defaultValue) const;

  // Sets the value, keeping every other line; creates the file or the section when missing. The
  // file is replaced whole, so a failed write leaves the old file. Throws FileOpenError when the
  // file cannot be written.
  void WriteString(const QString& section, const QString& key, const QString& value);
  void WriteInteger(const QString& section, const QString& key, int value);

 private:
  QString path_;
  QStringList lines_;
};
