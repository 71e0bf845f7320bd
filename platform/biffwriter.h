#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <variant>

#include "platform/sheetresult.h"

// One cell of a worksheet row: empty (a null value), an integer, a number or a text.
using SheetCell = std::variant<std::monostate, qint64, double, QString>;

// Writes one worksheet file as a bare stream of BIFF records (little-endian, no compound
// document around it): the beginning of file, a title row of text cells in row 0, one row per
// record from row 1, the end of file. Rows go to the file in blocks of 64 KiB as they come, so
// memory holds one block whatever the row count.
//
// The file is written beside its final name and takes that name only when Finish succeeds: a
// file that fails, or that is never finished, is removed when the writer goes, and any earlier
// file of the name stays as it was. After a failure every call returns that failure.
//
// Cell contents:
// - an integer within the 30 bits of the integer encoding (-536870912 ... 536870911) is an
//   integer cell; any other integer a number cell of the same value;
// - a text is written in Latin-1, any other character as '?' (also the control characters
//   0x80 ... 0x9F, which Windows code pages read differently), and cut after 255 characters,
//   the most a text cell of this format holds.
// Row and column numbers are 16-bit: at most 65535 data rows and 65536 columns.
class BiffWriter {
 public:
  static constexpr qint64 maxDataRows = 65535;
  static constexpr qsizetype maxColumns = 65536;
  static constexpr qsizetype maxTextLength = 255;

  explicit BiffWriter(const QString& fileName);
  BiffWriter(const BiffWriter&) = delete;
  BiffWriter& operator=(const BiffWriter&) = delete;

  // Starts the file with its title row. dataRows is the number of rows that will follow: more
  // than maxDataRows fails at once, before anything is created.
  SheetResult Open(const QStringList& titles, qint64 dataRows);
  // Writes the next data row, its cells in columns 0, 1, ...
  SheetResult WriteRow(std::span<const SheetCell> cells);
  // Ends the stream and gives the file its name, replacing any earlier file.
  SheetResult Finish();

 private:
  enum class State { New, Open, Finished };

  SheetResult Fail(const QString& reason);
  SheetResult WriteBuffered();
  void AppendCell(int column, const SheetCell& cell);

  QString fileName_;
  QSaveFile file_;
  QByteArray buffer_;
  State state_ = State::New;
  qint64 row_ = 0;
  std::optional<QString> failure_;
};
