#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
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
// durable against a crash of the program (write-ahead log, normal synchronisation).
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

  // Runs one engine statement and returns it positioned before its first row. Every failure
  // throws DatabaseError with the engine's message.
  QSqlQuery Execute(const EngineStatement& statement);
  QSqlQuery Prepare(const QString& sql);
  static void Run(QSqlQuery& prepared);

  // The columns of a table in schema "main" or "temp", in their order.
  std::vector<TColumn> TableColumns(const QString& schema, const QString& table);

 private:
  friend class TCustomADODataSet;
  void Attach(TCustomADODataSet* dataSet);
  void Detach(TCustomADODataSet* dataSet);
  // A statement for the data sets' own frequent work, on the engine handle.
  PreparedStatement PrepareStatement(const QString& sql);
  static int Authorize(void* connection, int action, const char* first, const char* second,
                       const char* database, const char* trigger);
  void BeforeRowsChange();

  QString connectionString_;
  const QString connectionName_;
  bool connected_ = false;
  sqlite3* handle_ = nullptr;
  std::vector<TCustomADODataSet*> dataSets_;
  // Tables of schema "main" whose rows the statement being prepared deletes or changes.
  QStringList changingTables_;
  PreparedStatement schemaVersion_;
  qint64 keptColumnsVersion_ = -1;
  QHash<QString, std::vector<TColumn>> keptColumns_;
};
