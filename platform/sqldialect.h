#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The program's fixed statements are written in the Access dialect. These pure functions turn
// the few that SQLite reads differently into SQLite statements, and quote the names that the
// data-access layer writes into statements of its own.

// A name quoted as an identifier: odd names such as one ending in ";" stay one identifier, and a
// name that matches no column is an error rather than a text literal.
QString QuoteIdentifier(const QString& name);

// A statement for the engine, with the values for its "?" placeholders in order.
struct EngineStatement {
  QString sql;
  QVariantList bindings;
};

// Translates one statement:
// - "ALTER TABLE t ALTER COLUMN [c] COUNTER (1,1)" restarts the counter of t, so that the next
//   appended row to an emptied t gets 1; a t that still holds rows goes on after its highest
//   number. The engine fails with its own message when t or c does not exist. Any other seed or
//   step throws DatabaseError.
// - "rq=<number>" matches the time stamps whose text with 15 significant digits is that of the
//   number. Time stamps reach such statements as 15-digit text, which does not give back the
//   stored double; the comparison becomes the range of exactly those doubles.
// Everything else passes unchanged.
EngineStatement TranslateStatement(const QString& statement);

// "select <columns> from <table> [where ...] [order by ...]" with "*" or plain column names: the
// statements whose rows can be appended to through a query.
struct SingleTableSelect {
  QString columns;          // "*" or the names, as written
  QString table;            // unquoted
  QStringList columnNames;  // the names unquoted; empty for "*"
  QString condition;        // the text after "where"; empty without one
  QString order;            // the terms after "order by"; empty without them
  // Only a condition and ordering terms that are column names follow the table, so that the
  // statement selects the rows of the table that meet the condition, in that order.
  bool plain = false;
};
std::optional<SingleTableSelect> ParseSingleTableSelect(const QString& statement);
