#include "platform/adotable.h"

#include "platform/sqldialect.h"

void TADOTable::SetTableName(const QString& tableName) {
  CheckInactive();
  tableName_ = tableName;
}

TCustomADODataSet::RowSource TADOTable::OpenRows() {
  const QString table = QuoteIdentifier(tableName_);
  return {table, Connection()->TableColumns(QStringLiteral("main"), tableName_), table, QString()};
}
