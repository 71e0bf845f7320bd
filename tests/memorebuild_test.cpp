#include "reports/memorebuild.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/errors.h"
#include "platform/progressbar.h"
#include "support/databasefixture.h"

namespace {

// A MEMOs row of a kind with its record number; the other columns as given.
struct MemoRow {
  int bh;
  int mode;
  std::vector<std::pair<const char*, QVariant>> values;
};

// Runs work while a rebuild lets the user interface handle its messages, each time until work
// returns true.
class DuringTheRebuild {
 public:
  explicit DuringTheRebuild(std::function<bool()> work) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this, work = std::move(work)] {
      if (!done_) done_ = work();
    });
    timer_.start();
  }
  bool Done() const { return done_; }

 private:
  QTimer timer_;
  bool done_ = false;
};

// A receive batch's writes: a live record, a stored record and the deletion of stored records of
// three-phase power, on the connection's own data sets.
void WriteAsAReceiveBatch(TADOConnection& connection) {
  TADOTable live(QStringLiteral("ADOTable1"));
  live.SetConnection(&connection);
  live.SetTableName(QStringLiteral("power"));
  live.Open();
  live.Append();
  live.FieldByName(QStringLiteral("voltage"))->SetAsString(QStringLiteral("230.0"));
  live.Post();
  TADOTable memos(QStringLiteral("ADOTable11"));
  memos.SetConnection(&connection);
  memos.SetTableName(QStringLiteral("MEMOs"));
  memos.Open();
  memos.Append();
  memos.FieldByName(QStringLiteral("bh"))->SetAsInteger(50);
  memos.FieldByName(QStringLiteral("mode"))->SetAsInteger(2);
  memos.Post();
  TADOQuery qtemp(QStringLiteral("qtemp"));
  qtemp.SetConnection(&connection);
  qtemp.SQL().append(QStringLiteral("delete from memos where mode=3"));
  qtemp.ExecSQL();
}

// In a process of its own: rebuilds the store table of single-phase power, while a receive batch
// runs once the rebuild has posted two rows, and ends the process at once when it has posted four.
void RebuildUntilACrash(const QString& connectionString) {
  TADOConnection connection;
  connection.SetConnectionString(connectionString);
  TADOQuery scratch(QStringLiteral("qtemp"));
  scratch.SetConnection(&connection);
  TADOQuery store(QStringLiteral("ADOQuery1"));
  store.SetConnection(&connection);
  store.SQL().append(QStringLiteral("select * from powermemo"));
  const DuringTheRebuild batch([&] {
    if (!store.Active() || store.RecordCount() < 2) return false;
    WriteAsAReceiveBatch(connection);
    return true;
  });
  const DuringTheRebuild crash([&] {
    if (store.Active() && store.RecordCount() >= 4) std::_Exit(7);
    return false;
  });
  const MemoRebuildTarget targets[] = {{1, store}};
  RebuildMemoTables(targets, scratch);
}

class MemoRebuildTest : public DatabaseTest {
 protected:
  void AddMemos(const std::vector<MemoRow>& rows) {
    auto memos = OpenTable(QStringLiteral("MEMOs"));
    for (const MemoRow& row : rows) {
      memos->Append();
      memos->FieldByName(QStringLiteral("bh"))->SetValue(row.bh);
      memos->FieldByName(QStringLiteral("mode"))->SetValue(row.mode);
      memos->FieldByName(QStringLiteral("modename"))->SetValue(QStringLiteral("stored"));
      for (const auto& [column, value] : row.values) {
        memos->FieldByName(QString::fromLatin1(column))->SetValue(value);
      }
      memos->Post();
    }
  }

  // A query on the store table as a report or the export holds it.
  std::unique_ptr<TADOQuery> StoreQuery(const char* table) {
    auto query = std::make_unique<TADOQuery>(QStringLiteral("ADOQuery1"));
    query->SetConnection(&ADOConnection1);
    query->SQL() << QStringLiteral("select * from %1").arg(QString::fromLatin1(table));
    return query;
  }

  void Rebuild(int kind, TCustomADODataSet& target, TProgressBar* bar = nullptr) {
    const MemoRebuildTarget targets[] = {{kind, target}};
    RebuildMemoTables(targets, qtemp, bar);
  }

  // Six stored records of single-phase power, bh 1 to 6, of which the last cannot be copied (its
  // voltage is a text), and a stored record of three-phase power.
  void AddMemosFailingAtTheSixth() {
    std::vector<MemoRow> rows;
    for (int bh = 1; bh <= 6; ++bh) rows.push_back({bh, 1, {{"voltage", 200.0 + bh}}});
    rows.push_back({7, 3, {}});
    AddMemos(rows);
    Exec(QStringLiteral("update memos set voltage = 'no number' where bh = 6"));
  }

