/*
 * Exercises TADOTable, TADOQuery and their TField objects against the database that the
 * DatabaseTest fixture provides, through its helpers OpenTable, Exec, EngineValue and Select, its
 * connection ADOConnection1 and its database file. Rows are written with Append, field setters and
 * Post, then read back by position and by name, both as posted and after a Close and Open pair.
 * Reopening is what lets a data set see changes made by statements, by other data sets or by a
 * second PlainSqlite connection on the same file. Further cases cover counter keys and their
 * reset, table names in any case, moves across many rows, declared and calculated fields, and the
 * errors raised for refused values, missing tables and missing fields.
 */
#include "platform/adotable.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>
#include <functional>

#include "platform/errors.h"
#include "support/databasefixture.h"
#include "support/plainsqlite.h"

namespace {

using Tables = DatabaseTest;

// Carries 123 milliseconds, so every comparison of a read-back date-time with it also checks that
// the fraction of a second survives storage.
const QDateTime stamp(QDate(2024, 3, 5), QTime(14, 7, 9, 123));

// Positions 0 to 4 as integers, every float position as text, rq as a date-time: the way the
// live decoders fill a power row.
TEST_F(Tables, PowerRowsReadBackByPositionAndByName) {
  const std::unique_ptr<TADOTable> ADOTable1 = OpenTable(QStringLiteral("power"));
  ADOTable1->Append();
  for (int position = 0; position <= 4; ++position) {
    ADOTable1->Fields(position)->SetAsInteger(position + 1);
  }
  // Position n gets the text "n.5", so a value read by name shows which position it came from:
  // reactive_powe reads 12.5, so it is position 12.
  for (int position = 5; position <= 25; ++position) {
    ADOTable1->Fields(position)->SetAsString(QString::number(position) + QStringLiteral(".5"));
  }
  // Overwrites two of those texts: the leading space of " 230.4" is gone once stored as a number,
  // as the read of voltage shows, and "32568" comes back without a fraction.
  ADOTable1->Fields(13)->SetAsString(QStringLiteral(" 230.4"));
  ADOTable1->Fields(14)->SetAsString(QStringLiteral("32568"));
  ADOTable1->Fields(26)->SetAsDateTime(stamp);
  ADOTable1->Post();

  // The first pass reads the row as posted; the Close and Open at the end of it make the second
  // pass read it from the database, and the table is left open afterwards.
  for (int reopened = 0; reopened < 2; ++reopened) {
    SCOPED_TRACE(reopened ? "reopened" : "as posted");
    ASSERT_EQ(ADOTable1->RecordCount(), 1);
    EXPECT_EQ(ADOTable1->FieldByName(QStringLiteral("max"))->AsInteger(), 1);
    // A lookup by name returns the very object held at position 14, whose column name ends in a
    // semicolon.
    EXPECT_EQ(ADOTable1->FieldByName(QStringLiteral("voltage_max;")), ADOTable1->Fields(14));
    EXPECT_EQ(ADOTable1->Fields(14)->AsFloat(), 32568.0);
    EXPECT_EQ(ADOTable1->Fields(14)->AsString(), "32568");
    EXPECT_EQ(ADOTable1->FieldByName(QStringLiteral("voltage"))->AsString(), "230.4");
    EXPECT_EQ(ADOTable1->FieldByName(QStringLiteral("reactive_powe"))->AsFloat(), 12.5);
    EXPECT_EQ(ADOTable1->FieldByName(QStringLiteral("measure_overflow_flag"))->AsInteger(), 5);
    // Name lookup ignores case; the same column is spelled rq elsewhere.
    EXPECT_EQ(ADOTable1->FieldByName(QStringLiteral("RQ"))->AsDateTime(), stamp);
    ADOTable1->Close();
    ADOTable1->Open();
  }
  // Numbers are stored as numbers of the column's type, not as the text they came in.
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT typeof(voltage) || typeof(`voltage_max;`) || "
                                       "typeof(volt_amp_index) || typeof(rq) FROM power"))
                .toString(),
            "realrealintegerreal");
}

