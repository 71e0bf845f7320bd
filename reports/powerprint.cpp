/*
 * Builds the live single-phase power report form over the power table, with 21 columns, on the
 * same path as the stored powermemo report. The query is declared with all power columns and the
 * single-phase text handlers, and then BuildPowerReport lays out the frame, the captions and the
 * data texts. Unlike the stored report, this one has no Id column, and it swaps the operator and
 * censor label names. Its font size and detail height depend on the edition.
 */
#include "reports/powerprint.h"

#include "link/edition.h"
#include "link/livetables.h"
#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

// The print dialog sets this on first use and resets it to null in its release, once the query has
// been loaded.
Tqpower* qpower = nullptr;

namespace {

using enum Column;

// Here the operator is QRLabel4 and the censor is QRLabel5, the reverse of powermemo. The dialog's
// label list for this report names QRLabel4 as the operator, so the two must change together.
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

// The shares sum to 21.38: fifteen columns at 1, cosФ at 0.9, four power columns at 1.07 and
// frequency at 1.2. So a share-1 column gets 1/21.38 of the band width.
constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqpower", "voltage    　　     V"), Voltage},
    {QT_TRANSLATE_NOOP("Tqpower", "current                     A"), Current},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage peak            V"), VoltagePeak},
    {QT_TRANSLATE_NOOP("Tqpower", "current peak            A"), CurrentPeak},
    {QT_TRANSLATE_NOOP("Tqpower", " cosФ"), PowerFactor, 0.9},
    {QT_TRANSLATE_NOOP("Tqpower", "power               kW"), ActivePower},
    {QT_TRANSLATE_NOOP("Tqpower", "apparent power            kVA"), ApparentPower, 1.07},
    {QT_TRANSLATE_NOOP("Tqpower", "reactive  power            kar"), ReactivePower, 1.07},
    {QT_TRANSLATE_NOOP("Tqpower", "frequency                      Hz"), Frequency, 1.2},
    {QT_TRANSLATE_NOOP("Tqpower", "power  min         kW"), ActivePowerMin},
    {QT_TRANSLATE_NOOP("Tqpower", "apparent  power   Min     kVA"), ApparentPowerMin, 1.07},
    {QT_TRANSLATE_NOOP("Tqpower", "current   min               A"), CurrentMin},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage  min            V"), VoltageMin},
    {QT_TRANSLATE_NOOP("Tqpower", "current  peak   min     A"), CurrentPeakMin},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage  peak    min     V"), VoltagePeakMin},
    {QT_TRANSLATE_NOOP("Tqpower", "power  max         kW"), ActivePowerMax},
    {QT_TRANSLATE_NOOP("Tqpower", "apparent  power    max     kVA"), ApparentPowerMax, 1.07},
    {QT_TRANSLATE_NOOP("Tqpower", "current  max             A"), CurrentMax},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage   max            V"), VoltageMax},
    {QT_TRANSLATE_NOOP("Tqpower", "current  peak   max     A"), CurrentPeakMax},
    {QT_TRANSLATE_NOOP("Tqpower", "voltage  peak   max     V"), VoltagePeakMax},
};
// Stops the build when this list does not pass PrintsColumnsOf for the power table.
static_assert(PrintsColumnsOf(PowerTable, columns));
}  // namespace

Tqpower::Tqpower(TADOConnection& connection) {
  setObjectName(QStringLiteral("qpower"));
  // The dialog replaces this statement with "select * from power order by rq" before printing, and
  // it runs no precheck for this report.
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from power"), PowerTable,
                     ColumnNames(PowerTable), {}, SinglePhasePowerHandlers());
  // Read once, so that the font size (10 against 9) and the detail height (4.5 against 5.0) follow
  // the same edition.
  const bool chinese = CurrentEdition() == Edition::Chinese;
  // The page header is 18.5, the column header 16.1 and the page footer 10.8.
  BuildPowerReport(
      *this, ADOQuery1,
      {PowerTable, frame, QPageSize::A4, ReportFont(QStringLiteral("宋体"), chinese ? 10 : 9), 18.5,
       16.1, chinese ? 4.5 : 5.0, 10.8, columns});
}
