/*
 * Owns one SQLite statement handle: the destructor and move assignment finalize it, and a
 * moved-from object holds null. Bind maps a QVariant's type to the matching sqlite3_bind call.
 * Step runs the statement and resets it after its last row or a failure. Every engine failure
 * becomes a DatabaseError carrying the connection's sqlite3_errmsg.
 */
#include "platform/preparedstatement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/errors.h"

namespace {

[[noreturn]] void ThrowEngineError(sqlite3* handle) { throw DatabaseError(sqlite3_errmsg(handle)); }

}  // namespace

PreparedStatement::PreparedStatement(sqlite3* handle, const QString& sql) {
  // The length is given in bytes, not UTF-16 units: a 10-character query passes 20.
  if (sqlite3_prepare16_v2(handle, sql.utf16(), static_cast<int>(sql.size() * sizeof(char16_t)),
                           &statement_, nullptr) != SQLITE_OK) {
    ThrowEngineError(handle);
  }
}

PreparedStatement::~PreparedStatement() { sqlite3_finalize(statement_); }

PreparedStatement::PreparedStatement(PreparedStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

PreparedStatement& PreparedStatement::operator=(PreparedStatement&& other) noexcept {
  if (this != &other) {
    // The old handle is finalized before taking the other's, so each handle keeps one owner;
    // finalizing null does nothing, so an empty object can take another.
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

void PreparedStatement::Bind(int parameter, const QVariant& value) {
  // SQLite numbers parameters from 1 while callers count from 0: parameter 0 binds ?1.
  const int index = parameter + 1;
  int result = SQLITE_OK;
  // The stored numbers first, which are never null.
  const int type = value.typeId();
  if (type == QMetaType::Double) {
    // The stored double or qlonglong is read straight from the variant's storage, skipping
    // QVariant's conversion.
    result = sqlite3_bind_double(statement_, index, *static_cast<const double*>(value.constData()));
  } else if (type == QMetaType::LongLong) {
    result =
        sqlite3_bind_int64(statement_, index, *static_cast<const qlonglong*>(value.constData()));
  } else if (value.isNull()) {
    result = sqlite3_bind_null(statement_, index);
  } else {
    switch (type) {
      case QMetaType::Bool:
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::ULongLong:
        result = sqlite3_bind_int64(statement_, index, value.toLongLong());
        break;
      case QMetaType::Float:
        result = sqlite3_bind_double(statement_, index, value.toDouble());
        break;
      case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the data, which matters because bytes, and text
        // below, are destroyed at the end of their case.
        result = sqlite3_bind_blob(statement_, index, bytes.constData(),
                                   static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
      }
      default: {
        // Any other type, such as a QString or a date, binds as its toString text.
        const QString text = value.toString();
        result =
            sqlite3_bind_text16(statement_, index, text.utf16(),
                                static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
        break;
      }
    }
  }
  if (result != SQLITE_OK) ThrowEngineError(sqlite3_db_handle(statement_));
}

void PreparedStatement::Bind(int parameter, qint64 value) {
  if (sqlite3_bind_int64(statement_, parameter + 1, value) != SQLITE_OK) {
    ThrowEngineError(sqlite3_db_handle(statement_));
  }
}

bool PreparedStatement::Step() {
  switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
      return true;
    case SQLITE_DONE:
      // Resetting once done lets the next run start without a call to Reset; the bindings stay.
      sqlite3_reset(statement_);
      return false;
    default:
      sqlite3_reset(statement_);
      ThrowEngineError(sqlite3_db_handle(statement_));
  }
}

void PreparedStatement::Reset() { sqlite3_reset(statement_); }

qint64 PreparedStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

// The column's value is read once, through the engine's value of the column: the statement and
// the connection are only ever used on one thread.
void PreparedStatement::ReadValue(int column, QVariant& value) const {
  sqlite3_value* const cell = sqlite3_column_value(statement_, column);
  switch (sqlite3_value_type(cell)) {
    case SQLITE_INTEGER:
      value.setValue(static_cast<qlonglong>(sqlite3_value_int64(cell)));
      break;
    case SQLITE_FLOAT:
      value.setValue(sqlite3_value_double(cell));
      break;
    case SQLITE_TEXT: {
      const auto* text = static_cast<const char16_t*>(sqlite3_value_text16(cell));
      // sqlite3_value_bytes16 counts bytes, so it is halved to get characters; it is called after
      // sqlite3_value_text16, so it counts the UTF-16 form.
      value.setValue(QString::fromUtf16(
          text, sqlite3_value_bytes16(cell) / static_cast<int>(sizeof(char16_t))));
      break;
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_value_blob(cell));
      value.setValue(QByteArray(bytes, sqlite3_value_bytes(cell)));
      break;
    }
    default:
      // Only SQLITE_NULL remains, and it leaves the value invalid.
      value = QVariant();
      break;
  }
}

qint64 PreparedStatement::LastInsertRowid() const {
  return sqlite3_last_insert_rowid(sqlite3_db_handle(statement_));
}
