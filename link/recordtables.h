#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

#include "link/quantitytext.h"

class TCustomADODataSet;

// What a column of a record table holds. The tables name the same content in different ways (the
// reactive power and the harmonics have other names in power and in MEMOs than elsewhere), so
// the program refers to a column by its content and finds its name and position in the
// description of its table.
enum class Column : std::uint8_t {
  // The meter's range and flag bytes.
  VoltAmpIndex,
  VoltAmpRealIndex,
  CurrentAmpRealIndex,
  CurrentAmpRealIndex1,
  ThreePhaseVolStatus,
  MeasureOverflowFlag,
  // A stored record's number as the meter sent it, its mode title and its mode 1 to 5.
  RecordNumber,
  ModeName,
  Mode,
  // The measured quantities, each followed by its maximum and minimum where it has them.
  ActivePower,
  ActivePowerMax,
  ActivePowerMin,
  ApparentPower,
  ApparentPowerMax,
  ApparentPowerMin,
  PowerFactor,
  PhaseAngle,
  ReactivePower,
  ReactivePowerFactor,
  Voltage,
  VoltageMax,
  VoltageMin,
  VoltagePeak,
  VoltagePeakMax,
  VoltagePeakMin,
  Current,
  CurrentMax,
  CurrentMin,
  CurrentPeak,
  CurrentPeakMax,
  CurrentPeakMin,
  Frequency,
  ThdF,
  ThdR,
  Harmonic1,  // harmonics 1 to 20 in order: Harmonic(n)
  Time = Harmonic1 + 20,
  Key,    // the counter
  Spare,  // a double that nothing writes
  // Calculated fields, which are no columns: sin and cos of the record's phase angle.
  Sine,
  Cosine,
};

constexpr Column Harmonic(int order) {
  return static_cast<Column>(static_cast<int>(Column::Harmonic1) + order - 1);
}
constexpr int HarmonicCount = 20;

// The quantity with its maximum and minimum.
constexpr std::array<Column, 3> WithExtremes(Column quantity) {
  const int q = static_cast<int>(quantity);
  return {quantity, static_cast<Column>(q + 1), static_cast<Column>(q + 2)};
}

// The column types of the database file; a calculated field has none.
enum class ColumnType : std::uint8_t { SmallInt, Integer, Double, Text40, Counter, Calculated };

// How the main window's grids and readout show a column.
enum class ColumnDisplay : std::uint8_t {
  AsStored,       // the value as it stands
  Window,         // the column's quantity rule
  TimeStamp,      // "yy-MM-dd hh:mm:ss:zzz"
  SineOfPhase,    // sin and cos of the record's phase angle
  CosineOfPhase,  //
  // Stored records, by their mode:
  PowerByMode,     // the single-phase or three-phase power rule; no text outside modes 1 and 3
  HarmonicByMode,  // the current or voltage harmonic rule; "0" outside modes 4 and 5
  CosineByMode,    // the power factor (mode 1) or cos of the phase angle (modes 2, 3)
  SineByMode,      // sin of the phase angle (modes 1 to 3)
};

// A column of a record table, or a calculated field of the main window's field list.
struct ColumnDescription {
  const char* name;
  Column content;
  ColumnType type;
  // The kind of the frame float whose text the decoders store in it; none for the header bytes,
  // the time stamp, the keys, and MEMOs, whose floats' kinds are those of the store tables.
  std::optional<TValueKind> frameKind;
  ColumnDisplay display;
  QuantityRule rule;  // for ColumnDisplay::Window
  // The headings of the main window's grid in each edition; empty: the column's name.
  const char* heading;
  const char* chineseHeading;
  // In the main window's field list; the unlisted columns come last.
  bool listed;
};

// A byte, number or text stored as it came and shown as it stands.
constexpr ColumnDescription Plain(const char* name, Column content, ColumnType type,
                                  const char* heading = "", const char* chineseHeading = "") {
  return {name, content, type,           std::nullopt, ColumnDisplay::AsStored,
          {},   heading, chineseHeading, true};
}

