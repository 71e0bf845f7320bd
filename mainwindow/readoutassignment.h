#pragma once

#include <QString>
#include <array>
#include <optional>

#include "link/recordtables.h"

class MeterDisplay;
class TCustomADODataSet;

// The readout assignment of the record views: one preset and up to three rows, each the text of a
// column of a table's current record or a text as it stands.

struct LcdPreset {
  int lcdMode;
  int page;
  int harmonic;
};

struct ReadoutRowValue {
  QString column;  // the column whose text the row shows; empty: text
  QString text;
  int quantityCode;
};

struct ReadoutAssignment {
  std::optional<LcdPreset> preset;  // none: the rows are written on what the readout shows
  std::array<std::optional<ReadoutRowValue>, 3> rows;  // a row without a value keeps its text
};

// How a column's text is obtained: the text its display handler makes, or its value as a plain
// number (calculated fields, which hold no value, give their display text then too).
enum class ColumnText { Display, Plain };

// Applies the preset once, then writes rows 1 to 3 in order. A column text that cannot be
// obtained shows "----" on its row; the other rows are still written.
void ApplyReadoutAssignment(MeterDisplay& display, TCustomADODataSet& table,
                            const ReadoutAssignment& assignment,
                            ColumnText columnText = ColumnText::Display);

// A readout row of a fixed table: a column and its quantity code; no column: not written.
struct ColumnRow {
  std::optional<Column> column;
  int quantityCode;
};
inline constexpr std::optional<Column> NotWritten;

// The readout of one page of a view: preset (LcdMode, page) and rows 1 to 3.
struct PageReadout {
  int lcdMode;
  int page;
  std::array<ColumnRow, 3> rows;
};

// The assignment of the readout, its columns named as in the table.
ReadoutAssignment AssignmentOf(const PageReadout& readout, const TableDescription& table,
                               int harmonic = 0);

// Whether the table has every column that the readouts show: page readouts, or entries that hold
// one as their readout.
template <typename Readouts>
constexpr bool ShowsColumnsOf(const TableDescription& table, const Readouts& readouts) {
  for (const auto& entry : readouts) {
    const auto& rows = [&entry]() -> const std::array<ColumnRow, 3>& {
      if constexpr (requires { entry.rows; }) {
        return entry.rows;
      } else {
        return entry.readout.rows;
      }
    }();
    for (const ColumnRow& row : rows) {
      if (row.column && !table.Has(*row.column)) return false;
    }
  }
  return true;
}

// A number as plain text: the shortest form with up to 15 significant digits, "." as the
// decimal point.
QString PlainNumberText(double value);

// The readout text of row 3 taken from a harmonic percent box: the box text trimmed of blanks
// without its final "%"; "----" and an empty box give "----". With BareZero::Keep the text "0"
// stays "0", otherwise it shows as "----" too.
enum class BareZero { Keep, Hide };
QString PercentBoxRowText(const QString& box, BareZero bareZero);
