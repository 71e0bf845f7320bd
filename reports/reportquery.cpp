#include "reports/reportquery.h"

#include "platform/adoquery.h"

void DeclareReportQuery(TADOQuery& query, TADOConnection& connection, const QString& statement,
                        const QStringList& dataFields, const QStringList& calculatedFields,
                        std::span<const ReportHandler> handlers) {
  query.SetConnection(&connection);
  query.SQL() << statement;
  for (const QString& field : dataFields) query.AddField(field);
  for (const QString& field : calculatedFields) query.AddField(field, fkCalculated);
  BindReportHandlers(query, handlers);
}

QStringList RangeFields() {
  return {QStringLiteral("volt_amp_index"), QStringLiteral("volt_amp_real_index"),
          QStringLiteral("current_amp_real_index"), QStringLiteral("current_amp_real_index1"),
          QStringLiteral("measure_overflow_flag")};
}

QStringList ThreePhaseRangeFields() {
  QStringList fields = RangeFields();
  fields.insert(4, QStringLiteral("three_phasevol_status"));
  return fields;
}

QStringList WithExtremes(const QString& column) {
  return {column, column + QStringLiteral("_max"), column + QStringLiteral("_min")};
}

QStringList Numbered(const QString& stem) {
  QStringList columns;
  for (int order = 1; order <= 20; ++order) columns << stem + QString::number(order);
  return columns;
}

QStringList SinglePhasePowerFields() {
  return RangeFields() + WithExtremes(QStringLiteral("true_power")) +
         QStringList{QStringLiteral("appear_power"),
                     QStringLiteral("app_power_max"),
                     QStringLiteral("app_power_min"),
                     QStringLiteral("power_factor"),
                     QStringLiteral("reactive_powe"),
                     QStringLiteral("voltage"),
                     QStringLiteral("voltage_max;"),
                     QStringLiteral("voltage_min"),
                     QStringLiteral("volt_peak"),
                     QStringLiteral("volt_peak_max"),
                     QStringLiteral("volt_peak_min"),
                     QStringLiteral("current"),
                     QStringLiteral("current_max"),
                     QStringLiteral("current_min"),
                     QStringLiteral("current_peak"),
                     QStringLiteral("current_peak_max"),
                     QStringLiteral("current_peak_min"),
                     QStringLiteral("frequency"),
                     QStringLiteral("rq")};
}

std::vector<ReportHandler> SinglePhasePowerHandlers() {
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1true_powerGetText", WindowRule(SinglePhasePowerRule),
       WithExtremes(QStringLiteral("true_power")) +
           QStringList{QStringLiteral("appear_power"), QStringLiteral("app_power_max"),
                       QStringLiteral("app_power_min"), QStringLiteral("reactive_powe")}},
      {"ADOQuery1power_factorGetText",
       WindowRule(PowerFactorRule),
       {QStringLiteral("power_factor")}},
      {"ADOQuery1voltageGetText",
       WindowRule(ReportVoltageRule),
       {QStringLiteral("voltage"), QStringLiteral("voltage_max;"), QStringLiteral("voltage_min")}},
      {"ADOQuery1frequencyGetText", WindowRule(FrequencyRule), {QStringLiteral("frequency")}},
  });
}

QStringList VoltageToTimeFields() {
  return WithExtremes(QStringLiteral("voltage")) + WithExtremes(QStringLiteral("volt_peak")) +
         WithExtremes(QStringLiteral("current")) + WithExtremes(QStringLiteral("current_peak")) +
         QStringList{QStringLiteral("frequency"), QStringLiteral("rq")};
}

std::vector<ReportHandler> WithPeakAndCurrentHandlers(std::vector<ReportHandler> handlers) {
  handlers.insert(handlers.end(), {
                                      {"ADOQuery1volt_peakGetText", WindowRule(VoltagePeakRule),
                                       WithExtremes(QStringLiteral("volt_peak"))},
                                      {"ADOQuery1currentGetText", WindowRule(CurrentRule),
                                       WithExtremes(QStringLiteral("current"))},
                                      {"ADOQuery1current_peakGetText", WindowRule(CurrentPeakRule),
                                       WithExtremes(QStringLiteral("current_peak"))},
                                  });
  return handlers;
}

QStringList StoredHarmonicFields(const QString& stem) {
  return RangeFields() +
         QStringList{QStringLiteral("mode"), QStringLiteral("frequency"), QStringLiteral("THD_F"),
                     QStringLiteral("THD_R")} +
         Numbered(stem) + QStringList{QStringLiteral("rq")};
}
