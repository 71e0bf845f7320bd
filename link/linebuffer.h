#pragma once

#include <QString>
#include <QStringList>

// A list of text lines into which a staging file is loaded. The main window's hidden list box
// serves as this buffer once the window exists; until then a plain list does.
class LineBuffer {
 public:
  virtual ~LineBuffer() = default;
  virtual void Clear() = 0;
  virtual void Append(const QString& line) = 0;
  virtual int Count() const = 0;
  virtual QString Line(int index) const = 0;
};

class PlainLineBuffer : public LineBuffer {
 public:
  void Clear() override { lines_.clear(); }
  void Append(const QString& line) override { lines_.append(line); }
  int Count() const override { return static_cast<int>(lines_.size()); }
  QString Line(int index) const override { return lines_.at(index); }

 private:
  QStringList lines_;
};

// Clears the buffer and loads the file into it, one item per line (CR LF, LF or CR ends a line).
// Throws FileOpenError when the file cannot be read.
void LoadLinesFromFile(LineBuffer& buffer, const QString& path);

// The buffer the scanner loads staging files into; SetStagingLineBuffer(nullptr) restores the
// plain list.
LineBuffer& StagingLineBuffer();
void SetStagingLineBuffer(LineBuffer* buffer);
