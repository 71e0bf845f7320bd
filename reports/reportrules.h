#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "link/phasetrig.h"
#include "link/quantitytext.h"
#include "link/recordtables.h"

class TCustomADODataSet;

// The reports' own windows, where they differ from the main window's.
inline constexpr QuantityWindow ReportVoltageWindow{0, 600};
inline constexpr QuantityWindow ThreePhaseReportFrequencyWindow{30, 999};

inline constexpr QuantityRule ReportVoltageRule = RuleOf(ReportVoltageWindow, vkVoltage);

// How a report prints the fields that one of its display handlers serves.
struct ReportRule {
  enum Type {
    Window,          // the window rule
    Cosine,          // cos and sin of the record's phase angle
    Sine,            //
    Percent,         // harmonic n over harmonic 1, with the vkPercent text
    GeneralPercent,  // the same as the shortest general number
  };
  Type type;
  QuantityRule window{};  // the window rule's window and kind
};

constexpr ReportRule WindowRule(QuantityRule rule) { return {ReportRule::Window, rule}; }
inline constexpr ReportRule CosineRule{ReportRule::Cosine};
inline constexpr ReportRule SineRule{ReportRule::Sine};
inline constexpr ReportRule PercentRule{ReportRule::Percent};
inline constexpr ReportRule GeneralPercentRule{ReportRule::GeneralPercent};

// A display handler of a report (e.g. ADOQuery1true_powerGetText) and the fields bound to it: the
// columns of the report's table, then calculated fields by their names. The percent rules take
// harmonic n of the n-th calculated field (xb1 to xb20) from the query's harmonic n.
struct ReportHandler {
  const char* name;
  ReportRule rule;
  std::vector<Column> columns;
  QStringList calculatedFields;
};

// Binds each handler to the data set's fields, the columns by their names in the table. Throws
// DatabaseError, naming the handler, for a field the data set does not declare.
void BindReportHandlers(TCustomADODataSet& dataSet, const TableDescription& table,
                        std::span<const ReportHandler> handlers);

// cos or sin of a phase angle in degrees: OutOfRangeText outside -180 to 180, "0" for a record
// whose voltage and current are both 0, else the value's FormatValue text with three decimals.
QString ReportTrigText(Trig function, double phaseAngle, double voltage, double current);

// The text of harmonic over fundamental as a percentage rounded to a tenth: "100" from 100
// (general form: above 100), else the ratio's vkPercent text (general form: the percentage as
// the shortest general number, e.g. 5.3). Throws ArithmeticError when a step cannot be done, a
// zero fundamental included.
QString PercentText(double harmonic, double fundamental, bool general);