  // The values of one column of a table in its key order, as texts ("null" for null).
  QStringList Column(const char* table, const char* column) {
    QStringList values;
    QSqlQuery query =
        ADOConnection1.Execute({QStringLiteral("SELECT \"%1\" FROM %2 ORDER BY rowid")
                                    .arg(QString::fromLatin1(column), QString::fromLatin1(table)),
                                {}});
    while (query.next()) {
      values << (query.value(0).isNull() ? QStringLiteral("null") : query.value(0).toString());
    }
    return values;
  }
};

TEST_F(MemoRebuildTest, CopiesTheRowsOfItsKindColumnByColumnAndLeavesTheTargetOpen) {
  AddMemos({{7,
             1,
             {{"voltage", 230.5},
              {"voltage_max", 231.0},
              {"reactive_power", 0.25},
              {"volt_amp_real_index", 2},
              {"rq", 45000.5},
              {"harmonic1", 9.0}}},
            {3, 4, {{"harmonic1", 1.5}, {"harmonic20", 0.5}, {"THD_F", 4.0}}},
            {8, 1, {{"voltage", 229.0}}},
            {5, 5, {{"harmonic2", 2.5}}}});
  auto power = StoreQuery("powermemo");
  Rebuild(1, *power);

  EXPECT_TRUE(power->Active());
  EXPECT_EQ(power->RecordCount(), 2);
  EXPECT_EQ(Column("powermemo", "mode"), QStringList({"7", "8"}));
  EXPECT_EQ(Column("powermemo", "voltage"), QStringList({"230.5", "229"}));
  EXPECT_EQ(Column("powermemo", "voltage_max;"), QStringList({"231", "null"}));
  EXPECT_EQ(Column("powermemo", "reactive_powe"), QStringList({"0.25", "null"}));
  EXPECT_EQ(Column("powermemo", "volt_amp_real_index"), QStringList({"2", "null"}));
  EXPECT_EQ(Column("powermemo", "rq"), QStringList({"45000.5", "null"}));

  auto current = StoreQuery("dlxbmemo");
  Rebuild(4, *current);
  EXPECT_EQ(Column("dlxbmemo", "mode"), QStringList({"3"}));
  EXPECT_EQ(Column("dlxbmemo", "current1"), QStringList({"1.5"}));
  EXPECT_EQ(Column("dlxbmemo", "current20"), QStringList({"0.5"}));
  EXPECT_EQ(Column("dlxbmemo", "THD_F"), QStringList({"4"}));

  auto voltage = StoreQuery("dyxbmemo");
  Rebuild(5, *voltage);
  EXPECT_EQ(Column("dyxbmemo", "vol2"), QStringList({"2.5"}));
}

TEST_F(MemoRebuildTest, EveryKindCopiesIntoItsOwnTable) {
  const char* const tables[] = {"powermemo", "powerysmemo", "ThreePowerysmemo", "dlxbmemo",
                                "dyxbmemo"};
  AddMemos({{1, 1, {}},
            {2, 2, {{"phase_angle", 12.5}}},
            {3, 3, {{"three_phasevol_status", 1}, {"reactive_power_factor", 0.5}}},
            {4, 4, {}},
            {5, 5, {}}});
  std::vector<std::unique_ptr<TADOQuery>> queries;
  std::vector<MemoRebuildTarget> targets;
  for (int kind = 1; kind <= 5; ++kind) {
    queries.push_back(StoreQuery(tables[kind - 1]));
    targets.push_back({kind, *queries.back()});
  }
  TProgressBar bar;
  RebuildMemoTables(targets, qtemp, &bar);
  for (int kind = 1; kind <= 5; ++kind) {
    EXPECT_EQ(Column(tables[kind - 1], "mode"), QStringList({QString::number(kind)}));
  }
  EXPECT_EQ(Column("powerysmemo", "phase_angle"), QStringList({"12.5"}));
  EXPECT_EQ(Column("ThreePowerysmemo", "three_phasevol_status"), QStringList({"1"}));
  EXPECT_EQ(Column("ThreePowerysmemo", "reactive_power_factor"), QStringList({"0.5"}));
}

