/*
 * Builds the stored single-phase power report form over powermemo. The form's query is declared
 * first, with the powermemo columns and the single-phase power text handlers. BuildPowerReport
 * then lays out the frame described here and the 22 columns. The print dialog creates the form
 * through the global pointer and loads the query with its own ordered statement. After preparing
 * the form, it writes the serial number, object, operator, date and page total into the frame
 * labels named here.
 */
#include "reports/powermemoprint.h"

#include "link/edition.h"
#include "link/storedtables.h"
#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

// The print dialog sets this the first time it needs the form, and its release resets it to null.
// A stored report that fails before that release leaves the form here for the next click.
Tqpoowermemo* qpoowermemo = nullptr;

namespace {

using enum Column;

// The serial number, object, operator, date and page total names must equal the dialog's label
// list for this report: QRLabel7, QRLabel33, QRLabel5, QRLabel6 and QRLabel9. Otherwise the dialog
// writes its captions into other labels.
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

// The shares are 0.6 for Id, 1.1 for frequency and 1 for each of the other 20 columns, 21.7 in
// all. So a share-1 column gets 1/21.7 of the band width, and Id gets 0.6 of that.
constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "Id"), RecordNumber, 0.6},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "voltage                  V"), Voltage},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "current                     A"), Current},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "voltage  peak                    V"), VoltagePeak},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "current    peak                       A"), CurrentPeak},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "                cosФ"), PowerFactor},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "power                              kW"), ActivePower},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "apparent power                    kVA"), ApparentPower},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "reactive power                   kar"), ReactivePower},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "frequency                                       Hz"),
     Frequency, 1.1},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", " power    min                  kW"), ActivePowerMin},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "apparent   power        Min          kVA"),
     ApparentPowerMin},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "Current        Min                          A"),
     CurrentMin},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "Voltage      Min                           V"), VoltageMin},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "  current       peak         min            A"),
     CurrentPeakMin},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "  voltage     peak        min           V"),
     VoltagePeakMin},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "    power        max                           kW"),
     ActivePowerMax},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "apparent    power       max        kVA"), ApparentPowerMax},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "   current      max                           A"),
     CurrentMax},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "voltage    max                      V"), VoltageMax},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "current  peak    max           A"), CurrentPeakMax},
    {QT_TRANSLATE_NOOP("Tqpoowermemo", "voltage  peak    max         V"), VoltagePeakMax},
};
// Stops the build when this list does not pass PrintsColumnsOf for the powermemo table.
static_assert(PrintsColumnsOf(PowermemoTable, columns));
}  // namespace

Tqpoowermemo::Tqpoowermemo(TADOConnection& connection) {
  setObjectName(QStringLiteral("qpoowermemo"));
  // Declares ColumnNamesWithoutCounter rather than the full list the live power report uses. The
  // dialog's Load closes the query and replaces this statement with "order by mode" before
  // printing.
  DeclareReportQuery(ADOquery1, connection, QStringLiteral("select * from powermemo"),
                     PowermemoTable, ColumnNamesWithoutCounter(PowermemoTable), {},
                     SinglePhasePowerHandlers());
  // The layout values, in order, are page header 19.3, column header 18.5, detail 5.0 and page
  // footer 10.6. The Chinese edition prints in size 10 and the others in size 8.
  BuildPowerReport(
      *this, ADOquery1,
      {PowermemoTable, frame, QPageSize::A4,
       ReportFont(QStringLiteral("Arial"), CurrentEdition() == Edition::Chinese ? 10 : 8), 19.3,
       18.5, 5.0, 10.6, columns});
}
