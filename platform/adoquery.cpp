/*
 * Opens and runs a query whose statement is its SQL lines joined with newlines. ExecSQL translates
 * the statement and hands it to the connection, which returns the count of affected rows. OpenRows
 * builds the RowSource that the base data set reads from. A single-table select whose named
 * columns all exist reads rowids straight from that table, through key queries that carry the
 * translated condition and ordering. Any other select is copied by CreateCopy into a temporary
 * table and read by rowid.
 */
#include "platform/adoquery.h"

#include <QRegularExpression>

#include "platform/errors.h"
#include "platform/sqldialect.h"

namespace {

// True only when the first word after leading whitespace is select, in any case; \b keeps a word
// such as "selected" from matching.
bool SelectsRows(const QString& statement) {
  static const QRegularExpression select(QStringLiteral(R"(^\s*select\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
  return select.match(statement).hasMatch();
}

// The columns that names pick from a table's columns, in the order of the names (all of them
// for no names); none when a name is not a column of the table.
std::vector<TColumn> PickColumns(const std::vector<TColumn>& tableColumns,
                                 const QStringList& names) {
  if (names.isEmpty()) return tableColumns;
  std::vector<TColumn> picked;
  for (const QString& name : names) {
    const auto column = std::find_if(
        tableColumns.begin(), tableColumns.end(),
        [&](const TColumn& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    // A single unknown name empties the whole result, which sends OpenRows to the copying path.
    if (column == tableColumns.end()) return {};
    picked.push_back(*column);
  }
  return picked;
}

}  // namespace

int TADOQuery::ExecSQL() {
  // Without a connection it throws, and the message names the component.
  if (!Connection()) throw DatabaseError(Name().toStdString() + ": Missing Connection");
  return Connection()
      ->Execute(TranslateStatement(sql_.join(QLatin1Char('\n'))), this)
      .numRowsAffected();
}

TCustomADODataSet::RowSource TADOQuery::OpenRows() {
  const QString statement = sql_.join(QLatin1Char('\n'));
  // This is checked before parsing, so statements that are not selects never reach CreateCopy.
  if (!SelectsRows(statement)) {
    throw DatabaseError(Name().toStdString() + ": CommandText does not return a result set");
  }
  RowSource rows;
  const std::optional<SingleTableSelect> source = ParseSingleTableSelect(statement);
  std::vector<TColumn> tableColumns;
  // tableColumns stays empty when the statement is not a single-table select or names a missing
  // column, and that leads to the copy below.
  if (source) {
    tableColumns = PickColumns(Connection()->TableColumns(QStringLiteral("main"), source->table),
                               source->columnNames);
  }
  if (!tableColumns.empty()) {
    // appendTable and selected are set for every single-table select, including the non-plain ones
    // that go on to be copied, so appended rows still go to the source table.
    rows.appendTable = QuoteIdentifier(source->table);
    for (const TColumn& column : tableColumns) rows.selected << QuoteIdentifier(column.name);
    if (source->plain) {
      rows.table = rows.appendTable;
      rows.columns = tableColumns;
      const EngineStatement condition = TranslateStatement(source->condition);
      // The parentheses keep an OR inside the condition from binding looser than the AND added for
      // appended keys.
      const QString parenthesized = QStringLiteral("(%1)").arg(condition.sql);
      // Ties of the ordering keep the table's order.
      rows.keys = {
          QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3rowid")
              .arg(rows.table,
                   condition.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parenthesized,
                   source->order.isEmpty() ? QString() : source->order + u','),
          condition.bindings};
      // Appended keys exist only without an ordering: rowids above the last one read then sort
      // after it. For example, "a=1 OR b=2" gives "SELECT rowid FROM t WHERE (a=1 OR b=2) AND
      // rowid > ? ORDER BY rowid".
      if (source->order.isEmpty()) {
        rows.appendedKeys = {
            QStringLiteral("SELECT rowid FROM %1 WHERE %2rowid > ? ORDER BY rowid")
                .arg(rows.table,
                     condition.sql.isEmpty() ? QString() : parenthesized + QStringLiteral(" AND ")),
            condition.bindings};
      }
      rows.source = source->table;
      // AsOpened marks rows read from the live table; Copied below marks rows held in the
      // temporary copy.
      rows.lifetime = RowLifetime::AsOpened;
      return rows;
    }
  }

  // The rows are kept in a temporary table of the connection, outside the database file.
  const QString copy = CreateCopy(TranslateStatement(statement));
  // The temp. prefix picks the connection's temporary schema, where CreateCopy put the table.
  rows.table = QStringLiteral("temp.") + QuoteIdentifier(copy);
  rows.lifetime = RowLifetime::Copied;
  rows.keys = {QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(rows.table), {}};
  rows.columns = Connection()->TableColumns(QStringLiteral("temp"), copy);
  // Copied columns take the declared type of the source column of the same name, compared without
  // case. When tableColumns is empty, the copy's own types stand.
  for (TColumn& column : rows.columns) {
    for (const TColumn& tableColumn : tableColumns) {
      if (tableColumn.name.compare(column.name, Qt::CaseInsensitive) == 0) {
        column.type = tableColumn.type;
      }
    }
  }
  return rows;
}
