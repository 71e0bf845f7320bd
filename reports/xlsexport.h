#pragma once

#include <QString>
#include <span>

#include "platform/sheetresult.h"

struct ExportTable;

// Writes each table, in the order given, to its file: the prefix followed by the table's suffix,
// the prefix used as it stands. A file holds the titles of the exported columns in its first row
// and one row per record of the query from its first, each cell by the field's type: an integer
// as an integer, a floating-point value (the time stamp included) as a number, a null and the
// calculated cos and sin as empty cells. A query that is not open is opened. Stops at the first
// table that cannot be read or written (a table of more rows than a worksheet holds is one):
// that file is not made, any earlier file of its name stays, and the files written before it
// stay written.
SheetResult ExportAllTablesToXls(std::span<ExportTable> tables, const QString& prefix);
