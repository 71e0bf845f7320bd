/*
 * Writes each export table to its own worksheet file. WriteTable opens the query if needed and
 * gives the writer the column titles and record count. It then fills one typed cell per exported
 * field through CellOf and writes the rows one by one. The first failed result or thrown exception
 * ends the whole export.
 */
#include "reports/xlsexport.h"

#include <QStringList>
#include <exception>
#include <vector>

#include "platform/adoquery.h"
#include "platform/biffwriter.h"
#include "reports/exporttexts.h"

namespace {

// Values are read once per cell; the field's own conversions serve values stored as another type.
SheetCell CellOf(TField& field) {
  // Calculated fields are not read and come out as empty cells.
  if (field.FieldKind() == fkCalculated) return std::monostate{};
  const QVariant value = field.Value();
  if (!value.isValid()) return std::monostate{};
  switch (field.DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftAutoInc:
      // A value already held as a 64-bit integer is used as it is; any other type goes through the
      // field's integer conversion, and floating-point values work the same way.
      return value.typeId() == QMetaType::LongLong ? value.value<qlonglong>() : field.AsInteger();
    case ftFloat:
      return value.typeId() == QMetaType::Double ? value.value<double>() : field.AsFloat();
    default:
      return field.DisplayText();
  }
}

SheetResult WriteTable(ExportTable& table, const QString& fileName) {
  TADOQuery& query = *table.query;
  if (!query.Active()) query.Open();
  QStringList titles;
  for (const ExportColumn& column : ExportedColumns(table.definition))
    titles << ExportTitle(column);
  const std::vector<TField*> fields = ExportedFields(table);

  BiffWriter writer(fileName);
  if (SheetResult opened = writer.Open(titles, query.RecordCount()); !opened.Ok()) return opened;
  // One cell vector, sized to the exported fields, is refilled for every record.
  std::vector<SheetCell> cells(fields.size());
  for (query.First(); !query.Eof(); query.Next()) {
    for (std::size_t column = 0; column < fields.size(); ++column)
      cells[column] = CellOf(*fields[column]);
    if (SheetResult written = writer.WriteRow(cells); !written.Ok()) return written;
  }
  return writer.Finish();
}

}  // namespace

SheetResult ExportAllTablesToXls(std::span<ExportTable> tables, const QString& prefix) {
  for (ExportTable& table : tables) {
    const QString fileName = prefix + table.definition.fileSuffix;
    try {
      if (SheetResult written = WriteTable(table, fileName); !written.Ok()) return written;
    } catch (const std::exception& error) {
      return SheetResult::Failed(
          QStringLiteral("Cannot export %1: %2").arg(fileName, QString::fromUtf8(error.what())));
    }
  }
  return SheetResult::Done();
}
