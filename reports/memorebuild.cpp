#include "reports/memorebuild.h"

#include <QCoreApplication>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "link/storedtables.h"
#include "platform/adoquery.h"
#include "platform/errors.h"
#include "platform/progressbar.h"

namespace {

// A store column and the MEMOs column it is copied from.
using ColumnCopy = std::pair<QString, QString>;

struct StoreKind {
  const char* emptying;
  const char* source;
  std::vector<ColumnCopy> columns;
};

// Every column of a store table but its counter and its spare double comes from the MEMOs column
// of the same content.
constexpr bool IsCopied(Column content) {
  return content != Column::Key && content != Column::Spare;
}

constexpr bool CopiesFromMemos(const TableDescription& store) {
  for (const ColumnDescription& column : store.columns) {
    if (IsCopied(column.content) && !MemosTable.Has(column.content)) return false;
  }
  return true;
}
static_assert(CopiesFromMemos(PowermemoTable) && CopiesFromMemos(PowerysmemoTable) &&
              CopiesFromMemos(ThreePowerysmemoTable) && CopiesFromMemos(DlxbmemoTable) &&
              CopiesFromMemos(DyxbmemoTable));

std::vector<ColumnCopy> Correspondence(const TableDescription& store) {
  std::vector<ColumnCopy> copies;
  for (const ColumnDescription& column : store.columns) {
    if (IsCopied(column.content)) {
      copies.emplace_back(QString::fromUtf8(column.name), MemosTable.Name(column.content));
    }
  }
  return copies;
}

const StoreKind& KindOf(int kind) {
  static const std::array<StoreKind, 5> kinds{{
      {"delete from powermemo", "select * from memos where mode=1", Correspondence(PowermemoTable)},
      {"delete from powerysmemo", "select * from memos where mode=2",
       Correspondence(PowerysmemoTable)},
      {"delete from threepowerysmemo", "select * from memos where mode=3",
       Correspondence(ThreePowerysmemoTable)},
      {"delete from dlxbmemo", "select * from memos where mode=4", Correspondence(DlxbmemoTable)},
      {"delete from dyxbmemo", "select * from memos where mode=5", Correspondence(DyxbmemoTable)},
  }};
  if (kind < 1 || kind > static_cast<int>(kinds.size())) {
    throw std::invalid_argument("no store table of kind " + std::to_string(kind));
  }
  return kinds[kind - 1];
}

void RunStatement(TADOQuery& qtemp, const char* statement, bool opens) {
  qtemp.Close();
  qtemp.SQL().clear();
  qtemp.SQL().append(QString::fromLatin1(statement));
  if (opens) {
    qtemp.Open();
  } else {
    qtemp.ExecSQL();
  }
}

void CopyRows(TCustomADODataSet& target, TADOQuery& source, const std::vector<ColumnCopy>& columns,
              TProgressBar* progressBar) {
  const int rows = source.RecordCount();
  if (progressBar != nullptr) {
    progressBar->SetVisible(true);
    progressBar->SetMin(0);
    progressBar->SetMax(rows);
    progressBar->SetPosition(0);
  }
  // The fields of both sides, found once for all the rows.
  std::vector<std::pair<TField*, const TField*>> copies;
  for (const auto& [store, memo] : columns) {
    copies.emplace_back(target.FieldByName(store), source.FieldByName(memo));
  }
  for (int row = 0; row < rows; ++row) {
    QCoreApplication::processEvents();
    if (progressBar != nullptr) progressBar->StepIt();
    target.Append();
    for (const auto& [store, memo] : copies) store->SetValue(*memo);
    target.Post();
    source.Next();
  }
}

void RebuildMemoTable(const MemoRebuildTarget& target, TADOQuery& qtemp,
                      TProgressBar* progressBar) {
  const StoreKind& kind = KindOf(target.kind);
  // Closed before the emptying, so that it does not keep a copy of the rows that go.
  target.dataSet.Close();
  TADOConnection* const connection = qtemp.Connection();
  if (connection == nullptr) {
    throw DatabaseError(qtemp.Name().toStdString() + ": Missing Connection");
  }
  // The emptying and the copied rows go into one transaction, committed at the end and rolled
  // back on a failure, so that a failed rebuild leaves the table as it was; one commit instead of
  // one per row is what makes the rebuild fast. Until the commit its rows would not survive a
  // crash of the program: that is acceptable, since a store table holds nothing of its own and is
  // rebuilt at every print and export. Any other writer that runs while the user interface
  // handles its messages (a receive batch) commits the rows so far first and writes on its own,
  // durably as always; a failure after that rolls back only the rows posted since.
  connection->BeginTrans({&qtemp, &target.dataSet});
  try {
    RunStatement(qtemp, kind.emptying, false);
    RunStatement(qtemp, kind.source, true);
    qtemp.First();
    target.dataSet.Open();
    CopyRows(target.dataSet, qtemp, kind.columns, progressBar);
  } catch (...) {
    connection->RollbackTrans();
    throw;
  }
  connection->CommitTrans();
}

}  // namespace

void RebuildMemoTables(std::span<const MemoRebuildTarget> targets, TADOQuery& qtemp,
                       TProgressBar* progressBar) {
  for (const MemoRebuildTarget& target : targets) RebuildMemoTable(target, qtemp, progressBar);
}
