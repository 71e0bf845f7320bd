#pragma once

#include <span>

class TADOQuery;
class TCustomADODataSet;
class TProgressBar;

// A store table to rebuild: the kind of stored record (MEMOs' mode, 1 to 5) and the caller's data
// set on that kind's store table, through which the rows are appended.
struct MemoRebuildTarget {
  int kind;
  TCustomADODataSet& dataSet;
};

// Empties each target's store table and copies into it, column by column, every MEMOs row of its
// kind, in the order the source statement returns them: one append and one post per row, the
// user interface handling its messages once per row, and, when a progress bar is given, the bar
// stepped once per row over the range 0 .. row count. The statements run on the caller's scratch
// query. Every target is left open. Each kind's emptying and rows form a transaction group of the
// scratch query and the target (TADOConnection::BeginTrans), committed when the kind is done. A
// failure raises out of it: the rows and kinds not yet copied are not copied; the failing kind's
// table is as it stood before, unless another writer ran during the rebuild, in which case the
// rows posted before that writer stay; the scratch query and the failing kind's target are closed.
void RebuildMemoTables(std::span<const MemoRebuildTarget> targets, TADOQuery& qtemp,
                       TProgressBar* progressBar = nullptr);
