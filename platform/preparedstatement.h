#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// A statement prepared on the engine's own handle, for the statements that the data sets run
// once per row or per window of rows: it binds and reads values without the copies of a
// QSqlQuery. Every failure throws DatabaseError with the engine's message.
class PreparedStatement {
 public:
  PreparedStatement() = default;
  PreparedStatement(sqlite3* handle, const QString& sql);
  ~PreparedStatement();
  PreparedStatement(PreparedStatement&& other) noexcept;
  PreparedStatement& operator=(PreparedStatement&& other) noexcept;
  PreparedStatement(const PreparedStatement&) = delete;
  PreparedStatement& operator=(const PreparedStatement&) = delete;

  bool Prepared() const { return statement_ != nullptr; }

  // Parameters and columns count from 0. A null or invalid value binds as NULL.
  void Bind(int parameter, const QVariant& value);
  void Bind(int parameter, qint64 value);
  // Runs the statement on to its next row: false when it is done. The statement goes back to its
  // start after its last row and after a failure.
  bool Step();
  // Ends a run before its last row, keeping the bindings.
  void Reset();

  qint64 Integer(int column) const;
  // Sets value to the column's value, in its storage where it can: an integer as qint64, a float
  // as double, a text as QString, a null as an invalid QVariant.
  void ReadValue(int column, QVariant& value) const;
  // The rowid of the row that the last run of an INSERT appended.
  qint64 LastInsertRowid() const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};
