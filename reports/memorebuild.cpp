#include "reports/memorebuild.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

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

std::vector<ColumnCopy> Same(const QStringList& columns) {
  std::vector<ColumnCopy> copies;
  for (const QString& column : columns) copies.emplace_back(column, column);
  return copies;
}

std::vector<ColumnCopy> Join(std::initializer_list<std::vector<ColumnCopy>> parts) {
  std::vector<ColumnCopy> joined;
  for (const std::vector<ColumnCopy>& part : parts)
    joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

QStringList WithExtremes(const QString& column) {
  return {column, column + QStringLiteral("_max"), column + QStringLiteral("_min")};
}

std::vector<ColumnCopy> Harmonics(const QString& storeStem) {
  std::vector<ColumnCopy> copies;
  for (int order = 1; order <= 20; ++order) {
    copies.emplace_back(storeStem + QString::number(order),
                        QStringLiteral("harmonic") + QString::number(order));
  }
  return copies;
}

const StoreKind& KindOf(int kind) {
  static const QStringList ranges{
      QStringLiteral("volt_amp_index"), QStringLiteral("volt_amp_real_index"),
      QStringLiteral("current_amp_real_index"), QStringLiteral("current_amp_real_index1"),
      QStringLiteral("measure_overflow_flag")};
  static const std::vector<ColumnCopy> recordNumber{{QStringLiteral("mode"), QStringLiteral("bh")}};
  static const std::vector<ColumnCopy> time{{QStringLiteral("rq"), QStringLiteral("rq")}};
  static const QStringList powers{
      QStringLiteral("true_power"),     QStringLiteral("true_power_max"),
      QStringLiteral("true_power_min"), QStringLiteral("appear_power"),
      QStringLiteral("app_power_max"),  QStringLiteral("app_power_min"),
      QStringLiteral("power_factor")};
  static const QStringList peaksAndCurrents =
      WithExtremes(QStringLiteral("volt_peak")) + WithExtremes(QStringLiteral("current")) +
      WithExtremes(QStringLiteral("current_peak")) + QStringList{QStringLiteral("frequency")};
  static const QStringList distortion{QStringLiteral("frequency"), QStringLiteral("THD_F"),
                                      QStringLiteral("THD_R")};

  static const std::array<StoreKind, 5> kinds{{
      {"delete from powermemo", "select * from memos where mode=1",
       Join({recordNumber,
             Same(ranges),
             Same(powers),
             {{QStringLiteral("reactive_powe"), QStringLiteral("reactive_power")},
              {QStringLiteral("voltage"), QStringLiteral("voltage")},
              {QStringLiteral("voltage_max;"), QStringLiteral("voltage_max")},
              {QStringLiteral("voltage_min"), QStringLiteral("voltage_min")}},
             Same(peaksAndCurrents),
             time})},
      {"delete from powerysmemo", "select * from memos where mode=2",
       Join({Same(ranges), recordNumber,
             Same(QStringList{QStringLiteral("power_factor"), QStringLiteral("phase_angle")} +
                  WithExtremes(QStringLiteral("voltage")) + peaksAndCurrents),
             time})},
      {"delete from threepowerysmemo", "select * from memos where mode=3",
       Join({Same(ranges + QStringList{QStringLiteral("three_phasevol_status")}), recordNumber,
             Same(powers +
                  QStringList{QStringLiteral("phase_angle"), QStringLiteral("reactive_power"),
                              QStringLiteral("reactive_power_factor")} +
                  WithExtremes(QStringLiteral("voltage")) + peaksAndCurrents),
             time})},
      {"delete from dlxbmemo", "select * from memos where mode=4",
       Join({Same(ranges), recordNumber, Same(distortion), Harmonics(QStringLiteral("current")),
             time})},
      {"delete from dyxbmemo", "select * from memos where mode=5",
       Join(
           {Same(ranges), recordNumber, Same(distortion), Harmonics(QStringLiteral("vol")), time})},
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
