#pragma once

#include <QString>
#include <optional>

#include "link/recordtables.h"

// A field that a report prints: a column of the report's table, a calculated field of its query
// by name, or none.
struct ReportField {
  constexpr ReportField() = default;
  constexpr ReportField(Column column) : column(column) {}
  constexpr ReportField(const char* calculated) : calculated(calculated) {}

  QString Name(const TableDescription& table) const {
    return column ? table.Name(*column) : QString::fromLatin1(calculated);
  }

  std::optional<Column> column;
  const char* calculated = nullptr;
};

// Whether the table has every column that the report's columns print.
template <typename Columns>
constexpr bool PrintsColumnsOf(const TableDescription& table, const Columns& columns) {
  for (const auto& column : columns) {
    if (column.field.column && !table.Has(*column.field.column)) return false;
  }
  return true;
}
