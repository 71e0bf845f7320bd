#include "reports/qpowerysmemoprint.h"

#include "link/edition.h"
#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

Tqpowerysmemoprf* qpowerysmemoprf = nullptr;

namespace {

constexpr ReportFrame frame{
    .context = "Tqpowerysmemoprf",
    .title = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "MODE： "),
    .modeCaption = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Ф/1phase"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Approval by："),
    .modeLabel = "QRLabel2",
    .object = "QRLabel19",
    .serialNumber = "QRLabel7",
    .pageWord = "QRLabel8",
    .pageTotal = "QRLabel9",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel20",
    .approval = "QRLabel25",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel4",
};

constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "        Id"), "mode", 0.6},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage                           V"), "voltage"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current                           A"), "current"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage peak                 V"), "volt_peak"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current   peak                 A"), "current_peak"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "      cosФ"), "COS"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "              sinФ"), "sina"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "phase angle      Ф        。"), "phase_angle"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "frequency                                 Hz"),
     "frequency", 1.05},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current    min                  A"), "current_min"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage   min                    V"), "voltage_min"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current  peak      min          A"),
     "current_peak_min"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage  peak       min          V"), "volt_peak_min"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current   max                    A"), "current_max"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage     max                   V"), "voltage_max"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current  peak     max        A"), "current_peak_max"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage  peak     max         V"), "volt_peak_max"},
};
// The Chinese edition prints the phase angle with one decimal, as the other reports do.
std::vector<ReportHandler> Handlers() {
  const TValueKind phaseAngle =
      CurrentEdition() == Edition::Chinese ? vkOneDecimal : vkThreeDecimals;
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1voltageGetText", WindowRule(ReportVoltageRule),
       WithExtremes(QStringLiteral("voltage"))},
      {"ADOQuery1COSGetText", CosineRule, {QStringLiteral("Cos")}},
      {"ADOQuery1sinaGetText", SineRule, {QStringLiteral("sina")}},
      {"ADOQuery1phase_angleGetText",
       WindowRule(RuleOf(PhaseAngleWindow, phaseAngle)),
       {QStringLiteral("phase_angle")}},
      {"ADOQuery1frequencyGetText", WindowRule(FrequencyRule), {QStringLiteral("frequency")}},
  });
}

}  // namespace

Tqpowerysmemoprf::Tqpowerysmemoprf(TADOConnection& connection) {
  setObjectName(QStringLiteral("qpowerysmemoprf"));
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from powerysmemo"),
                     RangeFields() +
                         QStringList{QStringLiteral("mode"), QStringLiteral("power_factor"),
                                     QStringLiteral("phase_angle")} +
                         VoltageToTimeFields() +
                         QStringList{QStringLiteral("bh"), QStringLiteral("max")},
                     {QStringLiteral("Cos"), QStringLiteral("sina")}, Handlers());
  BuildPowerReport(*this, ADOQuery1,
                   {frame, QPageSize::A4, ReportFont(QStringLiteral("Arial"), 10), 16.7, 19.6, 4.5,
                    10.6, columns});
}
