#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>

#include "platform/datasource.h"

// A read-only edit box showing one field's display text for the current record of a data
// source's data set. It follows every move and change of the data set, and is empty while the
// data set is closed, holds no rows or has no such field.
class TDBEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TDBEdit(QWidget* parent = nullptr);

  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* dataSource);
  const QString& DataField() const { return dataField_; }
  void SetDataField(const QString& dataField);

 private:
  void ShowCurrentRecord();

  QPointer<TDataSource> dataSource_;
  QString dataField_;
};
