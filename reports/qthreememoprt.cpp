#include "reports/qthreememoprt.h"

#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

Tqthreememo* qthreememo = nullptr;

namespace {

constexpr ReportFrame frame{
    .context = "Tqthreememo",
    .title = QT_TRANSLATE_NOOP("Tqthreememo", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqthreememo", "Mode："),
    .modeCaption = QT_TRANSLATE_NOOP("Tqthreememo", "kW/Ф /3phase"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqthreememo", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqthreememo", "Cerson："),
    .approvalText = QT_TRANSLATE_NOOP("Tqthreememo", "Approval by："),
    .modeLabel = "QRLabel2",
    .object = "QRLabel35",
    .serialNumber = "QRLabel7",
    .pageWord = "QRLabel34",
    .pageTotal = "QRLabel19",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel4",
    .approval = "QRLabel33",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel9",
};

constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqthreememo", "  　Id"), "mode", 0.6},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage                           V"), "voltage"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current                           A"), "current"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage peak                 V"), "volt_peak"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current peak                A"), "current_peak"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "         cosФ"), "cos"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "          sinФ"), "sin"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "phase angle      Ф       o"), "phase_angle"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "power                     kW"), "true_power"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "apparent power               kVA"), "appear_power"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "reactive  power                    kar"), "reactive_power"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "frequency                                 Hz"), "frequency"},
    {QT_TRANSLATE_NOOP("Tqthreememo", " power    min                  kW"), "true_power_min"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "apparent power     min       kVA"), "app_power_min"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current     min                     A"), "current_min"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage      min                      V"), "voltage_min"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current   peak       min         A"), "current_peak_min"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage  peak      min         V"), "volt_peak_min"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "  power      max                    kW"), "true_power_max"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "apparent power      max      kVA"), "app_power_max"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current     max                      A"), "current_max"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage     max                      V"), "voltage_max"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current   peak      max         A"), "current_peak_max"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage  peak      max        V"), "volt_peak_max"},
};
std::vector<ReportHandler> Handlers() {
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1true_powerGetText", WindowRule(ThreePhasePowerRule),
       WithExtremes(QStringLiteral("true_power")) +
           QStringList{QStringLiteral("appear_power"), QStringLiteral("app_power_max"),
                       QStringLiteral("app_power_min"), QStringLiteral("reactive_power")}},
      {"ADOQuery1voltageGetText", WindowRule(StoredVoltageRule),
       WithExtremes(QStringLiteral("voltage"))},
      {"ADOQuery1phase_angleGetText", WindowRule(PhaseAngleRule), {QStringLiteral("phase_angle")}},
      {"ADOQuery1frequencyGetText", WindowRule(FrequencyRule), {QStringLiteral("frequency")}},
      {"ADOQuery1sinGetText", SineRule, {QStringLiteral("sin")}},
      {"ADOQuery1cosGetText", CosineRule, {QStringLiteral("cos")}},
  });
}

}  // namespace

Tqthreememo::Tqthreememo(TADOConnection& connection) {
  setObjectName(QStringLiteral("qthreememo"));
  DeclareReportQuery(
      ADOQuery1, connection, QStringLiteral("select * from threepowerysmemo"),
      ThreePhaseRangeFields() + QStringList{QStringLiteral("mode")} +
          WithExtremes(QStringLiteral("true_power")) +
          QStringList{QStringLiteral("appear_power"), QStringLiteral("app_power_max"),
                      QStringLiteral("app_power_min"), QStringLiteral("power_factor"),
                      QStringLiteral("phase_angle"), QStringLiteral("reactive_power"),
                      QStringLiteral("reactive_power_factor")} +
          VoltageToTimeFields() + QStringList{QStringLiteral("max")},
      {QStringLiteral("sin"), QStringLiteral("cos")}, Handlers());
  BuildPowerReport(*this, ADOQuery1,
                   {frame, QPageSize::A3, ReportFont(QStringLiteral("Arial"), 10), 18.5, 18.8, 6.9,
                    10.6, columns});
}