TEST_F(MemoRebuildTest, AKindWithoutRowsEmptiesItsTable) {
  AddMemos({{1, 1, {}}});
  auto power = StoreQuery("powermemo");
  Rebuild(1, *power);
  AddMemos({{2, 2, {}}});
  Exec(QStringLiteral("delete from memos where mode=1"));
  TProgressBar bar;
  bar.SetPosition(50);
  Rebuild(1, *power, &bar);
  EXPECT_EQ(power->RecordCount(), 0);
  EXPECT_EQ(Column("powermemo", "mode"), QStringList());
  EXPECT_EQ(bar.Max(), 0);
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(MemoRebuildTest, RebuildingAgainGivesTheSameRowsWithNewCounters) {
  AddMemos({{0, 1, {{"voltage", 1.0}}}, {0, 1, {{"voltage", 2.0}}}, {0, 1, {}}});
  auto power = StoreQuery("powermemo");
  Rebuild(1, *power);
  const QStringList first = Column("powermemo", "max");
  Rebuild(1, *power);
  EXPECT_EQ(Column("powermemo", "mode"), QStringList({"0", "0", "0"}));
  EXPECT_EQ(Column("powermemo", "voltage"), QStringList({"1", "2", "null"}));
  EXPECT_EQ(Column("powermemo", "max"), QStringList({"4", "5", "6"}));
  EXPECT_EQ(first, QStringList({"1", "2", "3"}));
}

TEST_F(MemoRebuildTest, TheProgressBarStepsOncePerRowAndStartsAgainPastItsMaximum) {
  std::vector<MemoRow> rows;
  for (int n = 0; n < 25; ++n) rows.push_back({n, 2, {}});
  AddMemos(rows);
  auto factor = StoreQuery("powerysmemo");
  TProgressBar bar;
  bar.SetVisible(false);
  Rebuild(2, *factor, &bar);
  // 10, 20, then past 25 back to 0, and so on for 25 steps.
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(bar.Max(), 25);
  EXPECT_EQ(bar.Position(), 10);
  EXPECT_EQ(factor->RecordCount(), 25);
}

// A failure rolls back the kind's emptying and rows: the store table is as it was before.
TEST_F(MemoRebuildTest, AFailedRebuildLeavesTheStoreTableAsItWas) {
  AddMemos({{11, 1, {}}, {12, 1, {}}});
  auto power = StoreQuery("powermemo");
  Rebuild(1, *power);
  const QStringList counters = Column("powermemo", "max");
  Exec(QStringLiteral("delete from memos"));
  AddMemosFailingAtTheSixth();

  EXPECT_THROW(Rebuild(1, *power), ConversionError);
  EXPECT_EQ(Column("powermemo", "mode"), QStringList({"11", "12"}));
  EXPECT_EQ(Column("powermemo", "max"), counters);
  EXPECT_EQ(CommittedValue(QStringLiteral("SELECT count(*) FROM powermemo")).toInt(), 2);
  EXPECT_FALSE(power->Active()) << "it held rows that are gone";
  Rebuild(2, *StoreQuery("powerysmemo"));
  EXPECT_EQ(CommittedValue(QStringLiteral("SELECT count(*) FROM powerysmemo")).toInt(), 0)
      << "another rebuild runs";
}

// A receive batch that runs between two rows writes on its own: its rows are in the file at once
// and stay when the rebuild then fails. The rebuild's rows posted before the batch stay too; those
// posted after it go with the failure.
TEST_F(MemoRebuildTest, AWriterBetweenTwoRowsKeepsItsRowsWhenTheRebuildFails) {
  AddMemosFailingAtTheSixth();
  auto power = StoreQuery("powermemo");
  int postedBefore = 0;
  const DuringTheRebuild batch([&] {
    if (!power->Active() || power->RecordCount() < 2) return false;
    postedBefore = power->RecordCount();
    WriteAsAReceiveBatch(ADOConnection1);
    EXPECT_EQ(CommittedValue(QStringLiteral("SELECT count(*) FROM power")).toInt(), 1);
    return true;
  });
  EXPECT_THROW(Rebuild(1, *power), ConversionError);

  ASSERT_TRUE(batch.Done());
  EXPECT_EQ(postedBefore, 2);
  EXPECT_EQ(CommittedValue(QStringLiteral("SELECT count(*) FROM power")).toInt(), 1);
  EXPECT_EQ(CommittedValue(QStringLiteral("SELECT group_concat(bh) FROM memos")).toString(),
            "1,2,3,4,5,6,50");
  EXPECT_EQ(Column("powermemo", "mode"), QStringList({"1", "2"}));
  EXPECT_EQ(CommittedValue(QStringLiteral("SELECT count(*) FROM powermemo")).toInt(), 2);
}

// A live row that a decoder posts during a rebuild survives a crash of the program right after,
// however far the rebuild has gone: the rebuild's own rows since the batch are lost with it, to
// be rebuilt at the next print or export.
TEST_F(MemoRebuildTest, ARowPostedDuringARebuildSurvivesACrash) {
  std::vector<MemoRow> rows;
  for (int bh = 1; bh <= 10; ++bh) rows.push_back({bh, 1, {}});
  AddMemos(rows);
  ADOConnection1.Close();
  const QString connectionString = ConnectionStringFor(file);
  EXPECT_EXIT(RebuildUntilACrash(connectionString), ::testing::ExitedWithCode(7), "");
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT count(*) FROM power")).toInt(), 1);
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT count(*) FROM memos WHERE bh = 50")).toInt(), 1);
  EXPECT_EQ(Column("powermemo", "mode"), QStringList({"1", "2"}));
}

}  // namespace
