/*
 * Checks the column lists declared for the record tables against the database and the screen. The
 * first test opens each named table with its list declared and display texts bound, and requires
 * as many fields as the list holds. The second picks positions in the lists and checks the column
 * name there and the heading FieldHeading gives in each edition.
 */
#include "link/recordtables.h"

#include <gtest/gtest.h>

#include "link/displayhandlers.h"
#include "link/edition.h"
#include "support/databasefixture.h"

namespace {

// DatabaseTest supplies ADOConnection1, on which every table here is opened.
class FieldListsTest : public DatabaseTest {};

TEST_F(FieldListsTest, EveryListOpensOnItsTableWithTheDisplayTextsBound) {
  const std::pair<RecordTable, const char*> tables[] = {{RecordTable::power, "power"},
                                                        {RecordTable::PowerYs, "PowerYs"},
                                                        {RecordTable::ThreePowerYs, "ThreePowerYs"},
                                                        {RecordTable::dlxb, "dlxb"},
                                                        {RecordTable::dyxb, "dyxb"},
                                                        {RecordTable::MEMOs, "MEMOs"}};
  for (const auto& [table, name] : tables) {
    SCOPED_TRACE(name);
    TADOTable dataSet(QStringLiteral("ADOTable"));
    dataSet.SetConnection(&ADOConnection1);
    dataSet.SetTableName(QString::fromLatin1(name));
    // The field list is declared and the display texts are bound before Open, and Open must accept
    // both on the real table.
    DeclareFieldList(dataSet, table);
    BindFieldDisplayTexts(dataSet, table);
    EXPECT_NO_THROW(dataSet.Open());
    // A field count equal to the list's size shows that Open added no column beyond the declared
    // list.
    EXPECT_EQ(dataSet.FieldCount(), static_cast<int>(FieldList(table).size()));
  }
}

TEST_F(FieldListsTest, PositionsAndHeadingsAreThoseTheProgramWritesAndShows) {
  struct Case {
    RecordTable table;
    int position;
    const char* name;
    const char* heading;
    const char* chineseHeading;
  };
  const Case cases[] = {
      {RecordTable::power, 14, "voltage_max;", "voltage_max", "电压极大值"},
      {RecordTable::power, 26, "rq", "time", "时间"},
      {RecordTable::power, 3, "current_amp_real_index1", "current_amp_real_index1",
       "current_amp_real_index1"},
      {RecordTable::PowerYs, 19, "rq", "time", "时间"},
      {RecordTable::PowerYs, 20, "sin", "sinФ", "sinФ"},
      {RecordTable::ThreePowerYs, 9, "true_power_min", "tctive_power_min", "有功极小值"},
      {RecordTable::ThreePowerYs, 24, "current_peak_min", "current_peak_min", "电流峰值极大值"},
      {RecordTable::dlxb, 6, "current1", "current harmonic1", "谐波值1"},
      {RecordTable::dyxb, 0, "volt_amp_index;", "volt_amp_index;", "volt_amp_index;"},
      {RecordTable::dyxb, 25, "volt20", "voltage harmonic20", "谐波20"},
      {RecordTable::MEMOs, 0, "bh", "id", "编号"},
      {RecordTable::MEMOs, 2, "mode", "mode", "模式"},
      {RecordTable::MEMOs, 8, "measure_overflow_flag", "measure_overflow_flag",
       "measure_overflow_flag"},
      {RecordTable::MEMOs, 27, "current_min", "current_mMin", "电流极小值"},
      {RecordTable::MEMOs, 34, "harmonic1", "harmonic1", "谐波1"},
      {RecordTable::MEMOs, 54, "rq", "time", "时间"},
      {RecordTable::MEMOs, 56, "sin", "sinФ", "sinФ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at " << c.position);
    // Each position indexes the table's FieldList directly, counting from 0.
    const ColumnDescription& field = FieldList(c.table)[c.position];
    EXPECT_STREQ(field.name, c.name);
    // FieldHeading follows the edition in force when it is called, so the same column is read once
    // under each edition.
    SetEdition(Edition::Chinese);
    EXPECT_EQ(FieldHeading(field), QString::fromUtf8(c.chineseHeading));
    SetEdition(Edition::English);
    EXPECT_EQ(FieldHeading(field), QString::fromUtf8(c.heading));
  }
}

}  // namespace
