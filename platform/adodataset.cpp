#include "platform/adodataset.h"

#include <QStringList>
#include <algorithm>

#include "platform/errors.h"
#include "platform/sqldialect.h"

namespace {

// Rows read at a time: more than a grid shows on one page.
constexpr int windowSize = 64;

}  // namespace

TCustomADODataSet::TCustomADODataSet(const QString& name) : name_(name) {}

TCustomADODataSet::~TCustomADODataSet() {
  const std::vector<TDataSetListener*> listeners = std::move(listeners_);
  listeners_.clear();
  for (TDataSetListener* listener : listeners) listener->DataSetDestroyed(this);
  try {
    SetConnection(nullptr);
  } catch (const DatabaseError&) {
    // Nothing is left to report to.
  }
}

void TCustomADODataSet::SetConnection(TADOConnection* connection) {
  Close();
  if (connection_) connection_->Detach(this);
  connection_ = connection;
  if (connection_) connection_->Attach(this);
}

TField* TCustomADODataSet::AddField(const QString& fieldName, TFieldKind fieldKind) {
  CheckInactive();
  persistentFields_ = true;
  fields_.push_back(std::make_unique<TField>(this, fieldName, fieldKind));
  return fields_.back().get();
}

void TCustomADODataSet::Open() {
  if (Active()) return;
  if (!connection_) throw DatabaseError(name_.toStdString() + ": Missing Connection");
  try {
    rows_ = OpenRows();
    LoadKeys();
    BindFields();
    if (!rows_.copyStatement.isEmpty()) copyQuery_ = connection_->Prepare(rows_.copyStatement);
    windowQuery_ = connection_->Prepare(
        QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid IN (%2)")
            .arg(rows_.table, QStringList(windowSize, QStringLiteral("?")).join(',')));
  } catch (...) {
    Discard();
    throw;
  }
  state_ = dsBrowse;
  current_ = 0;
  bof_ = true;
  eof_ = keys_.empty();
  Notify(deDataSetChange);
}

void TCustomADODataSet::Close() {
  if (!Active()) return;
  Discard();
  Notify(deDataSetChange);
}

void TCustomADODataSet::AddListener(TDataSetListener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
    listeners_.push_back(listener);
  }
}

void TCustomADODataSet::RemoveListener(TDataSetListener* listener) {
  std::erase(listeners_, listener);
}

void TCustomADODataSet::Notify(TDataEvent event) {
  // A listener may remove others, or itself, while it hears the event.
  const std::vector<TDataSetListener*> listeners = listeners_;
  for (TDataSetListener* listener : listeners) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
      listener->DataEvent(this, event);
    }
  }
}

void TCustomADODataSet::NotifyIfMoved(int previous) {
  if (current_ != previous) Notify(deDataSetScroll);
}

void TCustomADODataSet::Discard() {
  state_ = dsInactive;
  windowQuery_ = QSqlQuery();
  copyQuery_ = QSqlQuery();
  insertQueries_.clear();
  keys_.clear();
  windowStart_ = -1;
  windowCells_.clear();
  newValues_.clear();
  assigned_.clear();
  if (!persistentFields_) fields_.clear();
  rows_ = RowSource();
  CloseRows();
}

void TCustomADODataSet::LoadKeys() {
  keys_.clear();
  QSqlQuery query = connection_->Execute(
      {QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(rows_.table), {}});
  while (query.next()) keys_.push_back(query.value(0).toLongLong());
}

void TCustomADODataSet::BindFields() {
  if (!persistentFields_) {
    for (const TColumn& column : rows_.columns) {
      fields_.push_back(std::make_unique<TField>(this, column.name, fkData));
    }
  }
  for (const std::unique_ptr<TField>& field : fields_) {
    field->column_ = -1;
    field->dataType_ = ftUnknown;
    if (field->fieldKind_ == fkCalculated) continue;
    const auto column =
        std::find_if(rows_.columns.begin(), rows_.columns.end(), [&](const TColumn& c) {
          return c.name.compare(field->fieldName_, Qt::CaseInsensitive) == 0;
        });
    if (column == rows_.columns.end()) {
      throw DatabaseError(name_.toStdString() + ": Field '" + field->fieldName_.toStdString() +
                          "' not found");
    }
    field->column_ = static_cast<int>(column - rows_.columns.begin());
    field->dataType_ = column->type;
  }
}

