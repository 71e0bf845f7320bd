#pragma once

#include <stdexcept>

// Errors raised by the program's own routines and caught where a caller handles them.

// A text that should hold a number does not.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value that cannot be scaled, rounded or truncated (not a number, infinite, too large).
class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be opened for reading or writing.
class FileOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure of the database: the engine's own message, or a data set used in a way it cannot
// serve (closed, unknown field, a value out of a column's range).
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
