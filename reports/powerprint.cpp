#include "reports/powerprint.h"

#include "link/edition.h"
#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

Tqpower* qpower = nullptr;

namespace {

constexpr ReportFrame frame{
    .context = "Tqpower",
    .title = QT_TRANSLATE_NOOP("Tqpower", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqpower", "Mode："),
    .modeCaption = QT_TRANSLATE_NOOP("Tqpower", "kW/1phase"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqpower", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqpower", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("Tqpower", "Approval by："),
    .modeLabel = "QRLabel2",
    .object = "QRLabel33",
    .serialNumber = "QRLabel7",
    .pageWord = "QRLabel32",
    .pageTotal = "QRLabel9",
    .operatorLabel = "QRLabel4",
    .censor = "QRLabel5",
    .approval = "QRLabel31",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel8",
};

constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqpower", "voltage    　　     V"), "voltage"},
    {QT_TRANSLATE_NOOP("Tqpower", "current                     A"), "current"},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage peak            V"), "volt_peak"},
    {QT_TRANSLATE_NOOP("Tqpower", "current peak            A"), "current_peak"},
    {QT_TRANSLATE_NOOP("Tqpower", " cosФ"), "power_factor", 0.9},
    {QT_TRANSLATE_NOOP("Tqpower", "power               kW"), "true_power"},
    {QT_TRANSLATE_NOOP("Tqpower", "apparent power            kVA"), "appear_power", 1.07},
    {QT_TRANSLATE_NOOP("Tqpower", "reactive  power            kar"), "reactive_powe", 1.07},
    {QT_TRANSLATE_NOOP("Tqpower", "frequency                      Hz"), "frequency", 1.2},
    {QT_TRANSLATE_NOOP("Tqpower", "power  min         kW"), "true_power_min"},
    {QT_TRANSLATE_NOOP("Tqpower", "apparent  power   Min     kVA"), "app_power_min", 1.07},
    {QT_TRANSLATE_NOOP("Tqpower", "current   min               A"), "current_min"},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage  min            V"), "voltage_min"},
    {QT_TRANSLATE_NOOP("Tqpower", "current  peak   min     A"), "current_peak_min"},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage  peak    min     V"), "volt_peak_min"},
    {QT_TRANSLATE_NOOP("Tqpower", "power  max         kW"), "true_power_max"},
    {QT_TRANSLATE_NOOP("Tqpower", "apparent  power    max     kVA"), "app_power_max", 1.07},
    {QT_TRANSLATE_NOOP("Tqpower", "current  max             A"), "current_max"},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage   max            V"), "voltage_max;"},
    {QT_TRANSLATE_NOOP("Tqpower", "current  peak   max     A"), "current_peak_max"},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage  peak   max     V"), "volt_peak_max"},
};
}  // namespace

Tqpower::Tqpower(TADOConnection& connection) {
  setObjectName(QStringLiteral("qpower"));
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from power"),
                     SinglePhasePowerFields() + QStringList{QStringLiteral("max")}, {},
                     SinglePhasePowerHandlers());
  const bool chinese = CurrentEdition() == Edition::Chinese;
  BuildPowerReport(*this, ADOQuery1,
                   {frame, QPageSize::A4, ReportFont(QStringLiteral("宋体"), chinese ? 10 : 9),
                    18.5, 16.1, chinese ? 4.5 : 5.0, 10.8, columns});
}