TEST_F(Tables, OddColumnNamesAndStoredRecordPositions) {
  const std::unique_ptr<TADOTable> ADOTable5 = OpenTable(QStringLiteral("dyxb"));
  ADOTable5->Append();
  ADOTable5->FieldByName(QStringLiteral("volt_amp_index;"))->SetAsInteger(3);
  ADOTable5->Post();
  // The stored column name keeps its semicolon as it stands.
  EXPECT_EQ(ADOTable5->Fields(0)->FieldName(), "volt_amp_index;");
  EXPECT_EQ(ADOTable5->Fields(0)->AsInteger(), 3);
  // FindField answers nullptr for the name without the semicolon, whereas FieldByName raises
  // DatabaseError on a missing name, as the last test shows.
  EXPECT_EQ(ADOTable5->FindField(QStringLiteral("volt_amp_index")), nullptr);

  // Positions 0, 1, 2, 8, 34 and 54 are written here and read back after a reopen as bh, modename,
  // mode, measure_overflow_flag, harmonic1 and rq.
  const std::unique_ptr<TADOTable> ADOTable11 = OpenTable(QStringLiteral("MEMOs"));
  ADOTable11->Append();
  ADOTable11->Fields(0)->SetAsInteger(7);
  ADOTable11->Fields(1)->SetAsString(QStringLiteral("Current harmonic(store)"));
  ADOTable11->Fields(2)->SetAsInteger(4);
  ADOTable11->Fields(8)->SetAsInteger(1);
  ADOTable11->Fields(34)->SetAsString(QStringLiteral("12.5"));
  ADOTable11->Fields(54)->SetAsDateTime(stamp);
  ADOTable11->Post();
  ADOTable11->Close();
  ADOTable11->Open();
  EXPECT_EQ(ADOTable11->FieldByName(QStringLiteral("bh"))->AsInteger(), 7);
  EXPECT_EQ(ADOTable11->FieldByName(QStringLiteral("modename"))->AsString(),
            "Current harmonic(store)");
  EXPECT_EQ(ADOTable11->FieldByName(QStringLiteral("mode"))->AsInteger(), 4);
  EXPECT_EQ(ADOTable11->FieldByName(QStringLiteral("measure_overflow_flag"))->AsInteger(), 1);
  EXPECT_EQ(ADOTable11->FieldByName(QStringLiteral("harmonic1"))->AsFloat(), 12.5);
  EXPECT_EQ(ADOTable11->FieldByName(QStringLiteral("rq"))->AsDateTime(), stamp);
  // A column the decoder does not write stays empty.
  TField* truePower = ADOTable11->FieldByName(QStringLiteral("true_power"));
  EXPECT_TRUE(truePower->IsNull());
  EXPECT_EQ(truePower->AsString(), "");
  EXPECT_EQ(truePower->AsInteger(), 0);
}

