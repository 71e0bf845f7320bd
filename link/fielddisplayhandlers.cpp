/*
 * Binds display-text handlers to the fields of a record table's data set. For each table,
 * TableTexts lists groups of column names that share one handler. BindFieldDisplayTexts sets that
 * handler as OnGetText on each named field. Each handler reads other columns of the sender's
 * current record, such as range indexes, mode, angle, voltage and current, and formats through
 * QuantityText, SineText, CosineText and TimeStampText. The power table's window handlers keep the
 * old text on errors, and the MEMOs handlers choose their rule by the record's mode.
 */
#include "link/fielddisplayhandlers.h"

#include <QStringList>
#include <exception>
#include <vector>

#include "link/fielddisplay.h"
#include "platform/adodataset.h"

namespace {

// The value is taken from the record that is current in the sender's own data set when the text is
// asked for, so the text always follows that record.
double FloatOf(const TField& field, const char* column) {
  return field.DataSet()->FieldByName(QLatin1String(column))->AsFloat();
}

std::int32_t IntegerOf(const TField& field, const char* column) {
  return field.DataSet()->FieldByName(QLatin1String(column))->AsInteger();
}

// The rule applied to a value of the field's record, with that record's range indexes.
QString RuleText(const QuantityRule& rule, const TField& field, double value) {
  // The range indexes are looked up by these fixed names, so every table that binds a window
  // handler must have both columns.
  return QuantityText(rule, value, IntegerOf(field, "volt_amp_real_index"),
                      IntegerOf(field, "current_amp_real_index1"));
}

// Zero voltage and current make CosineText return "0", so these columns are read on every call.
QString CosineOf(const TField& field) {
  return CosineText(FloatOf(field, "phase_angle"), FloatOf(field, "voltage"),
                    FloatOf(field, "current"));
}

QString SineOf(const TField& field) {
  return SineText(FloatOf(field, "phase_angle"), FloatOf(field, "voltage"),
                  FloatOf(field, "current"));
}

// ADOTable1rqGetText to ADOTable5rqGetText and ADOTable11rqGetText.
void rqGetText(TField* Sender, QString& Text, bool) {
  // A null leaves Text as it came, and a day count outside years 1 to 9999 does the same because
  // TimeStampText returns nothing.
  try {
    if (Sender->IsNull()) return;
    if (const std::optional<QString> stamp = TimeStampText(Sender->AsFloat())) Text = *stamp;
  } catch (const std::exception&) {
    // A value that is no date shows no text.
  }
}

// ADOTable2SinGetText, ADOTable3SinGetText.
void SinGetText(TField* Sender, QString& Text, bool) { Text = SineOf(*Sender); }

// ADOTable2CosGetText, ADOTable3CosGetText.
void CosGetText(TField* Sender, QString& Text, bool) { Text = CosineOf(*Sender); }

// A stored record's mode: 1 single-phase power, 2 single-phase power factor, 3 three-phase power,
// 4 current harmonics, 5 voltage harmonics.
std::int32_t ModeOf(const TField& field) { return IntegerOf(field, "mode"); }

// Serves the seven power columns of MEMOs; modes without powers show no text.
void ADOTable11true_powerGetText(TField* Sender, QString& Text, bool) {
  // Worked example: mode 3 formats true_power with ThreePhasePowerRule. Modes 2, 4 and 5 assign
  // nothing, so the cell keeps the text it came with.
  switch (ModeOf(*Sender)) {
    case 1:
      Text = RuleText(SinglePhasePowerRule, *Sender, Sender->AsFloat());
      break;
    case 3:
      Text = RuleText(ThreePhasePowerRule, *Sender, Sender->AsFloat());
      break;
    default:
      break;
  }
}

// Serves harmonic1 to harmonic20 of MEMOs; modes without harmonics show "0".
void ADOTable11harmonic1GetText(TField* Sender, QString& Text, bool) {
  // "0" is assigned first, so modes 1 to 3 and unknown modes show it. Text is already "0" if
  // reading the mode then throws.
  Text = QStringLiteral("0");
  switch (ModeOf(*Sender)) {
    case 4:
      Text = RuleText(StoredCurrentHarmonicRule, *Sender, Sender->AsFloat());
      break;
    case 5:
      Text = RuleText(StoredVoltageHarmonicRule, *Sender, Sender->AsFloat());
      break;
    default:
      break;
  }
}

// A single-phase power record has its power factor for cos; the harmonic modes have no angle.
void ADOTable11COSGetText(TField* Sender, QString& Text, bool) {
  // Mode 1 reads the stored power_factor column through PowerFactorRule instead of computing it
  // from the angle, while modes 2 and 3 take the cosine of phase_angle.
  switch (ModeOf(*Sender)) {
    case 1:
      Text = RuleText(PowerFactorRule, *Sender, FloatOf(*Sender, "power_factor"));
      break;
    case 2:
    case 3:
      Text = CosineOf(*Sender);
      break;
    default:
      break;
  }
}

// Modes 4 and 5 and unknown modes assign nothing, leaving the caller's text.
void ADOTable11SINGetText(TField* Sender, QString& Text, bool) {
  switch (ModeOf(*Sender)) {
    case 1:
    case 2:
    case 3:
      Text = SineOf(*Sender);
      break;
    default:
      break;
  }
}

// One handler and the columns it serves.
struct FieldTexts {
  // The field names in the data set that receive this handler.
  QStringList columns;
  // The handler is copied into each field's OnGetText, along with any state it captured.
  TFieldGetTextEvent handler;
};

// Example: "harmonic" gives harmonic1, harmonic2, … harmonic20.
QStringList Numbered(const QString& stem) {
  QStringList columns;
  for (int order = 1; order <= 20; ++order) columns << stem + QString::number(order);
  return columns;
}

// Example: "current" gives current, current_max and current_min.
QStringList WithExtremes(const QString& column) {
  return {column, column + QStringLiteral("_max"), column + QStringLiteral("_min")};
}

// These six power columns are shared by tables; each table appends its own reactive column or
// none.
const QStringList powerColumns{QStringLiteral("true_power"),     QStringLiteral("true_power_max"),
                               QStringLiteral("true_power_min"), QStringLiteral("appear_power"),
                               QStringLiteral("app_power_max"),  QStringLiteral("app_power_min")};

// The groups are built anew on every call, and each handler captures its rule by value, so nothing
// here is shared between data sets.
std::vector<FieldTexts> TableTexts(RecordTable table) {
  const FieldTexts voltage{WithExtremes(QStringLiteral("voltage")), WindowHandler(VoltageRule)};
  const FieldTexts voltagePeak{WithExtremes(QStringLiteral("volt_peak")),
                               WindowHandler(VoltagePeakRule)};
  const FieldTexts current{WithExtremes(QStringLiteral("current")), WindowHandler(CurrentRule)};
  const FieldTexts currentPeak{WithExtremes(QStringLiteral("current_peak")),
                               WindowHandler(CurrentPeakRule)};
  const FieldTexts frequency{{QStringLiteral("frequency")}, WindowHandler(FrequencyRule)};
  const FieldTexts phaseAngle{{QStringLiteral("phase_angle")}, WindowHandler(PhaseAngleRule)};
  const FieldTexts distortion{{QStringLiteral("thr_f"), QStringLiteral("thr_r")},
                              WindowHandler(DistortionRule)};
  const FieldTexts rq{{QStringLiteral("rq")}, rqGetText};
  const FieldTexts sine{{QStringLiteral("sin")}, SinGetText};
  const FieldTexts cosine{{QStringLiteral("cos")}, CosGetText};
  switch (table) {
    case RecordTable::power: {
      // ADOTable1<column>GetText (ADOTable1voltage_maxGetText for voltage_max;), all of which
      // keep the caller's text when the value cannot be read.
      std::vector<FieldTexts> texts{
          {powerColumns + QStringList{QStringLiteral("reactive_powe")},
           WindowHandler(SinglePhasePowerRule)},
          {{QStringLiteral("power_factor")}, WindowHandler(PowerFactorRule)},
          {{QStringLiteral("voltage"), QStringLiteral("voltage_max;"),
            QStringLiteral("voltage_min")},
           WindowHandler(VoltageRule)},
          voltagePeak,
          current,
          currentPeak,
          frequency};
      // Only the groups listed so far are wrapped; rq is pushed after, and it catches its own
      // errors.
      for (FieldTexts& group : texts) group.handler = KeepingTextOnFailure(group.handler);
      texts.push_back(rq);
      return texts;
    }
    case RecordTable::PowerYs:
      // PowerYs has no power columns, only the angle, the quantities, the time stamp and sin and
      // cos.
      return {phaseAngle, voltage, voltagePeak, current, currentPeak, frequency, rq, sine, cosine};
    case RecordTable::ThreePowerYs: {
      // The three-phase table has the six power columns with no reactive column.
      const FieldTexts threePhasePower{powerColumns, WindowHandler(ThreePhasePowerRule)};
      return {phaseAngle,  threePhasePower, voltage, voltagePeak, current,
              currentPeak, frequency,       rq,      sine,        cosine};
    }
    case RecordTable::dlxb:
      // The first group covers current plus current1 to current20, which is 21 columns under
      // CurrentRule, followed by thr_f and thr_r.
      return {{QStringList{QStringLiteral("current")} + Numbered(QStringLiteral("current")),
               WindowHandler(CurrentRule)},
              distortion,
              frequency,
              rq};
    case RecordTable::dyxb:
      // Here "vol" and volt1 to volt20 share VoltageRule.
      return {{QStringList{QStringLiteral("vol")} + Numbered(QStringLiteral("volt")),
               WindowHandler(VoltageRule)},
              distortion,
              frequency,
              rq};
    // The voltage columns here use StoredVoltageRule, not VoltageRule, while the power, harmonic,
    // cos and sin columns choose their text by the record's mode.
    case RecordTable::MEMOs:
      // Besides the handlers above: ADOTable11voltageGetText, ADOTable11volt_peakGetText,
      // ADOTable11currentGetText and ADOTable11current_peakGetText serve three columns each,
      // ADOTable11THD_FGetText both distortion columns; power_factor, reactive_power_factor,
      // phase_angle, frequency and rq have one handler each.
      return {{powerColumns + QStringList{QStringLiteral("reactive_power")},
               ADOTable11true_powerGetText},
              {{QStringLiteral("power_factor")}, WindowHandler(PowerFactorRule)},
              {{QStringLiteral("reactive_power_factor")}, WindowHandler(PowerFactorRule)},
              phaseAngle,
              {WithExtremes(QStringLiteral("voltage")), WindowHandler(StoredVoltageRule)},
              voltagePeak,
              current,
              currentPeak,
              frequency,
              {{QStringLiteral("THD_F"), QStringLiteral("THD_R")}, WindowHandler(DistortionRule)},
              {Numbered(QStringLiteral("harmonic")), ADOTable11harmonic1GetText},
              {{QStringLiteral("cos")}, ADOTable11COSGetText},
              {{QStringLiteral("sin")}, ADOTable11SINGetText},
              rq};
  }
  // A table that no case names gets no groups, so nothing is bound.
  return {};
}

}  // namespace

