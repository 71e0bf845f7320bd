/*
 * Turns ReportHandler descriptions into OnGetText events on a data set's fields and supplies the
 * texts those events print. Each handler's rule selects one of four event kinds: a window rule,
 * cosine, sine or harmonic percent. The trig and percent events ignore their own field's value and
 * read other fields of the current record.
 */
#include "reports/reportrules.h"

#include <QLocale>
#include <cmath>
#include <exception>
#include <optional>

#include "link/displayhandlers.h"
#include "platform/adodataset.h"
#include "platform/errors.h"

namespace {

double FloatOf(const TField& field, const QString& column) {
  return field.DataSet()->FieldByName(column)->AsFloat();
}

// Column names are resolved once, when the event is built; each call then reads phase angle,
// voltage and current from the sender's current record.
TFieldGetTextEvent TrigHandler(Trig function, const TableDescription& table) {
  return
      [function, phaseAngle = table.Name(Column::PhaseAngle), voltage = table.Name(Column::Voltage),
       current = table.Name(Column::Current)](TField* Sender, QString& Text, bool) {
        Text = ReportTrigText(function, FloatOf(*Sender, phaseAngle), FloatOf(*Sender, voltage),
                              FloatOf(*Sender, current));
      };
}

// The percent cell of harmonic order, harmonic 1 being the data set's field at the position
// fundamental: "----" when the text cannot be made, "0" when that is because the fundamental is 0.
TFieldGetTextEvent PercentHandler(int fundamental, int order, bool general) {
  // If anything throws after the fundamental has been read as 0, the text is "0". A failure before
  // that read leaves f empty, which never equals 0.0, so OutOfRangeText is printed.
  return [=](TField* Sender, QString& Text, bool) {
    std::optional<double> f;
    try {
      const TCustomADODataSet& record = *Sender->DataSet();
      f = record.Fields(fundamental)->AsFloat();
      // Harmonic n is taken from the field n - 1 places after the fundamental, so the harmonics
      // must follow it in order; with the fundamental at position 5, order 3 reads position 7.
      Text = PercentText(record.Fields(fundamental + order - 1)->AsFloat(), *f, general);
    } catch (const std::exception&) {
      Text = f == 0.0 ? QStringLiteral("0") : OutOfRangeText;
    }
  };
}

// The position of the table's harmonic 1 among the data set's fields.
int FundamentalPosition(const TCustomADODataSet& dataSet, const TableDescription& table) {
  const TField* fundamental = dataSet.FieldByName(table.Name(Harmonic(1)));
  int position = 0;
  while (dataSet.Fields(position) != fundamental) ++position;
  return position;
}

TFieldGetTextEvent Handler(const ReportRule& rule, int order, const TCustomADODataSet& dataSet,
                           const TableDescription& table) {
  switch (rule.type) {
    case ReportRule::Window:
      return KeepingTextOnFailure(WindowGetText(rule.window, table));
    case ReportRule::Cosine:
      return TrigHandler(Trig::Cosine, table);
    case ReportRule::Sine:
      return TrigHandler(Trig::Sine, table);
    case ReportRule::Percent:
      return PercentHandler(FundamentalPosition(dataSet, table), order, false);
    case ReportRule::GeneralPercent:
      return PercentHandler(FundamentalPosition(dataSet, table), order, true);
  }
  return {};
}

}  // namespace

void BindReportHandlers(TCustomADODataSet& dataSet, const TableDescription& table,
                        std::span<const ReportHandler> handlers) {
  for (const ReportHandler& handler : handlers) {
    QStringList fields;
    for (Column column : handler.columns) fields << table.Name(column);
    fields << handler.calculatedFields;
    // Order is the field's 1-based place in the handler's list, columns first and then calculated
    // fields. For percent rules this decides which harmonic each field shows, so xb3 as the third
    // field shows harmonic 3.
    for (int i = 0; i < fields.size(); ++i) {
      TField* field = dataSet.FindField(fields[i]);
      if (field == nullptr) {
        throw DatabaseError(dataSet.Name().toStdString() + ": " + handler.name + ": Field '" +
                            fields[i].toStdString() + "' not found");
      }
      // Assignment replaces any earlier handler, so when two handlers name the same field, the
      // later one in the list wins.
      field->OnGetText = Handler(handler.rule, i + 1, dataSet, table);
    }
  }
}

QString ReportTrigText(Trig function, double phaseAngle, double voltage, double current) {
  const std::optional<double> y = PhaseTrig(function, phaseAngle);
  if (!y) return OutOfRangeText;
  // The angle check comes first, so an angle outside the range prints OutOfRangeText even when
  // voltage and current are 0.
  if (voltage == 0 && current == 0) return QStringLiteral("0");
  return FormatValue(1, 1, vkThreeDecimals, static_cast<float>(*y));
}

QString PercentText(double harmonic, double fundamental, bool general) {
  if (fundamental == 0) throw ArithmeticError("Floating point division by zero");
  const double ratio = harmonic / fundamental;
  // Division by a nonzero value can still overflow to infinity, for example 1e300 / 1e-300, or
  // yield NaN from a NaN input.
  if (!std::isfinite(ratio)) throw ArithmeticError("Floating point overflow");
  // Rounds to a tenth of a percent: harmonic 5.3 over fundamental 100 gives a ratio of 0.053,
  // which becomes 53 and then 5.3. A ratio of 1.2 becomes 120, which prints "100" in both forms.
  const double percent = RoundHalfAway(static_cast<float>(ratio * 1000)) / 10.0;
  if (general) {
    return percent > 100 ? QStringLiteral("100")
                         : QString::number(percent, 'g', QLocale::FloatingPointShortest);
  }
  if (percent >= 100) return QStringLiteral("100");
  return FormatValue(1, 1, vkPercent, static_cast<float>(ratio));
}
