#include "link/displayhandlers.h"

#include <exception>

#include "link/quantitytext.h"
#include "platform/adodataset.h"

namespace {

double FloatOf(const TField& field, const QString& column) {
  return field.DataSet()->FieldByName(column)->AsFloat();
}

std::int32_t IntegerOf(const TField& field, const QString& column) {
  return field.DataSet()->FieldByName(column)->AsInteger();
}

// The range indexes that choose a record's decimals, by their names in its table.
struct RangeColumns {
  explicit RangeColumns(const TableDescription& table)
      : voltage(table.Name(Column::VoltAmpRealIndex)),
        current(table.Name(Column::CurrentAmpRealIndex1)) {}

  // The rule applied to a value of the field's record, with that record's range indexes.
  QString RuleText(const QuantityRule& rule, const TField& field, double value) const {
    return QuantityText(rule, value, IntegerOf(field, voltage), IntegerOf(field, current));
  }

  QString voltage;
  QString current;
};

// What sin and cos of a record's phase angle read, by their names in its table.
struct PhaseColumns {
  explicit PhaseColumns(const TableDescription& table)
      : phaseAngle(table.Name(Column::PhaseAngle)),
        voltage(table.Name(Column::Voltage)),
        current(table.Name(Column::Current)) {}

  QString Cosine(const TField& field) const {
    return CosineText(FloatOf(field, phaseAngle), FloatOf(field, voltage), FloatOf(field, current));
  }
  QString Sine(const TField& field) const {
    return SineText(FloatOf(field, phaseAngle), FloatOf(field, voltage), FloatOf(field, current));
  }

  QString phaseAngle;
  QString voltage;
  QString current;
};

}  // namespace

// ADOTable2phase_angleGetText and every handler of a column that has one rule for every record.
TFieldGetTextEvent WindowGetText(QuantityRule rule, const TableDescription& table) {
  return [rule, ranges = RangeColumns(table)](TField* Sender, QString& Text, bool) {
    Text = ranges.RuleText(rule, *Sender, Sender->AsFloat());
  };
}

TFieldGetTextEvent KeepingTextOnFailure(TFieldGetTextEvent handler) {
  return [handler](TField* Sender, QString& Text, bool DisplayText) {
    try {
      handler(Sender, Text, DisplayText);
    } catch (const std::exception&) {
      // The cell or readout row keeps the text it came with.
    }
  };
}

// ADOTable1rqGetText to ADOTable5rqGetText and ADOTable11rqGetText.
void rqGetText(TField* Sender, QString& Text, bool) {
  try {
    if (Sender->IsNull()) return;
    if (const std::optional<QString> stamp = TimeStampText(Sender->AsFloat())) Text = *stamp;
  } catch (const std::exception&) {
    // A value that is no date shows no text.
  }
}

// ADOTable2SinGetText, ADOTable3SinGetText.
TFieldGetTextEvent SinGetText(const TableDescription& table) {
  return [phase = PhaseColumns(table)](TField* Sender, QString& Text, bool) {
    Text = phase.Sine(*Sender);
  };
}

// ADOTable2CosGetText, ADOTable3CosGetText.
TFieldGetTextEvent CosGetText(const TableDescription& table) {
  return [phase = PhaseColumns(table)](TField* Sender, QString& Text, bool) {
    Text = phase.Cosine(*Sender);
  };
}

namespace {

// A stored record's mode: 1 single-phase power, 2 single-phase power factor, 3 three-phase power,
// 4 current harmonics, 5 voltage harmonics.
std::int32_t ModeOf(const TField& field, const TableDescription& table) {
  return IntegerOf(field, table.Name(Column::Mode));
}

// ADOTable11true_powerGetText, which serves the seven power columns of MEMOs; modes without
// powers show no text.
TFieldGetTextEvent PowerByMode(const TableDescription& table) {
  return [&table, ranges = RangeColumns(table)](TField* Sender, QString& Text, bool) {
    switch (ModeOf(*Sender, table)) {
      case 1:
        Text = ranges.RuleText(SinglePhasePowerRule, *Sender, Sender->AsFloat());
        break;
      case 3:
        Text = ranges.RuleText(ThreePhasePowerRule, *Sender, Sender->AsFloat());
        break;
      default:
        break;
    }
  };
}

// ADOTable11harmonic1GetText, which serves the twenty harmonics of MEMOs; modes without
// harmonics show "0".
TFieldGetTextEvent HarmonicByMode(const TableDescription& table) {
  return [&table, ranges = RangeColumns(table)](TField* Sender, QString& Text, bool) {
    Text = QStringLiteral("0");
    switch (ModeOf(*Sender, table)) {
      case 4:
        Text = ranges.RuleText(StoredCurrentHarmonicRule, *Sender, Sender->AsFloat());
        break;
      case 5:
        Text = ranges.RuleText(StoredVoltageHarmonicRule, *Sender, Sender->AsFloat());
        break;
      default:
        break;
    }
  };
}

// ADOTable11COSGetText: a single-phase power record has its power factor for cos; the harmonic
// modes have no angle.
TFieldGetTextEvent CosineByMode(const TableDescription& table) {
  return [&table, ranges = RangeColumns(table), phase = PhaseColumns(table),
          powerFactor = table.Name(Column::PowerFactor)](TField* Sender, QString& Text, bool) {
    switch (ModeOf(*Sender, table)) {
      case 1:
        Text = ranges.RuleText(PowerFactorRule, *Sender, FloatOf(*Sender, powerFactor));
        break;
      case 2:
      case 3:
        Text = phase.Cosine(*Sender);
        break;
      default:
        break;
    }
  };
}

// ADOTable11SINGetText.
TFieldGetTextEvent SineByMode(const TableDescription& table) {
  return [&table, phase = PhaseColumns(table)](TField* Sender, QString& Text, bool) {
    switch (ModeOf(*Sender, table)) {
      case 1:
      case 2:
      case 3:
        Text = phase.Sine(*Sender);
        break;
      default:
        break;
    }
  };
}

TFieldGetTextEvent HandlerOf(const ColumnDescription& column, const TableDescription& table) {
  switch (column.display) {
    case ColumnDisplay::AsStored:
      break;
    case ColumnDisplay::Window:
      return WindowGetText(column.rule, table);
    case ColumnDisplay::TimeStamp:
      return rqGetText;
    case ColumnDisplay::SineOfPhase:
      return SinGetText(table);
    case ColumnDisplay::CosineOfPhase:
      return CosGetText(table);
    case ColumnDisplay::PowerByMode:
      return PowerByMode(table);
    case ColumnDisplay::HarmonicByMode:
      return HarmonicByMode(table);
    case ColumnDisplay::CosineByMode:
      return CosineByMode(table);
    case ColumnDisplay::SineByMode:
      return SineByMode(table);
  }
  return {};
}

}  // namespace

void BindFieldDisplayTexts(TCustomADODataSet& dataSet, RecordTable table) {
  const TableDescription& description = DescriptionOf(table);
  // The handlers of power, ADOTable1<column>GetText, keep the caller's text when the value cannot
  // be read.
  const bool keepsText = table == RecordTable::power;
  for (const ColumnDescription& column : FieldList(table)) {
    TFieldGetTextEvent handler = HandlerOf(column, description);
    if (!handler) continue;
    if (keepsText && column.display == ColumnDisplay::Window) {
      handler = KeepingTextOnFailure(handler);
    }
    dataSet.FieldByName(QString::fromUtf8(column.name))->OnGetText = handler;
  }
}
