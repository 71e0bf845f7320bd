#include "reports/qdlxbmemoprint.h"

#include "reports/harmonicreport.h"
#include "reports/reportquery.h"

Tqdlxbmemoprt* qdlxbmemoprt = nullptr;

namespace {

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
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "Id"), HarmonicCell::RecordField, "mode", 0.6},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "numer of harmonic"), HarmonicCell::OrderCaption, nullptr,
     1.2},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "current"), HarmonicCell::OrderField, "current"},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "harmonic　％"), HarmonicCell::OrderField, "xb"},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "F THD　％"), HarmonicCell::RecordField, "THD_F"},
    {QT_TRANSLATE_NOOP("Tqdlxbmemoprt", "R THD　％"), HarmonicCell::RecordField, "THD_R"},
};
}  // namespace

Tqdlxbmemoprt::Tqdlxbmemoprt(TADOConnection& connection) {
  setObjectName(QStringLiteral("qdlxbmemoprt"));
  const std::vector<ReportHandler> handlers{
      {"ADOQuery1current1GetText", WindowRule(CurrentRule), Numbered(QStringLiteral("current"))},
      {"ADOQuery1xbGetText", PercentRule(9), Numbered(QStringLiteral("xb"))},
      {"ADOQuery1THD_FGetText",
       WindowRule(DistortionRule),
       {QStringLiteral("THD_F"), QStringLiteral("THD_R")}},
  };
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from dlxbmemo order by rq "),
                     StoredHarmonicFields(QStringLiteral("current")),
                     Numbered(QStringLiteral("xb")), handlers);
  BuildHarmonicReport(*this, ADOQuery1, {frame, 15.6, 6.1, 120.4, 10.6, true, columns});
}
