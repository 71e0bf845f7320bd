/*
 * Builds the voltage-harmonic report form over the dyxb table. The constructor declares the form's
 * query, with its SQL, field names and text handlers, before BuildHarmonicReport lays out the
 * report from that query, the frame texts and the column list.
 */
#include "reports/dyxbprint.h"

#include "link/livetables.h"
#include "reports/harmonicreport.h"
#include "reports/reportquery.h"

TQdyxbprint* Qdyxbprint = nullptr;

namespace {

using enum Column;

// Unlike the current report's frame, this one places the operator in QRLabel35 and the censor in
// QRLabel5.
constexpr ReportFrame frame{
    .context = "TQdyxbprint",
    .title = QT_TRANSLATE_NOOP("TQdyxbprint", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("TQdyxbprint", "Mode："),
    .modeCaption = QT_TRANSLATE_NOOP("TQdyxbprint", "voltage harmonic"),
    .pageWordText = QT_TRANSLATE_NOOP("TQdyxbprint", "Page"),
    .censorText = QT_TRANSLATE_NOOP("TQdyxbprint", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("TQdyxbprint", "Approval by："),
    .modeLabel = "QRLabel8",
    .object = "QRLabel2",
    .serialNumber = "QRLabel4",
    .pageWord = "QRLabel41",
    .pageTotal = "QRLabel9",
    .operatorLabel = "QRLabel35",
    .censor = "QRLabel5",
    .approval = "QRLabel36",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel40",
};

constexpr HarmonicColumn columns[] = {
    {QT_TRANSLATE_NOOP("TQdyxbprint", "numer of harmonic"), HarmonicCell::OrderCaption, {}, 1.2},
    {QT_TRANSLATE_NOOP("TQdyxbprint", "voltage"), HarmonicCell::HarmonicField, {}},
    {QT_TRANSLATE_NOOP("TQdyxbprint", "harmonic　％"), HarmonicCell::OrderField, "xb"},
    {QT_TRANSLATE_NOOP("TQdyxbprint", "F THD　％"), HarmonicCell::RecordField, ThdF},
    {QT_TRANSLATE_NOOP("TQdyxbprint", "R THD　％"), HarmonicCell::RecordField, ThdR},
};
// Compilation stops unless PrintsColumnsOf accepts this column list for DyxbTable.
static_assert(PrintsColumnsOf(DyxbTable, columns));
}  // namespace

TQdyxbprint::TQdyxbprint(TADOConnection& connection) {
  setObjectName(QStringLiteral("Qdyxbprint"));
  // The total voltage comes first, then every column that Harmonics() yields, in that order.
  std::vector<Column> totalAndHarmonics{Voltage};
  for (Column harmonic : Harmonics()) totalAndHarmonics.push_back(harmonic);
  // The voltage and harmonic columns use the report voltage rule's window, the numbered xb fields
  // use the general percent rule, and the distortion columns use the distortion rule's window.
  const std::vector<ReportHandler> handlers{
      {"ADOQuery1volGetText", WindowRule(ReportVoltageRule), totalAndHarmonics, {}},
      {"ADOQuery1xb5GetText", GeneralPercentRule, {}, Numbered(QStringLiteral("xb"))},
      {"ADOQuery1thr_fGetText", WindowRule(DistortionRule), {ThdF, ThdR}, {}},
  };
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from dyxb order by rq "),
                     DyxbTable, ColumnNamesWithoutCounter(DyxbTable),
                     Numbered(QStringLiteral("xb")), handlers);
  BuildHarmonicReport(*this, ADOQuery1, {DyxbTable, frame, 15.6, 5.6, 121.4, 10.6, false, columns});
}