// A double that holds the text of a frame float of the kind, shown by the rule.
constexpr ColumnDescription Measured(const char* name, Column content, TValueKind frameKind,
                                     QuantityRule rule, const char* heading = "",
                                     const char* chineseHeading = "") {
  return {name, content, ColumnType::Double, frameKind, ColumnDisplay::Window,
          rule, heading, chineseHeading,     true};
}

// A double of MEMOs, shown as the display says.
constexpr ColumnDescription Shown(const char* name, Column content, ColumnDisplay display,
                                  QuantityRule rule, const char* heading = "",
                                  const char* chineseHeading = "") {
  return {name, content, ColumnType::Double, std::nullopt, display,
          rule, heading, chineseHeading,     true};
}

// A double of a store table that holds the text of a stored frame's float of the kind.
constexpr ColumnDescription Stored(const char* name, Column content, TValueKind frameKind) {
  return {name, content, ColumnType::Double, frameKind, ColumnDisplay::AsStored, {}, "", "", true};
}

// The time stamp.
constexpr ColumnDescription TimeStampColumn(const char* name, ColumnDisplay display,
                                            const char* heading = "",
                                            const char* chineseHeading = "") {
  return {name, Column::Time, ColumnType::Double, std::nullopt, display,
          {},   heading,      chineseHeading,     true};
}

// A calculated field of the main window's field list.
constexpr ColumnDescription CalculatedField(const char* name, Column content, ColumnDisplay display,
                                            const char* heading, const char* chineseHeading) {
  return {name, content, ColumnType::Calculated, std::nullopt, display,
          {},   heading, chineseHeading,         true};
}

// The counter, and the double that nothing writes, which the main window does not list.
constexpr ColumnDescription CounterColumn(const char* name) {
  return Plain(name, Column::Key, ColumnType::Counter);
}
constexpr ColumnDescription SpareColumn(const char* name) {
  return {name, Column::Spare, ColumnType::Double, std::nullopt, ColumnDisplay::AsStored, {}, "",
          "",   false};
}

// A record table: its name and its columns in order. For a table of the main window the order
// is that of its field list, with the calculated fields in their places; the columns of the
// database file are the others, in the same order.
struct TableDescription {
  const char* name;
  std::span<const ColumnDescription> columns;

  constexpr const ColumnDescription* Find(Column content) const {
    for (const ColumnDescription& column : columns) {
      if (column.content == content) return &column;
    }
    return nullptr;
  }
  constexpr bool Has(Column content) const { return Find(content) != nullptr; }
  // The column of the content; the table must have it (a constant expression that asks for a
  // column the table lacks does not compile).
  constexpr const ColumnDescription& Of(Column content) const {
    if (const ColumnDescription* column = Find(content)) return *column;
    throw std::invalid_argument("no such column in the table");
  }
  constexpr int Position(Column content) const {
    return static_cast<int>(&Of(content) - columns.data());
  }
  QString Name(Column content) const { return QString::fromUtf8(Of(content).name); }
};

// The range and flag columns, which lead every table but the store tables.
constexpr bool IsRangeColumn(Column content) {
  return content >= Column::VoltAmpIndex && content <= Column::MeasureOverflowFlag;
}

// The tables that the main window shows, each through its own data set: power (ADOTable1),
// PowerYs (ADOTable2), ThreePowerYs (ADOTable3), dlxb (ADOTable4), dyxb (ADOTable5) and the
// stored records MEMOs (ADOTable11).
enum class RecordTable { power, PowerYs, ThreePowerYs, dlxb, dyxb, MEMOs };

const TableDescription& DescriptionOf(RecordTable table);

// The persistent field list of a main-window data set, in the order the decoders write by.
std::span<const ColumnDescription> FieldList(RecordTable table);

// The heading of a field in the running edition.
QString FieldHeading(const ColumnDescription& field);

// Declares the table's field list on the data set, which must be closed.
void DeclareFieldList(TCustomADODataSet& dataSet, RecordTable table);
