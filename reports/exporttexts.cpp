/*
 * Describes the spreadsheet exports of the live and stored measurement tables and builds the
 * queries for them. MakeExportQueries assembles one definition per table: its SQL, its range and
 * flag columns, and its exported columns, each with English and Chinese titles and the rule that
 * formats it. ExportQueries builds that list once and shares it. MakeExportTables turns each
 * definition into a query on a connection and declares its fields with the range block first, the
 * order ExportedFields relies on to skip that block by count. Column order and titles follow the
 * current edition at the time they are read.
 */
#include "reports/exporttexts.h"

#include <utility>

#include "link/displayhandlers.h"
#include "link/edition.h"
#include "link/livetables.h"
#include "link/storedtables.h"
#include "platform/adoquery.h"

namespace {

using enum Column;

// A title that is the column's name: the field has no label of its own.
constexpr const char* TitledByName = "";

// An exported column of the query's table, named when the query is made.
ExportColumn Measured(Column column, const char* title, const char* chineseTitle,
                      QuantityRule rule) {
  // The name is left empty for Named to fill from the table, and the Window rule formats the value
  // through the given quantity rule.
  return {column,
          QString(),
          QString::fromUtf8(title),
          QString::fromUtf8(chineseTitle),
          ExportTextRule::Window,
          rule};
}

ExportColumn ByRule(Column column, const char* title, const char* chineseTitle,
                    ExportTextRule rule) {
  // These columns are formatted by the export rule alone, so the quantity rule is left empty.
  return {column, QString(), QString::fromUtf8(title), QString::fromUtf8(chineseTitle), rule, {}};
}

// A calculated field, by the query's own name for it.
ExportColumn Calculated(Column column, const char* name, const char* title,
                        const char* chineseTitle, ExportTextRule rule) {
  // The name is set here, so Named keeps it instead of taking the table's name.
  return {column,
          QString::fromLatin1(name),
          QString::fromUtf8(title),
          QString::fromUtf8(chineseTitle),
          rule,
          {}};
}

ExportColumn RecordNumberColumn() {
  return ByRule(Column::RecordNumber, "DATAID", "编号", ExportTextRule::PlainValue);
}
ExportColumn TimeColumn() {
  return ByRule(Column::Time, "TIME", "时间", ExportTextRule::TimeStamp);
}
ExportColumn CosineField(const char* name) {
  return Calculated(Column::Cosine, name, "COS", "Cos", ExportTextRule::Cosine);
}
ExportColumn SineField(const char* name) {
  return Calculated(Column::Sine, name, "SIN", "Sin", ExportTextRule::Sine);
}
ExportColumn FrequencyColumn(QuantityRule rule = FrequencyRule) {
  return Measured(Column::Frequency, "FREQUENCY", "频率", rule);
}

// Harmonics 1 to 20. The current-harmonic queries title order 11 "HARMONIC ELEVENT".
std::vector<ExportColumn> Harmonics(QuantityRule rule, bool currentHarmonics) {
  // The loop reads orders[order - 1] for every order up to HarmonicCount, so the list needs that
  // many entries.
  static const char* const orders[] = {"ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",
                                       "SIX",     "SEVEN",     "EIGHT",    "NINE",     "TEN",
                                       "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN", "FIFTEEN",
                                       "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINTEEN",  "TWENTY"};
  std::vector<ExportColumn> columns;
  for (int order = 1; order <= HarmonicCount; ++order) {
    const QString title =
        QStringLiteral("HARMONIC ") + (currentHarmonics && order == 11
                                           ? QStringLiteral("ELEVENT")
                                           : QString::fromLatin1(orders[order - 1]));
    // The Chinese title carries the order number, so order 3 is titled 谐波3 in both the current and
    // the voltage queries.
    columns.push_back({Harmonic(order), QString(), title,
                       QStringLiteral("谐波") + QString::number(order), ExportTextRule::Window,
                       rule});
  }
  return columns;
}

// Parts are appended in the order listed, so a query's column order is exactly the order of its
// parts.
std::vector<ExportColumn> Join(std::initializer_list<std::vector<ExportColumn>> parts) {
  std::vector<ExportColumn> joined;
  for (const std::vector<ExportColumn>& part : parts)
    joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

std::vector<ExportColumn> PowerColumns() {
  return {Measured(ActivePower, "ACTIVE", "有功", SinglePhasePowerRule),
          Measured(ActivePowerMax, "ACTIVE_MAX", "有功极大值", SinglePhasePowerRule),
          Measured(ActivePowerMin, "ACTIVE_MIN", "有功极小值", SinglePhasePowerRule),
          Measured(ApparentPower, "APPARENT_POWER", "视在功率", SinglePhasePowerRule),
          Measured(ApparentPowerMax, "APPARENT_POWER_MAX", "视在功率极大值", SinglePhasePowerRule),
          Measured(ApparentPowerMin, "APPARENT_POWER_MIN", "视在功率极小值", SinglePhasePowerRule),
          Measured(PowerFactor, "POWER_FACTOR", "功率因数", PowerFactorRule)};
}

// Unlike PowerColumns, this list has no power factor, and active power is titled ACTIVE POWER.
std::vector<ExportColumn> ThreePhasePowerColumns() {
  return {Measured(ActivePower, "ACTIVE POWER", "有功", ThreePhasePowerRule),
          Measured(ActivePowerMax, "ACTIVE_POWER_MAX", "有功极大值", ThreePhasePowerRule),
          Measured(ActivePowerMin, "ACTIVE_POWER_MIN", "有功极小值", ThreePhasePowerRule),
          Measured(ApparentPower, "APPARENT_POWER", "视在功率", ThreePhasePowerRule),
          Measured(ApparentPowerMax, "APPARENT_POWER_MAX", "视在功率极大值", ThreePhasePowerRule),
          Measured(ApparentPowerMin, "APPARENT_POWER_MIN", "视在功率极小值", ThreePhasePowerRule)};
}

std::vector<ExportColumn> VoltageColumns(QuantityRule rule = VoltageRule) {
  return {Measured(Voltage, "VOLTAGE", "电压", rule),
          Measured(VoltageMax, "VOLTAGE_MAX", "电压极大值", rule),
          Measured(VoltageMin, "VOLTAGE_MIN", "电压极小值", rule)};
}

// The voltage peaks, whose maximum is titled "VOLTAGE_PEAK_MAX", "VOLTAG_PEAK_MAX", or, with the
// minimum, like the voltages.
std::vector<ExportColumn> VoltagePeakColumns(const char* maximum, const char* minimum,
                                             const char* chineseMaximum = "电压峰值极大值",
                                             const char* chineseMinimum = "电压峰值极小值") {
  return {Measured(VoltagePeak, "VOLTAGE_PEAK", "电压峰值", VoltagePeakRule),
          Measured(VoltagePeakMax, maximum, chineseMaximum, VoltagePeakRule),
          Measured(VoltagePeakMin, minimum, chineseMinimum, VoltagePeakRule)};
}

std::vector<ExportColumn> CurrentColumns() {
  return {Measured(Current, "CURRENT", "电流", CurrentRule),
          Measured(CurrentMax, "CURRENT_MAX", "电流极大值", CurrentRule),
          Measured(CurrentMin, "CURRENT_MIN", "电流极小值", CurrentRule)};
}

std::vector<ExportColumn> CurrentPeakColumns(const char* maximum = "CURRENT_PEAK_MAX",
                                             const char* minimum = "CURRENT_PEAK_MIN",
                                             const char* chineseMinimum = "电流峰值极小值") {
  return {Measured(CurrentPeak, "CURRENT_PEAK", "电流峰值", CurrentPeakRule),
          Measured(CurrentPeakMax, maximum, "电流峰值极大值", CurrentPeakRule),
          Measured(CurrentPeakMin, minimum, chineseMinimum, CurrentPeakRule)};
}

// THD-F and THD-R, titled in the Chinese edition by their names.
std::vector<ExportColumn> DistortionColumns(const char* fundamental, const char* total) {
  return {Measured(ThdF, fundamental, TitledByName, DistortionRule),
          Measured(ThdR, total, TitledByName, DistortionRule)};
}

// Used by the live power-factor and three-phase queries and by the stored power-factor query.
const ExportColumn phase = Measured(PhaseAngle, "PHASE", "相位", PhaseAngleRule);

// The range and flag columns of the table, in order.
QStringList RangeBlock(const TableDescription& table) {
  QStringList names;
  for (const ColumnDescription& column : table.columns) {
    if (IsRangeColumn(column.content)) names << QString::fromUtf8(column.name);
  }
  return names;
}

// The column named as in the table, and titled by that name where it has no title of its own.
ExportColumn Named(ExportColumn column, const TableDescription& table) {
  // A name, title or Chinese title left empty falls back: the name to the table's name for the
  // column, and each title to the name.
  if (column.name.isEmpty()) column.name = table.Name(column.column);
  if (column.title.isEmpty()) column.title = column.name;
  if (column.chineseTitle.isEmpty()) column.chineseTitle = column.name;
  return column;
}

// Queries are listed in the order they are added. The last argument is 0 for every live table and
// runs from 1 to 5 over the stored ones.
std::vector<ExportQuery> MakeExportQueries() {
  std::vector<ExportQuery> queries;
  const auto add = [&](const char* name, const char* sql, const TableDescription& table,
                       std::vector<ExportColumn> columns, const char* suffix, const char* worksheet,
                       int memoKind) {
    // Names are resolved against this query's own table before the columns are stored, so the same
    // helper columns take each table's own names.
    for (ExportColumn& column : columns) column = Named(std::move(column), table);
    queries.push_back({QString::fromLatin1(name), QString::fromLatin1(sql), &table,
                       RangeBlock(table), std::move(columns), QString::fromLatin1(suffix),
                       QString::fromUtf8(worksheet), memoKind});
  };
  std::vector<ExportColumn> power = PowerColumns();
  // Reactive power follows the shared power columns only here and in the stored single-phase
  // query; its Chinese title is 无功功率 here and 无功 there.
  power.push_back(Measured(ReactivePower, "REACTIVE_POWER", "无功功率", SinglePhasePowerRule));
  add("ADOpower", "select *   from power", PowerTable,
      Join({power,
            VoltageColumns(),
            VoltagePeakColumns("VOLTAGE_PEAK_MAX", "VOLTAGE_PEAK_MIN"),
            CurrentColumns(),
            CurrentPeakColumns(),
            {FrequencyColumn(), TimeColumn()}}),
      "_power.xls", "单相功率", 0);

  // Shared by the live and stored power-factor queries; the voltage-peak maximum is titled
  // VOLTAG_PEAK_MAX here.
  const std::vector<ExportColumn> factorMeasures =
      Join({VoltageColumns(), VoltagePeakColumns("VOLTAG_PEAK_MAX", "VOLTAGE_PEAK_MIN"),
            CurrentColumns()});
  add("ADOpowerys", "select * from powerys", PowerYsTable,
      Join({{phase},
            factorMeasures,
            CurrentPeakColumns("CURRENT_PEAK_MAX", "CURRENT_PEAK_MIN", "电电流峰值极小值"),
            {FrequencyColumn(), CosineField("cos"), SineField("Sin"), TimeColumn()}}),
      "_power_factor.xls", "单相功率因数", 0);

  // Sine comes before cosine here. In the Chinese edition ExportedColumns swaps that pair, so this
  // query then exports cos before sin, like the others. Its voltage peaks are titled like the
  // voltages in both editions.
  add("ADOthreepowerys", "select * from threepowerys", ThreePowerYsTable,
      Join({{phase},
            ThreePhasePowerColumns(),
            VoltageColumns(),
            VoltagePeakColumns("VOLTAGE_MAX", "VOLTAGE_MIN", "电压极大值", "电压极小值"),
            CurrentColumns(),
            CurrentPeakColumns(),
            {FrequencyColumn(RuleOf(FrequencyWindow, vkWhole)), SineField("sin"),
             CosineField("cos"), TimeColumn()}}),
      "_three_power.xls", "三相功率", 0);

  // The frequency here uses FrequencyWindow under vkCurrent instead of FrequencyRule.
  add("ADOdlxb", "select * from dlxb", DlxbTable,
      Join({{Measured(Current, "CURRENT", "电流", CurrentRule)},
            Harmonics(CurrentRule, true),
            DistortionColumns("THR_F", "THR_R"),
            {FrequencyColumn(RuleOf(FrequencyWindow, vkCurrent)), TimeColumn()}}),
      "_CURRENT_HARMONIC.xls", "电流谐波", 0);

  // Same layout as the current-harmonic query, but with voltage rules and the default frequency
  // rule.
  add("ADOdyxb", "select * from dyxb", DyxbTable,
      Join({{Measured(Voltage, "VOLTAGE", "电压", VoltageRule)},
            Harmonics(VoltageRule, false),
            DistortionColumns("THR_F", "THR_R"),
            {FrequencyColumn(), TimeColumn()}}),
      "_VOLTAGE HARMONIC.xls", "电压谐波", 0);

  std::vector<ExportColumn> storedPower = PowerColumns();
  storedPower.push_back(Measured(ReactivePower, "REACTIVE_POWER", "无功", SinglePhasePowerRule));
  // The stored single-phase query starts with the record number, and its current peaks are titled
  // CURRENT_MAX and CURRENT_MIN.
  add("ADOpowermemo", "select * from powermemo", PowermemoTable,
      Join({{RecordNumberColumn()},
            storedPower,
            VoltageColumns(),
            VoltagePeakColumns("VOLTAGE_PEAK_MAX", "VOLTAGE_PEAK_MIN"),
            CurrentColumns(),
            CurrentPeakColumns("CURRENT_MAX", "CURRENT_MIN"),
            {FrequencyColumn(), TimeColumn()}}),
      "_power_store.xls", "单相功率(存储)", 1);

  // The power factor and phase lead here, ahead of the shared voltage and current measures.
  add("ADOpowerysmemo", "select * from powerysmemo", PowerysmemoTable,
      Join({{RecordNumberColumn(),
             Measured(PowerFactor, "POWER_FACTOR", "功率因数", PowerFactorRule), phase},
            factorMeasures,
            CurrentPeakColumns(),
            {FrequencyColumn(), CosineField("Cos"), SineField("Sin"), TimeColumn()}}),
      "_power_factor_store.xls", "单相功率因数(存储)", 2);

  // The phase angle is titled by name in the English edition only. The voltages use
  // StoredVoltageRule, and the voltage peaks are titled like the voltages in English.
  add("ADOthreepowerysmemo", "select * from threepowerysmemo", ThreePowerysmemoTable,
      Join({{RecordNumberColumn()},
            ThreePhasePowerColumns(),
            {Measured(PowerFactor, "POWER_FACTOR", "功率因数", PowerFactorRule),
             Measured(PhaseAngle, TitledByName, "相位", PhaseAngleRule),
             Measured(ReactivePower, "REACTIVE_POWER", "无功", ThreePhasePowerRule),
             Measured(ReactivePowerFactor, "REACTIVE_POWER_FACTOR", "无功因数", PowerFactorRule)},
            VoltageColumns(StoredVoltageRule),
            VoltagePeakColumns("VOLTAGE_MAX", "VOLTAGE_MIN"),
            CurrentColumns(),
            CurrentPeakColumns(),
            {FrequencyColumn(), CosineField("Cos"), SineField("Sin"), TimeColumn()}}),
      "_three_power_store.xls", "三相功率(存储)", 3);

  // Shared by both stored harmonic queries: the record number, the frequency, then both distortion
  // columns titled by their names in each edition.
  const std::vector<ExportColumn> storedDistortion = Join(
      {{RecordNumberColumn(), FrequencyColumn()}, DistortionColumns(TitledByName, TitledByName)});
  add("adodlxbmemo", "select * from dlxbmemo", DlxbmemoTable,
      Join({storedDistortion, Harmonics(CurrentRule, true), {TimeColumn()}}),
      "_CURRENT_HARMONIC_store.xls", "电流谐波(存储)", 4);
  add("ADOdyxbmemo", "select * from dyxbmemo", DyxbmemoTable,
      Join({storedDistortion, Harmonics(VoltageRule, false), {TimeColumn()}}),
      "_VOLTAGE HARMONIC_store.xls", "电压谐波(存储)", 5);
  return queries;
}

// Maps the column's rule to a text handler. A PlainValue column, or a rule outside the
// enumeration, gets an empty handler.
TFieldGetTextEvent HandlerOf(const ExportColumn& column, const TableDescription& table) {
  switch (column.rule) {
    case ExportTextRule::Window:
      return KeepingTextOnFailure(WindowGetText(column.window, table));
    case ExportTextRule::Cosine:
      return CosGetText(table);
    case ExportTextRule::Sine:
      return SinGetText(table);
    case ExportTextRule::TimeStamp:
      return rqGetText;
    case ExportTextRule::PlainValue:
      break;
  }
  return {};  // the field's own text is its plain value
}

// Only sine and cosine columns are declared as calculated fields; every other column is a data
// field.
bool IsComputed(const ExportColumn& column) {
  return column.rule == ExportTextRule::Cosine || column.rule == ExportTextRule::Sine;
}

}  // namespace

const std::vector<ExportQuery>& ExportQueries() {
  // Built on the first call and shared afterwards; the language makes that first initialisation
  // run once, even with concurrent callers.
  static const std::vector<ExportQuery> queries = MakeExportQueries();
  return queries;
}

std::vector<ExportColumn> ExportedColumns(const ExportQuery& query) {
  std::vector<ExportColumn> columns = query.columns;
  // Outside the Chinese edition, the stored order is exported unchanged.
  if (CurrentEdition() != Edition::Chinese) return columns;
  // One pass swaps each sine that is directly followed by a cosine; for example, [sin, cos, TIME]
  // becomes [cos, sin, TIME]. Pairs already in cosine-sine order stay as they are.
  for (std::size_t i = 1; i < columns.size(); ++i) {
    if (columns[i - 1].rule == ExportTextRule::Sine && columns[i].rule == ExportTextRule::Cosine)
      std::swap(columns[i - 1], columns[i]);
  }
  return columns;
}

QString ExportTitle(const ExportColumn& column) {
  return CurrentEdition() == Edition::Chinese ? column.chineseTitle : column.title;
}

void DeclareExportFields(TCustomADODataSet& dataSet, const ExportQuery& query) {
  // The range block is added first and by name only; ExportedFields skips exactly that many
  // leading fields.
  for (const QString& name : query.rangeBlock) dataSet.AddField(name);
  for (const ExportColumn& column : ExportedColumns(query)) {
    // Fields follow ExportedColumns, so in the Chinese edition their order already includes the
    // sine-cosine swap.
    TField* field = dataSet.AddField(column.name, IsComputed(column) ? fkCalculated : fkData);
    // The handler also depends on the table, since the window, cosine and sine handlers are each
    // built for it.
    field->OnGetText = HandlerOf(column, *query.table);
  }
}

std::vector<ExportTable> MakeExportTables(TADOConnection& connection) {
  std::vector<ExportTable> tables;
  for (const ExportQuery& definition : ExportQueries()) {
    // Each definition gets a new query named after it, which is moved into that definition's entry
    // in the returned list.
    auto query = std::make_unique<TADOQuery>(definition.name);
    query->SetConnection(&connection);
    query->SQL() << definition.sql;
    DeclareExportFields(*query, definition);
    tables.push_back({definition, std::move(query)});
  }
  return tables;
}

std::vector<TField*> ExportedFields(const ExportTable& table) {
  std::vector<TField*> fields;
  // Starts after the range block and runs to the last field. A query with 3 range fields and 40
  // fields in all yields fields 3 to 39, the exported columns in declaration order.
  for (int index = static_cast<int>(table.definition.rangeBlock.size());
       index < table.query->FieldCount(); ++index) {
    fields.push_back(table.query->Fields(index));
  }
  return fields;
}
