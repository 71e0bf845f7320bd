/*
 * Sets up a report's ADO query: its connection, statement and persistent fields, then the display
 * handlers bound to those fields. Also gives the field-name lists and column lists that the report
 * files pass in, plus the handler sets shared by the power reports.
 */
#include "reports/reportquery.h"

#include "platform/adoquery.h"

// Fields are added before binding because BindReportHandlers looks each one up and throws
// DatabaseError for any it cannot find.
void DeclareReportQuery(TADOQuery& query, TADOConnection& connection, const QString& statement,
                        const TableDescription& table, const QStringList& dataFields,
                        const QStringList& calculatedFields,
                        std::span<const ReportHandler> handlers) {
  query.SetConnection(&connection);
  query.SQL() << statement;
  for (const QString& field : dataFields) query.AddField(field);
  for (const QString& field : calculatedFields) query.AddField(field, fkCalculated);
  BindReportHandlers(query, table, handlers);
}

namespace {

// Keeps the table's column order and leaves out calculated columns, which the query declares
// separately by name.
template <typename Keep>
QStringList NamesOf(const TableDescription& table, Keep keep) {
  QStringList names;
  for (const ColumnDescription& column : table.columns) {
    if (column.type != ColumnType::Calculated && keep(column.content)) {
      names << QString::fromUtf8(column.name);
    }
  }
  return names;
}

}  // namespace

QStringList ColumnNames(const TableDescription& table) {
  return NamesOf(table, [](Column) { return true; });
}

QStringList ColumnNamesWithoutCounter(const TableDescription& table) {
  return NamesOf(table, [](Column content) { return content != Column::Key; });
}

// Range columns first, then the rest, each group in table order. The two predicates are
// complementary, so each column appears exactly once.
QStringList RangeColumnsFirst(const TableDescription& table) {
  return NamesOf(table, IsRangeColumn) +
         NamesOf(table, [](Column content) { return !IsRangeColumn(content); });
}

std::vector<Column> Triple(Column quantity) {
  const std::array<Column, 3> triple = WithExtremes(quantity);
  return {triple.begin(), triple.end()};
}

std::vector<Column> Harmonics() {
  std::vector<Column> harmonics;
  for (int order = 1; order <= HarmonicCount; ++order) harmonics.push_back(Harmonic(order));
  return harmonics;
}

// For example, stem "xb" gives xb1, xb2 and so on up to HarmonicCount.
QStringList Numbered(const QString& stem) {
  QStringList fields;
  for (int order = 1; order <= HarmonicCount; ++order) fields << stem + QString::number(order);
  return fields;
}

std::vector<ReportHandler> SinglePhasePowerHandlers() {
  using enum Column;
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1true_powerGetText",
       WindowRule(SinglePhasePowerRule),
       {ActivePower, ActivePowerMax, ActivePowerMin, ApparentPower, ApparentPowerMax,
        ApparentPowerMin, ReactivePower},
       {}},
      {"ADOQuery1power_factorGetText", WindowRule(PowerFactorRule), {PowerFactor}, {}},
      {"ADOQuery1voltageGetText", WindowRule(ReportVoltageRule), Triple(Voltage), {}},
      {"ADOQuery1frequencyGetText", WindowRule(FrequencyRule), {Frequency}, {}},
  });
}

// Appended at the end, so these bind after the caller's handlers; a caller's binding on the same
// field would be overwritten by these.
std::vector<ReportHandler> WithPeakAndCurrentHandlers(std::vector<ReportHandler> handlers) {
  handlers.insert(
      handlers.end(),
      {
          {"ADOQuery1volt_peakGetText",
           WindowRule(VoltagePeakRule),
           Triple(Column::VoltagePeak),
           {}},
          {"ADOQuery1currentGetText", WindowRule(CurrentRule), Triple(Column::Current), {}},
          {"ADOQuery1current_peakGetText",
           WindowRule(CurrentPeakRule),
           Triple(Column::CurrentPeak),
           {}},
      });
  return handlers;
}
