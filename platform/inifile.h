#pragma once

#include <QString>

// A settings file in the Windows INI format: "[section]" headers and "key=value" lines. Sections
// and keys match without regard to case; values are UTF-8 text taken as they stand (blanks around
// them dropped, no quoting or escaping). The file is read on every call, so every reader sees the
// last write.
class TIniFile {
 public:
  explicit TIniFile(QString path) : path_(std::move(path)) {}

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
};
