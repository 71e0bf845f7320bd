/*
 * Builds the three-phase power report over the live threepowerys table on A3, printing 22 columns
 * a record with no record-number column. The constructor declares ADOQuery1 with every data column
 * in table order plus the calculated sin and cos fields, binds the handlers below, and passes
 * everything to BuildPowerReport. Its frequency uses the reports' own three-phase window instead
 * of the shared frequency rule. The voltage and phase angle use the plain VoltageRule and
 * PhaseAngleRule.
 */
#include "reports/threepowerysprint.h"

#include "link/livetables.h"
#include "platform/reporttext.h"
#include "reports/powerreport.h"
#include "reports/reportquery.h"

Tqthreepower* qthreepower = nullptr;

namespace {

using enum Column;

// Uses its own context and QRLabel names; each translation source below has to use the same
// context string for ReportText to find it.
constexpr ReportFrame frame{
    .context = "Tqthreepower",
    .title = QT_TRANSLATE_NOOP("Tqthreepower", "Test report of harmonic power clamp meter"),
    .modeLabelText = QT_TRANSLATE_NOOP("Tqthreepower", "MODE： "),
    .modeCaption = QT_TRANSLATE_NOOP("Tqthreepower", "kW/Ф/3phase"),
    .pageWordText = QT_TRANSLATE_NOOP("Tqthreepower", "Page"),
    .censorText = QT_TRANSLATE_NOOP("Tqthreepower", "Censor："),
    .approvalText = QT_TRANSLATE_NOOP("Tqthreepower", "Approval by："),
    .modeLabel = "QRLabel2",
    .object = "QRLabel34",
    .serialNumber = "QRLabel7",
    .pageWord = "QRLabel33",
    .pageTotal = "QRLabel9",
    .operatorLabel = "QRLabel5",
    .censor = "QRLabel19",
    .approval = "QRLabel4",
    .date = "QRLabel6",
    .pageNumberWord = "QRLabel8",
};

// No entry sets a share, so all 22 columns get PowerColumn's default share and divide the band
// width evenly.
constexpr PowerColumn columns[] = {
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage                           V"), Voltage},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current                           A"), Current},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage peak                   V"), VoltagePeak},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current peak                A"), CurrentPeak},
    {QT_TRANSLATE_NOOP("Tqthreepower", "         cosФ"), "cos"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "        sinФ"), "sin"},
    {QT_TRANSLATE_NOOP("Tqthreepower", "phase angle      Ф        o"), PhaseAngle},
    {QT_TRANSLATE_NOOP("Tqthreepower", " power                         kW"), ActivePower},
    {QT_TRANSLATE_NOOP("Tqthreepower", "apparent power             kVA"), ApparentPower},
    {QT_TRANSLATE_NOOP("Tqthreepower", "frequency                                    Hz"),
     Frequency},
    {QT_TRANSLATE_NOOP("Tqthreepower", "  power     min                     kW"), ActivePowerMin},
    {QT_TRANSLATE_NOOP("Tqthreepower", "apparent  power      min       kVA"), ApparentPowerMin},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current     min                      A"), CurrentMin},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage      min                       V"), VoltageMin},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current  peak      min          A"), CurrentPeakMin},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage  peak     min          V"), VoltagePeakMin},
    {QT_TRANSLATE_NOOP("Tqthreepower", " power     max                    kW"), ActivePowerMax},
    {QT_TRANSLATE_NOOP("Tqthreepower", "apparent power       max       kVA"), ApparentPowerMax},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current     max                      A"), CurrentMax},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage     max                      V"), VoltageMax},
    {QT_TRANSLATE_NOOP("Tqthreepower", "current  peak      max          A"), CurrentPeakMax},
    {QT_TRANSLATE_NOOP("Tqthreepower", "voltage peak       max         V"), VoltagePeakMax},
};
// Checks at compile time that every printed table column exists in ThreePowerYsTable.
static_assert(PrintsColumnsOf(ThreePowerYsTable, columns));
std::vector<ReportHandler> Handlers() {
  // The power handler covers six columns, without reactive power. Frequency is limited to the 30
  // to 999 window with one decimal. The peak and current handlers are appended after the sin and
  // cos handlers.
  return WithPeakAndCurrentHandlers({
      {"ADOQuery1true_powerGetText",
       WindowRule(ThreePhasePowerRule),
       {ActivePower, ActivePowerMax, ActivePowerMin, ApparentPower, ApparentPowerMax,
        ApparentPowerMin},
       {}},
      {"ADOQuery1voltageGetText", WindowRule(VoltageRule), Triple(Voltage), {}},
      {"ADOQuery1phase_angleGetText", WindowRule(PhaseAngleRule), {PhaseAngle}, {}},
      {"ADOQuery1frequencyGetText",
       WindowRule(RuleOf(ThreePhaseReportFrequencyWindow, vkOneDecimal)),
       {Frequency},
       {}},
      {"ADOQuery1sinGetText", SineRule, {}, {QStringLiteral("sin")}},
      {"ADOQuery1cosGetText", CosineRule, {}, {QStringLiteral("cos")}},
  });
}

}  // namespace

Tqthreepower::Tqthreepower(TADOConnection& connection) {
  setObjectName(QStringLiteral("qthreepower"));
  // Unlike the stored reports, the data fields keep the table's column order instead of placing
  // range columns first. Sin and cos must be declared for their handlers to bind.
  DeclareReportQuery(ADOQuery1, connection, QStringLiteral("select * from threepowerys"),
                     ThreePowerYsTable, ColumnNames(ThreePowerYsTable),
                     {QStringLiteral("sin"), QStringLiteral("cos")}, Handlers());
  BuildPowerReport(*this, ADOQuery1,
                   {ThreePowerYsTable, frame, QPageSize::A3,
                    ReportFont(QStringLiteral("Arial"), 10), 19.8, 19.6, 6.9, 10.6, columns});
}