void TCustomADODataSet::CheckActive() const {
  if (!Active()) {
    throw DatabaseError(name_.toStdString() +
                        ": Cannot perform this operation on a closed dataset");
  }
}

void TCustomADODataSet::CheckInactive() const {
  if (Active()) {
    throw DatabaseError(name_.toStdString() + ": Cannot perform this operation on an open dataset");
  }
}

void TCustomADODataSet::CheckBrowseMode() {
  CheckActive();
  if (state_ == dsInsert) Post();
}

TField* TCustomADODataSet::Fields(int index) const {
  if (index < 0 || index >= FieldCount()) {
    throw DatabaseError(name_.toStdString() + ": List index out of bounds (" +
                        std::to_string(index) + ")");
  }
  return fields_[static_cast<std::size_t>(index)].get();
}

TField* TCustomADODataSet::FindField(const QString& fieldName) const {
  for (const std::unique_ptr<TField>& field : fields_) {
    if (field->fieldName_.compare(fieldName, Qt::CaseInsensitive) == 0) return field.get();
  }
  return nullptr;
}

TField* TCustomADODataSet::FieldByName(const QString& fieldName) const {
  TField* field = FindField(fieldName);
  if (!field) {
    throw DatabaseError(name_.toStdString() + ": Field '" + fieldName.toStdString() +
                        "' not found");
  }
  return field;
}

int TCustomADODataSet::RecordCount() const {
  CheckActive();
  return static_cast<int>(keys_.size());
}

int TCustomADODataSet::RecNo() const {
  CheckActive();
  return state_ == dsBrowse && !keys_.empty() ? current_ + 1 : 0;
}

void TCustomADODataSet::First() {
  CheckBrowseMode();
  const int previous = current_;
  current_ = 0;
  bof_ = true;
  eof_ = keys_.empty();
  NotifyIfMoved(previous);
}

void TCustomADODataSet::Last() {
  CheckBrowseMode();
  const int previous = current_;
  current_ = std::max(0, RecordCount() - 1);
  eof_ = true;
  bof_ = keys_.empty();
  NotifyIfMoved(previous);
}

int TCustomADODataSet::MoveBy(int distance) {
  CheckBrowseMode();
  if (keys_.empty()) {
    bof_ = eof_ = true;
    return 0;
  }
  const int target =
      static_cast<int>(std::clamp<qint64>(qint64{current_} + distance, 0, RecordCount() - 1));
  const int moved = target - current_;
  current_ = target;
  if (distance > 0) {
    eof_ = moved < distance;
    if (moved > 0) bof_ = false;
  } else if (distance < 0) {
    bof_ = moved > distance;
    if (moved < 0) eof_ = false;
  }
  if (moved != 0) Notify(deDataSetScroll);
  return moved;
}

bool TCustomADODataSet::Locate(const QString& fieldName, const QVariant& value) {
  CheckBrowseMode();
  const TField* field = FieldByName(fieldName);
  if (field->column_ < 0) {
    throw DatabaseError(name_.toStdString() + ": Field '" + fieldName.toStdString() +
                        "' has no column to search");
  }
  QSqlQuery matches = connection_->Execute(
      {QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?")
           .arg(rows_.table, QuoteIdentifier(rows_.columns[field->column_].name)),
       {value}});
  auto first = keys_.end();
  while (matches.next()) {
    const auto found = std::find(keys_.begin(), first, matches.value(0).toLongLong());
    if (found != first) first = found;
  }
  if (first == keys_.end()) return false;
  const int previous = current_;
  current_ = static_cast<int>(first - keys_.begin());
  bof_ = eof_ = false;
  NotifyIfMoved(previous);
  return true;
}

void TCustomADODataSet::Append() {
  CheckBrowseMode();
  if (rows_.appendTable.isEmpty()) {
    throw DatabaseError(name_.toStdString() + ": Cannot modify a read-only dataset");
  }
  newValues_.assign(rows_.columns.size(), QVariant());
  assigned_.assign(rows_.columns.size(), false);
  state_ = dsInsert;
}

