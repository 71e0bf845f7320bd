/*
 * Supplies TADOTable's row source: the named table's main-schema columns in declared order, all
 * selected, with rowid-ordered key queries for the rows at open and for rows appended later.
 */
#include "platform/adotable.h"

#include "platform/sqldialect.h"

void TADOTable::SetTableName(const QString& tableName) {
  CheckInactive();
  tableName_ = tableName;
}

TCustomADODataSet::RowSource TADOTable::OpenRows() {
  RowSource rows;
  rows.table = QuoteIdentifier(tableName_);
  rows.columns = Connection()->TableColumns(QStringLiteral("main"), tableName_);
  for (const TColumn& column : rows.columns) rows.selected << QuoteIdentifier(column.name);
  rows.keys = {QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(rows.table), {}};
  // The ? takes the highest rowid already known, so only newer rows are fetched.
  rows.appendedKeys = {
      QStringLiteral("SELECT rowid FROM %1 WHERE rowid > ? ORDER BY rowid").arg(rows.table), {}};
  rows.source = tableName_;
  rows.appendTable = rows.table;
  return rows;
}
