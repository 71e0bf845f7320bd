/*
 * Builds the stored voltage harmonic report over dyxbmemo the same way the current harmonic report
 * is built over dlxbmemo, with the same six kinds of column. It differs in the harmonic column's
 * caption and in using the voltage rule for the harmonic fields. It also swaps the censor and
 * approval label names and uses its own layout numbers.
 */
#include "reports/qdyxbmemoprt.h"

#include "link/storedtables.h"
#include "reports/harmonicreport.h"
#include "reports/reportquery.h"

// The print dialog sets this on first use. It is left set when the memo rebuild or the query load
// fails.
Tqdyxbmemo* qdyxbmemo = nullptr;

namespace {

using enum Column;

// The censor is QRLabel36 and approval is QRLabel35, the reverse of dlxbmemo. The five names the
// dialog writes into match its list: QRLabel4, QRLabel2, QRLabel5, QRLabel6 and QRLabel9.
constexpr ReportFrame frame{
    .context = "Tqdyxbmemo",
    .title = QT_TRANSLATE_NOOP("Tqdyxbmemo", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqdyxbmemo", "Mode："),
    .modeCaption = QT_TRANSLATE_NOOP("Tqdyxbmemo", "voltage harmonic"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqdyxbmemo", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqdyxbmemo", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("Tqdyxbmemo", "Approval by："),
    .modeLabel = "QRLabel8",
    .object = "QRLabel2",
    .serialNumber = "QRLabel4",
    .pageWord = "QRLabel41",
    .pageTotal = "QRLabel9",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel36",
    .approval = "QRLabel35",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel40",
};

constexpr HarmonicColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "Id"), HarmonicCell::RecordField, RecordNumber, 0.6},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "numer of harmonic"), HarmonicCell::OrderCaption, {}, 1.2},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "voltage"), HarmonicCell::HarmonicField, {}},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "harmonic　％"), HarmonicCell::OrderField, "xb"},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "F THD　％"), HarmonicCell::RecordField, ThdF},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "R THD　％"), HarmonicCell::RecordField, ThdR},
};
// Stops the build when this list does not pass PrintsColumnsOf for the dyxbmemo table.
static_assert(PrintsColumnsOf(DyxbmemoTable, columns));
}  // namespace

Tqdyxbmemo::Tqdyxbmemo(TADOConnection& connection) {
  setObjectName(QStringLiteral("qdyxbmemo"));
  // The harmonic fields are handled under the name vol1 with ReportVoltageRule. The xb and THD
  // entries are the same as in the current harmonic report.
  const std::vector<ReportHandler> handlers{
      {"ADOQuery1vol1GetText", WindowRule(ReportVoltageRule), Harmonics(), {}},
      {"ADOQuery1xbGetText", PercentRule, {}, Numbered(QStringLiteral("xb"))},
      {"ADOQuery1THD_FGetText", WindowRule(DistortionRule), {ThdF, ThdR}, {}},
  };
  // The dialog replaces this statement with one ordered by mode before printing.
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from dyxbmemo order by rq "),
                     DyxbmemoTable, RangeColumnsFirst(DyxbmemoTable),
                     Numbered(QStringLiteral("xb")), handlers);
  // Passes false where the current harmonic report passes true for the same layout flag.
  BuildHarmonicReport(*this, ADOQuery1,
                      {DyxbmemoTable, frame, 15.9, 6.6, 121.4, 6.9, false, columns});
}