// Keys count on after an emptying and start again at 1 only after the counter reset, as the
// shut-down wipe runs them.
TEST_F(Tables, CountersAreNotReusedUntilTheirReset) {
  // Per table: the name it is opened under, its counter column, the statement that empties it and
  // the statement that restarts its counter.
  struct Case {
    const char* table;
    const char* key;
    const char* emptying;
    const char* reset;
  };
  for (const Case& c : {
           Case{"power", "max", "delete from power",
                "ALTER TABLE power ALTER COLUMN [max] COUNTER (1,1)"},
           Case{"PowerYs", "bh", "delete from powerys",
                "ALTER TABLE powerys ALTER COLUMN [bh] COUNTER (1,1)"},
           Case{"ThreePowerYs", "max", "delete from threepowerys",
                "ALTER TABLE threepowerys ALTER COLUMN [max] COUNTER (1,1)"},
           Case{"dlxb", "max", "delete from dlxb",
                "ALTER TABLE dlxb ALTER COLUMN [max] COUNTER (1,1)"},
           Case{"dyxb", "max", "delete from dyxb",
                "ALTER TABLE dyxb ALTER COLUMN [max] COUNTER (1,1)"},
       }) {
    SCOPED_TRACE(c.table);
    // Mixed-case names such as PowerYs are opened here, while the statements name the table in
    // lower case.
    const std::unique_ptr<TADOTable> table = OpenTable(QString::fromLatin1(c.table));
    // Reads the key straight after Post without reopening, so the posted row must already carry
    // the key the engine gave it.
    const auto appendedKey = [&] {
      table->Append();
      table->Post();
      return table->FieldByName(QString::fromLatin1(c.key))->AsInteger();
    };
    EXPECT_EQ(appendedKey(), 1);
    EXPECT_EQ(appendedKey(), 2);
    EXPECT_EQ(appendedKey(), 3);
    // Emptying alone keeps the counter going: after 1, 2 and 3 the next key is 4. The Close and
    // Open are needed before RecordCount drops to 0, since an open table keeps the rows it read.
    Exec(QString::fromLatin1(c.emptying));
    table->Close();
    table->Open();
    EXPECT_EQ(table->RecordCount(), 0);
    EXPECT_EQ(appendedKey(), 4);
    Exec(QString::fromLatin1(c.emptying));
    // Only the reset, run on the emptied table, makes the next key 1 again.
    Exec(QString::fromLatin1(c.reset));
    table->Close();
    table->Open();
    EXPECT_EQ(appendedKey(), 1);
    EXPECT_EQ(appendedKey(), 2);
  }
}

TEST_F(Tables, TableNamesMatchWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* table;
  };
  // Each name is a differently cased spelling of the installed table named beside it.
  for (const Case& c :
       {Case{"powerys", "PowerYs"}, Case{"POWERYS", "PowerYs"},
        Case{"threepowerys", "ThreePowerYs"}, Case{"DLXB", "dlxb"}, Case{"dYxb", "dyxb"},
        Case{"memos", "MEMOs"}, Case{"threepowerysmemo", "ThreePowerysmemo"}}) {
    SCOPED_TRACE(c.name);
    // Opened under the odd spelling, it must get the same columns as the table opened under its
    // installed name.
    const std::unique_ptr<TADOTable> spelled = OpenTable(QString::fromLatin1(c.name));
    spelled->Append();
    spelled->Post();
    // Opened after the Post, so its count of 1 shows that the row landed in that same table.
    const std::unique_ptr<TADOTable> exact = OpenTable(QString::fromLatin1(c.table));
    EXPECT_EQ(spelled->FieldCount(), exact->FieldCount());
    EXPECT_EQ(exact->RecordCount(), 1);
    // The delete uses the odd spelling too; emptying each time lets a later case on the same
    // table, such as POWERYS after powerys, start from no rows.
    Exec(QStringLiteral("delete from ") + QString::fromLatin1(c.name));
    exact->Close();
    exact->Open();
    EXPECT_EQ(exact->RecordCount(), 0);
  }
}

