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

// The store-table rebuild reads its source a row at a time while a receive batch may run in
// between: it may empty MEMOs, delete or change part of it, and append rows that get the keys of
// deleted ones. The source goes on with the rows it selected, in order, and can go back over
// them. The kind is one row in three, so that its rows are scattered over MEMOs.
TEST_F(Queries, RowsBeingReadStayWhenOthersDeleteOrChangeThem) {
  for (const char* change : {"delete from memos", "delete from memos where bh > 30",
                             "update memos set harmonic1 = -1"}) {
    SCOPED_TRACE(change);
    Exec(QStringLiteral("delete from memos"));
    const std::unique_ptr<TADOTable> ADOTable11 = OpenTable(QStringLiteral("MEMOs"));
    for (int bh = 1; bh <= 300; ++bh) {
      AppendMemo(*ADOTable11, bh, bh % 3 == 0 ? 4 : bh % 3, QString::number(bh));
    }
    TADOQuery source(QStringLiteral("qtemp"));
    source.SetConnection(&ADOConnection1);
    source.SQL().append(QStringLiteral("select * from memos where mode=4"));
    source.Open();
    ASSERT_EQ(source.RecordCount(), 100);
    const auto harmonic1 = [&] {
      return source.FieldByName(QStringLiteral("harmonic1"))->AsInteger();
    };

    int row = 0;
    for (source.First(); row < 70; source.Next()) ASSERT_EQ(harmonic1(), 3 * ++row);
    Exec(QString::fromLatin1(change));
    for (int bh = 901; bh <= 910; ++bh) AppendMemo(*ADOTable11, bh, 4, QString::number(bh));
    for (; !source.Eof(); source.Next()) ASSERT_EQ(harmonic1(), 3 * ++row);
    EXPECT_EQ(row, 100);
    EXPECT_EQ(source.RecordCount(), 100);
    source.First();
    EXPECT_EQ(harmonic1(), 3);
    EXPECT_EQ(source.MoveBy(50), 50);
    EXPECT_EQ(harmonic1(), 153);
    EXPECT_EQ(source.FieldByName(QStringLiteral("bh"))->AsInteger(), 153);
  }
}

// A query copies its rows only when a statement is about to take or change rows of its own table,
// and drops the copy when it closes.
TEST_F(Queries, AQueryCopiesItsRowsOnlyBeforeItsOwnTableLosesRows) {
  const auto copies = [&] {
    return EngineValue(QStringLiteral("SELECT count(*) FROM temp.sqlite_master")).toInt();
  };
  const std::unique_ptr<TADOTable> ADOTable1 = OpenTable(QStringLiteral("power"));
  for (int row = 0; row < 5; ++row) {
    ADOTable1->Append();
    ADOTable1->FieldByName(QStringLiteral("rq"))->SetAsDateTime(start.addSecs(-row));
    ADOTable1->Post();
  }
  TADOQuery ADOQuery1(QStringLiteral("ADOQuery1"));
  ADOQuery1.SetConnection(&ADOConnection1);
  ADOQuery1.SQL().append(QStringLiteral("select * from power order by rq"));
  ADOQuery1.Open();
  Exec(QStringLiteral("delete from dlxb"));
  Exec(QStringLiteral("ALTER TABLE power ALTER COLUMN [max] COUNTER (1,1)"));
  EXPECT_EQ(copies(), 0);
  Exec(QStringLiteral("delete from power"));
  EXPECT_EQ(copies(), 1);
  QList<int> keys;
  for (ADOQuery1.First(); !ADOQuery1.Eof(); ADOQuery1.Next()) {
    keys << ADOQuery1.FieldByName(QStringLiteral("max"))->AsInteger();
  }
  EXPECT_EQ(keys, QList<int>({5, 4, 3, 2, 1}));
  ADOQuery1.Close();
  EXPECT_EQ(copies(), 0);
}

// An open query holds no read transaction between its reads, so that the write-ahead log can be
// emptied into the file whenever another connection asks, however long the query stays open.
TEST_F(Queries, AnOpenQueryLetsTheLogBeEmptied) {
  const std::unique_ptr<TADOTable> ADOTable4 = OpenTable(QStringLiteral("dlxb"));
  for (int row = 0; row < 100; ++row) {
    ADOTable4->Append();
    ADOTable4->Post();
  }
  TADOQuery& report = Select(QStringLiteral("select * from dlxb order by rq"));
  report.MoveBy(70);
  EXPECT_EQ(report.FieldByName(QStringLiteral("max"))->AsInteger(), 71);

  TADOConnection other;
  other.SetConnectionString(ConnectionStringFor(file));
  QSqlQuery checkpoint = other.Execute({QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {}});
  ASSERT_TRUE(checkpoint.next());
  EXPECT_EQ(checkpoint.value(0).toInt(), 0) << "the checkpoint was held back";
  EXPECT_EQ(checkpoint.value(1).toInt(), 0) << "frames left in the log";
}

