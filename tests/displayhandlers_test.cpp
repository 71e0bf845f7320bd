/*
 * Checks the display-text handlers that BindFieldDisplayTexts attaches to a table's fields for
 * each RecordTable kind. The fixture opens a table with its stored columns declared, plus
 * calculated sin and cos where a phase_angle column exists. It appends one row from a list of
 * Cells, binds the handlers, and then calls each field's OnGetText starting from a marker text.
 * The expected texts are worked examples at the edges of the rules: decimals follow the ranges in
 * use, values past a limit read "----", a stored MEMOs record follows its mode, and unreadable
 * values either leave the marker or throw ConversionError.
 */
#include "link/displayhandlers.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

#include "platform/errors.h"
#include "support/databasefixture.h"

namespace {

// What a handler is given to start from; it stays when the handler assigns no text.
const QString callersText = QStringLiteral("(caller's text)");

// Stamps for the rq columns; handlers show them with a two-digit year and the milliseconds after a
// colon, as the expected texts spell out.
const QDateTime december10th(QDate(2026, 12, 10), QTime(16, 13, 55, 123));
// A stamp of all-zero time, so its expected text also checks that each part is zero-padded to full
// width.
const QDateTime newYear(QDate(2027, 1, 1), QTime(0, 0));

// One column of the test row: the value written before Post and the text its handler must produce;
// a cell with no text is only written, never checked.
struct Cell {
  QString column;
  QVariant value;               // stored in the row; none for a null or a calculated field
  std::optional<QString> text;  // the handler's text; none for a value that only sets the row
};

// A table to open, the RecordTable kind to bind it with, and the row's cells in the order they are
// written and then checked.
struct TableCase {
  const char* table;
  RecordTable recordTable;
  std::vector<Cell> cells;
};

// Every table's rows carry the ranges in use 3 (voltage) and 5 (current), so that currents show
// two decimals, current peaks and voltages one and powers three; the range settings beside them
// hold other values that would show other decimals.
const std::vector<Cell> ranges = {{QStringLiteral("volt_amp_real_index"), 3, std::nullopt},
                                  {QStringLiteral("current_amp_real_index1"), 5, std::nullopt},
                                  {QStringLiteral("current_amp_real_index"), 0, std::nullopt}};

// Columns 1 to 20 of a stem, holding order x 2.5 and shown by the given text.
std::vector<Cell> Harmonics(const QString& stem, const std::function<QString(int)>& text) {
  std::vector<Cell> cells;
  for (int order = 1; order <= 20; ++order) {
    // Order 1 stores 2.5 and order 20 stores 50.0; the expected text comes from the caller's
    // function of the order, not from the stored double.
    cells.push_back({stem + QString::number(order), order * 2.5, text(order)});
  }
  return cells;
}

std::vector<TableCase> TableCases() {
  // Each list pairs a value with its text at the edge of a rule: in power, true_power 600 reads
  // "600.00" but 600.01 reads "----", volt_peak 1000 reads "1000" but 1000.5 reads "----", and a
  // null frequency reads "----" while a null volt_peak_min reads "0".
  std::vector<TableCase> cases = {
      {"power",
       RecordTable::power,
       {{"true_power", 600, "600.00"},
        {"true_power_max", -600, "-600.00"},
        {"true_power_min", 600.01, "----"},
        {"appear_power", 1.2345, "1.235"},
        {"app_power_max", 0, "0.000"},
        {"app_power_min", -0.5, "-0.500"},
        {"reactive_powe", 12.345, "12.34"},
        {"power_factor", 0.5, "0.500"},
        {"voltage", 230.44, "230.4"},
        {"voltage_max;", 600, "600.0"},
        {"voltage_min", -0.1, "-0.1"},
        {"volt_peak", 1000, "1000"},
        {"volt_peak_max", 1000.5, "----"},
        {"volt_peak_min", {}, "0"},
        {"current", 1.234, "1.23"},
        {"current_max", 1000, "1000.0"},
        {"current_min", -0.1, "----"},
        {"current_peak", 1800, "1800."},
        {"current_peak_max", 1800.5, "----"},
        {"current_peak_min", 12.34, "12.3"},
        {"frequency", {}, "----"},
        {"rq", december10th, "26-12-10 16:13:55:123"}}},
      {"PowerYs",
       RecordTable::PowerYs,
       {{"phase_angle", 60, "60.0"},
        {"voltage", 600, "600.0"},
        {"voltage_max", 600.01, "----"},
        {"voltage_min", -600, "-600.0"},
        {"volt_peak", 0, "0"},
        {"volt_peak_max", -1, "----"},
        {"volt_peak_min", 999.6, "1000"},
        {"current", 0.1, "0.10"},
        {"current_max", 1000.01, "----"},
        {"current_min", 0, "0.00"},
        {"current_peak", 0.05, " 0.1"},
        {"current_peak_max", 1800, "1800."},
        {"current_peak_min", {}, " 0.0"},
        {"frequency", 30, "30.0"},
        {"rq", {}, callersText},
        {"sin", {}, "0.866"},
        {"cos", {}, "0.500"}}},
      {"ThreePowerYs",
       RecordTable::ThreePowerYs,
       {{"phase_angle", -180, "-180.0"},
        {"true_power", 700, "700.00"},
        {"true_power_max", 999.9, "999.90"},
        {"true_power_min", -999.9, "-999.90"},
        {"appear_power", 999.95, "----"},
        {"app_power_max", -1000, "----"},
        {"app_power_min", 0.0005, "0.001"},
        // Voltage and current 0 make sin and cos "0", whatever the other voltages.
        {"voltage", 0, " 0.0"},
        {"voltage_max", -600.01, "----"},
        {"voltage_min", 599.99, "600.0"},
        {"volt_peak", 1000, "1000"},
        {"volt_peak_max", {}, "0"},
        {"volt_peak_min", 0.5, "1"},
        {"current", 0, "0.00"},
        {"current_max", 999.999, "1000.0"},
        {"current_min", 0.125, "0.13"},
        {"current_peak", 0, " 0.0"},
        {"current_peak_max", 1800.01, "----"},
        {"current_peak_min", 12.34, "12.3"},
        {"frequency", 999.9, "999.9"},
        {"rq", newYear, "27-01-01 00:00:00:000"},
        {"sin", {}, "0"},
        {"cos", {}, "0"}}},
      {"dlxb",
       RecordTable::dlxb,
       {{"current", 12.345, "12.35"},
        {"thr_f", 100, "100.0"},
        {"thr_r", 100.05, "----"},
        {"frequency", 29.99, "----"},
        {"rq", {}, callersText}}},
      {"dyxb",
       RecordTable::dyxb,
       {{"vol", -600, "-600.0"},
        {"thr_f", 0, " 0.0"},
        {"thr_r", -0.01, "----"},
        {"frequency", {}, "----"},
        {"rq", december10th, "26-12-10 16:13:55:123"}}},
      {"MEMOs",
       RecordTable::MEMOs,
       {{"mode", 3, std::nullopt},
        {"true_power", 700, "700.00"},
        {"true_power_max", 999.9, "999.90"},
        {"true_power_min", -1000, "----"},
        {"appear_power", 1.2345, "1.235"},
        {"app_power_max", 0, "0.000"},
        {"app_power_min", {}, "0.000"},
        {"reactive_power", 12.345, "12.34"},
        {"power_factor", 0.5, "0.500"},
        {"reactive_power_factor", -1.5, "----"},
        {"phase_angle", 60, "60.0"},
        {"voltage", 230.44, "230.4"},
        {"voltage_max", 750, "750.0"},
        {"voltage_min", -5, "----"},
        {"volt_peak", 1000, "1000"},
        {"volt_peak_max", 1000.5, "----"},
        {"volt_peak_min", 325.4, "325"},
        {"current", 1.234, "1.23"},
        {"current_max", 1000.01, "----"},
        {"current_min", {}, "0.00"},
        {"current_peak", 1800, "1800."},
        {"current_peak_max", 1800.5, "----"},
        {"current_peak_min", 12.34, "12.3"},
        {"frequency", 50.04, "50.0"},
        {"THD_F", 12.34, "12.3"},
        {"THD_R", 100.5, "----"},
        {"cos", {}, "0.500"},
        {"sin", {}, "0.866"},
        {"rq", newYear, "27-01-01 00:00:00:000"}}},
  };
  // The harmonic orders hold 2.5 to 50: currents with two decimals, voltages with one; a
  // three-phase stored record shows "0" in every harmonic.
  for (const Cell& cell : Harmonics(QStringLiteral("current"), [](int order) {
         // Order 3 stores 7.5 and expects "7.50".
         return QString::number(order * 2.5, 'f', 2);
       })) {
    // cases[3] is dlxb; the harmonics are added by position, so reordering the list above would
    // put them on another table.
    cases[3].cells.push_back(cell);
  }
  for (const Cell& cell : Harmonics(QStringLiteral("volt"), [](int order) {
         // rightJustified(4) pads short texts to four characters: order 1 gives " 2.5", while
         // order 4 gives "10.0" unchanged.
         return QString::number(order * 2.5, 'f', 1).rightJustified(4);
       })) {
    // cases[4] is dyxb.
    cases[4].cells.push_back(cell);
  }
  for (const Cell& cell :
       Harmonics(QStringLiteral("harmonic"), [](int) { return QStringLiteral("0"); })) {
    // cases[5] is MEMOs, whose mode cell holds 3, so every harmonic reads "0" whatever it stores.
    cases[5].cells.push_back(cell);
  }
  // Prepended to every case; these cells carry no text, so the checking loop writes them but never
  // tests them.
  for (TableCase& c : cases) c.cells.insert(c.cells.begin(), ranges.begin(), ranges.end());
  return cases;
}

// Fixture over DatabaseTest, whose OpenTable, ADOConnection1 and Exec give the tests tables and
// SQL on the test database.
class FieldDisplayHandlers : public DatabaseTest {
 protected:
  // The table with the main window's field list: its columns, then sin and cos where the table
  // has a phase angle.
  std::unique_ptr<TADOTable> OpenWithFields(const QString& tableName) {
    QStringList columns;
    {
      // The inner scope destroys this plainly opened table before the one with declared fields is
      // opened.
      const std::unique_ptr<TADOTable> plain = OpenTable(tableName);
      for (int i = 0; i < plain->FieldCount(); ++i) columns << plain->Fields(i)->FieldName();
    }
    // Fields are declared one by one, so the table exposes exactly these columns; sin and cos
    // exist only as calculated fields and are never stored.
    auto table = std::make_unique<TADOTable>(QStringLiteral("ADOTable"));
    table->SetConnection(&ADOConnection1);
    table->SetTableName(tableName);
    for (const QString& column : columns) table->AddField(column);
    if (columns.contains(QStringLiteral("phase_angle"))) {
      table->AddField(QStringLiteral("sin"), fkCalculated);
      table->AddField(QStringLiteral("cos"), fkCalculated);
    }
    table->Open();
    return table;
  }