// E.g. ADOTable2phase_angleGetText.
TFieldGetTextEvent WindowHandler(QuantityRule rule) {
  // The rule is copied into the handler, and the range indexes come from the sender's own record
  // at the time the text is asked for.
  return [rule](TField* Sender, QString& Text, bool) {
    Text = RuleText(rule, *Sender, Sender->AsFloat());
  };
}

TFieldGetTextEvent KeepingTextOnFailure(TFieldGetTextEvent handler) {
  // Text is assigned only after RuleText returns. When a read throws a std::exception, the
  // assignment never happens, so the caller's text stays.
  return [handler](TField* Sender, QString& Text, bool DisplayText) {
    try {
      handler(Sender, Text, DisplayText);
    } catch (const std::exception&) {
      // The cell or readout row keeps the text it came with.
    }
  };
}

// Binding replaces any OnGetText the fields had. A name listed in two groups would keep the
// handler of the later group.
void BindFieldDisplayTexts(TCustomADODataSet& dataSet, RecordTable table) {
  for (const FieldTexts& texts : TableTexts(table)) {
    for (const QString& column : texts.columns) {
      // The pointer FieldByName returns is used at once, so every column listed for the table must
      // exist in the data set.
      dataSet.FieldByName(column)->OnGetText = texts.handler;
    }
  }
}
