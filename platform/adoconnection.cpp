#include "platform/adoconnection.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/adodataset.h"
#include "platform/connectionstring.h"
#include "platform/errors.h"
#include "platform/walindexvfs.h"

namespace {

[[noreturn]] void ThrowEngineError(const QSqlError& error) {
  const QString message =
      error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
  throw DatabaseError(message.toStdString());
}

TFieldType FieldTypeOf(const QString& declaredType) {
  const QString type = declaredType.toUpper();
  if (type.startsWith(QLatin1String("SMALLINT"))) return ftSmallint;
  if (type.contains(QLatin1String("INT"))) return ftInteger;
  if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT"))) {
    return ftWideString;
  }
  if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
      type.contains(QLatin1String("DOUB"))) {
    return ftFloat;
  }
  return ftUnknown;
}

bool HasDatabaseHeader(const QString& file) {
  QFile database(file);
  return database.open(QIODevice::ReadOnly) &&
         database.read(16) == QByteArray("SQLite format 3", 16);
}

// The engine keeps its journal files beside the database and reports the database as read-only
// when it cannot make them, though the file itself is writable: the folder is named as the cause.
[[noreturn]] void ThrowWithFolderCause(const DatabaseError& error, const QString& file) {
  const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
  if (!QFileInfo(file).isWritable() || QFileInfo(folder).isWritable()) throw error;
  throw DatabaseError(QStringLiteral("%1 (the folder %2 is not writable: the database keeps its "
                                     "journal files beside it)")
                          .arg(QString::fromUtf8(error.what()), folder)
                          .toStdString());
}

}  // namespace

TADOConnection::TADOConnection()
    : connectionName_(QStringLiteral("K4410-%1").arg(reinterpret_cast<quintptr>(this))) {}

TADOConnection::~TADOConnection() {
  for (TCustomADODataSet* dataSet : std::vector(dataSets_)) dataSet->SetConnection(nullptr);
  Close();
}

void TADOConnection::SetConnectionString(const QString& connectionString) {
  connectionString_ = connectionString;
}

void TADOConnection::Open() {
  if (connected_) return;
  const QMap<QString, QString> options = ParseConnectionString(connectionString_);
  if (!options.value(QStringLiteral("jet oledb:database password")).isEmpty()) {
    throw DatabaseError("Not a valid password: the database file has none.");
  }
  // The program writes the file name with backslashes, as its other fixed paths.
  QString file = options.value(QStringLiteral("data source"));
  file = QDir::cleanPath(file.replace(QLatin1Char('\\'), QLatin1Char('/')));
  if (file.isEmpty() || !QFileInfo(file).isFile()) {
    throw DatabaseError("Could not find file '" + file.toStdString() + "'.");
  }
  // SQLite would write its header into an empty or foreign file: such a file is refused before.
  if (!HasDatabaseHeader(file)) throw DatabaseError("file is not a database");

  {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    // mode=rw: a file that disappeared meanwhile is not created either. The layer of file access
    // keeps a full disk from killing the program through the log's index.
    database.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                             QStringLiteral("?mode=rw&vfs=") +
                             QString::fromLatin1(WalIndexVfsName()));
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!database.open()) {
      const QSqlError error = database.lastError();
      database = QSqlDatabase();
      QSqlDatabase::removeDatabase(connectionName_);
      ThrowEngineError(error);
    }
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0) {
      handle_ = *static_cast<sqlite3* const*>(handle.constData());
    }
  }
  connected_ = true;
  if (!handle_) {
    Close();
    throw DatabaseError("The database driver gives no engine handle.");
  }
  sqlite3_set_authorizer(handle_, &TADOConnection::Authorize, this);
  sqlite3_update_hook(handle_, &TADOConnection::RowChanged, this);
  sqlite3_rollback_hook(handle_, &TADOConnection::RolledBack, this);
  try {
    Execute({QStringLiteral("PRAGMA journal_mode = WAL"), {}});
    Execute({QStringLiteral("PRAGMA synchronous = NORMAL"), {}});
  } catch (const DatabaseError& error) {
    Close();
    ThrowWithFolderCause(error, file);
  }
}

void TADOConnection::Close() {
  if (!connected_) return;
  for (TCustomADODataSet* dataSet : dataSets_) {
    try {
      dataSet->Close();
    } catch (const DatabaseError&) {
      // The connection goes away whatever a data set reports on its way out.
    }
    // Keys kept from this connection say nothing about the next one's database.
    dataSet->keptKeys_.reset();
  }
  // The group's rows posted so far stay, as another writer would have them stay.
  if (groupOpen_) {
    groupOpen_ = false;
    sqlite3_exec(handle_, "COMMIT", nullptr, nullptr, nullptr);
  }
  dataVersion_ = PreparedStatement();
  schemaVersion_ = PreparedStatement();
  EndOpening();
  keptStatements_.clear();
  recentStatements_.fill(nullptr);
  tableChanges_.clear();
  lastChanged_ = {};
  keptColumns_.clear();
  keptColumnsVersion_ = -1;
  handle_ = nullptr;
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
  connected_ = false;
}

