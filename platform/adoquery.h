#pragma once

#include <QStringList>

#include "platform/adodataset.h"

// A query: its statement is the lines of SQL, in the Access dialect that TranslateStatement
// takes. Open takes the rows the statement selects as they are at that moment, so that later
// changes to the tables do not alter them; a select from one table ("select * from powermemo")
// also takes appended rows, which go to that table. ExecSQL runs any other statement.
//
// A select from one table with at most a condition and an ordering by columns reads only the
// keys of its rows when it opens, and each row from the table when a field is read; should a
// statement on the connection be about to delete or change rows of that table, the query first
// copies its rows into a temporary table of the connection. (Rows that another connection
// deletes read empty, as in a table.) Any other select copies its rows when it opens.
class TADOQuery : public TCustomADODataSet {
 public:
  using TCustomADODataSet::TCustomADODataSet;

  QStringList& SQL() { return sql_; }
  const QStringList& SQL() const { return sql_; }

  // Runs the statement and returns the number of rows it changed.
  int ExecSQL();

 protected:
  RowSource OpenRows() override;

 private:
  QStringList sql_;
};
