#pragma once

#include <QString>

struct ExportTable;
class TProgressBar;

// The text that the workbook export pastes on a table's worksheet: the header line "编号" and the
// trimmed titles of the exported columns, then one line per record of the query from its first,
// the record's running number from 1 and the display texts of its exported fields. Every value,
// the last of a line included, is followed by a TAB, every line by CR LF. The bar steps once per
// record. The query must be open.
QString WorkbookTableText(ExportTable& table, TProgressBar& progressBar);