QSqlQuery TADOConnection::Execute(const EngineStatement& statement,
                                  const TCustomADODataSet* writer) {
  QStringList changing;
  QSqlQuery query = Prepare(statement.sql, &changing);
  // Counted also when the statement fails: it may have deleted or changed rows before.
  const auto counted = qScopeGuard([&] {
    for (const QString& table : changing) ++ChangesOf(table.toUtf8().constData()).rewrites;
  });
  const QVariant prepared = query.result()->handle();
  if (qstrcmp(prepared.typeName(), "sqlite3_stmt*") != 0) {
    throw DatabaseError("The database driver gives no statement handle.");
  }
  if (!sqlite3_stmt_readonly(*static_cast<sqlite3_stmt* const*>(prepared.constData()))) {
    BeforeWrite(writer);
  }
  for (const QVariant& value : statement.bindings) query.addBindValue(value);
  Run(query);
  return query;
}

QSqlQuery TADOConnection::Prepare(const QString& sql, QStringList* tables) {
  Open();
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  changingTables_.clear();
  if (!query.prepare(sql)) ThrowEngineError(query.lastError());
  const QStringList changing = BeforeRowsChange();
  if (tables != nullptr) *tables = changing;
  return query;
}

PreparedStatement TADOConnection::PrepareStatement(const QString& sql) {
  Open();
  changingTables_.clear();
  PreparedStatement statement(handle_, sql);
  BeforeRowsChange();
  return statement;
}

PreparedStatement& TADOConnection::KeptStatement(const QString& sql) {
  // Enough for the statements of every data set of the main window and of a dialog.
  constexpr std::size_t keptAtMost = 64;
  Open();
  // A data set asks again and again with the same text, which the kept key shares: the last
  // statements handed out are found by the text's storage before any hashing.
  for (KeptStatementEntry* recent : recentStatements_) {
    if (recent != nullptr && recent->sql.constData() == sql.constData() &&
        recent->sql.size() == sql.size()) {
      return HandOut(*recent);
    }
  }
  auto kept = keptStatements_.find(sql);
  if (kept == keptStatements_.end()) {
    if (keptStatements_.size() >= keptAtMost) {
      keptStatements_.erase(std::min_element(
          keptStatements_.begin(), keptStatements_.end(),
          [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; }));
      recentStatements_.fill(nullptr);
    }
    kept = keptStatements_.emplace(sql, KeptStatementEntry{sql, PrepareStatement(sql), 0}).first;
  }
  kept->second.sql = sql;  // shares the caller's storage from now on
  std::rotate(recentStatements_.begin(), recentStatements_.end() - 1, recentStatements_.end());
  recentStatements_.front() = &kept->second;
  return HandOut(kept->second);
}

PreparedStatement& TADOConnection::HandOut(KeptStatementEntry& kept) {
  kept.statement.Reset();
  kept.lastUse = ++statementUses_;
  return kept.statement;
}

// Called by the engine while it prepares a statement, for every action of the statement. No
// statement may run here, so the tables are only noted.
int TADOConnection::Authorize(void* connection, int action, const char* first, const char*,
                              const char* database, const char*) {
  if ((action == SQLITE_DELETE || action == SQLITE_UPDATE || action == SQLITE_DROP_TABLE) &&
      first && database && qstrcmp(database, "main") == 0) {
    QStringList& tables = static_cast<TADOConnection*>(connection)->changingTables_;
    const QString table = QString::fromUtf8(first);
    if (!tables.contains(table, Qt::CaseInsensitive)) tables.append(table);
  }
  return SQLITE_OK;
}

QStringList TADOConnection::BeforeRowsChange() {
  const QStringList tables = std::exchange(changingTables_, QStringList());
  for (const QString& table : tables) {
    for (TCustomADODataSet* dataSet : std::vector(dataSets_)) dataSet->TableChanging(table);
  }
  return tables;
}

void TADOConnection::Run(QSqlQuery& prepared) {
  if (!prepared.exec()) ThrowEngineError(prepared.lastError());
}

void TADOConnection::BeginTrans(std::initializer_list<TCustomADODataSet*> members) {
  if (grouping_) throw DatabaseError("A transaction group is already in progress.");
  grouping_ = true;
  group_.assign(members);
}

void TADOConnection::CommitTrans() {
  try {
    if (groupOpen_) RunControl("COMMIT");
  } catch (const DatabaseError&) {
    // A transaction that cannot be committed is undone, so that no other writer joins it.
    RollbackTrans();
    throw;
  }
  grouping_ = false;
  group_.clear();
}

void TADOConnection::RollbackTrans() {
  const std::vector<TCustomADODataSet*> members = std::exchange(group_, {});
  grouping_ = false;
  if (groupOpen_) RunControl("ROLLBACK");
  for (TCustomADODataSet* member : members) {
    try {
      member->Close();
    } catch (const DatabaseError&) {
      // A data set is closed whatever it reports on its way out.
    }
  }
}

