#pragma once

#include <QStringList>

#include "platform/adodataset.h"

// A query: its statement is the lines of SQL, in the Access dialect that TranslateStatement
// takes. Open takes the rows the statement selects as they are at that moment, so that later
// changes to the tables do not alter them; a select from one table ("select * from powermemo")
// also takes appended rows, which go to that table. ExecSQL runs any other statement.
class TADOQuery : public TCustomADODataSet {
 public:
  using TCustomADODataSet::TCustomADODataSet;
  ~TADOQuery() override;

  QStringList& SQL() { return sql_; }
  const QStringList& SQL() const { return sql_; }

  // Runs the statement and returns the number of rows it changed.
  int ExecSQL();

 protected:
  RowSource OpenRows() override;
  void CloseRows() override;

 private:
  QStringList sql_;
  QString snapshot_;
};
