#include "reports/exporttexts.h"

#include <utility>

#include "link/edition.h"
#include "link/fielddisplayhandlers.h"
#include "platform/adoquery.h"

namespace {

ExportColumn Measured(const char* name, const char* title, const char* chineseTitle,
                      QuantityRule rule) {
  return {QString::fromUtf8(name), QString::fromUtf8(title), QString::fromUtf8(chineseTitle),
          ExportTextRule::Window, rule};
}

ExportColumn ByRule(const char* name, const char* title, const char* chineseTitle,
                    ExportTextRule rule) {
  return {
      QString::fromUtf8(name), QString::fromUtf8(title), QString::fromUtf8(chineseTitle), rule, {}};
}

ExportColumn RecordNumber() { return ByRule("mode", "DATAID", "编号", ExportTextRule::PlainValue); }
ExportColumn Time() { return ByRule("rq", "TIME", "时间", ExportTextRule::TimeStamp); }
ExportColumn Cosine(const char* name) { return ByRule(name, "COS", "Cos", ExportTextRule::Cosine); }
ExportColumn Sine(const char* name) { return ByRule(name, "SIN", "Sin", ExportTextRule::Sine); }
ExportColumn Frequency(QuantityRule rule = FrequencyRule) {
  return Measured("frequency", "FREQUENCY", "频率", rule);
}

// Harmonics 1 to 20 of a stem ("current1" ... "current20"). The current-harmonic queries title
// order 11 "HARMONIC ELEVENT".
std::vector<ExportColumn> Harmonics(const char* stem, QuantityRule rule, bool currentHarmonics) {
  static const char* const orders[] = {"ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",
                                       "SIX",     "SEVEN",     "EIGHT",    "NINE",     "TEN",
                                       "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN", "FIFTEEN",
                                       "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINTEEN",  "TWENTY"};
  std::vector<ExportColumn> columns;
  for (int order = 1; order <= 20; ++order) {
    const QString title =
        QStringLiteral("HARMONIC ") + (currentHarmonics && order == 11
                                           ? QStringLiteral("ELEVENT")
                                           : QString::fromLatin1(orders[order - 1]));
    columns.push_back({QString::fromLatin1(stem) + QString::number(order), title,
                       QStringLiteral("谐波") + QString::number(order), ExportTextRule::Window,
                       rule});
  }
  return columns;
}

std::vector<ExportColumn> Join(std::initializer_list<std::vector<ExportColumn>> parts) {
  std::vector<ExportColumn> joined;
  for (const std::vector<ExportColumn>& part : parts)
    joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

const QStringList rangeBlock{
    QStringLiteral("volt_amp_index"), QStringLiteral("volt_amp_real_index"),
    QStringLiteral("current_amp_real_index"), QStringLiteral("current_amp_real_index1"),
    QStringLiteral("measure_overflow_flag")};
const QStringList threePhaseRangeBlock{
    QStringLiteral("volt_amp_index"),         QStringLiteral("volt_amp_real_index"),
    QStringLiteral("current_amp_real_index"), QStringLiteral("current_amp_real_index1"),
    QStringLiteral("three_phasevol_status"),  QStringLiteral("measure_overflow_flag")};

std::vector<ExportColumn> PowerColumns() {
  return {Measured("true_power", "ACTIVE", "有功", SinglePhasePowerRule),
          Measured("true_power_max", "ACTIVE_MAX", "有功极大值", SinglePhasePowerRule),
          Measured("true_power_min", "ACTIVE_MIN", "有功极小值", SinglePhasePowerRule),
          Measured("appear_power", "APPARENT_POWER", "视在功率", SinglePhasePowerRule),
          Measured("app_power_max", "APPARENT_POWER_MAX", "视在功率极大值", SinglePhasePowerRule),
          Measured("app_power_min", "APPARENT_POWER_MIN", "视在功率极小值", SinglePhasePowerRule),
          Measured("power_factor", "POWER_FACTOR", "功率因数", PowerFactorRule)};
}

std::vector<ExportColumn> ThreePhasePowerColumns() {
  return {Measured("true_power", "ACTIVE POWER", "有功", ThreePhasePowerRule),
          Measured("true_power_max", "ACTIVE_POWER_MAX", "有功极大值", ThreePhasePowerRule),
          Measured("true_power_min", "ACTIVE_POWER_MIN", "有功极小值", ThreePhasePowerRule),
          Measured("appear_power", "APPARENT_POWER", "视在功率", ThreePhasePowerRule),
          Measured("app_power_max", "APPARENT_POWER_MAX", "视在功率极大值", ThreePhasePowerRule),
          Measured("app_power_min", "APPARENT_POWER_MIN", "视在功率极小值", ThreePhasePowerRule)};
}

std::vector<ExportColumn> VoltageColumns(const char* maximum, QuantityRule rule = VoltageRule) {
  return {Measured("voltage", "VOLTAGE", "电压", rule),
          Measured(maximum, "VOLTAGE_MAX", "电压极大值", rule),
          Measured("voltage_min", "VOLTAGE_MIN", "电压极小值", rule)};
}

// The voltage peaks, whose maximum is titled "VOLTAGE_PEAK_MAX", "VOLTAG_PEAK_MAX", or, with the
// minimum, like the voltages.
std::vector<ExportColumn> VoltagePeakColumns(const char* maximum, const char* minimum,
                                             const char* chineseMaximum = "电压峰值极大值",
                                             const char* chineseMinimum = "电压峰值极小值") {
  return {Measured("volt_peak", "VOLTAGE_PEAK", "电压峰值", VoltagePeakRule),
          Measured("volt_peak_max", maximum, chineseMaximum, VoltagePeakRule),
          Measured("volt_peak_min", minimum, chineseMinimum, VoltagePeakRule)};
}

std::vector<ExportColumn> CurrentColumns() {
  return {Measured("current", "CURRENT", "电流", CurrentRule),
          Measured("current_max", "CURRENT_MAX", "电流极大值", CurrentRule),
          Measured("current_min", "CURRENT_MIN", "电流极小值", CurrentRule)};
}

std::vector<ExportColumn> CurrentPeakColumns(const char* maximum = "CURRENT_PEAK_MAX",
                                             const char* minimum = "CURRENT_PEAK_MIN",
                                             const char* chineseMinimum = "电流峰值极小值") {
  return {Measured("current_peak", "CURRENT_PEAK", "电流峰值", CurrentPeakRule),
          Measured("current_peak_max", maximum, "电流峰值极大值", CurrentPeakRule),
          Measured("current_peak_min", minimum, chineseMinimum, CurrentPeakRule)};
}

std::vector<ExportColumn> DistortionColumns(const char* fundamental, const char* total) {
  const QString f = QString::fromLatin1(fundamental);
  const QString t = QString::fromLatin1(total);
  return {{f, f.toUpper(), f, ExportTextRule::Window, DistortionRule},
          {t, t.toUpper(), t, ExportTextRule::Window, DistortionRule}};
}

const ExportColumn phase = Measured("phase_angle", "PHASE", "相位", PhaseAngleRule);

std::vector<ExportQuery> MakeExportQueries() {
  std::vector<ExportQuery> queries;
  const auto add = [&](const char* name, const char* sql, QStringList range,
                       std::vector<ExportColumn> columns, const char* suffix, const char* worksheet,
                       int memoKind) {
    queries.push_back({QString::fromLatin1(name), QString::fromLatin1(sql), std::move(range),
                       std::move(columns), QString::fromLatin1(suffix),
                       QString::fromUtf8(worksheet), memoKind});
  };
  std::vector<ExportColumn> power = PowerColumns();
  power.push_back(Measured("reactive_powe", "REACTIVE_POWER", "无功功率", SinglePhasePowerRule));
  add("ADOpower", "select *   from power", rangeBlock,
      Join({power,
            VoltageColumns("voltage_max;"),
            VoltagePeakColumns("VOLTAGE_PEAK_MAX", "VOLTAGE_PEAK_MIN"),
            CurrentColumns(),
            CurrentPeakColumns(),
            {Frequency(), Time()}}),
      "_power.xls", "单相功率", 0);

  const std::vector<ExportColumn> factorMeasures =
      Join({VoltageColumns("voltage_max"),
            VoltagePeakColumns("VOLTAG_PEAK_MAX", "VOLTAGE_PEAK_MIN"), CurrentColumns()});
  add("ADOpowerys", "select * from powerys", rangeBlock,
      Join({{phase},
            factorMeasures,
            CurrentPeakColumns("CURRENT_PEAK_MAX", "CURRENT_PEAK_MIN", "电电流峰值极小值"),
            {Frequency(), Cosine("cos"), Sine("Sin"), Time()}}),
      "_power_factor.xls", "单相功率因数", 0);

  add("ADOthreepowerys", "select * from threepowerys", threePhaseRangeBlock,
      Join({{phase},
            ThreePhasePowerColumns(),
            VoltageColumns("voltage_max"),
            VoltagePeakColumns("VOLTAGE_MAX", "VOLTAGE_MIN", "电压极大值", "电压极小值"),
            CurrentColumns(),
            CurrentPeakColumns(),
            {Frequency(RuleOf(FrequencyWindow, vkWhole)), Sine("sin"), Cosine("cos"), Time()}}),
      "_three_power.xls", "三相功率", 0);

  add("ADOdlxb", "select * from dlxb", rangeBlock,
      Join({{Measured("current", "CURRENT", "电流", CurrentRule)},
            Harmonics("current", CurrentRule, true),
            DistortionColumns("thr_f", "thr_r"),
            {Frequency(RuleOf(FrequencyWindow, vkCurrent)), Time()}}),
      "_CURRENT_HARMONIC.xls", "电流谐波", 0);

  QStringList voltageHarmonicRangeBlock = rangeBlock;
  voltageHarmonicRangeBlock[0] = QStringLiteral("volt_amp_index;");
  add("ADOdyxb", "select * from dyxb", voltageHarmonicRangeBlock,
      Join({{Measured("vol", "VOLTAGE", "电压", VoltageRule)},
            Harmonics("volt", VoltageRule, false),
            DistortionColumns("thr_f", "thr_r"),
            {Frequency(), Time()}}),
      "_VOLTAGE HARMONIC.xls", "电压谐波", 0);

  std::vector<ExportColumn> storedPower = PowerColumns();
  storedPower.push_back(Measured("reactive_powe", "REACTIVE_POWER", "无功", SinglePhasePowerRule));
  add("ADOpowermemo", "select * from powermemo", rangeBlock,
      Join({{RecordNumber()},
            storedPower,
            VoltageColumns("voltage_max;"),
            VoltagePeakColumns("VOLTAGE_PEAK_MAX", "VOLTAGE_PEAK_MIN"),
            CurrentColumns(),
            CurrentPeakColumns("CURRENT_MAX", "CURRENT_MIN"),
            {Frequency(), Time()}}),
      "_power_store.xls", "单相功率(存储)", 1);

  add("ADOpowerysmemo", "select * from powerysmemo", rangeBlock,
      Join({{RecordNumber(), Measured("power_factor", "POWER_FACTOR", "功率因数", PowerFactorRule),
             phase},
            factorMeasures,
            CurrentPeakColumns(),
            {Frequency(), Cosine("Cos"), Sine("Sin"), Time()}}),
      "_power_factor_store.xls", "单相功率因数(存储)", 2);

  add("ADOthreepowerysmemo", "select * from threepowerysmemo", threePhaseRangeBlock,
      Join({{RecordNumber()},
            ThreePhasePowerColumns(),
            {Measured("power_factor", "POWER_FACTOR", "功率因数", PowerFactorRule),
             Measured("phase_angle", "phase_angle", "相位", PhaseAngleRule),
             Measured("reactive_power", "REACTIVE_POWER", "无功", ThreePhasePowerRule),
             Measured("reactive_power_factor", "REACTIVE_POWER_FACTOR", "无功因数",
                      PowerFactorRule)},
            VoltageColumns("voltage_max", StoredVoltageRule),
            VoltagePeakColumns("VOLTAGE_MAX", "VOLTAGE_MIN"),
            CurrentColumns(),
            CurrentPeakColumns(),
            {Frequency(), Cosine("Cos"), Sine("Sin"), Time()}}),
      "_three_power_store.xls", "三相功率(存储)", 3);

  const std::vector<ExportColumn> storedDistortion =
      Join({{RecordNumber(), Frequency()}, DistortionColumns("THD_F", "THD_R")});
  add("adodlxbmemo", "select * from dlxbmemo", rangeBlock,
      Join({storedDistortion, Harmonics("current", CurrentRule, true), {Time()}}),
      "_CURRENT_HARMONIC_store.xls", "电流谐波(存储)", 4);
  add("ADOdyxbmemo", "select * from dyxbmemo", rangeBlock,
      Join({storedDistortion, Harmonics("vol", VoltageRule, false), {Time()}}),
      "_VOLTAGE HARMONIC_store.xls", "电压谐波(存储)", 5);
  return queries;
}

TFieldGetTextEvent HandlerOf(const ExportColumn& column) {
  switch (column.rule) {
    case ExportTextRule::Window:
      return KeepingTextOnFailure(WindowGetText(column.window));
    case ExportTextRule::Cosine:
      return CosGetText;
    case ExportTextRule::Sine:
      return SinGetText;
    case ExportTextRule::TimeStamp:
      return rqGetText;
    case ExportTextRule::PlainValue:
      break;
  }
  return {};  // the field's own text is its plain value
}

bool IsComputed(const ExportColumn& column) {
  return column.rule == ExportTextRule::Cosine || column.rule == ExportTextRule::Sine;
}

}  // namespace

const std::vector<ExportQuery>& ExportQueries() {
  static const std::vector<ExportQuery> queries = MakeExportQueries();
  return queries;
}

std::vector<ExportColumn> ExportedColumns(const ExportQuery& query) {
  std::vector<ExportColumn> columns = query.columns;
  if (CurrentEdition() != Edition::Chinese) return columns;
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
  for (const QString& name : query.rangeBlock) dataSet.AddField(name);
  for (const ExportColumn& column : ExportedColumns(query)) {
    TField* field = dataSet.AddField(column.name, IsComputed(column) ? fkCalculated : fkData);
    field->OnGetText = HandlerOf(column);
  }
}

std::vector<ExportTable> MakeExportTables(TADOConnection& connection) {
  std::vector<ExportTable> tables;
  for (const ExportQuery& definition : ExportQueries()) {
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
  for (int index = static_cast<int>(table.definition.rangeBlock.size());
       index < table.query->FieldCount(); ++index) {
    fields.push_back(table.query->Fields(index));
  }
  return fields;
}
