// Runs of the delivered program on a temporary program folder: it starts, consumes the restart
// marker, and empties or keeps its tables when the session ends it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "link/databasefun.h"
#include "platform/adoconnection.h"
#include "platform/adoquery.h"
#include "platform/inifile.h"
#include "platform/windowsearch.h"
#include "support/programfolderfixture.h"

namespace {

class Executable : public testing::Test {
 protected:
  Executable() {
    folder_.InstallDatabase();
    folder_.InstallIcons();
    QFile::copy(QStringLiteral(K4410_EXECUTABLE), Path("K4410.exe"));
    Ini("sysoption.ini").WriteString(QStringLiteral("data"), QStringLiteral("titleE"), title_);
  }
  ~Executable() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished();
    }
  }

  QString Path(const char* name) const { return QDir(folder_.Path()).filePath(name); }
  TIniFile Ini(const char* name) const { return TIniFile(Path(name)); }

  // Starts the program and waits, at most the given time, until its window shows under the
  // stored title.
  bool Start(int milliseconds = 15000) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program_.setProcessEnvironment(environment);
    program_.setWorkingDirectory(folder_.Path());
    program_.start(Path("K4410.exe"), {});
    for (int waited = 0; waited < milliseconds; waited += 50) {
      if (FindWindowTitle(title_)) return true;
      if (program_.state() == QProcess::NotRunning) return false;
      QThread::msleep(50);
    }
    return false;
  }
  // Ends the session: the program closes its window as the user would.
  int EndSession() {
    program_.terminate();
    if (!program_.waitForFinished(20000)) return -1;
    return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -2;
  }
  int Rows(const char* table) {
    TADOConnection connection;
    connection.SetConnectionString(ConnectionStringFor(Path("data/K441data.mdb")));
    connection.Open();
    TADOQuery query(QStringLiteral("qtemp"));
    query.SetConnection(&connection);
    query.SQL().append(QStringLiteral("select * from %1").arg(table));
    query.Open();
    return query.RecordCount();
  }
  void AddPowerRow() {
    TADOConnection connection;
    connection.SetConnectionString(ConnectionStringFor(Path("data/K441data.mdb")));
    connection.Open();
    connection.Execute({QStringLiteral("INSERT INTO power (voltage) VALUES (230)"), {}});
  }

  ProgramFolderFixture folder_;
  const QString title_ =
      QStringLiteral("K4410 under test %1").arg(QCoreApplication::applicationPid());
  QProcess program_;
};

TEST_F(Executable, StartsConsumesTheRestartMarkerAndEmptiesItsTablesAtTheEnd) {
  AddPowerRow();
  Ini("screen.ini").WriteString(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("data"));
  ASSERT_TRUE(Start());
  EXPECT_FALSE(QFile::exists(Path("screen.ini")));
  EXPECT_EQ(EndSession(), 0);
  EXPECT_EQ(Rows("power"), 0);
}

TEST_F(Executable, KeepsItsTablesWhenSavedayIsSetOrARestartIsUnderWay) {
  AddPowerRow();
  Ini("sysoption.ini").WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 5);
  ASSERT_TRUE(Start());
  EXPECT_EQ(EndSession(), 0);
  EXPECT_EQ(Rows("power"), 1);

  Ini("sysoption.ini").WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 0);
  ASSERT_TRUE(Start());
  Ini("screen.ini").WriteString(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("nodata"));
  EXPECT_EQ(EndSession(), 0);
  EXPECT_EQ(Rows("power"), 1);
}

TEST_F(Executable, WithoutItsDatabaseItCreatesNothing) {
  QFile::remove(Path("data/K441data.mdb"));
  EXPECT_FALSE(Start(2000)) << "no window shows";
  EXPECT_FALSE(QFile::exists(Path("data/K441data.mdb")));
}

}  // namespace
