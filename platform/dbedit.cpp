/*
 * Keeps a read-only line edit showing one field of the current record. ShowCurrentRecord runs
 * again whenever the source, the field name, the data set or the current record changes.
 */
#include "platform/dbedit.h"

#include <exception>

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

void TDBEdit::SetDataSource(TDataSource* dataSource) {
  // The old source's connections are dropped so that it no longer refreshes this box.
  if (dataSource_) disconnect(dataSource_, nullptr, this, nullptr);
  dataSource_ = dataSource;
  if (dataSource) {
    connect(dataSource, &TDataSource::DataSetChanged, this, &TDBEdit::ShowCurrentRecord);
    connect(dataSource, &TDataSource::RecordChanged, this, &TDBEdit::ShowCurrentRecord);
    // A destroyed source refreshes the box too, so it does not keep showing the last record.
    connect(dataSource, &QObject::destroyed, this, &TDBEdit::ShowCurrentRecord);
  }
  ShowCurrentRecord();
}

void TDBEdit::SetDataField(const QString& dataField) {
  dataField_ = dataField;
  ShowCurrentRecord();
}

void TDBEdit::ShowCurrentRecord() {
  QString text;
  TCustomADODataSet* dataSet = dataSource_ ? dataSource_->DataSet() : nullptr;
  // A display handler that fails leaves the box empty.
  try {
    if (dataSet && dataSet->Active() && dataSet->RecordCount() > 0) {
      // An unknown field name finds no field and leaves the box empty.
      if (TField* field = dataSet->FindField(dataField_)) text = field->DisplayText();
    }
  } catch (const std::exception&) {
    text.clear();
  }
  setText(text);
  // Moving the cursor to the start keeps the beginning of a long text in view.
  setCursorPosition(0);
}
