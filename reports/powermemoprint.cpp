#include "reports/powermemoprint.h"

#include "link/edition.h"
#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

Tqpoowermemo* qpoowermemo = nullptr;

namespace {

constexpr ReportFrame frame{
    .context = "Tqpoowermemo",
    .title = QT_TRANSLATE_NOOP("Tqpoowermemo", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqpoowermemo", "Mode ： "),
    .modeCaption = QT_TRANSLATE_NOOP("Tqpoowermemo", "kW/1phase"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqpoowermemo", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqpoowermemo", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("Tqpoowermemo", "Approval by："),
    .modeLabel = "QRLabel2",
    .object = "QRLabel33",
    .serialNumber = "QRLabel7",
    .pageWord = "QRLabel32",
    .pageTotal = "QRLabel9",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel4",
    .approval = "QRLabel31",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel8",
};

constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "Id"), "mode", 0.6},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "voltage                  V"), "voltage"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "current                     A"), "current"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "voltage  peak                    V"), "volt_peak"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "current    peak                       A"), "current_peak"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "                cosФ"), "power_factor"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "power                              kW"), "true_power"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "apparent power                    kVA"), "appear_power"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "reactive power                   kar"), "reactive_powe"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "frequency                                       Hz"),
     "frequency", 1.1},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", " power    min                  kW"), "true_power_min"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "apparent   power        Min          kVA"),
     "app_power_min"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "Current        Min                          A"),
     "current_min"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "Voltage      Min                           V"),
     "voltage_min"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "  current       peak         min            A"),
     "current_peak_min"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "  voltage     peak        min           V"),
     "volt_peak_min"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "    power        max                           kW"),
     "true_power_max"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "apparent    power       max        kVA"), "app_power_max"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "   current      max                           A"),
     "current_max"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "voltage    max                      V"), "voltage_max;"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "current  peak    max           A"), "current_peak_max"},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "voltage  peak    max         V"), "volt_peak_max"},
};
}  // namespace

Tqpoowermemo::Tqpoowermemo(TADOConnection& connection) {
  setObjectName(QStringLiteral("qpoowermemo"));
  DeclareReportQuery(ADOquery1, connection, QStringLiteral("select * from powermemo"),
                     QStringList{QStringLiteral("mode")} + SinglePhasePowerFields(), {},
                     SinglePhasePowerHandlers());
  BuildPowerReport(
      *this, ADOquery1,
      {frame, QPageSize::A4,
       ReportFont(QStringLiteral("Arial"), CurrentEdition() == Edition::Chinese ? 10 : 8), 19.3,
       18.5, 5.0, 10.6, columns});
}
