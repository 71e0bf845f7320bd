/*
 * Fills and reads the power table with rows whose voltage range and active power follow from the
 * row index.
 */
#include "support/powerrows.h"

#include "platform/adoconnection.h"
#include "platform/adotable.h"

void FillPowerRows(TADOConnection& connection, int rows) {
  // The recursive count yields i from 0 while i + 1 < rows, so rows = 3 gives ranges 0, 1 and 2
  // and powers 1000.56789 to 1002.56789; the seed row 0 is made even when rows is 0.
  connection.Execute(
      {QStringLiteral("INSERT INTO power (volt_amp_real_index, true_power) WITH RECURSIVE "
                      "n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                      "SELECT i % 4, 1000 + i + 0.56789 FROM n"),
       {rows}});
}

double PowerRowValue(int row) { return 1000 + row + 0.56789; }

// Row 0 gives 1001, and row 3 gives 1003.568.
QString PowerRowText(int row) { return QString::number(PowerRowValue(row), 'f', row % 4); }

void DeclarePowerTable(TADOTable& table, TADOConnection& connection) {
  table.SetConnection(&connection);
  table.SetTableName(QStringLiteral("power"));
  for (const TColumn& column :
       connection.TableColumns(QStringLiteral("main"), QStringLiteral("power"))) {
    table.AddField(column.name);
  }
  table.FieldByName(QStringLiteral("true_power"))->OnGetText = [](TField* Sender, QString& Text,
                                                                  bool) {
    const int range =
        Sender->DataSet()->FieldByName(QStringLiteral("volt_amp_real_index"))->AsInteger();
    Text = QString::number(Sender->AsFloat(), 'f', range);
  };
}
