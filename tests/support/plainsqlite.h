#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A connection of its own to a database file through the sqlite3 C API, in write-ahead-log mode
// with normal synchronisation as the data-access layer runs it: the benchmarks set the layer's
// figures beside the engine doing the same work. Failures throw std::runtime_error with the
// engine's message.
class PlainSqlite {
 public:
  explicit PlainSqlite(const QString& file);
  ~PlainSqlite();
  PlainSqlite(const PlainSqlite&) = delete;
  PlainSqlite& operator=(const PlainSqlite&) = delete;

  sqlite3* Handle() const { return handle_; }
  // Runs one or more statements that return no rows.
  void Exec(const QString& sql);
  // A prepared statement, which the caller finalizes.
  sqlite3_stmt* Prepare(const QString& sql);
  // Throws the engine's last message.
  [[noreturn]] void Fail() const;

 private:
  sqlite3* handle_ = nullptr;
};
