#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "link/quantitytext.h"
#include "link/recordtables.h"

class TADOConnection;
class TADOQuery;
class TCustomADODataSet;
class TField;

// How an exported field turns the current record into text.
enum class ExportTextRule {
  Window,      // the column's quantity rule; the text stays as it came when it cannot be made
  Cosine,      // cos of the phase angle: a calculated field
  Sine,        // sin of the phase angle: a calculated field
  TimeStamp,   // the time stamp as "yy-MM-dd hh:mm:ss:zzz"
  PlainValue,  // the stored integer as it stands
};

// An exported column of an export query: its field (a column of the query's table, or the
// calculated cos or sin), its title in each edition and the rule of its display text.
struct ExportColumn {
  Column column;
  QString name;
  QString title;
  QString chineseTitle;
  ExportTextRule rule;
  QuantityRule window;  // the rule's window and kind, for ExportTextRule::Window
};

// One of the ten queries of the export, named after its table.
struct ExportQuery {
  QString name;  // ADOpower ... adodlxbmemo
  QString sql;
  const TableDescription* table;      // the table it reads
  QStringList rangeBlock;             // the leading range fields, which are never exported
  std::vector<ExportColumn> columns;  // the exported columns in the English edition's order
  QString fileSuffix;                 // English edition: the file is the prefix + the suffix
  QString worksheetName;              // Chinese edition: the table's worksheet
  int memoKind;  // the kind of stored record that the store-table rebuild puts in it; 0: live table
};

// The ten export queries in export order: the five live tables, then the five store tables.
const std::vector<ExportQuery>& ExportQueries();

// The exported columns in the running edition's order: the Chinese edition declares every cosine
// before its sine.
std::vector<ExportColumn> ExportedColumns(const ExportQuery& query);

// The column's title in the running edition.
QString ExportTitle(const ExportColumn& column);

// Declares the query's fields on the closed data set, the range block first, and binds the
// display-text handlers of the exported ones.
void DeclareExportFields(TCustomADODataSet& dataSet, const ExportQuery& query);

// An export query on a connection, with its statement and declared fields.
struct ExportTable {
  const ExportQuery& definition;
  std::unique_ptr<TADOQuery> query;
};
std::vector<ExportTable> MakeExportTables(TADOConnection& connection);

// The exported fields of the table's query, the fields after the range block, in order.
std::vector<TField*> ExportedFields(const ExportTable& table);
