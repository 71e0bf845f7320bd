/*
 * Reads and writes one column of a data set's current record. Value takes the slot from
 * CurrentValue by column_, and the typed getters convert it, giving empty text or zero for a null.
 * Writes go through Converted, which refuses calculated and auto-increment fields, keeps a value
 * already in the column's stored form and converts any other, before it lands in the data set's
 * NewValue slot; SetValue from another field skips Converted when the stored value already fits.
 */
#include "platform/field.h"

#include <cmath>
#include <limits>

#include "platform/adodataset.h"
#include "platform/daycount.h"
#include "platform/errors.h"
#include "platform/textnumber.h"

namespace {

bool IsNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
      return true;
    default:
      return false;
  }
}

// A whole number from a stored or given value; fractions round half to even.
qint64 WholeNumber(const QVariant& value) {
  // Within qint64 and exactly representable as a double, so any double within ±largest converts
  // without overflow.
  constexpr qint64 largest = 9'000'000'000'000'000'000;
  // A stored LongLong in range is returned at once; beyond ±largest it falls through and is
  // refused by the check below.
  if (value.typeId() == QMetaType::LongLong) {
    const qint64 number = value.value<qlonglong>();
    if (number >= -largest && number <= largest) return number;
  }
  if (value.typeId() == QMetaType::QString) return TrimmedTextToInteger(value.toString());
  const double number = value.toDouble();
  if (!IsNumber(value) || !std::isfinite(number) ||
      std::abs(number) > static_cast<double>(largest)) {
    throw ConversionError("'" + value.toString().toStdString() + "' is not a valid integer value");
  }
  // nearbyint rounds under the default mode, so 2.5 gives 2 and 3.5 gives 4.
  if (value.typeId() == QMetaType::Double) return static_cast<qint64>(std::nearbyint(number));
  return value.toLongLong();
}

}  // namespace

TField::TField(TCustomADODataSet* dataSet, const QString& fieldName, TFieldKind fieldKind)
    : dataSet_(dataSet), fieldName_(fieldName), fieldKind_(fieldKind) {}

QVariant TField::Value() const {
  const QVariant& value = dataSet_->CurrentValue(column_);
  // Stored numbers, most of the values, are never null.
  const int type = value.typeId();
  if (type == QMetaType::Double || type == QMetaType::LongLong) return value;
  // A null of any type becomes an invalid QVariant, which is how IsNull and the getters test for
  // null.
  return value.isNull() ? QVariant() : value;
}

bool TField::IsNull() const { return !Value().isValid(); }

QString TField::AsString() const {
  const QVariant value = Value();
  if (!value.isValid()) return QString();
  // 15 significant digits: a stored 0.1 + 0.2 reads "0.3".
  if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', 15);
  return value.toString();
}

qint32 TField::AsInteger() const {
  const QVariant value = Value();
  if (!value.isValid()) return 0;
  const qint64 number = WholeNumber(value);
  // Example: a stored 3000000000 is a whole number but outside qint32, so it throws.
  if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max()) {
    throw ConversionError(std::to_string(number) + " is not a valid integer value");
  }
  return static_cast<qint32>(number);
}

double TField::AsFloat() const {
  const QVariant value = Value();
  if (!value.isValid()) return 0.0;
  if (value.typeId() == QMetaType::QString) return TextToFloat(value.toString());
  return value.toDouble();
}

QDateTime TField::AsDateTime() const { return FromDayCount(AsFloat()); }

QString TField::DisplayText() {
  QString text;
  // The handler starts from empty text; what it leaves, even empty, is the result, and AsString is
  // not consulted.
  if (OnGetText) {
    OnGetText(this, text, true);
  } else {
    text = AsString();
  }
  return text;
}

void TField::SetAsDateTime(const QDateTime& value) { SetValue(ToDayCount(value)); }

// C++17 evaluates the right operand of = first, so a value Converted refuses leaves the record's
// slot untouched.
void TField::SetValue(const QVariant& value) { dataSet_->NewValue(*this) = Converted(value); }

void TField::SetValue(const TField& source) {
  const QVariant& value = source.dataSet_->CurrentValue(source.column_);
  // The raw stored value is copied when it already fits this column; calculated and auto-increment
  // fields still go through Converted, which refuses them.
  if (fieldKind_ == fkData && dataType_ != ftAutoInc && StoredUnchanged(value)) {
    dataSet_->NewValue(*this) = value;
  } else {
    SetValue(source.Value());
  }
}

// A value read from a column of the same type, as the store-table rebuild copies them, is stored
// as it stands.
bool TField::StoredUnchanged(const QVariant& value) const {
  switch (value.typeId()) {
    case QMetaType::Double:
      // Non-finite doubles are left to Converted, which refuses them.
      return dataType_ == ftFloat && std::isfinite(*static_cast<const double*>(value.constData()));
    case QMetaType::LongLong: {
      const qint64 number = *static_cast<const qlonglong*>(value.constData());
      return (dataType_ == ftInteger && number >= std::numeric_limits<qint32>::min() &&
              number <= std::numeric_limits<qint32>::max()) ||
             (dataType_ == ftSmallint && number >= -32768 && number <= 32767);
    }
    case QMetaType::QString:
      return dataType_ == ftWideString && !value.isNull();
    default:
      return false;
  }
}

QVariant TField::Converted(const QVariant& value) const {
  if (fieldKind_ == fkCalculated || dataType_ == ftAutoInc) {
    throw DatabaseError("Field '" + fieldName_.toStdString() + "' cannot be modified");
  }
  if (StoredUnchanged(value)) return value;
  if (value.isNull()) return QVariant();
  switch (dataType_) {
    case ftFloat: {
      if (value.typeId() == QMetaType::QString) return TextToFloat(value.toString());
      const double number =
          value.typeId() == QMetaType::Double ? value.value<double>() : value.toDouble();
      if (!IsNumber(value) || !std::isfinite(number)) {
        throw ConversionError("'" + value.toString().toStdString() +
                              "' is not a valid floating point value");
      }
      return number;
    }
    case ftSmallint:
    case ftInteger: {
      const qint64 number = WholeNumber(value);
      const qint64 lowest = dataType_ == ftSmallint ? -32768 : std::numeric_limits<qint32>::min();
      const qint64 highest = dataType_ == ftSmallint ? 32767 : std::numeric_limits<qint32>::max();
      // Example: 40000 for an ftSmallint field throws, naming the range -32768 to 32767; 2.5 for
      // ftInteger is stored as 2.
      if (number < lowest || number > highest) {
        throw DatabaseError(std::to_string(number) + " is not a valid value for field '" +
                            fieldName_.toStdString() + "'. The allowed range is " +
                            std::to_string(lowest) + " to " + std::to_string(highest));
      }
      return number;
    }
    case ftWideString:
      return value.toString();
    default:
      return value;
  }
}
