// The layer that gives the log's index its disk blocks shares the database with other programs as
// the system's own layer does: another process finds this one's lock on the index while the
// database is open, and cannot write while this one writes, however far this one's write reaches
// into the index.
#include "platform/walindexvfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "support/databasepeer.h"

namespace {

class WalIndexLayer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open_v2(file.toLocal8Bit().constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, WalIndexVfsName()),
              SQLITE_OK);
    // A small page cache, so that a large write goes into the log before it is committed.
    Exec("PRAGMA journal_mode = WAL; PRAGMA cache_size = 16; CREATE TABLE big (b BLOB)");
  }
  void TearDown() override { sqlite3_close(db); }

  void Exec(const char* sql) const {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
  }
  QString Text(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    QString text;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return text;
  }

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("shared.db"));
  sqlite3* db = nullptr;
};

TEST_F(WalIndexLayer, AnotherProgramFindsTheLockOnTheIndexAndWaitsForAWriteToEnd) {
  EXPECT_EQ(DatabasePeer::IndexHolder(file), getpid());

  // A write of more pages than the first part of the index has room for: the index maps its
  // second part while this connection holds the write lock.
  Exec("BEGIN");
  Exec(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
      "INSERT INTO big SELECT randomblob(3000) FROM n");
  ASSERT_GT(QFileInfo(file + QStringLiteral("-wal")).size(), 4096 * 4096);
  EXPECT_EQ(DatabasePeer::IndexHolder(file), getpid());
  EXPECT_EQ(DatabasePeer::Write(file).toStdString(), "busy");
  Exec("COMMIT");

  EXPECT_EQ(DatabasePeer::Write(file).toStdString(), "written");
  EXPECT_EQ(Text("PRAGMA integrity_check").toStdString(), "ok");
  EXPECT_EQ(Text("SELECT count(*) FROM big").toStdString(), "5000");
  EXPECT_EQ(DatabasePeer::Count(file, QStringLiteral("big")), 5000);
  EXPECT_EQ(DatabasePeer::IndexHolder(file), getpid());
}

}  // namespace
