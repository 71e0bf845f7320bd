#pragma once

#include <QString>
#include <optional>
#include <ostream>
#include <variant>
#include <vector>

// A cell as the spreadsheet reader (tests/support/sheetcells.py, on python3-xlrd) reads it from
// a file: a number, a text, or an empty cell that the file holds.
struct ReadCell {
  struct Empty {
    bool operator==(const Empty&) const = default;
  };
  int row;
  int column;
  std::variant<Empty, double, QString> value;
  bool operator==(const ReadCell&) const = default;
};
void PrintTo(const ReadCell& cell, std::ostream* out);

struct ReadSheet {
  QString name;
  std::vector<ReadCell> cells;
};

// What the reader made of a file: its worksheets, or why it could not read them. missingReader
// tells that the reader itself is not installed, in which case a test skips.
struct SheetReading {
  std::vector<ReadSheet> sheets;
  std::optional<QString> failure;
  bool missingReader = false;
};
SheetReading ReadSheets(const QString& path);

// Skips the test when the reader is missing and fails it when the reader failed.
#define READ_SHEETS_OR_SKIP(reading, path)                                   \
  const SheetReading reading = ReadSheets(path);                             \
  if (reading.missingReader) GTEST_SKIP() << reading.failure->toStdString(); \
  ASSERT_FALSE(reading.failure) << reading.failure.value_or(QString()).toStdString()
