#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "reports/reportrules.h"

class TADOConnection;
class TADOQuery;

// Sets a report's query on the connection with its stored statement, declares its persistent
// fields in order (the data fields, then the calculated ones, which hold no value and print only
// through their handlers) and binds its display handlers, whose columns the table names.
void DeclareReportQuery(TADOQuery& query, TADOConnection& connection, const QString& statement,
                        const TableDescription& table, const QStringList& dataFields,
                        const QStringList& calculatedFields,
                        std::span<const ReportHandler> handlers);

// The names of the table's columns in order.
QStringList ColumnNames(const TableDescription& table);
// The same without the counter.
QStringList ColumnNamesWithoutCounter(const TableDescription& table);
// The same with the range and flag columns first.
QStringList RangeColumnsFirst(const TableDescription& table);

// The quantity's triple and harmonics 1 to 20, as lists of the columns a handler serves.
std::vector<Column> Triple(Column quantity);
std::vector<Column> Harmonics();
// stem1 to stem20: the names of calculated fields.
QStringList Numbered(const QString& stem);

// The handlers of power and powermemo.
std::vector<ReportHandler> SinglePhasePowerHandlers();
// The handlers followed by ADOQuery1volt_peakGetText, ADOQuery1currentGetText and
// ADOQuery1current_peakGetText, each serving its triple, as every report of one row a record has
// them.
std::vector<ReportHandler> WithPeakAndCurrentHandlers(std::vector<ReportHandler> handlers);
