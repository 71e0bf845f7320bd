#pragma once

#include "platform/adodataset.h"

// A table opened by name (without regard to case), its rows in the order they were appended and
// its fields, unless declared, the table's columns in their order.
class TADOTable : public TCustomADODataSet {
 public:
  using TCustomADODataSet::TCustomADODataSet;

  const QString& TableName() const { return tableName_; }
  void SetTableName(const QString& tableName);

 protected:
  RowSource OpenRows() override;

 private:
  QString tableName_;
};