// More rows than one window holds: every move lands on the right row across window edges.
TEST_F(Tables, NavigationVisitsEveryRowInOrder) {
  // Each row's current value is its row number, and the test expects the key max to equal it too,
  // so Locate on max 100 must land on row 100.
  const std::unique_ptr<TADOTable> ADOTable4 = OpenTable(QStringLiteral("dlxb"));
  constexpr int rows = 150;
  for (int row = 1; row <= rows; ++row) {
    ADOTable4->Append();
    ADOTable4->FieldByName(QStringLiteral("current"))->SetAsInteger(row);
    ADOTable4->Post();
  }
  // Reopening makes every read come from the database rather than from rows appended through this
  // table.
  ADOTable4->Close();
  ADOTable4->Open();
  const auto current = [&] {
    return ADOTable4->FieldByName(QStringLiteral("current"))->AsInteger();
  };

  EXPECT_EQ(ADOTable4->RecordCount(), rows);
  // Right after opening, the table sits on row 1 and already reports Bof.
  EXPECT_TRUE(ADOTable4->Bof());
  int visited = 0;
  while (!ADOTable4->Eof()) {
    ++visited;
    // RecNo counts from 1.
    ASSERT_EQ(ADOTable4->RecNo(), visited);
    ASSERT_EQ(current(), visited);
    ADOTable4->Next();
  }
  EXPECT_EQ(visited, rows);
  // Next on the last row sets Eof without moving, so RecNo stays at 150.
  EXPECT_EQ(ADOTable4->RecNo(), rows);

  // MoveBy answers the distance it actually moved: from row 150 a move of -200 stops at row 1
  // after 149 steps and sets Bof.
  EXPECT_EQ(ADOTable4->MoveBy(-200), 1 - rows);
  EXPECT_TRUE(ADOTable4->Bof());
  EXPECT_FALSE(ADOTable4->Eof());
  // From row 1, 70 steps land on row 71, whose current value is 71.
  EXPECT_EQ(ADOTable4->MoveBy(70), 70);
  EXPECT_EQ(current(), 71);
  EXPECT_FALSE(ADOTable4->Bof());
  // Last also sets Eof, and a further MoveBy(5) moves nothing and answers 0.
  ADOTable4->Last();
  EXPECT_EQ(current(), rows);
  EXPECT_TRUE(ADOTable4->Eof());
  EXPECT_EQ(ADOTable4->MoveBy(5), 0);
  // From row 150, 64 steps back reach row 86.
  EXPECT_EQ(ADOTable4->MoveBy(-64), -64);
  EXPECT_EQ(current(), rows - 64);
  ADOTable4->First();
  EXPECT_EQ(current(), 1);

  // Locate moves to the row whose max is 100; a value no row holds answers false and leaves the
  // position on row 100.
  EXPECT_TRUE(ADOTable4->Locate(QStringLiteral("max"), 100));
  EXPECT_EQ(ADOTable4->RecNo(), 100);
  EXPECT_EQ(current(), 100);
  EXPECT_FALSE(ADOTable4->Locate(QStringLiteral("max"), 0));
  EXPECT_EQ(ADOTable4->RecNo(), 100);

  // On an empty table RecNo is 0, Bof and Eof are both set, a field reads 0 and MoveBy moves
  // nothing.
  Exec(QStringLiteral("delete from dlxb"));
  ADOTable4->Close();
  ADOTable4->Open();
  EXPECT_EQ(ADOTable4->RecordCount(), 0);
  EXPECT_EQ(ADOTable4->RecNo(), 0);
  EXPECT_TRUE(ADOTable4->Bof());
  EXPECT_TRUE(ADOTable4->Eof());
  EXPECT_EQ(current(), 0);
  EXPECT_EQ(ADOTable4->MoveBy(1), 0);
}

// A table shows what it had when opened and what was appended through it.
TEST_F(Tables, OthersRowsShowAfterReopening) {
  // Two data sets on the same table, both opened while it is empty.
  const std::unique_ptr<TADOTable> mine = OpenTable(QStringLiteral("power"));
  const std::unique_ptr<TADOTable> other = OpenTable(QStringLiteral("power"));
  mine->Append();
  mine->FieldByName(QStringLiteral("voltage"))->SetAsString(QStringLiteral("230"));
  mine->Post();
  EXPECT_EQ(mine->RecordCount(), 1);
  // other still counts the rows it read when opened and sees the new row only after its Close and
  // Open.
  EXPECT_EQ(other->RecordCount(), 0);
  other->Close();
  other->Open();
  EXPECT_EQ(other->RecordCount(), 1);
  EXPECT_EQ(other->FieldByName(QStringLiteral("voltage"))->AsFloat(), 230.0);

  // A row deleted meanwhile reads as empty until the table is reopened.
  Exec(QStringLiteral("delete from power"));
  // The count still includes the deleted row.
  EXPECT_EQ(mine->RecordCount(), 1);
  EXPECT_TRUE(mine->FieldByName(QStringLiteral("voltage"))->IsNull());
}

