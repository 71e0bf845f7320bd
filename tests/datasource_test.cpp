/*
 * Tests how a TDataSource reports its data set to listeners: which of DataSetChanged,
 * RecordAppended and RecordChanged fire, in what order, and when nothing fires. The table, source
 * and row helpers come from DataAwareTest; Listen records signal names and Heard returns and
 * clears them, so each step is checked only against its own signals.
 */
#include "platform/datasource.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "support/dataawarefixture.h"

namespace {

class DataSourceTest : public DataAwareTest {
 protected:
  // Records the signals of a data source, in order.
  void Listen(TDataSource& source) {
    QObject::connect(&source, &TDataSource::DataSetChanged, [this] { heard << "changed"; });
    QObject::connect(&source, &TDataSource::RecordAppended, [this] { heard << "appended"; });
    QObject::connect(&source, &TDataSource::RecordChanged, [this] { heard << "record"; });
  }

  QStringList Heard() { return std::exchange(heard, {}); }

  QStringList heard;
};

// Each change is heard once, after the data set has made it; moves that stay put are not heard.
TEST_F(DataSourceTest, ChangesAreHeardInOrder) {
  Listen(DataSource1);
  struct Step {
    const char* what;
    std::function<void()> run;
    QStringList heard;
    int recNo;
  };
  // An append alone is silent and its post reports appended then record; moving away from an
  // unposted append posts it first, adding a second record. Moves clamped at either end, a
  // repeated locate and a failed locate stay silent, and only the first of two closes or opens
  // reports changed; a recNo of -1 skips the check while closed.
  const std::vector<Step> steps{
      {"append starts", [&] { ADOTable1.Append(); }, {}, 0},
      {"post", [&] { ADOTable1.Post(); }, {"appended", "record"}, 1},
      {"append and post", [&] { AppendPowerRow(1); }, {"appended", "record"}, 2},
      {"posted by a move",
       [&] { (ADOTable1.Append(), ADOTable1.First()); },
       {"appended", "record", "record"},
       1},
      {"first on the first", [&] { ADOTable1.First(); }, {}, 1},
      {"move back past the start", [&] { ADOTable1.MoveBy(-5); }, {}, 1},
      {"last", [&] { ADOTable1.Last(); }, {"record"}, 3},
      {"next at the end", [&] { ADOTable1.Next(); }, {}, 3},
      {"move by", [&] { ADOTable1.MoveBy(-2); }, {"record"}, 1},
      {"locate", [&] { ADOTable1.Locate(QStringLiteral("max"), 2); }, {"record"}, 2},
      {"locate where it stands", [&] { ADOTable1.Locate(QStringLiteral("max"), 2); }, {}, 2},
      {"locate nothing", [&] { ADOTable1.Locate(QStringLiteral("max"), 99); }, {}, 2},
      {"close", [&] { ADOTable1.Close(); }, {"changed"}, -1},
      {"close again", [&] { ADOTable1.Close(); }, {}, -1},
      {"open", [&] { ADOTable1.Open(); }, {"changed"}, 1},
      {"open again", [&] { ADOTable1.Open(); }, {}, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.run();
    EXPECT_EQ(Heard(), step.heard);
    if (step.recNo >= 0) {
      EXPECT_EQ(ADOTable1.RecNo(), step.recNo);
    }
  }
}

// A grid reads other records than the current one: each read sees its own record, and neither
// the current record nor the listeners notice.
TEST_F(DataSourceTest, DrawnRecordsAreReadSilently) {
  Reopen(150);
  // The current record is now 101, counted from 1; each TDrawnRecord moves it to row + 1 only
  // while the object lives, and sends no signal.
  ADOTable1.MoveBy(100);
  Listen(DataSource1);
  TField* truePower = ADOTable1.FieldByName(QStringLiteral("true_power"));
  for (int row : {0, 63, 64, 149, 100, 1}) {
    SCOPED_TRACE(row);
    const TDrawnRecord drawn(ADOTable1, row);
    EXPECT_EQ(truePower->DisplayText(), PowerRowText(row));
    EXPECT_EQ(ADOTable1.RecNo(), row + 1);
  }
  EXPECT_EQ(ADOTable1.RecNo(), 101);
  EXPECT_EQ(truePower->DisplayText(), PowerRowText(100));
  EXPECT_EQ(Heard(), QStringList());

  // Rows outside 0 to 149, a pending append and a closed data set all throw DatabaseError.
  for (int row : {-1, 150}) EXPECT_THROW(TDrawnRecord(ADOTable1, row), DatabaseError);
  ADOTable1.Append();
  EXPECT_THROW(TDrawnRecord(ADOTable1, 0), DatabaseError);
  ADOTable1.Close();
  EXPECT_THROW(TDrawnRecord(ADOTable1, 0), DatabaseError);
}

TEST_F(DataSourceTest, BindingAndDataSetsThatGoFirst) {
  Listen(DataSource1);
  // Binding the data set the source already has reports nothing; unbinding reports changed, and
  // after that the source hears no appends.
  DataSource1.SetDataSet(&ADOTable1);
  EXPECT_EQ(Heard(), QStringList());
  DataSource1.SetDataSet(nullptr);
  EXPECT_EQ(Heard(), QStringList{"changed"});
  AppendPowerRow(0);
  EXPECT_EQ(Heard(), QStringList());

  auto table = std::make_unique<TADOTable>(QStringLiteral("ADOTable2"));
  table->SetConnection(&ADOConnection1);
  table->SetTableName(QStringLiteral("PowerYs"));
  table->Open();
  DataSource1.SetDataSet(table.get());
  EXPECT_EQ(Heard(), QStringList{"changed"});
  // Destroying a bound table unbinds the source and reports changed.
  table.reset();
  EXPECT_EQ(DataSource1.DataSet(), nullptr);
  EXPECT_EQ(Heard(), QStringList{"changed"});
}

// A listener that unbinds another data source while hearing an event: the other hears no more.
TEST_F(DataSourceTest, ASourceUnboundDuringAnEventHearsNoMore) {
  TDataSource DataSource2;
  DataSource2.SetDataSet(&ADOTable1);
  QObject::connect(&DataSource1, &TDataSource::RecordChanged,
                   [&] { DataSource2.SetDataSet(nullptr); });
  Listen(DataSource2);
  AppendPowerRow(0);
  // DataSource2 hears appended, then changed from its own unbinding, but not the record signal
  // that DataSource1 was handling.
  EXPECT_EQ(Heard(), QStringList({"appended", "changed"}));
}

}  // namespace
