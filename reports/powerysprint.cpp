#include "reports/powerysprint.h"

#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

Tprintpowerys* printpowerys = nullptr;

namespace {

constexpr ReportFrame frame{
    .context = "Tprintpowerys",
    .title = QT_TRANSLATE_NOOP("Tprintpowerys", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tprintpowerys", "Mode："),
    .modeCaption = QT_TRANSLATE_NOOP("Tprintpowerys", "Ф/1phase"),
    .pageWordText = QT_TRANSLATE_NOOP("Tprintpowerys", "page"),
    .censorText = QT_TRANSLATE_NOOP("Tprintpowerys", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("Tprintpowerys", "Approval by： "),
    .modeLabel = "QRLabel2",
    .object = "QRLabel25",
    .serialNumber = "QRLabel7",
    .pageWord = "QRLabel20",
    .pageTotal = "QRLabel19",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel4",
    .approval = "QRLabel9",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel8",
};

constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltage                   　v"), "voltage"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current  　　        　     A"), "current"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltag peak              V"), "volt_peak"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current peak                A"), "current_peak"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "      cosФ"), "COS"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "              sinФ"), "sina"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "phase angle               。"), "phase_angle"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "frequency                                 Hz"),
     "frequency"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current    min      　　      A"), "current_min"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltage   min                  V"), "voltage_min"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current   peak      min        A"), "current_peak_min"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltage   peak     min        V"), "volt_peak_min"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current   max                    A"), "current_max"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltage    max                    V"), "voltage_max"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current   peak     max        A"), "current_peak_max"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", " voltage    peak      max         V"), "volt_peak_max"},
};
std::vector<ReportHandler> Handlers() {
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1voltageGetText", WindowRule(VoltageRule), WithExtremes(QStringLiteral("voltage"))},
      {"ADOQuery1COSGetText", CosineRule, {QStringLiteral("COS")}},
      {"ADOQuery1sinaGetText", SineRule, {QStringLiteral("sina")}},
      {"ADOQuery1phase_angleGetText",
       WindowRule(RuleOf(PhaseAngleWindow, vkPower)),
       {QStringLiteral("phase_angle")}},
      {"ADOQuery1frequencyGetText",
       WindowRule(RuleOf(PhaseAngleWindow, vkOneDecimal)),
       {QStringLiteral("frequency")}},
  });
}

}  // namespace

Tprintpowerys::Tprintpowerys(TADOConnection& connection) {
  setObjectName(QStringLiteral("printpowerys"));
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from powerys"),
                     RangeFields() + QStringList{QStringLiteral("phase_angle")} +
                         VoltageToTimeFields() +
                         QStringList{QStringLiteral("bh"), QStringLiteral("max")},
                     {QStringLiteral("COS"), QStringLiteral("sina")}, Handlers());
  BuildPowerReport(*this, ADOQuery1,
                   {frame, QPageSize::A4, ReportFont(QStringLiteral("Arial"), 10), 15.6, 20.6, 4.5,
                    9.3, columns});
}
