/*
 * Builds the stored single-phase power report over the powerysmemo table from three constant
 * parts: the frame texts and label names, 17 printed columns, and the display handlers that format
 * them. The constructor first declares ADOQuery1, binding the handlers to its fields. It then
 * passes the query, the frame and the columns to BuildPowerReport for the A4 layout. The cos and
 * sin cells hold no stored value; their handlers compute them from each record's phase angle,
 * voltage and current.
 */
#include "reports/qpowerysmemoprint.h"

#include "link/edition.h"
#include "link/storedtables.h"
#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

Tqpowerysmemoprf* qpowerysmemoprf = nullptr;

namespace {

using enum Column;

// The context has to match the one in every QT_TRANSLATE_NOOP below, because ReportText translates
// each text in frame.context. The QRLabel names are the names by which ReportLabel later finds
// these labels.
constexpr ReportFrame frame{
    .context = "Tqpowerysmemoprf",
    .title = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "MODE： "),
    .modeCaption = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Ф/1phase"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "Approval by："),
    .modeLabel = "QRLabel2",
    .object = "QRLabel19",
    .serialNumber = "QRLabel7",
    .pageWord = "QRLabel8",
    .pageTotal = "QRLabel9",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel20",
    .approval = "QRLabel25",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel4",
};

// Shares split the band width: the record number takes 0.6 of a share, frequency 1.05 and the rest
// PowerColumn's default. The cos and sin entries print calculated fields by name, not table
// columns.
constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "        Id"), RecordNumber, 0.6},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage                           V"), Voltage},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current                           A"), Current},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage peak                 V"), VoltagePeak},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current   peak                 A"), CurrentPeak},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "      cosФ"), "COS"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "              sinФ"), "sina"},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "phase angle      Ф        。"), PhaseAngle},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "frequency                                 Hz"),
     Frequency, 1.05},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current    min                  A"), CurrentMin},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage   min                    V"), VoltageMin},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current  peak      min          A"), CurrentPeakMin},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage  peak       min          V"), VoltagePeakMin},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current   max                    A"), CurrentMax},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage     max                   V"), VoltageMax},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "current  peak     max        A"), CurrentPeakMax},
    {QT_TRANSLATE_NOOP("Tqpowerysmemoprf", "voltage  peak     max         V"), VoltagePeakMax},
};
// Fails the build when a printed table column is missing from PowerysmemoTable; PrintsColumnsOf
// skips the calculated entries.
static_assert(PrintsColumnsOf(PowerysmemoTable, columns));
// The Chinese edition prints the phase angle with one decimal, as the other reports do.
std::vector<ReportHandler> Handlers() {
  // Read each time Handlers runs, at every construction of the form, so the edition in force then
  // decides the decimals.
  const TValueKind phaseAngle =
      CurrentEdition() == Edition::Chinese ? vkOneDecimal : vkThreeDecimals;
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1voltageGetText", WindowRule(ReportVoltageRule), Triple(Voltage), {}},
      {"ADOQuery1COSGetText", CosineRule, {}, {QStringLiteral("Cos")}},
      {"ADOQuery1sinaGetText", SineRule, {}, {QStringLiteral("sina")}},
      {"ADOQuery1phase_angleGetText",
       WindowRule(RuleOf(PhaseAngleWindow, phaseAngle)),
       {PhaseAngle},
       {}},
      {"ADOQuery1frequencyGetText", WindowRule(FrequencyRule), {Frequency}, {}},
  });
}

}  // namespace

Tqpowerysmemoprf::Tqpowerysmemoprf(TADOConnection& connection) {
  setObjectName(QStringLiteral("qpowerysmemoprf"));
  // Range columns come first among the data fields. Cos and sina must be declared here, since
  // binding throws DatabaseError for any field a handler names that the query lacks.
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from powerysmemo"),
                     PowerysmemoTable, RangeColumnsFirst(PowerysmemoTable),
                     {QStringLiteral("Cos"), QStringLiteral("sina")}, Handlers());
  BuildPowerReport(*this, ADOQuery1,
                   {PowerysmemoTable, frame, QPageSize::A4, ReportFont(QStringLiteral("Arial"), 10),
                    16.7, 19.6, 4.5, 10.6, columns});
}
