#include "platform/adoquery.h"

#include <QRegularExpression>
#include <utility>

#include "platform/errors.h"
#include "platform/sqldialect.h"

namespace {

int snapshotsMade = 0;

bool SelectsRows(const QString& statement) {
  static const QRegularExpression select(QStringLiteral(R"(^\s*select\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
  return select.match(statement).hasMatch();
}

}  // namespace

TADOQuery::~TADOQuery() {
  try {
    Close();
  } catch (const DatabaseError&) {
    // Nothing is left to report to.
  }
}

int TADOQuery::ExecSQL() {
  if (!Connection()) throw DatabaseError(Name().toStdString() + ": Missing Connection");
  return Connection()->Execute(TranslateStatement(sql_.join(QLatin1Char('\n')))).numRowsAffected();
}

TCustomADODataSet::RowSource TADOQuery::OpenRows() {
  const QString statement = sql_.join(QLatin1Char('\n'));
  if (!SelectsRows(statement)) {
    throw DatabaseError(Name().toStdString() + ": CommandText does not return a result set");
  }
  // The rows are kept in a temporary table of the connection, outside the database file, and
  // read from there in windows like a table's.
  const EngineStatement select = TranslateStatement(statement);
  const QString snapshot = QStringLiteral("k4410_query_rows_%1").arg(++snapshotsMade);
  Connection()->Execute(
      {QStringLiteral("CREATE TEMP TABLE %1 AS ").arg(QuoteIdentifier(snapshot)) + select.sql,
       select.bindings});
  snapshot_ = snapshot;

  RowSource rows;
  rows.table = QStringLiteral("temp.") + QuoteIdentifier(snapshot_);
  rows.columns = Connection()->TableColumns(QStringLiteral("temp"), snapshot_);
  if (const std::optional<SingleTableSelect> source = ParseSingleTableSelect(statement)) {
    const std::vector<TColumn> tableColumns =
        Connection()->TableColumns(QStringLiteral("main"), source->table);
    for (TColumn& column : rows.columns) {
      for (const TColumn& tableColumn : tableColumns) {
        if (tableColumn.name.compare(column.name, Qt::CaseInsensitive) == 0) {
          column.type = tableColumn.type;
        }
      }
    }
    rows.appendTable = QuoteIdentifier(source->table);
    rows.copyStatement = QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3 WHERE rowid = ?")
                             .arg(rows.table, source->columns, rows.appendTable);
  }
  return rows;
}

void TADOQuery::CloseRows() {
  if (snapshot_.isEmpty()) return;
  const QString snapshot = std::exchange(snapshot_, QString());
  Connection()->Execute({QStringLiteral("DROP TABLE temp.") + QuoteIdentifier(snapshot), {}});
}
