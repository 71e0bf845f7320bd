#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

#include "platform/datasource.h"

// The records of a data source's data set as a read-only table: one column per field, in the
// order of the field list, one row per record, each cell the field's display text for that
// record. Only the rows asked for are read, so a data set of any size shows at once. The counts
// change only when told (Reset, AppendRows), so that views hear of every change in order.
class DataSetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit DataSetModel(QObject* parent = nullptr);

  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* dataSource);
  // The data set itself when it is open, else nullptr.
  TCustomADODataSet* OpenDataSet() const;

  // A column shows its title, or the field name while the title is empty.
  void SetColumnTitle(int column, const QString& title);
  void SetColumnTitles(const QStringList& titles);

  // Takes the data set's fields and records afresh.
  void Reset();
  // Takes the records posted after the last one known.
  void AppendRows();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  int DataSetRows() const;
  int DataSetColumns() const;

  QPointer<TDataSource> dataSource_;
  QStringList titles_;
  int rows_ = 0;
  int columns_ = 0;
};
