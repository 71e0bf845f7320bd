/*
 * Registers itself as the listener of at most one data set at a time and turns that data set's
 * events into Qt signals for the connected controls.
 */
#include "platform/datasource.h"

TDataSource::TDataSource(QObject* parent) : QObject(parent) {}

TDataSource::~TDataSource() {
  if (dataSet_) dataSet_->RemoveListener(this);
}

void TDataSource::SetDataSet(TCustomADODataSet* dataSet) {
  // Setting the same data set again neither registers again nor signals.
  if (dataSet == dataSet_) return;
  if (dataSet_) dataSet_->RemoveListener(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->AddListener(this);
  emit DataSetChanged();
}

void TDataSource::DataEvent(TCustomADODataSet*, TDataEvent event) {
  switch (event) {
    case deDataSetChange:
      emit DataSetChanged();
      break;
    case deRecordAppended:
      emit RecordAppended();
      break;
    case deDataSetScroll:
      emit RecordChanged();
      break;
  }
}

void TDataSource::DataSetDestroyed(TCustomADODataSet*) {
  // The dying data set is not asked to remove the listener; clearing the pointer also keeps the
  // destructor from calling it.
  dataSet_ = nullptr;
  emit DataSetChanged();
}
