/*
 * Tests a read-only TDBEdit bound to one field through a TDataSource: its text follows the current
 * record of the fixture's table and is empty whenever there is no record, data set, field or
 * readable text.
 */
#include "platform/dbedit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "support/dataawarefixture.h"

namespace {

using DBEditTest = DataAwareTest;

TEST_F(DBEditTest, ShowsTheCurrentRecordAndFollowsIt) {
  Reopen(150);
  TDBEdit edit;
  edit.SetDataSource(&DataSource1);
  // The field name is given in upper case, yet the edit shows the true_power text.
  edit.SetDataField(QStringLiteral("TRUE_POWER"));
  EXPECT_TRUE(edit.isReadOnly());
  struct Step {
    const char* what;
    std::function<void()> run;
    int row;
  };
  // Each step names the 0-based row the edit must show; a TDrawnRecord on row 7 leaves it on row
  // 2, and reopening returns it to row 0.
  for (const Step& step : std::initializer_list<Step>{
           {"bound", [] {}, 0},
           {"next", [&] { ADOTable1.Next(); }, 1},
           {"move by", [&] { ADOTable1.MoveBy(70); }, 71},
           {"last", [&] { ADOTable1.Last(); }, 149},
           {"locate", [&] { ADOTable1.Locate(QStringLiteral("max"), 3); }, 2},
           {"drawn elsewhere", [&] { TDrawnRecord drawn(ADOTable1, 7); }, 2},
           {"appended", [&] { AppendPowerRow(150); }, 150},
           {"reopened", [&] { (ADOTable1.Close(), ADOTable1.Open()); }, 0},
           {"first", [&] { (ADOTable1.Last(), ADOTable1.First()); }, 0},
       }) {
    SCOPED_TRACE(step.what);
    step.run();
    EXPECT_EQ(edit.text(), PowerRowText(step.row));
  }
  edit.SetDataField(QStringLiteral("volt_amp_real_index"));
  EXPECT_EQ(edit.text(), "0");
}

TEST_F(DBEditTest, EmptyWithoutARecordToShow) {
  auto table = std::make_unique<TADOTable>(QStringLiteral("ADOTable2"));
  table->SetConnection(&ADOConnection1);
  table->SetTableName(QStringLiteral("PowerYs"));
  auto source = std::make_unique<TDataSource>();
  TDBEdit edit;
  edit.SetDataField(QStringLiteral("true_power"));
  edit.SetDataSource(&DataSource1);

  EXPECT_EQ(edit.text(), "") << "open, no rows";
  AppendPowerRow(0);
  EXPECT_EQ(edit.text(), PowerRowText(0));
  ADOTable1.Close();
  EXPECT_EQ(edit.text(), "") << "closed";
  ADOTable1.Open();
  EXPECT_EQ(edit.text(), PowerRowText(0));
  edit.SetDataField(QStringLiteral("no_such_field"));
  EXPECT_EQ(edit.text(), "") << "no such field";
  edit.SetDataField(QStringLiteral("true_power"));

  edit.SetDataSource(source.get());
  EXPECT_EQ(edit.text(), "") << "a source without a data set";
  source->SetDataSet(&ADOTable1);
  EXPECT_EQ(edit.text(), PowerRowText(0));
  // ADOTable2 is never opened, so binding to it leaves the edit empty.
  source->SetDataSet(table.get());
  EXPECT_EQ(edit.text(), "") << "a closed data set without the field";
  source->SetDataSet(&ADOTable1);
  ADOTable1.FieldByName(QStringLiteral("true_power"))->OnGetText = [](TField*, QString&, bool) {
    throw std::runtime_error("handler fails");
  };
  // The close and open make the edit read the field again through the failing handler, and the
  // exception leaves the text empty.
  ADOTable1.Close();
  ADOTable1.Open();
  EXPECT_EQ(edit.text(), "") << "a failing handler";
  ADOTable1.FieldByName(QStringLiteral("true_power"))->OnGetText = nullptr;
  ADOTable1.Close();
  ADOTable1.Open();
  // Without an OnGetText handler the text is the value formatted to at most 15 significant digits.
  EXPECT_EQ(edit.text(), QString::number(PowerRowValue(0), 'g', 15));
  source.reset();
  EXPECT_EQ(edit.text(), "") << "the source went";
  EXPECT_EQ(edit.DataSource(), nullptr);
}

}  // namespace