void TCustomADODataSet::Post() {
  CheckActive();
  if (state_ != dsInsert) return;
  QStringList names;
  QVariantList values;
  for (std::size_t column = 0; column < rows_.columns.size(); ++column) {
    if (!assigned_[column]) continue;
    names << QuoteIdentifier(rows_.columns[column].name);
    values << newValues_[column];
  }
  const QString sql =
      names.isEmpty()
          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(rows_.appendTable)
          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(rows_.appendTable, names.join(QStringLiteral(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
  auto insert = insertQueries_.find(sql);
  if (insert == insertQueries_.end()) {
    insert = insertQueries_.insert(sql, connection_->Prepare(sql));
  }
  for (int i = 0; i < values.size(); ++i) insert->bindValue(i, values[i]);
  TADOConnection::Run(*insert);
  qint64 key = insert->lastInsertId().toLongLong();
  insert->finish();

  if (!rows_.copyStatement.isEmpty()) {
    copyQuery_.bindValue(0, key);
    TADOConnection::Run(copyQuery_);
    key = copyQuery_.lastInsertId().toLongLong();
    copyQuery_.finish();
  }

  keys_.push_back(key);
  current_ = RecordCount() - 1;
  if (windowStart_ >= 0 && current_ < windowStart_ + windowSize) windowStart_ = -1;
  state_ = dsBrowse;
  bof_ = eof_ = false;
  newValues_.clear();
  assigned_.clear();
  Notify(deRecordAppended);
  Notify(deDataSetScroll);
}

QVariant TCustomADODataSet::CurrentValue(int column) {
  CheckActive();
  if (column < 0) return QVariant();
  if (state_ == dsInsert) return newValues_[static_cast<std::size_t>(column)];
  if (keys_.empty()) return QVariant();
  if (windowStart_ < 0 || current_ < windowStart_ || current_ >= windowStart_ + windowRecords_) {
    LoadWindow(current_);
  }
  return windowCells_[static_cast<std::size_t>(current_ - windowStart_) * rows_.columns.size() +
                      static_cast<std::size_t>(column)];
}

void TCustomADODataSet::LoadWindow(int record) {
  const int start = record - record % windowSize;
  const int count = std::min(windowSize, RecordCount() - start);
  QHash<qint64, int> positions;
  for (int i = 0; i < windowSize; ++i) {
    const qint64 key = keys_[static_cast<std::size_t>(start + std::min(i, count - 1))];
    windowQuery_.bindValue(i, key);
    if (i < count) positions.insert(key, i);
  }
  windowStart_ = -1;
  TADOConnection::Run(windowQuery_);

  // A row deleted since the opening reads as nulls.
  const std::size_t width = rows_.columns.size();
  windowCells_.assign(static_cast<std::size_t>(count) * width, QVariant());
  while (windowQuery_.next()) {
    const auto position = positions.constFind(windowQuery_.value(0).toLongLong());
    if (position == positions.constEnd()) continue;
    for (std::size_t column = 0; column < width; ++column) {
      windowCells_[static_cast<std::size_t>(*position) * width + column] =
          windowQuery_.value(static_cast<int>(column) + 1);
    }
  }
  windowQuery_.finish();
  windowStart_ = start;
  windowRecords_ = count;
}

void TCustomADODataSet::SetNewValue(const TField& field, const QVariant& value) {
  CheckActive();
  if (state_ != dsInsert) {
    throw DatabaseError(name_.toStdString() + ": Dataset not in edit or insert mode");
  }
  newValues_[static_cast<std::size_t>(field.column_)] = value;
  assigned_[static_cast<std::size_t>(field.column_)] = true;
}

TDrawnRecord::TDrawnRecord(TCustomADODataSet& dataSet, int index)
    : dataSet_(dataSet), current_(dataSet.current_) {
  dataSet_.CheckActive();
  if (dataSet_.state_ != dsBrowse || index < 0 || index >= dataSet_.RecordCount()) {
    throw DatabaseError(dataSet_.name_.toStdString() + ": Record " + std::to_string(index) +
                        " cannot be drawn");
  }
  dataSet_.current_ = index;
}

TDrawnRecord::~TDrawnRecord() { dataSet_.current_ = current_; }
