/*
 * Picks each main-window table's description and derives its field list as the leading run of
 * listed columns, with headings chosen by edition; DeclareFieldList turns that list into data-set
 * fields, so the data set's field order is the description's column order.
 */
#include "link/recordtables.h"

#include <algorithm>

#include "link/edition.h"
#include "link/livetables.h"
#include "link/storedtables.h"
#include "platform/adodataset.h"

namespace {

// The field list of a table: its columns up to the first one the main window does not list.
constexpr std::span<const ColumnDescription> Listed(const TableDescription& table) {
  // Example: listed flags true, true, false, true would give a prefix of two columns, which is why
  // UnlistedLast is checked below.
  const auto unlisted = std::find_if(table.columns.begin(), table.columns.end(),
                                     [](const ColumnDescription& c) { return !c.listed; });
  return table.columns.first(static_cast<std::size_t>(unlisted - table.columns.begin()));
}

constexpr bool UnlistedLast(const TableDescription& table) {
  return std::none_of(table.columns.begin() + Listed(table).size(), table.columns.end(),
                      [](const ColumnDescription& c) { return c.listed; });
}

// A table with a listed column after an unlisted one fails to compile, because Listed would
// silently drop it.
static_assert(UnlistedLast(PowerTable) && UnlistedLast(PowerYsTable) &&
              UnlistedLast(ThreePowerYsTable) && UnlistedLast(DlxbTable) &&
              UnlistedLast(DyxbTable) && UnlistedLast(MemosTable));

}  // namespace

const TableDescription& DescriptionOf(RecordTable table) {
  switch (table) {
    case RecordTable::power:
      return PowerTable;
    case RecordTable::PowerYs:
      return PowerYsTable;
    case RecordTable::ThreePowerYs:
      return ThreePowerYsTable;
    case RecordTable::dlxb:
      return DlxbTable;
    case RecordTable::dyxb:
      return DyxbTable;
    case RecordTable::MEMOs:
      // MEMOs, and any value outside the enumerators, falls through to MemosTable.
      break;
  }
  return MemosTable;
}

std::span<const ColumnDescription> FieldList(RecordTable table) {
  return Listed(DescriptionOf(table));
}

QString FieldHeading(const ColumnDescription& field) {
  const char* heading = CurrentEdition() == Edition::Chinese ? field.chineseHeading : field.heading;
  // An empty heading in the running edition falls back to the column name.
  return QString::fromUtf8(*heading != '\0' ? heading : field.name);
}

void DeclareFieldList(TCustomADODataSet& dataSet, RecordTable table) {
  for (const ColumnDescription& field : FieldList(table)) {
    dataSet.AddField(QString::fromUtf8(field.name),
                     field.type == ColumnType::Calculated ? fkCalculated : fkData);
  }
}