void TADOConnection::BeforeWrite(const TCustomADODataSet* writer) {
  const bool member = writer && std::find(group_.begin(), group_.end(), writer) != group_.end();
  if (member && !groupOpen_) {
    RunControl("BEGIN");
  } else if (!member && groupOpen_) {
    // Should the commit fail, the transaction stays open and the writer does not run in it.
    RunControl("COMMIT");
  }
}

// The group's transaction is the only one that the connection opens.
void TADOConnection::RunControl(const char* sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(handle_, sql, nullptr, nullptr, &message);
  groupOpen_ = sqlite3_get_autocommit(handle_) == 0;
  if (result == SQLITE_OK) return;
  const std::string text = message ? message : sqlite3_errstr(result);
  sqlite3_free(message);
  throw DatabaseError(text);
}

std::vector<TColumn> TADOConnection::TableColumns(const QString& schema, const QString& table) {
  // The columns of the file's tables are kept until its schema changes.
  const bool kept = schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0;
  if (kept) {
    const qint64 version = CurrentVersions().schema;
    if (version != keptColumnsVersion_) {
      keptColumns_.clear();
      keptColumnsVersion_ = version;
    }
    const auto found = keptColumns_.constFind(table.toCaseFolded());
    if (found != keptColumns_.constEnd()) return *found;
  }

  // The counter is the INTEGER PRIMARY KEY of a table declared with AUTOINCREMENT.
  QSqlQuery definition =
      Execute({QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' AND name = ? "
                              "COLLATE NOCASE")
                   .arg(schema),
               {table}});
  const bool counted =
      definition.next() &&
      definition.value(0).toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
  definition.finish();

  std::vector<TColumn> columns;
  QSqlQuery info =
      Execute({QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, ?) ORDER BY cid"),
               {table, schema}});
  while (info.next()) {
    const bool counter = counted && info.value(2).toInt() > 0;
    columns.push_back(
        {info.value(0).toString(), counter ? ftAutoInc : FieldTypeOf(info.value(1).toString())});
  }
  if (kept) keptColumns_.insert(table.toCaseFolded(), columns);
  return columns;
}

void TADOConnection::Attach(TCustomADODataSet* dataSet) { dataSets_.push_back(dataSet); }

void TADOConnection::Detach(TCustomADODataSet* dataSet) {
  std::erase(dataSets_, dataSet);
  std::erase(group_, dataSet);
}

TADOConnection::Versions TADOConnection::CurrentVersions() {
  if (openingVersions_) return *openingVersions_;
  // Two plain pragmas cost less than one select of both.
  if (!dataVersion_.Prepared()) {
    dataVersion_ = PrepareStatement(QStringLiteral("PRAGMA main.data_version"));
    schemaVersion_ = PrepareStatement(QStringLiteral("PRAGMA main.schema_version"));
  }
  dataVersion_.Step();
  schemaVersion_.Step();
  const Versions versions{dataVersion_.Integer(0), schemaVersion_.Integer(0)};
  dataVersion_.Reset();
  schemaVersion_.Reset();
  if (opening_) openingVersions_ = versions;
  return versions;
}

void TADOConnection::BeginOpening() {
  opening_ = true;
  openingVersions_.reset();
}

void TADOConnection::EndOpening() {
  opening_ = false;
  openingVersions_.reset();
}

TADOConnection::ChangeStamp TADOConnection::CurrentChangeStamp(const QString& table) {
  const Versions versions = CurrentVersions();
  return {sqlite3_total_changes64(handle_), versions.data, versions.schema,
          rollbacks_ + ChangesOf(table.toUtf8().constData()).rewrites};
}

void TADOConnection::NoteRowidsRead(const QString& table, qint64 highest) {
  qint64& known = ChangesOf(table.toUtf8().constData()).highestRowid;
  known = std::max(known, highest);
}

TADOConnection::TableChanges& TADOConnection::ChangesOf(const char* table) {
  // Rows are mostly appended to one table after another, so the last table is looked at first.
  if (lastChanged_.second == nullptr || qstricmp(lastChanged_.first.c_str(), table) != 0) {
    std::string name(table);
    for (char& character : name) {
      if (character >= 'A' && character <= 'Z')
        character = static_cast<char>(character - 'A' + 'a');
    }
    lastChanged_ = {name, &tableChanges_[name]};
  }
  return *lastChanged_.second;
}

// Called by the engine for each row that a statement of this connection appends, changes or
// deletes in a table with rowids (not for a table emptied at once: see Execute).
void TADOConnection::RowChanged(void* connection, int operation, const char* database,
                                const char* table, long long rowid) {
  if (qstrcmp(database, "main") != 0) return;
  TableChanges& changes = static_cast<TADOConnection*>(connection)->ChangesOf(table);
  if (operation != SQLITE_INSERT || rowid <= changes.highestRowid) ++changes.rewrites;
  changes.highestRowid = std::max<qint64>(changes.highestRowid, rowid);
}

// Rows appended in a transaction that is rolled back are gone again.
void TADOConnection::RolledBack(void* connection) {
  ++static_cast<TADOConnection*>(connection)->rollbacks_;
}