  static void AppendRow(TADOTable& table, const std::vector<Cell>& cells) {
    table.Append();
    for (const Cell& cell : cells) {
      // An invalid QVariant writes nothing and leaves the column null; cells for nulls and for
      // calculated sin and cos are passed over this way.
      if (!cell.value.isValid()) continue;
      // Date-times go through SetAsDateTime; every other value goes through SetValue.
      if (cell.value.typeId() == QMetaType::QDateTime) {
        table.FieldByName(cell.column)->SetAsDateTime(cell.value.toDateTime());
      } else {
        table.FieldByName(cell.column)->SetValue(cell.value);
      }
    }
    table.Post();
  }

  // The text the field's handler makes for the current record, as the readout asks for it.
  static QString HandlerText(TField* field) {
    // Starting from callersText makes a handler that assigns nothing visible, because the marker
    // comes back unchanged.
    QString text = callersText;
    field->OnGetText(field, text, true);
    return text;
  }
};

// Each case appends its row to a freshly opened table before binding, so the handlers read a
// record that is already posted.
TEST_F(FieldDisplayHandlers, EachTableShowsItsColumnsByTheirRules) {
  for (const TableCase& c : TableCases()) {
    SCOPED_TRACE(c.table);
    const std::unique_ptr<TADOTable> table = OpenWithFields(QString::fromLatin1(c.table));
    AppendRow(*table, c.cells);
    BindFieldDisplayTexts(*table, c.recordTable);
    for (const Cell& cell : c.cells) {
      TField* field = table->FieldByName(cell.column);
      // Cells without an expected text, such as the ranges and mode, are skipped.
      if (!cell.text) continue;
      // A missing handler stops this case at once, rather than letting the next line call an empty
      // OnGetText.
      ASSERT_TRUE(field->OnGetText) << cell.column.toStdString();
      // The handler's text is checked directly and then through DisplayText, where an rq that
      // keeps callersText here must come out empty.
      EXPECT_EQ(HandlerText(field), *cell.text) << cell.column.toStdString();
      // Grids and edit boxes start from no text.
      EXPECT_EQ(field->DisplayText(), *cell.text == callersText ? QString() : *cell.text)
          << cell.column.toStdString();
    }
  }
}

// Range, mode and key columns of MEMOs, and max of power, must get no handler, so they display
// their raw values.
TEST_F(FieldDisplayHandlers, RangeAndKeyColumnsKeepTheirPlainValues) {
  const std::unique_ptr<TADOTable> ADOTable11 = OpenWithFields(QStringLiteral("MEMOs"));
  BindFieldDisplayTexts(*ADOTable11, RecordTable::MEMOs);
  for (const char* column : {"bh", "modename", "mode", "volt_amp_index", "volt_amp_real_index",
                             "three_phasevol_status", "measure_overflow_flag"}) {
    EXPECT_FALSE(ADOTable11->FieldByName(QString::fromLatin1(column))->OnGetText) << column;
  }
  const std::unique_ptr<TADOTable> ADOTable1 = OpenWithFields(QStringLiteral("power"));
  BindFieldDisplayTexts(*ADOTable1, RecordTable::power);
  EXPECT_FALSE(ADOTable1->FieldByName(QStringLiteral("max"))->OnGetText);
}

// The same stored values read differently by the record's mode.
TEST_F(FieldDisplayHandlers, StoredRecordsTakeTheirRulesFromTheirMode) {
  // Expected texts for one MEMOs row per mode; nullptr means the handler leaves the caller's text
  // for that column in that mode.
  struct ModeCase {
    int mode;
    const char* truePower;      // 700
    const char* reactivePower;  // 12.345
    const char* harmonic1;      // -12
    const char* harmonic2;      // 12.5
    const char* harmonic20;     // 1200
    const char* cos;            // power factor 0.25, phase angle 60
    const char* sin;
  };
  // Mode 1 shows true_power 700 as "----" and takes cos from the power factor 0.25. Modes 2 and 3
  // give cos 0.500 from the 60 degree angle, and mode 3 shows 700 as "700.0". Mode 4 reads
  // harmonic1 -12 as "----" and harmonic2 as "12.5", mode 5 shows them as "-12" and "13", and
  // modes 0 and 9 show every harmonic as "0".
  const ModeCase modeCases[] = {
      {1, "----", "12.35", "0", "0", "0", "0.250", "0.866"},
      {2, nullptr, nullptr, "0", "0", "0", "0.500", "0.866"},
      {3, "700.0", "12.35", "0", "0", "0", "0.500", "0.866"},
      {4, nullptr, nullptr, "----", "12.5", "----", nullptr, nullptr},
      {5, nullptr, nullptr, "-12", "13", "----", nullptr, nullptr},
      {0, nullptr, nullptr, "0", "0", "0", nullptr, nullptr},
      {9, nullptr, nullptr, "0", "0", "0", nullptr, nullptr},
  };
  const std::unique_ptr<TADOTable> ADOTable11 = OpenWithFields(QStringLiteral("MEMOs"));
  // Binding once, before any row exists, works because each handler reads the current record at
  // the moment it is asked.
  BindFieldDisplayTexts(*ADOTable11, RecordTable::MEMOs);
  // Ranges in use: voltage 1 (no decimals), current 2 (currents one decimal, powers two); the
  // range settings hold values that would show other decimals.
  for (const ModeCase& c : modeCases) {
    // One row per case, in the order of modeCases.
    AppendRow(*ADOTable11, {{"mode", c.mode, std::nullopt},
                            {"volt_amp_index", 3, std::nullopt},
                            {"volt_amp_real_index", 1, std::nullopt},
                            {"current_amp_real_index", 5, std::nullopt},
                            {"current_amp_real_index1", 2, std::nullopt},
                            {"true_power", 700, std::nullopt},
                            {"reactive_power", 12.345, std::nullopt},
                            {"power_factor", 0.25, std::nullopt},
                            {"phase_angle", 60, std::nullopt},
                            {"voltage", 230, std::nullopt},
                            {"current", 1, std::nullopt},
                            {"harmonic1", -12, std::nullopt},
                            {"harmonic2", 12.5, std::nullopt},
                            {"harmonic20", 1200, std::nullopt}});
  }
  // Rows read back in the order they were appended, so stepping with Next keeps each row paired
  // with its ModeCase.
  ADOTable11->First();
  for (const ModeCase& c : modeCases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    const auto expect = [&](const char* column, const char* text) {
      EXPECT_EQ(HandlerText(ADOTable11->FieldByName(QString::fromLatin1(column))),
                text ? QString::fromLatin1(text) : callersText)
          << column;
    };
    expect("true_power", c.truePower);
    expect("reactive_power", c.reactivePower);
    expect("harmonic1", c.harmonic1);
    expect("harmonic2", c.harmonic2);
    expect("harmonic20", c.harmonic20);
    expect("cos", c.cos);
    expect("sin", c.sin);
    // With voltage range 1 in use, 230 is shown with no decimals.
    expect("voltage", "230");  // the stored voltage rule in every mode
    ADOTable11->Next();
  }
}

// A value that cannot be read: power's handlers and every time stamp leave the caller's text,
// the other handlers pass the failure on to the caller.
TEST_F(FieldDisplayHandlers, UnreadableValues) {
  // spoiled and shown differ where a handler depends on another column: spoiling
  // volt_amp_real_index reaches true_power in power, and spoiling mode reaches true_power in
  // MEMOs.
  struct FailureCase {
    const char* table;
    RecordTable recordTable;
    std::vector<Cell> row;
    const char* spoiled;  // column that receives a text that is no number
    const char* shown;    // the field whose text is asked for
    bool throws;
  };
  // Each row carries a valid rq, so only the spoiled column is unreadable.
  const std::vector<Cell> stamped{{"rq", december10th, std::nullopt}};
  // Mode 4 makes MEMOs read harmonic1 under its current-harmonic rule.
  const std::vector<Cell> currentHarmonics{{"rq", december10th, std::nullopt},
                                           {"mode", 4, std::nullopt}};
  for (const FailureCase& c : {
           FailureCase{"power", RecordTable::power, stamped, "voltage", "voltage", false},
           FailureCase{"power", RecordTable::power, stamped, "volt_amp_real_index", "true_power",
                       false},
           FailureCase{"power", RecordTable::power, stamped, "rq", "rq", false},
           FailureCase{"PowerYs", RecordTable::PowerYs, stamped, "voltage", "voltage", true},
           FailureCase{"PowerYs", RecordTable::PowerYs, stamped, "phase_angle", "sin", true},
           FailureCase{"PowerYs", RecordTable::PowerYs, stamped, "rq", "rq", false},
           FailureCase{"MEMOs", RecordTable::MEMOs, currentHarmonics, "harmonic1", "harmonic1",
                       true},
           FailureCase{"MEMOs", RecordTable::MEMOs, currentHarmonics, "mode", "true_power", true},
           FailureCase{"MEMOs", RecordTable::MEMOs, currentHarmonics, "rq", "rq", false},
       }) {
    SCOPED_TRACE(testing::Message() << c.table << " " << c.spoiled);
    const QString tableName = QString::fromLatin1(c.table);
    const std::unique_ptr<TADOTable> table = OpenWithFields(tableName);
    AppendRow(*table, c.row);
    // SQL writes the text 'abc' straight into the column, past the field's type; closing and
    // reopening then reads the spoiled row back through the fields.
    Exec(QStringLiteral("UPDATE %1 SET [%2] = 'abc'").arg(tableName, c.spoiled));
    table->Close();
    table->Open();
    BindFieldDisplayTexts(*table, c.recordTable);
    TField* field = table->FieldByName(QString::fromLatin1(c.shown));
    if (c.throws) {
      EXPECT_THROW(HandlerText(field), ConversionError);
    } else {
      EXPECT_EQ(HandlerText(field), callersText);
    }
  }
}

// With no record at all, voltage reads "0", frequency "----" and cos "0", while rq keeps the
// caller's text.
TEST_F(FieldDisplayHandlers, AnEmptyTableShowsTheTextsOfAnEmptyRecord) {
  const std::unique_ptr<TADOTable> ADOTable2 = OpenWithFields(QStringLiteral("PowerYs"));
  BindFieldDisplayTexts(*ADOTable2, RecordTable::PowerYs);
  EXPECT_EQ(HandlerText(ADOTable2->FieldByName(QStringLiteral("voltage"))), "0");
  EXPECT_EQ(HandlerText(ADOTable2->FieldByName(QStringLiteral("frequency"))), "----");
  EXPECT_EQ(HandlerText(ADOTable2->FieldByName(QStringLiteral("cos"))), "0");
  EXPECT_EQ(HandlerText(ADOTable2->FieldByName(QStringLiteral("rq"))), callersText);
}

TEST_F(FieldDisplayHandlers, BindingNeedsTheDeclaredFields) {
  // OpenTable declares no calculated sin and cos, and binding ThreePowerYs without them throws
  // DatabaseError instead of skipping them.
  const std::unique_ptr<TADOTable> withoutSinCos = OpenTable(QStringLiteral("ThreePowerYs"));
  EXPECT_THROW(BindFieldDisplayTexts(*withoutSinCos, RecordTable::ThreePowerYs), DatabaseError);
}

}  // namespace
