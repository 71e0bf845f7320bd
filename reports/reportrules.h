#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "link/fielddisplay.h"
#include "link/phasetrig.h"

class TCustomADODataSet;

// The reports' own windows, where they differ from the main window's.
inline constexpr QuantityWindow ReportVoltageWindow{0, 600};
inline constexpr QuantityWindow ThreePhaseReportFrequencyWindow{30, 999};

inline constexpr QuantityRule ReportVoltageRule = RuleOf(ReportVoltageWindow, vkVoltage);

// How a report prints the fields that one of its display handlers serves.
struct ReportRule {
  enum Type {
    Window,          // the window rule
    Cosine,          // cos and sin of the record's phase_angle
    Sine,            //
    Percent,         // harmonic n over harmonic 1, with the vkPercent text
    GeneralPercent,  // the same as the shortest general number
  };
  Type type;
  QuantityRule window{};  // the window rule's window and kind
  int fundamental = 0;    // the percent rules: the field position of harmonic 1
};

constexpr ReportRule WindowRule(QuantityRule rule) { return {ReportRule::Window, rule}; }
inline constexpr ReportRule CosineRule{ReportRule::Cosine};
inline constexpr ReportRule SineRule{ReportRule::Sine};
constexpr ReportRule PercentRule(int fundamental) { return {ReportRule::Percent, {}, fundamental}; }
constexpr ReportRule GeneralPercentRule(int fundamental) {
  return {ReportRule::GeneralPercent, {}, fundamental};
}

// A display handler of a report (e.g. ADOQuery1true_powerGetText) and the fields bound to it. The
// percent rules take harmonic n of the n-th field (xb1 to xb20) from the field position
// fundamental + n - 1.
struct ReportHandler {
  const char* name;
  ReportRule rule;
  QStringList fields;
};

// Binds each handler to the data set's fields of its names. Throws DatabaseError, naming the
// handler, for a field the data set does not declare.
void BindReportHandlers(TCustomADODataSet& dataSet, std::span<const ReportHandler> handlers);

// cos or sin of a phase angle in degrees: OutOfRangeText outside -180 to 180, "0" for a record
// whose voltage and current are both 0, else the value's FormatValue text with three decimals.
QString ReportTrigText(Trig function, double phaseAngle, double voltage, double current);

// The text of harmonic over fundamental as a percentage rounded to a tenth: "100" from 100
// (general form: above 100), else the ratio's vkPercent text (general form: the percentage as
// the shortest general number, e.g. 5.3). Throws ArithmeticError when a step cannot be done, a
// zero fundamental included.
QString PercentText(double harmonic, double fundamental, bool general);
