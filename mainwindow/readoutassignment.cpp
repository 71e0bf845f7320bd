/*
 * Shows a table's current record on the three LCD readout rows and builds those assignments from a
 * page's readout description. It also formats numbers and percent-box texts for the rows.
 */
#include "mainwindow/readoutassignment.h"

#include <exception>

#include "link/meterdisplay.h"
#include "link/quantitywindow.h"
#include "platform/adodataset.h"

namespace {

QString ColumnTextOf(TCustomADODataSet& table, const QString& column, ColumnText columnText) {
  TField* field = table.FieldByName(column);
  // Calculated fields give their display text even when plain numbers are asked for.
  if (columnText == ColumnText::Display || field->FieldKind() == fkCalculated) {
    return field->DisplayText();
  }
  // A null field gives an empty text; otherwise the raw float is formatted, e.g. 0.1 as "0.1".
  return field->IsNull() ? QString() : PlainNumberText(field->AsFloat());
}

}  // namespace

void ApplyReadoutAssignment(MeterDisplay& display, TCustomADODataSet& table,
                            const ReadoutAssignment& assignment, ColumnText columnText) {
  if (const std::optional<LcdPreset>& preset = assignment.preset) {
    display.SetLcdPreset(preset->lcdMode, preset->page, preset->harmonic);
  }
  // Rows are numbered 1 to 3 for the display but are held at indexes 0 to 2.
  for (int row = 1; row <= 3; ++row) {
    const std::optional<ReadoutRowValue>& value = assignment.rows[row - 1];
    if (!value) continue;
    QString text = value->text;
    if (!value->column.isEmpty()) {
      try {
        text = ColumnTextOf(table, value->column, columnText);
      } catch (const std::exception&) {
        // Any std::exception while reading the column shows OutOfRangeText in that row.
        text = OutOfRangeText;
      }
    }
    display.ShowLcdValue(text, row, value->quantityCode);
  }
}

ReadoutAssignment AssignmentOf(const PageReadout& readout, const TableDescription& table,
                               int harmonic) {
  // The preset is always set, with the caller's harmonic; a row with no column stays empty and is
  // skipped when applied.
  ReadoutAssignment assignment{LcdPreset{readout.lcdMode, readout.page, harmonic}, {}};
  for (int row = 0; row < 3; ++row) {
    const ColumnRow& column = readout.rows[row];
    if (!column.column) continue;
    assignment.rows[row] =
        ReadoutRowValue{table.Name(*column.column), QString(), column.quantityCode};
  }
  return assignment;
}

// Gives fifteen significant digits in the shorter of fixed and exponent form, so 2.5 gives "2.5"
// and 1e20 gives "1e+20".
QString PlainNumberText(double value) { return QString::number(value, 'g', 15); }

QString PercentBoxRowText(const QString& box, BareZero bareZero) {
  const QString text = box.trimmed();
  if (text.isEmpty() || text == OutOfRangeText) return OutOfRangeText;
  // A bare "0" has no sign to drop, so the caller decides whether it stands or reads as out of
  // range.
  if (text == QLatin1String("0")) {
    return bareZero == BareZero::Keep ? text : OutOfRangeText;
  }
  // Any other text loses its last character, e.g. "12.5%" gives "12.5".
  return text.chopped(1);
}