// Reopening takes the keys it read before only while no row has changed since: every change in
// between shows.
TEST_F(Tables, AReopenedTableShowsEveryChangeMadeWhileItWasClosed) {
  // Each call appends one row through a writer of its own that lives only for the call.
  const auto addRow = [this](const char* voltage) {
    const std::unique_ptr<TADOTable> writer = OpenTable(QStringLiteral("power"));
    writer->Append();
    writer->FieldByName(QStringLiteral("voltage"))->SetAsString(QString::fromLatin1(voltage));
    writer->Post();
  };
  addRow("1");
  addRow("2");
  struct Case {
    const char* what;
    std::function<void()> change;
    int rows;
  };
  // The cases run in order on the same rows, so each count follows from the ones before: 2 rows; 3
  // after voltage 3 is appended; 2 once the statement removes it; 3 with voltage 4 from the second
  // connection; 2 once that connection deletes it.
  const Case cases[] = {
      {"nothing", [] {}, 2},
      {"a row appended through another data set", [&] { addRow("3"); }, 3},
      {"rows deleted by a statement",
       [&] { Exec(QStringLiteral("delete from power where voltage > 2")); }, 2},
      {"a row appended by another connection",
       [&] {
         // PlainSqlite opens a connection of its own on the fixture's database file, so this
         // change does not pass through ADOConnection1.
         PlainSqlite other(file);
         other.Exec(QStringLiteral("INSERT INTO power (voltage) VALUES (4)"));
       },
       3},
      {"a row deleted by another connection",
       [&] {
         PlainSqlite other(file);
         other.Exec(QStringLiteral("DELETE FROM power WHERE voltage = 4"));
       },
       2},
  };
  const std::unique_ptr<TADOTable> table = OpenTable(QStringLiteral("power"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The change happens while the table is closed; the reopened table must then agree with the
    // engine's own count.
    table->Close();
    c.change();
    table->Open();
    EXPECT_EQ(table->RecordCount(), c.rows);
    EXPECT_EQ(table->RecordCount(),
              EngineValue(QStringLiteral("SELECT count(*) FROM power")).toInt());
    // The last row must hold a value, which fails if the table still lists a row the engine no
    // longer has.
    table->Last();
    EXPECT_FALSE(table->FieldByName(QStringLiteral("voltage"))->IsNull());
  }

  // Rows appended through the table itself show after reopening as before.
  table->Append();
  table->FieldByName(QStringLiteral("voltage"))->SetAsString(QStringLiteral("5"));
  table->Post();
  table->Close();
  table->Open();
  // Two rows remained after the last case, so the row appended here makes 3.
  EXPECT_EQ(table->RecordCount(), 3);

  // Another database on the connection never takes the keys of the first.
  table->Close();
  // The connection is pointed at a newly installed database in another program folder; the table,
  // reopened on it, must show none of the first database's rows.
  ADOConnection1.Close();
  ProgramFolderFixture otherFolder;
  ADOConnection1.SetConnectionString(ConnectionStringFor(otherFolder.InstallDatabase()));
  ADOConnection1.Open();
  table->Open();
  EXPECT_EQ(table->RecordCount(), 0);
}

// A table and a query with a condition, reopened after each change: after rows were only
// appended each reads the new rows' keys on to those it read before, after any other change
// every key; either way it shows the rows the engine selects, in their order.
TEST_F(Tables, AReopenedDataSetShowsAppendedRowsAndEveryOtherChange) {
  // Sets only voltage, so max comes from the counter.
  const auto append = [this](int voltage) {
    const std::unique_ptr<TADOTable> writer = OpenTable(QStringLiteral("power"));
    writer->Append();
    writer->FieldByName(QStringLiteral("voltage"))->SetAsInteger(voltage);
    writer->Post();
  };
  append(1);
  append(2);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases change the rows in turn. Rows 1 and 2 hold voltages 1 and 2; the first case adds key
  // 3; the statement adds voltage 7 as key 4, which the query excludes until the update makes it
  // 4; the three appends add keys 5 to 7, with key 6 (voltage 9) excluded.
  const Case cases[] = {
      {"a row appended through another data set", [&] { append(3); }},
      {"a row appended by a statement",
       [&] { Exec(QStringLiteral("insert into power (voltage) values (7)")); }},
      {"a row changed to meet the condition",
       [&] { Exec(QStringLiteral("update power set voltage = 4 where voltage = 7")); }},
      {"rows appended one after another", [&] { append(1), append(9), append(2); }},
      {"the first row deleted", [&] { Exec(QStringLiteral("delete from power where max = 1")); }},
      {"a row appended below the last key",
       [&] { Exec(QStringLiteral("insert into power (max, voltage) values (1, 2)")); }},
      {"rows appended in a transaction group that was rolled back",
       [&] {
         // Appends inside a transaction group naming this writer, then rolls the group back; the
         // data sets must then match whatever the engine holds afterwards.
         TADOTable writer(QStringLiteral("writer"));
         writer.SetConnection(&ADOConnection1);
         writer.SetTableName(QStringLiteral("power"));
         writer.Open();
         ADOConnection1.BeginTrans({&writer});
         for (int voltage : {1, 8}) {
           writer.Append();
           writer.FieldByName(QStringLiteral("voltage"))->SetAsInteger(voltage);
           writer.Post();
         }
         ADOConnection1.RollbackTrans();
       }},
      {"a row appended by another connection",
       [&] { PlainSqlite(file).Exec(QStringLiteral("INSERT INTO power (voltage) VALUES (3)")); }},
  };
  const std::unique_ptr<TADOTable> table = OpenTable(QStringLiteral("power"));
  TADOQuery query(QStringLiteral("query"));
  query.SetConnection(&ADOConnection1);
  query.SQL().append(QStringLiteral("select * from power where voltage < 5"));
  query.Open();
  // Walks a data set from First to Eof, collecting each row's key.
  const auto keys = [](TCustomADODataSet& dataSet) {
    std::vector<int> read;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
      read.push_back(dataSet.FieldByName(QStringLiteral("max"))->AsInteger());
    }
    return read;
  };
  // The engine's keys in ascending order, so each data set must present its rows in key order.
  const auto engineKeys = [this](const char* condition) {
    std::vector<int> selected;
    QSqlQuery rows = ADOConnection1.Execute(
        {QStringLiteral("SELECT max FROM power %1 ORDER BY max").arg(QLatin1String(condition)),
         {}});
    while (rows.next()) selected.push_back(rows.value(0).toInt());
    return selected;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table->Close();
    query.Close();
    c.change();
    table->Open();
    query.Open();
    EXPECT_EQ(keys(*table), engineKeys(""));
    EXPECT_EQ(keys(query), engineKeys("WHERE voltage < 5"));
  }
}

