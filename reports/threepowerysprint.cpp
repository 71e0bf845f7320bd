#include "reports/threepowerysprint.h"

#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

Tqthreepower* qthreepower = nullptr;

namespace {

constexpr ReportFrame frame{
    .context = "Tqthreepower",
    .title = QT_TRANSLATE_NOOP("Tqthreepower", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqthreepower", "MODE： "),
    .modeCaption = QT_TRANSLATE_NOOP("Tqthreepower", "kW/Ф/3phase"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqthreepower", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqthreepower", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("Tqthreepower", "Approval by："),
    .modeLabel = "QRLabel2",
    .object = "QRLabel34",
    .serialNumber = "QRLabel7",
    .pageWord = "QRLabel33",
    .pageTotal = "QRLabel9",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel19",
    .approval = "QRLabel4",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel8",
};

constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage                           V"), "voltage"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current                           A"), "current"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage peak                   V"), "volt_peak"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current peak                A"), "current_peak"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "         cosФ"), "cos"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "        sinФ"), "sin"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "phase angle      Ф        o"), "phase_angle"},
    {QT_TRANSLATE_NOOP("Tqthreepower", " power                         kW"), "true_power"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "apparent power             kVA"), "appear_power"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "frequency                                    Hz"),
     "frequency"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "  power     min                     kW"), "true_power_min"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "apparent  power      min       kVA"), "app_power_min"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current     min                      A"), "current_min"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage      min                       V"), "voltage_min"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current  peak      min          A"), "current_peak_min"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage  peak     min          V"), "volt_peak_min"},
    {QT_TRANSLATE_NOOP("Tqthreepower", " power     max                    kW"), "true_power_max"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "apparent power       max       kVA"), "app_power_max"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current     max                      A"), "current_max"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage     max                      V"), "voltage_max"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current  peak      max          A"), "current_peak_max"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage peak       max         V"), "volt_peak_max"},
};
std::vector<ReportHandler> Handlers() {
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1true_powerGetText", WindowRule(ThreePhasePowerRule),
       WithExtremes(QStringLiteral("true_power")) + QStringList{QStringLiteral("appear_power"),
                                                                QStringLiteral("app_power_max"),
                                                                QStringLiteral("app_power_min")}},
      {"ADOQuery1voltageGetText", WindowRule(VoltageRule), WithExtremes(QStringLiteral("voltage"))},
      {"ADOQuery1phase_angleGetText", WindowRule(PhaseAngleRule), {QStringLiteral("phase_angle")}},
      {"ADOQuery1frequencyGetText",
       WindowRule(RuleOf(ThreePhaseReportFrequencyWindow, vkOneDecimal)),
       {QStringLiteral("frequency")}},
      {"ADOQuery1sinGetText", SineRule, {QStringLiteral("sin")}},
      {"ADOQuery1cosGetText", CosineRule, {QStringLiteral("cos")}},
  });
}

}  // namespace

Tqthreepower::Tqthreepower(TADOConnection& connection) {
  setObjectName(QStringLiteral("qthreepower"));
  DeclareReportQuery(
      ADOQuery1, connection, QStringLiteral("select * from threepowerys"),
      ThreePhaseRangeFields() + QStringList{QStringLiteral("phase_angle")} +
          WithExtremes(QStringLiteral("true_power")) +
          QStringList{QStringLiteral("appear_power"), QStringLiteral("app_power_max"),
                      QStringLiteral("app_power_min")} +
          VoltageToTimeFields() + QStringList{QStringLiteral("max")},
      {QStringLiteral("sin"), QStringLiteral("cos")}, Handlers());
  BuildPowerReport(*this, ADOQuery1,
                   {frame, QPageSize::A3, ReportFont(QStringLiteral("Arial"), 10), 19.8, 19.6, 6.9,
                    10.6, columns});
}
