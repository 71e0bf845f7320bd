#include "reports/dlxbprint.h"

#include "reports/harmonicreport.h"
#include "reports/reportquery.h"

TQdlxb* Qdlxb = nullptr;

namespace {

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
    {QT_TRANSLATE_NOOP("TQdlxb", "numer of harmonic"), HarmonicCell::OrderCaption, nullptr, 1.2},
    {QT_TRANSLATE_NOOP("TQdlxb", "current"), HarmonicCell::OrderField, "current"},
    {QT_TRANSLATE_NOOP("TQdlxb", "harmonic　％"), HarmonicCell::OrderField, "xb"},
    {QT_TRANSLATE_NOOP("TQdlxb", "F THD　％"), HarmonicCell::RecordField, "thr_f"},
    {QT_TRANSLATE_NOOP("TQdlxb", "R THD　％"), HarmonicCell::RecordField, "thr_r"},
};
}  // namespace

TQdlxb::TQdlxb(TADOConnection& connection) {
  setObjectName(QStringLiteral("Qdlxb"));
  const std::vector<ReportHandler> handlers{
      {"ADOQuery1currentGetText", WindowRule(CurrentRule),
       QStringList{QStringLiteral("current")} + Numbered(QStringLiteral("current"))},
      {"ADOQuery1xbGetText", PercentRule(6), Numbered(QStringLiteral("xb"))},
      {"ADOQuery1thr_fGetText",
       WindowRule(DistortionRule),
       {QStringLiteral("thr_f"), QStringLiteral("thr_r")}},
  };
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from dlxb order by rq "),
                     RangeFields() + QStringList{QStringLiteral("current")} +
                         Numbered(QStringLiteral("current")) +
                         QStringList{QStringLiteral("thr_f"), QStringLiteral("thr_r"),
                                     QStringLiteral("frequency"), QStringLiteral("rq")},
                     Numbered(QStringLiteral("xb")), handlers);
  BuildHarmonicReport(*this, ADOQuery1, {frame, 12.2, 6.0, 121.7, 6.9, true, columns});
}
