/*
 * Presents a data source's data set to Qt views. The row and column counts are cached in rows_ and
 * columns_, so views learn of changes only through Reset (a full model reset) and AppendRows (row
 * insertions). data and headerData read the data set live on every call, and each displayed cell
 * builds a TDrawnRecord for its row before reading the field. Column titles are kept apart from
 * the data set and survive resets.
 */
#include "platform/datasetmodel.h"

#include <exception>

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSetModel::SetDataSource(TDataSource* dataSource) {
  dataSource_ = dataSource;
  // Reset takes the counts of the new source at once; a null source gives zero rows and columns.
  Reset();
}

TCustomADODataSet* DataSetModel::OpenDataSet() const {
  TCustomADODataSet* dataSet = dataSource_ ? dataSource_->DataSet() : nullptr;
  return dataSet && dataSet->Active() ? dataSet : nullptr;
}

int DataSetModel::DataSetRows() const {
  const TCustomADODataSet* dataSet = OpenDataSet();
  // A closed data set counts as having no rows, although its declared fields still count as
  // columns.
  return dataSet ? dataSet->RecordCount() : 0;
}

// The fields of a closed data set still show as columns when they are declared.
int DataSetModel::DataSetColumns() const {
  const TCustomADODataSet* dataSet = dataSource_ ? dataSource_->DataSet() : nullptr;
  return dataSet ? dataSet->FieldCount() : 0;
}

void DataSetModel::SetColumnTitle(int column, const QString& title) {
  if (column < 0) return;
  while (titles_.size() <= column) titles_.append(QString());
  titles_[column] = title;
  // Only columns the views already know of are announced; a title beyond columns_ shows after the
  // next Reset.
  if (column < columns_) emit headerDataChanged(Qt::Horizontal, column, column);
}

void DataSetModel::SetColumnTitles(const QStringList& titles) {
  titles_ = titles;
  if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void DataSetModel::Reset() {
  beginResetModel();
  rows_ = DataSetRows();
  columns_ = DataSetColumns();
  endResetModel();
}

void DataSetModel::AppendRows() {
  const int rows = DataSetRows();
  // A drop in the row count cannot be told as an append, so the model is reset instead. An equal
  // count emits nothing.
  if (rows < rows_) {
    Reset();
  } else if (rows > rows_) {
    // With rows_ = 3 and rows = 5, rows 3 and 4 are inserted.
    beginInsertRows(QModelIndex(), rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  }
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataSetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
  TCustomADODataSet* dataSet = OpenDataSet();
  // The column is checked against the live field count, since the fields may have changed since
  // the last Reset.
  if (!dataSet || !index.isValid() || index.column() >= dataSet->FieldCount()) return QVariant();
  if (role == Qt::TextAlignmentRole) {
    switch (dataSet->Fields(index.column())->DataType()) {
      case ftSmallint:
      case ftInteger:
      case ftAutoInc:
      case ftFloat:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      default:
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  // Text is given only in browse state. The row is checked against the live record count, since
  // records may have gone since the counts were taken.
  if (role != Qt::DisplayRole || dataSet->State() != dsBrowse ||
      index.row() >= dataSet->RecordCount()) {
    return QVariant();
  }
  // A display handler that fails leaves its cell empty; the grid draws on.
  try {
    const TDrawnRecord drawn(*dataSet, index.row());
    return dataSet->Fields(index.column())->DisplayText();
  } catch (const std::exception&) {
    return QVariant();
  }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= columns_ || section >= DataSetColumns()) {
    return QVariant();
  }
  if (section < titles_.size() && !titles_[section].isEmpty()) return titles_[section];
  return dataSource_->DataSet()->Fields(section)->FieldName();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
