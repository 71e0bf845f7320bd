/*
 * Builds the current-harmonic report form over the dlxb table. The constructor declares the form's
 * query, with its SQL, field names and text handlers, before BuildHarmonicReport lays out the
 * report from that query, the frame texts and the column list.
 */
#include "reports/dlxbprint.h"

#include "link/livetables.h"
#include "reports/harmonicreport.h"
#include "reports/reportquery.h"

TQdlxb* Qdlxb = nullptr;

namespace {

using enum Column;

// The strings are marked for translation under the TQdlxb context, and the remaining fields are
// object names of the labels that show them.
constexpr ReportFrame frame{
    .context = "TQdlxb",
    .title = QT_TRANSLATE_NOOP("TQdlxb", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("TQdlxb", "Mode："),
    .modeCaption = QT_TRANSLATE_NOOP("TQdlxb", "current harmonic"),
    .pageWordText = QT_TRANSLATE_NOOP("TQdlxb", "Page"),
    .censorText = QT_TRANSLATE_NOOP("TQdlxb", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("TQdlxb", "Approval by："),
    .modeLabel = "QRLabel8",
    .object = "QRLabel2",
    .serialNumber = "QRLabel4",
    .pageWord = "QRLabel41",
    .pageTotal = "QRLabel9",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel35",
    .approval = "QRLabel36",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel40",
};

constexpr HarmonicColumn columns[] = {
    {QT_TRANSLATE_NOOP("TQdlxb", "numer of harmonic"), HarmonicCell::OrderCaption, {}, 1.2},
    {QT_TRANSLATE_NOOP("TQdlxb", "current"), HarmonicCell::HarmonicField, {}},
    {QT_TRANSLATE_NOOP("TQdlxb", "harmonic　％"), HarmonicCell::OrderField, "xb"},
    {QT_TRANSLATE_NOOP("TQdlxb", "F THD　％"), HarmonicCell::RecordField, ThdF},
    {QT_TRANSLATE_NOOP("TQdlxb", "R THD　％"), HarmonicCell::RecordField, ThdR},
};
// Compilation stops unless PrintsColumnsOf accepts this column list for DlxbTable.
static_assert(PrintsColumnsOf(DlxbTable, columns));
}  // namespace

TQdlxb::TQdlxb(TADOConnection& connection) {
  setObjectName(QStringLiteral("Qdlxb"));
  // The total current comes first, then every column that Harmonics() yields, in that order.
  std::vector<Column> totalAndHarmonics{Current};
  for (Column harmonic : Harmonics()) totalAndHarmonics.push_back(harmonic);
  // The current and harmonic columns go through the current rule's window, the numbered xb fields
  // are shown as percentages, and both distortion columns go through the distortion rule's window.
  const std::vector<ReportHandler> handlers{
      {"ADOQuery1currentGetText", WindowRule(CurrentRule), totalAndHarmonics, {}},
      {"ADOQuery1xbGetText", PercentRule, {}, Numbered(QStringLiteral("xb"))},
      {"ADOQuery1thr_fGetText", WindowRule(DistortionRule), {ThdF, ThdR}, {}},
  };
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from dlxb order by rq "),
                     DlxbTable, ColumnNamesWithoutCounter(DlxbTable),
                     Numbered(QStringLiteral("xb")), handlers);
  BuildHarmonicReport(*this, ADOQuery1, {DlxbTable, frame, 12.2, 6.0, 121.7, 6.9, true, columns});
}
