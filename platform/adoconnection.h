#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/field.h"
#include "platform/preparedstatement.h"
#include "platform/sqldialect.h"

class TCustomADODataSet;
struct sqlite3;

// A column of a table: its name and the type of field that reads it.
struct TColumn {
  QString name;
  TFieldType type;
};

// The one connection to the database file. The connection string names the file in its
// "Data Source"; the other provider options are accepted and have no effect (the file is always
// shared, and it has no password). The file must exist: it is never created here. Posts are
// durable against a crash of the program (write-ahead log, normal synchronisation), except the
// posts of a transaction group (BeginTrans) until it is committed.
// Preparing a statement that deletes or changes rows of a table first has every data set on the
// connection that shows that table's rows as they were when it opened copy them (see TADOQuery).
class TADOConnection {
 public:
  TADOConnection();
  ~TADOConnection();
  TADOConnection(const TADOConnection&) = delete;
  TADOConnection& operator=(const TADOConnection&) = delete;

  const QString& ConnectionString() const { return connectionString_; }
  void SetConnectionString(const QString& connectionString);

  // Connects; does nothing when connected. Throws DatabaseError.
  void Open();
  // Closes every data set on the connection, then the connection.
  void Close();
  bool Connected() const { return connected_; }

  // Runs one engine statement and returns it positioned before its first row. writer is the
  // data set on whose behalf a statement that writes runs (see BeginTrans). Every failure throws
  // DatabaseError with the engine's message.
  QSqlQuery Execute(const EngineStatement& statement, const TCustomADODataSet* writer = nullptr);

  // A transaction group: the writes of the member data sets (their posts and the statements they
  // execute) go into one transaction, opened by the first of them. Any other write on the
  // connection (another data set's post, any other statement that changes the file or the
  // temporary tables) first commits that transaction and then runs on its own as always, so that
  // no other writer's row is ever inside it; the members' next write opens a new one. Reads see
  // the members' rows at once. One group at a time, else DatabaseError.
  void BeginTrans(std::initializer_list<TCustomADODataSet*> members);
  // Commits what the group has open and ends the group; a transaction that cannot be committed
  // is rolled back as by RollbackTrans, and the failure thrown.
  void CommitTrans();
  // Undoes the members' writes since their transaction was last opened (those committed before
  // another writer stay) and ends the group. The members that are open are closed, since rows
  // they hold may be gone.
  void RollbackTrans();

  // The columns of a table in schema "main" or "temp", in their order.
  std::vector<TColumn> TableColumns(const QString& schema, const QString& table);

 private:
  friend class TCustomADODataSet;
  void Attach(TCustomADODataSet* dataSet);
  void Detach(TCustomADODataSet* dataSet);
  // tables, when given, takes the tables whose rows the statement deletes or changes.
  QSqlQuery Prepare(const QString& sql, QStringList* tables = nullptr);
  static void Run(QSqlQuery& prepared);
  // Before a write: a member of the group opens its transaction when none is open; any other
  // writer commits it.
  void BeforeWrite(const TCustomADODataSet* writer);
  void RunControl(const char* sql);
  // A statement for the data sets' own frequent work, on the engine handle.
  PreparedStatement PrepareStatement(const QString& sql);
  // The same, prepared at its first use and kept for the next ones, which only bind it anew: a
  // data set opened again and again on one statement (a time-stamp lookup, a view switch) and
  // its windows of rows prepare nothing. The statement comes reset. The reference is valid only
  // until the next call, since the least recently used of the kept statements are finalized;
  // none may delete or change rows (BeforeRowsChange runs only at the first use).
  PreparedStatement& KeptStatement(const QString& sql);
  static int Authorize(void* connection, int action, const char* first, const char* second,
                       const char* database, const char* trigger);
  QStringList BeforeRowsChange();
  // What tells whether the rows of a table of schema "main" may have changed since.
  struct ChangeStamp {
    qint64 changes = -1;        // rows this connection appended, changed or deleted, in any table
    qint64 dataVersion = -1;    // moves when another connection commits
    qint64 schemaVersion = -1;  // moves with every change of the schema, a VACUUM included
    qint64 rewrites = -1;       // see TableChanges, with this connection's rollbacks
    bool operator==(const ChangeStamp&) const = default;
    // Since the earlier stamp this connection has at most appended rows to the table, each with
    // a rowid above every rowid the table held, and nothing else has changed.
    bool OnlyAppendedSince(const ChangeStamp& earlier) const {
      return dataVersion == earlier.dataVersion && schemaVersion == earlier.schemaVersion &&
             rewrites == earlier.rewrites;
    }
  };
  ChangeStamp CurrentChangeStamp(const QString& table);
  struct Versions {
    qint64 data = -1;    // moves when another connection commits
    qint64 schema = -1;  // moves with every change of the schema
  };
  Versions CurrentVersions();
  // While a data set opens, the versions are read once: a change that another connection commits
  // meanwhile only makes the data set's stamp older than its rows, which reads them again later.
  void BeginOpening();
  void EndOpening();
  // A data set has read the rowids of the table up to highest: a row appended later with a
  // rowid not above it counts as a rewrite.
  void NoteRowidsRead(const QString& table, qint64 highest);
  // What this connection has done to the rows of a table: rewrites counts the statements that
  // deleted or changed rows and the rows appended with a rowid not above the highest rowid known
  // (from rows appended before or read by a data set); the engine reports each row change.
  struct TableChanges {
    qint64 rewrites = 0;
    qint64 highestRowid = std::numeric_limits<qint64>::min();
  };
  TableChanges& ChangesOf(const char* table);
  static void RowChanged(void* connection, int operation, const char* database, const char* table,
                         long long rowid);
  static void RolledBack(void* connection);

  QString connectionString_;
  const QString connectionName_;
  bool connected_ = false;
  sqlite3* handle_ = nullptr;
  std::vector<TCustomADODataSet*> dataSets_;
  // Tables of schema "main" whose rows the statement being prepared deletes or changes.
  QStringList changingTables_;
  PreparedStatement dataVersion_;
  PreparedStatement schemaVersion_;
  bool opening_ = false;
  std::optional<Versions> openingVersions_;
  std::unordered_map<std::string, TableChanges> tableChanges_;  // by the name in lower case
  std::pair<std::string, TableChanges*> lastChanged_;           // the table of the last row change
  qint64 rollbacks_ = 0;
  struct KeptStatementEntry {
    QString sql;
    PreparedStatement statement;
    quint64 lastUse = 0;
  };
  PreparedStatement& HandOut(KeptStatementEntry& kept);
  std::unordered_map<QString, KeptStatementEntry> keptStatements_;
  std::array<KeptStatementEntry*, 4> recentStatements_{};  // the last found, the latest first
  quint64 statementUses_ = 0;
  qint64 keptColumnsVersion_ = -1;
  QHash<QString, std::vector<TColumn>> keptColumns_;
  bool grouping_ = false;  // between BeginTrans and the group's end
  std::vector<TCustomADODataSet*> group_;
  bool groupOpen_ = false;  // the group's transaction is open
};
