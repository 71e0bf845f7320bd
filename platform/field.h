#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

class TCustomADODataSet;
class TField;

// The column types of the record tables, as the fields see them.
enum TFieldType { ftUnknown, ftSmallint, ftInteger, ftAutoInc, ftFloat, ftWideString };
// A data field reads a column; a calculated field has no column and no value of its own.
enum TFieldKind { fkData, fkCalculated };

// A display-text handler: fills Text for the field of the data set's current record, or leaves it
// as it came. DisplayText is true when the text is for display.
using TFieldGetTextEvent = std::function<void(TField* Sender, QString& Text, bool DisplayText)>;

// A field of a data set's current record. Values read as text, integer, float or date-time; a
// null reads as "" or 0. While a row is being appended its fields take values: text holding a
// number (with ".") is stored as the column's number type, a date-time as a day count.
class TField {
 public:
  TField(TCustomADODataSet* dataSet, const QString& fieldName, TFieldKind fieldKind);

  TCustomADODataSet* DataSet() const { return dataSet_; }
  const QString& FieldName() const { return fieldName_; }
  TFieldKind FieldKind() const { return fieldKind_; }
  // The column's type, known once the data set is open.
  TFieldType DataType() const { return dataType_; }

  bool IsNull() const;
  QVariant Value() const;
  QString AsString() const;
  qint32 AsInteger() const;
  double AsFloat() const;
  QDateTime AsDateTime() const;
  // The text from the display handler when one is bound, the value's text otherwise.
  QString DisplayText();

  void SetValue(const QVariant& value);
  // SetValue(source.Value()), where source is a field of another data set, on its current
  // record.
  void SetValue(const TField& source);
  void SetAsString(const QString& value) { SetValue(value); }
  void SetAsInteger(qint32 value) { SetValue(value); }
  void SetAsFloat(double value) { SetValue(value); }
  void SetAsDateTime(const QDateTime& value);

  TFieldGetTextEvent OnGetText;

 private:
  friend class TCustomADODataSet;
  QVariant Converted(const QVariant& value) const;
  bool StoredUnchanged(const QVariant& value) const;

  TCustomADODataSet* const dataSet_;
  const QString fieldName_;
  const TFieldKind fieldKind_;
  TFieldType dataType_ = ftUnknown;
  int column_ = -1;  // position of the column in the data set's rows, -1 for no column
};
