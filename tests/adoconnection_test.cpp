/*
 * Tests the connection layer over the database file: how connection strings are parsed, what Open
 * sets on the engine and how it fails, how a write group begun with BeginTrans commits and rolls
 * back, and that a posted row outlives the process. The fixture tests share DatabaseTest's folder,
 * file, ADOConnection1 and qtemp. They read results through its helpers: CommittedValue for what
 * is committed and EngineValue for what the engine currently shows.
 */
#include "platform/adoconnection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <cstdlib>
#include <thread>

#include "platform/adotable.h"
#include "platform/connectionstring.h"
#include "platform/errors.h"
#include "support/databasefixture.h"
#include "support/permissionbits.h"

namespace {

TEST(ConnectionString, PairsAreReadWithQuotedAndEmptyValues) {
  // Keys come back in lower case. The appended pairs check that a quoted value keeps its semicolon
  // and that spaces around an unquoted value are trimmed.
  const QMap<QString, QString> pairs =
      ParseConnectionString(ConnectionStringFor(QStringLiteral("/opt/K4410/data/K441data.mdb")) +
                            QStringLiteral(";Quoted=\"a;b\";Blank= x "));
  EXPECT_EQ(pairs.value("provider"), "Microsoft.Jet.OLEDB.4.0");
  EXPECT_EQ(pairs.value("data source"), "/opt/K4410/data/K441data.mdb");
  EXPECT_EQ(pairs.value("mode"), "Share Deny None");
  EXPECT_TRUE(pairs.contains("jet oledb:database password"));
  EXPECT_EQ(pairs.value("jet oledb:database password"), "");
  EXPECT_EQ(pairs.value("jet oledb:sfp"), "False");
  EXPECT_EQ(pairs.value("quoted"), "a;b");
  EXPECT_EQ(pairs.value("blank"), "x");
}

using Connection = DatabaseTest;

TEST_F(Connection, TakesTheFileNameWithBackslashesAndLogsAheadWithNormalSync) {
  TADOConnection connection;
  // The file name comes after the folder with backslash separators, and Open must still reach the
  // file.
  connection.SetConnectionString(
      ConnectionStringFor(folder.Path() + QStringLiteral("\\data\\K441data.mdb")));
  connection.Open();
  EXPECT_TRUE(connection.Connected());
  // Journal mode wal and synchronous 1 are read back through the same connection after Open.
  QSqlQuery journal = connection.Execute({QStringLiteral("PRAGMA journal_mode"), {}});
  ASSERT_TRUE(journal.next());
  EXPECT_EQ(journal.value(0).toString(), "wal");
  QSqlQuery sync = connection.Execute({QStringLiteral("PRAGMA synchronous"), {}});
  ASSERT_TRUE(sync.next());
  EXPECT_EQ(sync.value(0).toInt(), 1);  // NORMAL
}

TEST_F(Connection, FailsWithoutCreatingOrChangingAnything) {
  const QString missing = folder.Path() + QStringLiteral("/data/missing.mdb");
  const QString garbage = folder.Path() + QStringLiteral("/data/garbage.mdb");
  const QString empty = folder.Path() + QStringLiteral("/data/empty.mdb");
  QFile text(garbage);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write(QByteArray(4096, 'x'));
  text.close();
  QFile nothing(empty);
  ASSERT_TRUE(nothing.open(QIODevice::WriteOnly));
  nothing.close();

  struct Case {
    QString connectionString;
    std::string message;
  };
  // Each case must throw a DatabaseError whose text holds the message and must leave the
  // connection closed. The cases are a missing file, 4096 bytes of text, a zero-length file, a
  // string with no data source, and a wrong password.
  for (const Case& c : {
           Case{ConnectionStringFor(missing), "Could not find file '" + missing.toStdString()},
           Case{ConnectionStringFor(garbage), "file is not a database"},
           Case{ConnectionStringFor(empty), "file is not a database"},
           Case{QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0"), "Could not find file ''"},
           Case{ConnectionStringFor(file).replace("Database Password=\"\"",
                                                  "Database Password=secret"),
                "password"},
       }) {
    TADOConnection connection;
    connection.SetConnectionString(c.connectionString);
    try {
      connection.Open();
      ADD_FAILURE() << "connected: " << c.connectionString.toStdString();
    } catch (const DatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_FALSE(connection.Connected());
  }
  // After all the failed opens, no file was created for the missing name and the other two files
  // keep their sizes.
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_EQ(QFileInfo(empty).size(), 0) << "no header written into the file";
  EXPECT_EQ(QFileInfo(garbage).size(), 4096);
}

TEST_F(Connection, ADatabaseInAFolderThatIsNotWritableNamesTheFolder) {
  ADOConnection1.Close();  // the engine's journal files go with the last connection
  const QString data = QFileInfo(file).absolutePath();
  ASSERT_FALSE(QFile::exists(file + QStringLiteral("-shm")));
  // Only read and enter are left on the folder; the open must then fail with a message that names
  // it.
  QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner);
  std::string message;
  // Held to the permission bits in a thread of its own, which then ends.
  std::thread([&] {
    const PermissionBitsApply bits(PermissionBitsApply::ForTheThread);
    TADOConnection connection;
    connection.SetConnectionString(ConnectionStringFor(file));
    try {
      connection.Open();
    } catch (const DatabaseError& error) {
      message = error.what();
    }
  }).join();
  QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_NE(message.find("readonly"), std::string::npos) << message;
  EXPECT_NE(message.find(QDir::toNativeSeparators(data).toStdString()), std::string::npos)
      << message;
}

// The writes of a group's members wait for one commit; any other writer commits them first and
// writes on its own, so that a rollback takes back only the members' writes since then.
TEST_F(Connection, OtherWritersCommitAGroupFirstAndARollbackTakesBackOnlyTheRest) {
  const auto power = OpenTable(QStringLiteral("power"));
  const auto dlxb = OpenTable(QStringLiteral("dlxb"));
  const auto post = [](TADOTable& table, double frequency) {
    table.Append();
    table.FieldByName(QStringLiteral("frequency"))->SetAsFloat(frequency);
    table.Post();
  };
  const auto committed = [&](const char* table) {
    return CommittedValue(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
        .toInt();
  };
  // power is the group's only member: its posts wait for one commit, which CommittedValue does not
  // see but EngineValue does.
  ADOConnection1.BeginTrans({power.get()});
  post(*power, 1.0);
  EXPECT_EQ(committed("power"), 0);
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT count(*) FROM power")).toInt(), 1);
  // A post to dlxb, which is not a member, first commits power's pending row and then commits its
  // own.
  post(*dlxb, 2.0);
  EXPECT_EQ(committed("power"), 1);
  EXPECT_EQ(committed("dlxb"), 1);
  post(*power, 3.0);
  EXPECT_EQ(committed("power"), 1);
  // Exec is another writer here too, so power's second row is committed, making two rows.
  Exec(QStringLiteral("delete from dyxb"));
  EXPECT_EQ(committed("power"), 2);
  post(*power, 4.0);
  // A second group cannot begin while one is open, and the throw leaves the first group in place
  // for the rollback.
  EXPECT_THROW(ADOConnection1.BeginTrans({dlxb.get()}), DatabaseError);
  // Only the 4.0 row, posted after the last commit, is taken back; 1.0 and 3.0 stay.
  ADOConnection1.RollbackTrans();

  EXPECT_FALSE(power->Active()) << "a member may hold rows that are gone";
  EXPECT_TRUE(dlxb->Active());
  EXPECT_EQ(committed("power"), 2);
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT group_concat(frequency) FROM power")).toString(),
            "1.0,3.0");
  EXPECT_EQ(committed("dlxb"), 1);
  post(*dlxb, 5.0);
  EXPECT_EQ(committed("dlxb"), 2) << "the group has ended";
}

// A member's statements join the group too: a rollback before any other writer ran leaves the
// table as it was. A commit ends the group.
TEST_F(Connection, AGroupTakesItsMembersStatementsAndEndsWithItsCommit) {
  const auto power = OpenTable(QStringLiteral("power"));
  for (const double frequency : {1.0, 2.0}) {
    power->Append();
    power->FieldByName(QStringLiteral("frequency"))->SetAsFloat(frequency);
    power->Post();
  }
  // With qtemp as a member, Exec's statements join the group, so the delete below waits along with
  // the appended row.
  ADOConnection1.BeginTrans({&qtemp, power.get()});
  Exec(QStringLiteral("delete from power"));
  power->Close();
  power->Open();
  power->Append();
  power->FieldByName(QStringLiteral("frequency"))->SetAsFloat(3.0);
  power->Post();
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT group_concat(frequency) FROM power")).toString(),
            "3.0");
  // With no outside writer in between, the rollback takes back both the delete and the append, so
  // the committed and engine rows are 1.0,2.0 again.
  ADOConnection1.RollbackTrans();
  EXPECT_EQ(CommittedValue(QStringLiteral("SELECT group_concat(frequency) FROM power")).toString(),
            "1.0,2.0");
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT group_concat(frequency) FROM power")).toString(),
            "1.0,2.0");

