#pragma once

#include <QObject>

#include "platform/adodataset.h"

// Links data-aware controls to a data set: it hears the data set's changes and passes them on as
// signals. A data source outlives no data set: when its data set goes, it is left with none.
class TDataSource : public QObject, private TDataSetListener {
  Q_OBJECT

 public:
  explicit TDataSource(QObject* parent = nullptr);
  ~TDataSource() override;

  TCustomADODataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TCustomADODataSet* dataSet);

 signals:
  // The data set was opened, closed or replaced by another (or by none).
  void DataSetChanged();
  // A posted row was added after the last one; RecordChanged follows.
  void RecordAppended();
  // The current record moved to another row.
  void RecordChanged();

 private:
  void DataEvent(TCustomADODataSet* dataSet, TDataEvent event) override;
  void DataSetDestroyed(TCustomADODataSet* dataSet) override;

  TCustomADODataSet* dataSet_ = nullptr;
};