// Rows of equal value keep the table's order, whichever the direction.
TEST_F(Queries, OrderingTiesKeepTheTablesOrder) {
  const std::unique_ptr<TADOTable> ADOTable3 = OpenTable(QStringLiteral("ThreePowerYs"));
  for (int row = 1; row <= 6; ++row) {
    ADOTable3->Append();
    ADOTable3->FieldByName(QStringLiteral("rq"))->SetAsDateTime(start.addSecs(row % 2));
    ADOTable3->Post();
  }
  struct Case {
    const char* statement;
    QList<int> keys;
  };
  for (const Case& c :
       {Case{"select * from threepowerys order by rq", {2, 4, 6, 1, 3, 5}},
        Case{"select * from threepowerys order by rq desc", {1, 3, 5, 2, 4, 6}},
        Case{"select * from threepowerys order by rq desc, [max] desc", {5, 3, 1, 6, 4, 2}},
        Case{"select max from threepowerys where rq > 0", {1, 2, 3, 4, 5, 6}}}) {
    SCOPED_TRACE(c.statement);
    TADOQuery& ordered = Select(QString::fromLatin1(c.statement));
    QList<int> keys;
    for (ordered.First(); !ordered.Eof(); ordered.Next()) {
      keys << ordered.FieldByName(QStringLiteral("max"))->AsInteger();
    }
    EXPECT_EQ(keys, c.keys);
  }
}

// The report's query keeps the rows appended through it when its table is emptied meanwhile (a
// second rebuild started from within the first); later rows still go to the table, and another
// writer's rows do not show.
TEST_F(Queries, RowsAppendedThroughAQueryStayWhenItsTableIsEmptied) {
  TADOQuery ADOQuery1(QStringLiteral("ADOQuery1"));
  ADOQuery1.SetConnection(&ADOConnection1);
  ADOQuery1.SQL().append(QStringLiteral("select * from powermemo"));
  ADOQuery1.Open();
  const auto appendMode = [&](int mode) {
    ADOQuery1.Append();
    ADOQuery1.FieldByName(QStringLiteral("mode"))->SetAsInteger(mode);
    ADOQuery1.Post();
    return ADOQuery1.FieldByName(QStringLiteral("mode"))->AsInteger();
  };
  for (int mode = 1; mode <= 70; ++mode) ASSERT_EQ(appendMode(mode), mode);
  const std::unique_ptr<TADOTable> other = OpenTable(QStringLiteral("powermemo"));
  other->Append();
  other->Post();
  Exec(QStringLiteral("delete from powermemo"));
  EXPECT_EQ(appendMode(71), 71);

  ASSERT_EQ(ADOQuery1.RecordCount(), 71);
  int mode = 0;
  for (ADOQuery1.First(); !ADOQuery1.Eof(); ADOQuery1.Next()) {
    ASSERT_EQ(ADOQuery1.FieldByName(QStringLiteral("mode"))->AsInteger(), ++mode);
  }
  EXPECT_TRUE(ADOQuery1.Locate(QStringLiteral("mode"), 64));
  EXPECT_EQ(ADOQuery1.RecNo(), 64);
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT group_concat(mode) FROM powermemo")).toString(),
            "71");
}

// A select that copies its rows when it opens, here for its limit, takes appended rows as well.
TEST_F(Queries, ACopiedSelectFromOneTableTakesAppendedRows) {
  TADOQuery& limited = Select(QStringLiteral("select * from powermemo where mode >= 0 limit 10"));
  limited.Append();
  limited.FieldByName(QStringLiteral("mode"))->SetAsInteger(5);
  limited.Post();
  EXPECT_EQ(limited.RecordCount(), 1);
  EXPECT_EQ(limited.FieldByName(QStringLiteral("mode"))->AsInteger(), 5);
  EXPECT_EQ(limited.FieldByName(QStringLiteral("max"))->DataType(), ftAutoInc);
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT mode FROM powermemo")).toInt(), 5);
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

// A query reads the columns asked for so far: a column asked for first on rows already read, and
// after the query has copied its rows, reads the values of those rows.
TEST_F(Queries, AColumnAskedForLateReadsTheValuesOfItsRows) {
  const std::unique_ptr<TADOTable> ADOTable1 = OpenTable(QStringLiteral("power"));
  for (int row = 1; row <= 150; ++row) {
    ADOTable1->Append();
    ADOTable1->FieldByName(QStringLiteral("voltage"))->SetAsInteger(row);
    ADOTable1->FieldByName(QStringLiteral("current"))->SetAsInteger(1000 + row);
    ADOTable1->FieldByName(QStringLiteral("voltage_max;"))->SetAsInteger(2000 + row);
    ADOTable1->Post();
  }
  for (const char* statement :
       {"select * from power", "select voltage, `voltage_max;`, current from power where max > 0",
        "select voltage + 0 as voltage, `voltage_max;`, current from power"}) {
    SCOPED_TRACE(statement);
    Exec(QStringLiteral(
        "update power set current = voltage + 1000, `voltage_max;` = voltage + 2000"));
    TADOQuery query(QStringLiteral("ADOQuery1"));
    query.SetConnection(&ADOConnection1);
    query.SQL().append(QString::fromLatin1(statement));
    query.Open();
    const auto value = [&](const char* field) {
      return query.FieldByName(QString::fromLatin1(field))->AsInteger();
    };
    for (int row = 1; row <= 100; ++row, query.Next()) ASSERT_EQ(value("voltage"), row);
    EXPECT_EQ(value("current"), 1101);
    query.MoveBy(-91);
    EXPECT_EQ(value("current"), 1010);
    EXPECT_EQ(value("voltage"), 10);
    query.MoveBy(120);
    EXPECT_EQ(value("current"), 1130);
    Exec(QStringLiteral("update power set current = -1, `voltage_max;` = -1"));
    query.MoveBy(-125);
    EXPECT_EQ(value("voltage_max;"), 2005);
    EXPECT_EQ(value("current"), 1005);
    query.Last();
    EXPECT_EQ(value("voltage_max;"), 2150);
  }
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
