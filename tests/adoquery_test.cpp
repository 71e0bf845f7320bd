#include "platform/adoquery.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/daycount.h"
#include "platform/errors.h"
#include "support/databasefixture.h"

namespace {

using Queries = DatabaseTest;

const QDateTime start(QDate(2024, 5, 6), QTime(10, 11, 12, 345));

void AppendMemo(TADOTable& memos, int bh, int mode, const QString& harmonic1) {
  memos.Append();
  memos.Fields(0)->SetAsInteger(bh);
  memos.Fields(2)->SetAsInteger(mode);
  memos.Fields(34)->SetAsString(harmonic1);
  memos.Post();
}

// A chart cursor hands over its sample's time stamp as text with 15 significant digits, which
// does not give back the stored double; the lookup still finds the row with that stamp.
TEST_F(Queries, TimeStampLookupsFindTheRowOfThe15DigitText) {
  struct Case {
    const char* table;
    const char* statement;
    const char* key;
  };
  for (const Case& c : {Case{"power", "select max from power where rq=", "max"},
                        Case{"PowerYs", "select bh from powerys where rq=", "bh"},
                        Case{"ThreePowerYs", "select max from threepowerys where rq=", "max"}}) {
    SCOPED_TRACE(c.table);
    const std::unique_ptr<TADOTable> table = OpenTable(QString::fromLatin1(c.table));
    for (int row = 0; row < 40; ++row) {
      table->Append();
      table->FieldByName(QStringLiteral("rq"))->SetAsDateTime(start.addMSecs(row * 37));
      table->Post();
    }
    int textsThatMissTheStoredValue = 0;
    for (table->First(); !table->Eof(); table->Next()) {
      const double stored = table->FieldByName(QStringLiteral("rq"))->AsFloat();
      const QString text = QString::number(stored, 'g', 15);
      if (text.toDouble() != stored) ++textsThatMissTheStoredValue;
      TADOQuery& found = Select(QString::fromLatin1(c.statement) + text);
      ASSERT_EQ(found.RecordCount(), 1) << text.toStdString();
      EXPECT_EQ(found.Fields(0)->AsInteger(),
                table->FieldByName(QString::fromLatin1(c.key))->AsInteger());
    }
    EXPECT_GT(textsThatMissTheStoredValue, 0);

    const double unstored = ToDayCount(start.addMSecs(1));
    TADOQuery& none = Select(QString::fromLatin1(c.statement) + QString::number(unstored, 'g', 15));
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_EQ(none.Fields(0)->AsInteger(), 0);
  }
}

TEST_F(Queries, StoredRecordSelectsPickOneModeInTableOrder) {
  const std::unique_ptr<TADOTable> ADOTable11 = OpenTable(QStringLiteral("MEMOs"));
  AppendMemo(*ADOTable11, 1, 1, QStringLiteral("1"));
  AppendMemo(*ADOTable11, 2, 4, QStringLiteral("2"));
  AppendMemo(*ADOTable11, 3, 1, QStringLiteral("3"));
  AppendMemo(*ADOTable11, 0, 1, QStringLiteral("4"));

  TADOQuery& kind = Select(QStringLiteral("select * from memos where mode=1"));
  ASSERT_EQ(kind.RecordCount(), 3);
  EXPECT_EQ(kind.FieldCount(), 55);
  EXPECT_EQ(kind.Fields(54)->FieldName(), "rq");
  QStringList numbers;
  for (kind.First(); !kind.Eof(); kind.Next()) numbers << kind.Fields(0)->AsString();
  EXPECT_EQ(numbers, QStringList({"1", "3", "0"}));
}

TEST_F(Queries, ReportSelectsOrderTheirRows) {
  const std::unique_ptr<TADOTable> ADOTable3 = OpenTable(QStringLiteral("ThreePowerYs"));
  for (int row = 0; row < 5; ++row) {
    ADOTable3->Append();
    ADOTable3->FieldByName(QStringLiteral("rq"))->SetAsDateTime(start.addSecs(-row));
    ADOTable3->Post();
  }
  TADOQuery& ordered = Select(QStringLiteral("select * from threepowerys  order by rq"));
  ASSERT_EQ(ordered.RecordCount(), 5);
  QList<int> keys;
  for (ordered.First(); !ordered.Eof(); ordered.Next()) {
    keys << ordered.FieldByName(QStringLiteral("max"))->AsInteger();
  }
  EXPECT_EQ(keys, QList<int>({5, 4, 3, 2, 1}));

  EXPECT_EQ(Select(QStringLiteral("select *   from threepowerys")).RecordCount(), 5);
  EXPECT_EQ(Select(QStringLiteral("select * from temp where 1=2")).RecordCount(), 0);
}

// The rows of an opened select stay as they were when it opened, as the store-table rebuild
// needs while a receive batch may empty MEMOs between two copied rows.
TEST_F(Queries, OpenedRowsStayWhenTheTableChanges) {
  const std::unique_ptr<TADOTable> ADOTable11 = OpenTable(QStringLiteral("MEMOs"));
  for (int bh = 1; bh <= 100; ++bh) AppendMemo(*ADOTable11, bh, 4, QString::number(bh));
  TADOQuery source(QStringLiteral("qtemp"));
  source.SetConnection(&ADOConnection1);
  source.SQL().append(QStringLiteral("select * from memos where mode=4"));
  source.Open();
  Exec(QStringLiteral("delete from memos"));
  AppendMemo(*ADOTable11, 500, 4, QStringLiteral("500"));

  ASSERT_EQ(source.RecordCount(), 100);
  int bh = 0;
  for (source.First(); !source.Eof(); source.Next()) {
    ++bh;
    ASSERT_EQ(source.FieldByName(QStringLiteral("bh"))->AsInteger(), bh);
    ASSERT_EQ(source.FieldByName(QStringLiteral("harmonic1"))->AsInteger(), bh);
  }
  EXPECT_EQ(bh, 100);
}

// The rebuild appends to a store table through the report's own query: the rows go to the
// table, values pass unchanged (null as null), and the query shows them at once.
TEST_F(Queries, RowsAppendedThroughASelectGoToItsTable) {
  TADOQuery ADOQuery1(QStringLiteral("ADOQuery1"));
  ADOQuery1.SetConnection(&ADOConnection1);
  ADOQuery1.SQL().append(QStringLiteral("select * from powermemo"));
  ADOQuery1.Open();
  ASSERT_EQ(ADOQuery1.RecordCount(), 0);
  for (int bh : {9, 3}) {
    ADOQuery1.Append();
    ADOQuery1.FieldByName(QStringLiteral("mode"))->SetValue(QVariant(qlonglong{bh}));
    ADOQuery1.FieldByName(QStringLiteral("voltage_max;"))->SetValue(230.5);
    ADOQuery1.FieldByName(QStringLiteral("voltage"))->SetValue(QVariant());
    ADOQuery1.Post();
    EXPECT_EQ(ADOQuery1.FieldByName(QStringLiteral("mode"))->AsInteger(), bh);
  }
  EXPECT_EQ(ADOQuery1.RecordCount(), 2);
  EXPECT_EQ(ADOQuery1.FieldByName(QStringLiteral("max"))->AsInteger(), 2);
  EXPECT_EQ(ADOQuery1.FieldByName(QStringLiteral("voltage_max;"))->DataType(), ftFloat);

  const std::unique_ptr<TADOTable> ADOTable6 = OpenTable(QStringLiteral("powermemo"));
  ASSERT_EQ(ADOTable6->RecordCount(), 2);
  EXPECT_EQ(ADOTable6->FieldByName(QStringLiteral("voltage_max;"))->AsFloat(), 230.5);
  EXPECT_TRUE(ADOTable6->FieldByName(QStringLiteral("voltage"))->IsNull());

  ADOQuery1.Close();
  ADOQuery1.SQL().clear();
  ADOQuery1.SQL().append(QStringLiteral("select * from powermemo  order by mode"));
  ADOQuery1.Open();
  EXPECT_EQ(ADOQuery1.FieldByName(QStringLiteral("mode"))->AsInteger(), 3);

  TADOQuery& count = Select(QStringLiteral("select count(*) from powermemo"));
  EXPECT_EQ(count.Fields(0)->AsInteger(), 2);
  EXPECT_THROW(count.Append(), DatabaseError);
}

TEST_F(Queries, StatementErrorsCarryTheEnginesMessage) {
  struct Case {
    const char* statement;
    bool open;  // Open, else ExecSQL
    const char* message;
  };
  for (const Case& c : {
           Case{"delete from nosuch", false, "no such table: nosuch"},
           Case{"select * from nosuch", true, "no such table: nosuch"},
           Case{"select nosuch from power", true, "no such column: nosuch"},
           Case{"ALTER TABLE nosuch ALTER COLUMN [max] COUNTER (1,1)", false,
                "no such table: nosuch"},
           Case{"ALTER TABLE power ALTER COLUMN [bh] COUNTER (1,1)", false, "no such column: bh"},
           Case{"delete from power", true, "qtemp: CommandText does not return a result set"},
       }) {
    SCOPED_TRACE(c.statement);
    qtemp.Close();
    qtemp.SQL() = QStringList{QString::fromLatin1(c.statement)};
    try {
      c.open ? qtemp.Open() : void(qtemp.ExecSQL());
      ADD_FAILURE() << "no error";
    } catch (const DatabaseError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_FALSE(qtemp.Active());
  }
}

}  // namespace
