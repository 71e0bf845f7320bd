// Runs of the delivered program on a temporary program folder: it starts, consumes the restart
// marker, and empties or keeps its tables when the session ends it; of two started at once, one
// runs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "link/databasefun.h"
#include "platform/adoconnection.h"
#include "platform/adoquery.h"
#include "platform/inifile.h"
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

  void Launch(QProcess& program) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder_.Path());
    program.start(Path("K4410.exe"), {});
  }
  // Starts the program and waits, at most the given time, until its window shows.
  bool Start(int milliseconds = 15000) {
    Launch(program_);
    for (int waited = 0; waited < milliseconds; waited += 50) {
      if (ShowsItsWindow(program_)) return true;
      if (program_.state() == QProcess::NotRunning) return false;
      QThread::msleep(50);
    }
    return false;
  }
  // The program handles the end of the session from right before it shows its window.
  static bool ShowsItsWindow(const QProcess& program) {
    QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
    if (program.processId() == 0 || !status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("SigCgt:")) {
        return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
      }
    }
    return false;
  }
  // Whether the program has the database file open.
  bool UsesTheDatabase(const QProcess& program) const {
    const QString database = QFileInfo(Path("data/K441data.mdb")).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(program.processId()));
    for (const QString& descriptor :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
      if (QFile::symLinkTarget(descriptors.filePath(descriptor)) == database) return true;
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

TEST_F(Executable, OfTwoStartedAtTheSameMomentExactlyOneRunsAndUsesTheDatabase) {
  for (int trial = 0; trial < 5; ++trial) {
    SCOPED_TRACE(trial);
    QProcess programs[2];
    for (QProcess& program : programs) Launch(program);
    const auto running = [&] { return ShowsItsWindow(programs[0]) || ShowsItsWindow(programs[1]); };
    for (int waited = 0; waited < 15000 && !running(); waited += 50) QThread::msleep(50);
    ASSERT_TRUE(running());
    QThread::msleep(1000);  // time enough for the other to reach the database, were it to run
    EXPECT_NE(UsesTheDatabase(programs[0]), UsesTheDatabase(programs[1]));
    EXPECT_NE(ShowsItsWindow(programs[0]), ShowsItsWindow(programs[1]));
    // The refused one waits on its box and dies of the signal; the running one closes and ends.
    int ended = 0;
    for (QProcess& program : programs) {
      program.terminate();
      ASSERT_TRUE(program.waitForFinished(20000));
      if (program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0) ++ended;
    }
    EXPECT_EQ(ended, 1);
  }
}

TEST_F(Executable, WithoutItsDatabaseItCreatesNothing) {
  QFile::remove(Path("data/K441data.mdb"));
  EXPECT_FALSE(Start(2000)) << "no window shows";
  EXPECT_FALSE(QFile::exists(Path("data/K441data.mdb")));
}

}  // namespace
