/*
 * Opens a database file through sqlite3 and turns every failed call into a std::runtime_error
 * carrying the engine's message.
 */
#include "support/plainsqlite.h"

#include <sqlite3.h>

#include <QFile>
#include <stdexcept>

PlainSqlite::PlainSqlite(const QString& file) {
  // The file is opened read-write without create, so it must already exist; a failed open can
  // still leave a handle, so its message is copied before the handle is closed.
  if (sqlite3_open_v2(QFile::encodeName(file).constData(), &handle_, SQLITE_OPEN_READWRITE,
                      nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(handle_);
    sqlite3_close_v2(handle_);
    throw std::runtime_error(message);
  }
  Exec(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"));
}

PlainSqlite::~PlainSqlite() { sqlite3_close_v2(handle_); }

void PlainSqlite::Exec(const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(handle_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    // The message is copied before sqlite3_free releases the engine's string.
    const std::string message = error != nullptr ? error : sqlite3_errmsg(handle_);
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

sqlite3_stmt* PlainSqlite::Prepare(const QString& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
    Fail();
  }
  return statement;
}

void PlainSqlite::Fail() const { throw std::runtime_error(sqlite3_errmsg(handle_)); }