  ADOConnection1.BeginTrans({&qtemp});
  Exec(QStringLiteral("delete from power where frequency = 1"));
  // CommitTrans makes the delete committed and ends the group, so the later delete is committed on
  // its own.
  ADOConnection1.CommitTrans();
  EXPECT_EQ(CommittedValue(QStringLiteral("SELECT group_concat(frequency) FROM power")).toString(),
            "2.0");
  Exec(QStringLiteral("delete from power"));
  EXPECT_EQ(CommittedValue(QStringLiteral("SELECT count(*) FROM power")).toInt(), 0);
}

// A posted row is in the file the moment Post returns: a program that dies right after it loses
// nothing.
TEST_F(Connection, PostedRowsSurviveACrashOfTheProgram) {
  // The child process opens the file on its own, with nothing of the parent's connection.
  ADOConnection1.Close();
  const QString connectionString = ConnectionStringFor(file);
  // The block runs in a child process, and std::_Exit ends it without running destructors. The
  // parent can count the three rows only if each Post wrote them to the file.
  EXPECT_EXIT(
      {
        TADOConnection connection;
        connection.SetConnectionString(connectionString);
        TADOTable table(QStringLiteral("ADOTable1"));
        table.SetConnection(&connection);
        table.SetTableName(QStringLiteral("power"));
        table.Open();
        for (int row = 0; row < 3; ++row) {
          table.Append();
          table.FieldByName(QStringLiteral("voltage"))->SetAsString(QStringLiteral("230.0"));
          table.Post();
        }
        std::_Exit(7);
      },
      ::testing::ExitedWithCode(7), "");
  EXPECT_EQ(EngineValue(QStringLiteral("SELECT count(*) FROM power")).toInt(), 3);
}

}  // namespace
