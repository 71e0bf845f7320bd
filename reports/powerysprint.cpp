/*
 * Builds the live single-phase power factor report over powerys, with 16 columns. Two of the
 * columns, COS and sina, are named by string rather than by column. Those names are also passed to
 * the query as extra fields and get their own text handlers. The handler list adds voltage,
 * cosine, sine, phase angle and frequency rules to what WithPeakAndCurrentHandlers supplies. The
 * constructor hands everything to DeclareReportQuery before BuildPowerReport lays out the form.
 */
#include "reports/powerysprint.h"

#include "link/livetables.h"
#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

// The print dialog sets this on first use and resets it to null in its release.
Tprintpowerys* printpowerys = nullptr;

namespace {

using enum Column;

// The dialog's label list for this report is QRLabel7, QRLabel25, QRLabel5, QRLabel6 and
// QRLabel19. These match the serial number, object, operator, date and page total named here.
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

// All 16 shares are 1, so each column gets 1/16 of the band width.
constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltage                   　v"), Voltage},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current  　　        　     A"), Current},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltag peak              V"), VoltagePeak},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current peak                A"), CurrentPeak},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "      cosФ"), "COS"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "              sinФ"), "sina"},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "phase angle               。"), PhaseAngle},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "frequency                                 Hz"), Frequency},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current    min      　　      A"), CurrentMin},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltage   min                  V"), VoltageMin},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current   peak      min        A"), CurrentPeakMin},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltage   peak     min        V"), VoltagePeakMin},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current   max                    A"), CurrentMax},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "voltage    max                    V"), VoltageMax},
    {QT_TRANSLATE_NOOP("Tprintpowerys", "current   peak     max        A"), CurrentPeakMax},
    {QT_TRANSLATE_NOOP("Tprintpowerys", " voltage    peak      max         V"), VoltagePeakMax},
};
// Stops the build when this list does not pass PrintsColumnsOf for the powerys table.
static_assert(PrintsColumnsOf(PowerYsTable, columns));
std::vector<ReportHandler> Handlers() {
  // Each entry gives a handler name, its rule, the columns it formats and any extra field names.
  // Frequency reuses the phase angle window but with a different value kind.
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1voltageGetText", WindowRule(VoltageRule), Triple(Voltage), {}},
      {"ADOQuery1COSGetText", CosineRule, {}, {QStringLiteral("COS")}},
      {"ADOQuery1sinaGetText", SineRule, {}, {QStringLiteral("sina")}},
      {"ADOQuery1phase_angleGetText",
       WindowRule(RuleOf(PhaseAngleWindow, vkPower)),
       {PhaseAngle},
       {}},
      {"ADOQuery1frequencyGetText",
       WindowRule(RuleOf(PhaseAngleWindow, vkOneDecimal)),
       {Frequency},
       {}},
  });
}

}  // namespace

Tprintpowerys::Tprintpowerys(TADOConnection& connection) {
  setObjectName(QStringLiteral("printpowerys"));
  // COS and sina are declared next to the table's columns. They are the same two names that the
  // column list and the handlers use.
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from powerys"), PowerYsTable,
                     ColumnNames(PowerYsTable), {QStringLiteral("COS"), QStringLiteral("sina")},
                     Handlers());
  // Unlike the other power reports, the font here does not change with the edition. The page
  // header is 15.6, the column header 20.6, the detail 4.5 and the page footer 9.3.
  BuildPowerReport(*this, ADOQuery1,
                   {PowerYsTable, frame, QPageSize::A4, ReportFont(QStringLiteral("Arial"), 10),
                    15.6, 20.6, 4.5, 9.3, columns});
}
