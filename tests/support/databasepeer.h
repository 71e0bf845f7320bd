#pragma once

// Another program on the program's database, in a process of its own (tests/peer): the locks by
// which SQLite shares a database belong to a process, so a second connection in the test's own
// process would see none of what another program sees. DATABASE_PEER names its executable.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

class DatabasePeer {
 public:
  // The id of the process that holds the lock saying it uses the database's log index; 0 when no
  // process does, -1 when the peer failed.
  static qint64 IndexHolder(const QString& database) {
    const QString said = RunOnce({QStringLiteral("holder"), database});
    bool ok = false;
    const qint64 pid = said.toLongLong(&ok);
    return ok ? pid : -1;
  }
  // "busy" when another connection writes the database, "written" when the peer's own table was
  // written, else what went wrong.
  static QString Write(const QString& database) {
    return RunOnce({QStringLiteral("write"), database});
  }
  // The table's row count, or -1 when the read failed.
  static qint64 Count(const QString& database, const QString& table) {
    DatabasePeer peer(database, table, 0);
    return peer.Finish() && !peer.counts_.empty() ? peer.counts_.back() : -1;
  }

  // Reads the table's row count every period until Finish.
  DatabasePeer(const QString& database, const QString& table, int periodMs) {
    process_.start(QStringLiteral(DATABASE_PEER),
                   {QStringLiteral("count"), database, table, QString::number(periodMs)});
    process_.waitForStarted();
  }
  ~DatabasePeer() { Finish(); }
  DatabasePeer(const DatabasePeer&) = delete;
  DatabasePeer& operator=(const DatabasePeer&) = delete;

  bool Running() const { return process_.state() != QProcess::NotRunning; }
  // The counts read so far, in order.
  const std::vector<qint64>& Counts() {
    while (process_.canReadLine()) counts_.push_back(process_.readLine().trimmed().toLongLong());
    return counts_;
  }
  // Ends the reading; true when every read succeeded.
  bool Finish() {
    if (process_.state() != QProcess::NotRunning) {
      process_.closeWriteChannel();
      process_.waitForFinished(-1);
    }
    Counts();
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
  }
  // What the peer said went wrong.
  QString Errors() { return QString::fromLocal8Bit(process_.readAllStandardError()).trimmed(); }

 private:
  static QString RunOnce(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(DATABASE_PEER), arguments);
    process.waitForFinished(-1);
    const QByteArray said = process.readAllStandardOutput() + process.readAllStandardError();
    return QString::fromLocal8Bit(said).trimmed();
  }

  QProcess process_;
  std::vector<qint64> counts_;
};
