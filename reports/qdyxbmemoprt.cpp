#include "reports/qdyxbmemoprt.h"

#include "reports/harmonicreport.h"
#include "reports/reportquery.h"

Tqdyxbmemo* qdyxbmemo = nullptr;

namespace {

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
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "Id"), HarmonicCell::RecordField, "mode", 0.6},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "numer of harmonic"), HarmonicCell::OrderCaption, nullptr,
     1.2},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "voltage"), HarmonicCell::OrderField, "vol"},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "harmonic　％"), HarmonicCell::OrderField, "xb"},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "F THD　％"), HarmonicCell::RecordField, "THD_F"},
    {QT_TRANSLATE_NOOP("Tqdyxbmemo", "R THD　％"), HarmonicCell::RecordField, "THD_R"},
};
}  // namespace

Tqdyxbmemo::Tqdyxbmemo(TADOConnection& connection) {
  setObjectName(QStringLiteral("qdyxbmemo"));
  const std::vector<ReportHandler> handlers{
      {"ADOQuery1vol1GetText", WindowRule(ReportVoltageRule), Numbered(QStringLiteral("vol"))},
      {"ADOQuery1xbGetText", PercentRule(9), Numbered(QStringLiteral("xb"))},
      {"ADOQuery1THD_FGetText",
       WindowRule(DistortionRule),
       {QStringLiteral("THD_F"), QStringLiteral("THD_R")}},
  };
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from dyxbmemo order by rq "),
                     StoredHarmonicFields(QStringLiteral("vol")), Numbered(QStringLiteral("xb")),
                     handlers);
  BuildHarmonicReport(*this, ADOQuery1, {frame, 15.9, 6.6, 121.4, 6.9, false, columns});
}