// A pass through many rows, forwards and backwards, reads every row's own values, also where
// the keys have gaps of every size.
TEST_F(Tables, APassThroughTheRowsReadsEachRowAcrossGapsInTheKeys) {
  // Inserts 3000 rows with voltages 1 to 3000 through one recursive select; the keys come from the
  // counter.
  ADOConnection1.Execute(
      {QStringLiteral("INSERT INTO power (voltage) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                      "SELECT i + 1 FROM n WHERE i < 3000) SELECT i FROM n"),
       {}});
  // Leaves gaps of 301 and 101 keys and, between 901 and 1499, keeps only multiples of 7, with six
  // keys missing between each pair.
  Exec(
      QStringLiteral("delete from power where max between 100 and 400 or max between 2000 and "
                     "2100 or (max > 900 and max < 1500 and max % 7 <> 0)"));
  std::vector<int> expected;
  // The expected values are the engine's own order for an unordered select.
  QSqlQuery rows = ADOConnection1.Execute({QStringLiteral("SELECT voltage FROM power"), {}});
  while (rows.next()) expected.push_back(rows.value(0).toInt());
  const std::unique_ptr<TADOTable> table = OpenTable(QStringLiteral("power"));
  TField* voltage = table->FieldByName(QStringLiteral("voltage"));
  std::vector<int> forwards;
  for (table->First(); !table->Eof(); table->Next()) forwards.push_back(voltage->AsInteger());
  EXPECT_EQ(forwards, expected);
  std::vector<int> backwards;
  table->Last();
  // Reads before moving, so the last row is read first; MoveBy(-1) answers 0 once it stands on row
  // 1, which ends the loop after that row has been read.
  do {
    backwards.insert(backwards.begin(), voltage->AsInteger());
  } while (table->MoveBy(-1) != 0);
  EXPECT_EQ(backwards, expected);

  // In an order of their own the keys jump back and forth.
  const QString order = QStringLiteral("select voltage from power order by voltage % 97, voltage");
  expected.clear();
  rows = ADOConnection1.Execute({order, {}});
  while (rows.next()) expected.push_back(rows.value(0).toInt());
  // Select returns a query already open on its first row, so the loop starts without First.
  TADOQuery& query = Select(order);
  forwards.clear();
  for (; !query.Eof(); query.Next()) forwards.push_back(query.Fields(0)->AsInteger());
  EXPECT_EQ(forwards, expected);
}

