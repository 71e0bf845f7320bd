/*
 * Builds the stored three-phase power report over the threepowerysmemo table on A3, printing 24
 * columns a record. The constructor declares ADOQuery1 with the range columns first and the
 * calculated sin and cos fields, then binds the handlers below. It then lets BuildPowerReport lay
 * out the frame and the columns. Cos and sin have no stored value: their handlers compute them
 * from the record's phase angle, voltage and current, and print "0" when voltage and current are
 * both 0.
 */
#include "reports/qthreememoprt.h"

#include "link/storedtables.h"
#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

Tqthreememo* qthreememo = nullptr;

namespace {

using enum Column;

// Its label names differ from the other reports' frames. These names are what ReportLabel searches
// for, so changing one here also changes the name the label must be looked up by.
constexpr ReportFrame frame{
    .context = "Tqthreememo",
    .title = QT_TRANSLATE_NOOP("Tqthreememo", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqthreememo", "Mode："),
    .modeCaption = QT_TRANSLATE_NOOP("Tqthreememo", "kW/Ф /3phase"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqthreememo", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqthreememo", "Cerson："),
    .approvalText = QT_TRANSLATE_NOOP("Tqthreememo", "Approval by："),
    .modeLabel = "QRLabel2",
    .object = "QRLabel35",
    .serialNumber = "QRLabel7",
    .pageWord = "QRLabel34",
    .pageTotal = "QRLabel19",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel4",
    .approval = "QRLabel33",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel9",
};

// Only the record number narrows to 0.6 of a share; every other column takes PowerColumn's default
// share of the band width.
constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqthreememo", "  　Id"), RecordNumber, 0.6},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage                           V"), Voltage},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current                           A"), Current},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage peak                 V"), VoltagePeak},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current peak                A"), CurrentPeak},
    {QT_TRANSLATE_NOOP("Tqthreememo", "         cosФ"), "cos"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "          sinФ"), "sin"},
    {QT_TRANSLATE_NOOP("Tqthreememo", "phase angle      Ф       o"), PhaseAngle},
    {QT_TRANSLATE_NOOP("Tqthreememo", "power                     kW"), ActivePower},
    {QT_TRANSLATE_NOOP("Tqthreememo", "apparent power               kVA"), ApparentPower},
    {QT_TRANSLATE_NOOP("Tqthreememo", "reactive  power                    kar"), ReactivePower},
    {QT_TRANSLATE_NOOP("Tqthreememo", "frequency                                 Hz"), Frequency},
    {QT_TRANSLATE_NOOP("Tqthreememo", " power    min                  kW"), ActivePowerMin},
    {QT_TRANSLATE_NOOP("Tqthreememo", "apparent power     min       kVA"), ApparentPowerMin},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current     min                     A"), CurrentMin},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage      min                      V"), VoltageMin},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current   peak       min         A"), CurrentPeakMin},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage  peak      min         V"), VoltagePeakMin},
    {QT_TRANSLATE_NOOP("Tqthreememo", "  power      max                    kW"), ActivePowerMax},
    {QT_TRANSLATE_NOOP("Tqthreememo", "apparent power      max      kVA"), ApparentPowerMax},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current     max                      A"), CurrentMax},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage     max                      V"), VoltageMax},
    {QT_TRANSLATE_NOOP("Tqthreememo", "current   peak      max         A"), CurrentPeakMax},
    {QT_TRANSLATE_NOOP("Tqthreememo", "voltage  peak      max        V"), VoltagePeakMax},
};
// Checks at compile time that each printed table column exists in ThreePowerysmemoTable; cos and
// sin are not checked.
static_assert(PrintsColumnsOf(ThreePowerysmemoTable, columns));
std::vector<ReportHandler> Handlers() {
  // The power handler serves seven columns, reactive power among them. Voltage goes through
  // StoredVoltageRule rather than the report's own voltage window. The appended peak and current
  // handlers are bound after these.
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1true_powerGetText",
       WindowRule(ThreePhasePowerRule),
       {ActivePower, ActivePowerMax, ActivePowerMin, ApparentPower, ApparentPowerMax,
        ApparentPowerMin, ReactivePower},
       {}},
      {"ADOQuery1voltageGetText", WindowRule(StoredVoltageRule), Triple(Voltage), {}},
      {"ADOQuery1phase_angleGetText", WindowRule(PhaseAngleRule), {PhaseAngle}, {}},
      {"ADOQuery1frequencyGetText", WindowRule(FrequencyRule), {Frequency}, {}},
      {"ADOQuery1sinGetText", SineRule, {}, {QStringLiteral("sin")}},
      {"ADOQuery1cosGetText", CosineRule, {}, {QStringLiteral("cos")}},
  });
}

}  // namespace

Tqthreememo::Tqthreememo(TADOConnection& connection) {
  setObjectName(QStringLiteral("qthreememo"));
  // The calculated field names must match the names the sin and cos handlers bind, or
  // BindReportHandlers throws DatabaseError while the form is being built.
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from threepowerysmemo"),
                     ThreePowerysmemoTable, RangeColumnsFirst(ThreePowerysmemoTable),
                     {QStringLiteral("sin"), QStringLiteral("cos")}, Handlers());
  BuildPowerReport(*this, ADOQuery1,
                   {ThreePowerysmemoTable, frame, QPageSize::A3,
                    ReportFont(QStringLiteral("Arial"), 10), 18.5, 18.8, 6.9, 10.6, columns});
}
