#include "reports/dyxbprint.h"

#include "reports/harmonicreport.h"
#include "reports/reportquery.h"

TQdyxbprint* Qdyxbprint = nullptr;

namespace {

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
    {QT_TRANSLATE_NOOP("TQdyxbprint", "numer of harmonic"), HarmonicCell::OrderCaption, nullptr,
     1.2},
    {QT_TRANSLATE_NOOP("TQdyxbprint", "voltage"), HarmonicCell::OrderField, "volt"},
    {QT_TRANSLATE_NOOP("TQdyxbprint", "harmonic　％"), HarmonicCell::OrderField, "xb"},
    {QT_TRANSLATE_NOOP("TQdyxbprint", "F THD　％"), HarmonicCell::RecordField, "thr_f"},
    {QT_TRANSLATE_NOOP("TQdyxbprint", "R THD　％"), HarmonicCell::RecordField, "thr_r"},
};
}  // namespace

TQdyxbprint::TQdyxbprint(TADOConnection& connection) {
  setObjectName(QStringLiteral("Qdyxbprint"));
  const std::vector<ReportHandler> handlers{
      {"ADOQuery1volGetText", WindowRule(ReportVoltageRule),
       QStringList{QStringLiteral("vol")} + Numbered(QStringLiteral("volt"))},
      {"ADOQuery1xb5GetText", GeneralPercentRule(6), Numbered(QStringLiteral("xb"))},
      {"ADOQuery1thr_fGetText",
       WindowRule(DistortionRule),
       {QStringLiteral("thr_f"), QStringLiteral("thr_r")}},
  };
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from dyxb order by rq "),
                     QStringList{QStringLiteral("volt_amp_index;")} + RangeFields().mid(1) +
                         QStringList{QStringLiteral("vol")} + Numbered(QStringLiteral("volt")) +
                         QStringList{QStringLiteral("thr_f"), QStringLiteral("thr_r"),
                                     QStringLiteral("frequency"), QStringLiteral("rq")},
                     Numbered(QStringLiteral("xb")), handlers);
  BuildHarmonicReport(*this, ADOQuery1, {frame, 15.6, 5.6, 121.4, 10.6, false, columns});
}