// The declared field list: its own order, calculated fields that show only their handler's
// text, and handlers that stay bound across closing and opening.
TEST_F(Tables, DeclaredFieldsShowTheirHandlersText) {
  // The fields added before Open form the whole field list, in the order they were added, with the
  // calculated cos last.
  TADOTable ADOTable2(QStringLiteral("ADOTable2"));
  ADOTable2.SetConnection(&ADOConnection1);
  ADOTable2.SetTableName(QStringLiteral("PowerYs"));
  TField* voltage = ADOTable2.AddField(QStringLiteral("voltage"));
  TField* phase = ADOTable2.AddField(QStringLiteral("phase_angle"));
  TField* cos = ADOTable2.AddField(QStringLiteral("cos"), fkCalculated);
  // Reads phase_angle from the same row and sets text only for display: cos of 60 degrees gives
  // 0.500.
  cos->OnGetText = [](TField* Sender, QString& Text, bool DisplayText) {
    const double phase = Sender->DataSet()->FieldByName(QStringLiteral("phase_angle"))->AsFloat();
    if (DisplayText) Text = QString::number(std::cos(phase * 3.1415926 / 180), 'f', 3);
  };
  // A handler that leaves the text alone shows nothing.
  phase->OnGetText = [](TField*, QString&, bool) {};

  ADOTable2.Open();
  EXPECT_EQ(ADOTable2.FieldCount(), 3);
  EXPECT_EQ(ADOTable2.Fields(2), cos);
  ADOTable2.Append();
  voltage->SetAsString(QStringLiteral("230"));
  phase->SetAsString(QStringLiteral("60.0"));
  // A calculated field refuses a value with DatabaseError, and the append still posts afterwards.
  EXPECT_THROW(cos->SetAsFloat(0.5), DatabaseError);
  ADOTable2.Post();
  ADOTable2.Close();
  ADOTable2.Open();
  EXPECT_EQ(cos->DisplayText(), "0.500");
  // The calculated field shows text, yet it holds no value.
  EXPECT_TRUE(cos->IsNull());
  // phase_angle holds 60.0, but its handler leaves the text empty, so nothing shows.
  EXPECT_EQ(phase->DisplayText(), "");
  EXPECT_EQ(voltage->DisplayText(), "230");
  ADOTable2.Close();
  // Once the table is closed, reading a field raises DatabaseError.
  EXPECT_THROW(voltage->AsString(), DatabaseError);

  // A declared field with no matching column makes Open fail with a message led by the component's
  // name, and the table stays closed.
  ADOTable2.AddField(QStringLiteral("nosuch"));
  try {
    ADOTable2.Open();
    ADD_FAILURE() << "opened with a field that is no column";
  } catch (const DatabaseError& error) {
    EXPECT_STREQ(error.what(), "ADOTable2: Field 'nosuch' not found");
  }
  EXPECT_FALSE(ADOTable2.Active());
}

