/*
 * Builds the stored current harmonic report over dlxbmemo. A frame description, six harmonic
 * columns and three text handlers go with the table description to DeclareReportQuery and
 * BuildHarmonicReport. The columns mix per-record fields (Id and both THD values), a per-order
 * caption, the harmonic field itself and the numbered xb percentage fields. The xb names are
 * declared to the query and formatted by the percent rule.
 */
#include "reports/qdlxbmemoprint.h"

#include "link/storedtables.h"
#include "reports/harmonicreport.h"
#include "reports/reportquery.h"

// The print dialog sets this on first use. It is left set when the memo rebuild or the query load
// fails.
Tqdlxbmemoprt* qdlxbmemoprt = nullptr;

namespace {

using enum Column;

// Matches the dialog's label list for this report: serial number QRLabel4, object QRLabel2,
// operator QRLabel5, date QRLabel6 and page total QRLabel9.
constexpr ReportFrame frame{
    .context = "Tqdlxbmemoprt",
    .title = QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "Mode："),
    .modeCaption = QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "current harmonic"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "Approval by："),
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
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "Id"), HarmonicCell::RecordField, RecordNumber, 0.6},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "numer of harmonic"), HarmonicCell::OrderCaption, {}, 1.2},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "current"), HarmonicCell::HarmonicField, {}},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "harmonic　％"), HarmonicCell::OrderField, "xb"},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "F THD　％"), HarmonicCell::RecordField, ThdF},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "R THD　％"), HarmonicCell::RecordField, ThdR},
};
// Stops the build when this list does not pass PrintsColumnsOf for the dlxbmemo table.
static_assert(PrintsColumnsOf(DlxbmemoTable, columns));
}  // namespace

Tqdlxbmemoprt::Tqdlxbmemoprt(TADOConnection& connection) {
  setObjectName(QStringLiteral("qdlxbmemoprt"));
  // The current rule formats every harmonic field, the percent rule every numbered xb field, and
  // one distortion rule both THD fields.
  const std::vector<ReportHandler> handlers{
      {"ADOQuery1current1GetText", WindowRule(CurrentRule), Harmonics(), {}},
      {"ADOQuery1xbGetText", PercentRule, {}, Numbered(QStringLiteral("xb"))},
      {"ADOQuery1THD_FGetText", WindowRule(DistortionRule), {ThdF, ThdR}, {}},
  };
  // The dialog rebuilds dlxbmemo and then replaces this statement with one ordered by mode before
  // printing.
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from dlxbmemo order by rq "),
                     DlxbmemoTable, RangeColumnsFirst(DlxbmemoTable),
                     Numbered(QStringLiteral("xb")), handlers);
  // Passes true where the voltage harmonic report passes false for the same layout flag.
  BuildHarmonicReport(*this, ADOQuery1,
                      {DlxbmemoTable, frame, 15.6, 6.1, 120.4, 10.6, true, columns});
}
