#pragma once

#include <QString>

struct ExportTable;
class TProgressBar;

// The text that the workbook export pastes on a table's worksheet, a block of lines at a time.
// The text of a whole table is the header line "编号" and the trimmed titles of the exported
// columns, then one line per record of the query, the record's running number from 1 and the
// display texts of its exported fields. Every value, the last of a line included, is followed by
// a TAB, every line by CR LF.
//
// A block holds the lines of at most records records from the query's current record on, which
// it moves past; the first block of a table, while number is 0, begins with the header line.
// number counts the table's records taken so far. The bar steps once per record. The query must
// be open.
QString WorkbookTableText(ExportTable& table, TProgressBar& progressBar, int& number, int records);
