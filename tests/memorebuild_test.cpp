#include "reports/memorebuild.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/progressbar.h"
#include "support/databasefixture.h"

namespace {

// A MEMOs row of a kind with its record number; the other columns as given.
struct MemoRow {
  int bh;
  int mode;
  std::vector<std::pair<const char*, QVariant>> values;
};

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

}  // namespace