TEST_F(Tables, FieldsRefuseValuesTheirColumnCannotHold) {
  const std::unique_ptr<TADOTable> ADOTable1 = OpenTable(QStringLiteral("power"));
  // Setting a field outside an append raises DatabaseError.
  EXPECT_THROW(ADOTable1->FieldByName(QStringLiteral("voltage"))->SetAsString("1"), DatabaseError)
      << "set outside an append";
  ADOTable1->Append();
  struct Case {
    const char* field;
    QVariant value;
    bool conversion;  // ConversionError, else DatabaseError
  };
  // Text that is no number for the column, a comma decimal and nan included, and a fraction for
  // volt_amp_real_index raise ConversionError; 70000 for volt_amp_index and a value for the key
  // max raise DatabaseError.
  for (const Case& c : {
           Case{"voltage", QStringLiteral("----"), true},
           Case{"voltage", QStringLiteral("1,5"), true},
           Case{"voltage", QStringLiteral("nan"), true},
           Case{"volt_amp_real_index", QStringLiteral("2.5"), true},
           Case{"volt_amp_index", 70000, false},
           Case{"max", 5, false},
       }) {
    SCOPED_TRACE(c.field);
    TField* field = ADOTable1->FieldByName(QString::fromLatin1(c.field));
    if (c.conversion) {
      EXPECT_THROW(field->SetValue(c.value), ConversionError);
    } else {
      EXPECT_THROW(field->SetValue(c.value), DatabaseError);
    }
  }
  // -32768 fits volt_amp_index. The refused sets left voltage empty and left the append open, so
  // Post still succeeds.
  ADOTable1->FieldByName(QStringLiteral("volt_amp_index"))->SetAsInteger(-32768);
  ADOTable1->Post();
  EXPECT_EQ(ADOTable1->FieldByName(QStringLiteral("volt_amp_index"))->AsInteger(), -32768);
  EXPECT_TRUE(ADOTable1->FieldByName(QStringLiteral("voltage"))->IsNull());
}

TEST_F(Tables, MissingTablesAndFieldsFailWithClearMessages) {
  // Open on a missing table passes on the engine's message and leaves the table inactive, and
  // RecordCount then raises DatabaseError.
  TADOTable table(QStringLiteral("ADOTable1"));
  table.SetConnection(&ADOConnection1);
  table.SetTableName(QStringLiteral("nosuch"));
  try {
    table.Open();
    ADD_FAILURE() << "opened a missing table";
  } catch (const DatabaseError& error) {
    EXPECT_STREQ(error.what(), "no such table: nosuch");
  }
  EXPECT_FALSE(table.Active());
  EXPECT_THROW(table.RecordCount(), DatabaseError);

  const std::unique_ptr<TADOTable> power = OpenTable(QStringLiteral("power"));
  // A missing name and position 28 both raise DatabaseError rather than answering nothing.
  EXPECT_THROW(power->FieldByName(QStringLiteral("nosuch")), DatabaseError);
  EXPECT_THROW(power->Fields(28), DatabaseError);
  power->Close();
  // Fields made from the columns go with the closing.
  EXPECT_EQ(power->FieldCount(), 0);
}

}  // namespace
