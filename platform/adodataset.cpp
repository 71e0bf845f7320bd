/*
 * Keeps only the keys of a data set's rows in memory and reads the rows' cells on demand. Open
 * takes a RowSource from the subclass's OpenRows, loads the keys (reusing the keys kept at the
 * last close when the key statement matches and the connection's change stamp allows), and binds
 * fields to columns by name. A field's value comes through CurrentValue, which loads the window of
 * records around the current one, reading only the columns asked for so far through statements the
 * connection keeps by their text. Append and Post insert through one statement per set of assigned
 * columns, and Discard resets all per-opening state for Close, a failed Open and SetConnection.
 */
#include "platform/adodataset.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <algorithm>
#include <limits>

#include "platform/errors.h"
#include "platform/sqldialect.h"

namespace {

// Rows read at a time: more than a grid shows on one page.
constexpr int windowSize = 64;
// Rows read at a time in a pass through the rows.
constexpr int readAheadSize = 256;

// Numbers the tables that CreateCopy makes; it is incremented before use, so the first copy is
// numbered 1.
int copiesMade = 0;

}  // namespace

TCustomADODataSet::TCustomADODataSet(const QString& name) : name_(name) {}

TCustomADODataSet::~TCustomADODataSet() {
  // The list is moved out and emptied before the calls, so a listener that calls RemoveListener
  // from DataSetDestroyed finds nothing, and the Close below notifies no one.
  const std::vector<TDataSetListener*> listeners = std::move(listeners_);
  listeners_.clear();
  for (TDataSetListener* listener : listeners) listener->DataSetDestroyed(this);
  // Close can run DROP TABLE through the connection for a copied table, and that may throw; a
  // destructor must not let it escape.
  try {
    SetConnection(nullptr);
  } catch (const DatabaseError&) {
    // Nothing is left to report to.
  }
}

void TCustomADODataSet::SetConnection(TADOConnection* connection) {
  // Closing first drops a copied table on the connection that made it.
  Close();
  // The kept keys and their stamp were read through the old connection, so they cannot be reused
  // on another one.
  keptKeys_.reset();
  if (connection_) connection_->Detach(this);
  connection_ = connection;
  if (connection_) connection_->Attach(this);
}

TField* TCustomADODataSet::AddField(const QString& fieldName, TFieldKind fieldKind) {
  // Throws when open, so fields are never added under a live binding; duplicate names are accepted
  // and resolved by IndexFields.
  CheckInactive();
  // From now on Discard keeps the fields and BindFields only binds them instead of making one per
  // column.
  persistentFields_ = true;
  fields_.push_back(std::make_unique<TField>(this, fieldName, fieldKind));
  IndexFields();
  return fields_.back().get();
}

void TCustomADODataSet::Open() {
  if (Active()) return;
  if (!connection_) throw DatabaseError(name_.toStdString() + ": Missing Connection");
  try {
    connection_->BeginOpening();
    // The guard runs EndOpening when the scope ends, whether the steps succeed or throw, and
    // before the catch runs Discard.
    const auto opened = qScopeGuard([this] { connection_->EndOpening(); });
    rows_ = OpenRows();
    LoadKeys();
    BindFields();
    // One flag per column, all false: no window has read any column yet.
    columnRead_.assign(rows_.columns.size(), false);
  } catch (...) {
    // state_ is still dsInactive here, so Discard keeps no keys, yet it still drops a copied table
    // that OpenRows may have made.
    Discard();
    throw;
  }
  state_ = dsBrowse;
  current_ = 0;
  bof_ = true;
  // With no keys both Bof and Eof are true.
  eof_ = keys_.empty();
  Notify(deDataSetChange);
}

void TCustomADODataSet::Close() {
  // Closing a closed data set neither discards nor notifies.
  if (!Active()) return;
  Discard();
  Notify(deDataSetChange);
}

void TCustomADODataSet::AddListener(TDataSetListener* listener) {
  // A listener added twice is stored once and so hears each event once.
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
  // The copy fixes who is called; each is checked against the live list first, so one removed
  // during the loop is not called, and one added during it hears only later events.
  for (TDataSetListener* listener : listeners) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
      listener->DataEvent(this, event);
    }
  }
}

void TCustomADODataSet::NotifyIfMoved(int previous) {
  // Only a real change of record sends deDataSetScroll, so a move to the same record stays silent.
  if (current_ != previous) Notify(deDataSetScroll);
}

// Closes whatever the opening had reached; a table of the data set's own goes last, so that the
// data set is closed even when dropping it fails.
void TCustomADODataSet::Discard() {
  // Read before state_ changes, because only a data set that was open keeps its keys.
  const bool wasOpen = Active();
  state_ = dsInactive;
  // These statements name rows_.table and its columns, so they are rebuilt at the next opening.
  windowSql_.clear();
  rangeSql_.clear();
  copySql_.clear();
  insertSqls_.clear();
  // Keys of rows copied into a table of the data set's own go with that table.
  if (wasOpen && rows_.lifetime != RowLifetime::Copied) {
    // Keys are moved, not copied, into the kept set with the statement and stamp that LoadKeys
    // used.
    keptKeys_ = KeptKeys{rows_.keys, keysStamp_, std::exchange(keys_, std::vector<qint64>())};
  }
  // Assigning a new vector also frees its memory, which clear would keep.
  keys_ = std::vector<qint64>();
  windowStart_ = -1;
  windowCells_ = std::vector<QVariant>();
  columnRead_.clear();
  readColumns_.clear();
  newValues_.clear();
  assigned_.clear();
  // Fields made from the columns belong to one opening; declared ones stay for the next.
  if (!persistentFields_) {
    fields_.clear();
    IndexFields();
  }
  const RowSource rows = std::exchange(rows_, RowSource());
  // The copy is dropped only while the connection is connected.
  if (rows.lifetime == RowLifetime::Copied && connection_ && connection_->Connected()) {
    connection_->Execute({QStringLiteral("DROP TABLE ") + rows.table, {}});
  }
}

QString TCustomADODataSet::CreateCopy(const EngineStatement& select) {
  // The name is unquoted when returned; callers quote it (TableChanging adds the "temp." prefix).
  const QString table = QStringLiteral("k4410_rows_%1").arg(++copiesMade);
  connection_->Execute(
      {QStringLiteral("CREATE TEMP TABLE %1 AS ").arg(QuoteIdentifier(table)) + select.sql,
       select.bindings});
  return table;
}

void TCustomADODataSet::LoadKeys() {
  keys_.clear();
  // A source-less RowSource has no change stamp to compare, so every key is read again.
  if (rows_.source.isEmpty()) {
    ReadKeys(rows_.keys);
    return;
  }
  // The stamp is read before the keys and stored with them at close, so later changes show as a
  // newer stamp.
  keysStamp_ = connection_->CurrentChangeStamp(rows_.source);
  // The kept keys are taken out whatever happens next, so they are used at most once.
  std::optional<KeptKeys> kept = std::exchange(keptKeys_, std::nullopt);
  if (kept && kept->statement.sql == rows_.keys.sql &&
      kept->statement.bindings == rows_.keys.bindings) {
    if (kept->stamp == keysStamp_) {
      keys_ = std::move(kept->keys);
      return;
    }
    // Example: kept keys 3, 7 and 9, then rows 10 and 11 appended: the kept keys are reused and
    // appendedKeys bound with 9 appends 10 and 11; on no kept keys the lowest qint64 bound reads
    // them all.
    if (keysStamp_.OnlyAppendedSince(kept->stamp) && !rows_.appendedKeys.sql.isEmpty()) {
      keys_ = std::move(kept->keys);
      ReadKeys(rows_.appendedKeys,
               keys_.empty() ? std::numeric_limits<qint64>::min() : keys_.back());
      return;
    }
  }
  ReadKeys(rows_.keys);
}

// Appends the keys that statement selects, with above bound to its last parameter when given.
void TCustomADODataSet::ReadKeys(const EngineStatement& statement, std::optional<qint64> above) {
  PreparedStatement& query = connection_->KeptStatement(statement.sql);
  // The statement's own bindings take parameters 0 to bound-1; above takes the next one, its last.
  const int bound = static_cast<int>(statement.bindings.size());
  for (int i = 0; i < bound; ++i) query.Bind(i, statement.bindings[i]);
  if (above) query.Bind(bound, *above);
  // Only keys read by this call are reported below, not those already held.
  const auto read = static_cast<std::ptrdiff_t>(keys_.size());
  while (query.Step()) keys_.push_back(query.Integer(0));
  if (!rows_.source.isEmpty() && keys_.begin() + read != keys_.end()) {
    connection_->NoteRowidsRead(rows_.source, *std::max_element(keys_.begin() + read, keys_.end()));
  }
}

void TCustomADODataSet::BindFields() {
  if (!persistentFields_) {
    // Without declared fields, one data field per column is made, in column order.
    for (const TColumn& column : rows_.columns) {
      fields_.push_back(std::make_unique<TField>(this, column.name, fkData));
    }
    IndexFields();
  }
  for (const std::unique_ptr<TField>& field : fields_) {
    // Reset first, so a calculated field keeps column -1, which CurrentValue reads as an empty
    // value.
    field->column_ = -1;
    field->dataType_ = ftUnknown;
    if (field->fieldKind_ == fkCalculated) continue;
    const auto column =
        std::find_if(rows_.columns.begin(), rows_.columns.end(), [&](const TColumn& c) {
          // Case-insensitive, so of two columns differing only in case the first wins.
          return c.name.compare(field->fieldName_, Qt::CaseInsensitive) == 0;
        });
    if (column == rows_.columns.end()) {
      // Throwing here makes Open discard the partial opening.
      throw DatabaseError(name_.toStdString() + ": Field '" + field->fieldName_.toStdString() +
                          "' not found");
    }
    field->column_ = static_cast<int>(column - rows_.columns.begin());
    field->dataType_ = column->type;
  }
}

void TCustomADODataSet::IndexFields() {
  fieldsByName_.clear();
  QHash<QString, TField*> firstByFoldedName;
  for (const std::unique_ptr<TField>& field : fields_) {
    // Example: fields "Id" then "ID" give both spellings the "Id" field; FindField then handles
    // other spellings by a case-insensitive scan.
    TField*& first = firstByFoldedName[field->fieldName_.toCaseFolded()];
    if (!first) first = field.get();
    if (!fieldsByName_.contains(field->fieldName_)) fieldsByName_.insert(field->fieldName_, first);
  }
}

// A statement that reads the read columns of the rows of a range of rowids, or of windowSize
// rowids.
PreparedStatement& TCustomADODataSet::RowQuery(bool range) {
  QString& sql = range ? rangeSql_ : windowSql_;
  if (!sql.isEmpty()) return connection_->KeptStatement(sql);
  // rowid comes first so ReadRows can match each row to its key; the read columns follow in
  // readColumns_ order, which ReadRows relies on.
  QStringList read{QStringLiteral("rowid")};
  for (const int column : readColumns_) {
    // A copy holds the columns under their names, while other rows are read through the selected
    // expressions.
    read << (rows_.lifetime == RowLifetime::Copied
                 ? QuoteIdentifier(rows_.columns[static_cast<std::size_t>(column)].name)
                 : rows_.selected[column]);
  }
  // The IN list always has windowSize placeholders, e.g. 64 question marks, which ReadRows fills
  // all of.
  const QString rowids =
      range ? QStringLiteral("BETWEEN ? AND ?")
            : QStringLiteral("IN (%1)").arg(
                  QStringList(windowSize, QStringLiteral("?")).join(QLatin1Char(',')));
  sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid %3")
            .arg(read.join(QStringLiteral(", ")), rows_.table, rowids);
  return connection_->KeptStatement(sql);
}

// The rows of an opened data set that shows its table as it was are about to be deleted or
// changed: it copies them, those appended through it included, in their order, and reads them
// from the copy from now on.
void TCustomADODataSet::TableChanging(const QString& table) {
  if (!Active() || rows_.lifetime != RowLifetime::AsOpened ||
      rows_.table.compare(QuoteIdentifier(table), Qt::CaseInsensitive) != 0) {
    return;
  }
  // Builds a JSON array of the keys in record order, e.g. "[5,2,9]"; no keys give "[]".
  QByteArray keys = "[";
  for (const qint64 key : keys_) keys += QByteArray::number(key) + ',';
  if (keys.size() > 1) keys.chop(1);
  keys += ']';
  QStringList columns;
  for (const QString& column : rows_.selected) columns << QStringLiteral("r.") + column;
  // json_each yields one row per key with its index as key; the LEFT JOIN keeps a row, with nulls,
  // for a key whose row is gone, and the ordering keeps record order.
  const QString copy = CreateCopy(
      {QStringLiteral("SELECT %1 FROM json_each(?) AS k LEFT JOIN %2 AS r ON r.rowid = k.value "
                      "ORDER BY k.key")
           .arg(columns.join(QStringLiteral(", ")), rows_.table),
       {QString::fromLatin1(keys)}});
  rows_.table = QStringLiteral("temp.") + QuoteIdentifier(copy);
  rows_.lifetime = RowLifetime::Copied;
  // The copy's rows were inserted in record order, so records 0, 1, 2 now have rowids 1, 2, 3 in
  // it.
  for (std::size_t i = 0; i < keys_.size(); ++i) keys_[i] = static_cast<qint64>(i) + 1;
  // The old statements named the original table and selected expressions; cells already in the
  // window stay valid because the records are the same.
  windowSql_.clear();
  rangeSql_.clear();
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
  // Navigation posts a pending append first, so Post's failure surfaces from the navigating call.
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
  // An exact spelling is found by hash; other spellings fall back to the first field that matches
  // without regard to case.
  if (TField* field = fieldsByName_.value(fieldName)) return field;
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
  // 0 while appending or when there are no rows.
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
  // On no rows the count gives -1, and the max keeps the record at 0.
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
    // Bof clears only on a real forward move; MoveBy(0) changes neither flag.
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
  // A calculated field has column -1 and nothing to query.
  if (field->column_ < 0) {
    throw DatabaseError(name_.toStdString() + ": Field '" + fieldName.toStdString() +
                        "' has no column to search");
  }
  QSqlQuery matches = connection_->Execute(
      {QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?")
           .arg(rows_.table, QuoteIdentifier(rows_.columns[field->column_].name)),
       {value}});
  auto first = keys_.end();
  // Each match is searched only before the best position so far, so the earliest record wins;
  // rowids that are not among the keys are ignored.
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
  // An empty appendTable marks the rows read-only.
  if (rows_.appendTable.isEmpty()) {
    throw DatabaseError(name_.toStdString() + ": Cannot modify a read-only dataset");
  }
  // One value and one assigned flag per column, all unset.
  newValues_.assign(rows_.columns.size(), QVariant());
  assigned_.assign(rows_.columns.size(), 0);
  state_ = dsInsert;
}

// One statement per set of assigned columns: a column left alone takes what the table gives a new
// row.
PreparedStatement& TCustomADODataSet::InsertStatement() {
  // Example: columns a, b, c with only b set give the key {0,1,0} and INSERT INTO t ("b") VALUES
  // (?); nothing set gives DEFAULT VALUES.
  auto insert = insertSqls_.find(assigned_);
  if (insert != insertSqls_.end()) return connection_->KeptStatement(insert->second);
  QStringList names;
  for (std::size_t column = 0; column < rows_.columns.size(); ++column) {
    if (assigned_[column]) names << QuoteIdentifier(rows_.columns[column].name);
  }
  const QString sql =
      names.isEmpty()
          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(rows_.appendTable)
          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(rows_.appendTable, names.join(QStringLiteral(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
  // The statement is kept by the text stored in the map, which lives until Discard.
  return connection_->KeptStatement(insertSqls_.emplace(assigned_, sql).first->second);
}

void TCustomADODataSet::Post() {
  CheckActive();
  if (state_ != dsInsert) return;
  const bool copied = rows_.lifetime == RowLifetime::Copied;
  // For copied rows the new row must also go into the copy; this statement is built once per
  // opening.
  if (copied && copySql_.isEmpty()) {
    copySql_ = QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3 WHERE rowid = ?")
                   .arg(rows_.table, rows_.selected.join(QStringLiteral(", ")), rows_.appendTable);
  }
  PreparedStatement& insert = InsertStatement();
  connection_->BeforeWrite(this);
  int parameter = 0;
  for (std::size_t column = 0; column < rows_.columns.size(); ++column) {
    // Parameters are bound in column order, the order in which InsertStatement listed the names.
    if (assigned_[column]) insert.Bind(parameter++, newValues_[column]);
  }
  insert.Step();
  qint64 key = insert.LastInsertRowid();
  // The key of a copied row is its rowid in the copy, continuing the copy's own numbering after
  // the earlier rows.
  if (copied) {
    PreparedStatement& copy = connection_->KeptStatement(copySql_);
    copy.Bind(0, key);
    copy.Step();
    key = copy.LastInsertRowid();
  }

  keys_.push_back(key);
  current_ = RecordCount() - 1;
  state_ = dsBrowse;
  bof_ = eof_ = false;
  newValues_.clear();
  assigned_.clear();
  // The row is announced as appended first, then as the new current record.
  Notify(deRecordAppended);
  Notify(deDataSetScroll);
}

void TCustomADODataSet::Cancel() {
  // Only a row being appended is dropped; no event is sent.
  if (state_ != dsInsert) return;
  state_ = dsBrowse;
  newValues_.clear();
  assigned_.clear();
}

const QVariant& TCustomADODataSet::CurrentValue(int column) {
  // A shared empty value is returned by reference for calculated fields and empty data sets.
  static const QVariant none;
  CheckActive();
  if (column < 0) return none;
  if (state_ == dsInsert) return newValues_[static_cast<std::size_t>(column)];
  if (keys_.empty()) return none;
  // A column read for the first time invalidates the window so it is read again with that column.
  if (!columnRead_[static_cast<std::size_t>(column)]) ReadColumn(column);
  if (windowStart_ < 0 || current_ < windowStart_ || current_ >= windowStart_ + windowRecords_) {
    LoadWindow(current_);
  }
  // Cells are laid out row by row: width 3, window start 64, current 66 and column 2 give cell
  // 2*3+2 = 8.
  return windowCells_[static_cast<std::size_t>(current_ - windowStart_) * rows_.columns.size() +
                      static_cast<std::size_t>(column)];
}

// The windows read only the columns asked for since the opening, so that a data set of many
// columns of which few are read reads no more: a column asked for the first time joins them, and
// the window is read again.
void TCustomADODataSet::ReadColumn(int column) {
  columnRead_[static_cast<std::size_t>(column)] = true;
  readColumns_.push_back(column);
  windowSql_.clear();
  rangeSql_.clear();
  windowStart_ = -1;
}

// Reads the window of records that holds record. A window already read keeps its rows and reads
// only those appended to it since. Reading on from the end of a full window, as a pass through
// the rows does, reads a longer window where its keys lie close together, in one statement.
void TCustomADODataSet::LoadWindow(int record) {
  // Windows are aligned to windowSize: record 130 gives start 128 and at most 64 records.
  int start = record - record % windowSize;
  int count = std::min(windowSize, RecordCount() - start);
  // Read-ahead applies only when the last window was full and the record is the one just past it.
  if (windowStart_ >= 0 && windowRecords_ >= windowSize &&
      record == windowStart_ + windowRecords_) {
    const int ahead = std::min(readAheadSize, RecordCount() - record);
    const auto first = keys_.begin() + record;
    const auto [lowest, highest] = std::minmax_element(first, first + ahead);
    // Example: 256 keys from 1000 to 1300 span 300 < 512, so the 256 records from record are read
    // at once.
    if (*highest - *lowest < 2 * qint64{ahead}) {
      start = record;
      count = ahead;
    }
  }
  // When the start is unchanged, e.g. after an append, rows already read stay and only the later
  // ones are read; ReadColumn's reset of windowStart_ makes this 0.
  const int kept = windowStart_ == start ? std::min(windowRecords_, count) : 0;
  const std::size_t width = rows_.columns.size();
  // No window counts as loaded until ReadRows succeeds, so an exception leaves the next read to
  // start again.
  windowStart_ = -1;
  windowCells_.resize(static_cast<std::size_t>(count) * width);
  windowKeys_.clear();
  for (int i = kept; i < count; ++i) {
    windowKeys_.emplace_back(keys_[static_cast<std::size_t>(start + i)], i);
  }
  // Sorting by key lets ReadRows find each returned row by binary search.
  std::sort(windowKeys_.begin(), windowKeys_.end());
  if (!windowKeys_.empty()) ReadRows();
  windowStart_ = start;
  windowRecords_ = count;
}

// Reads the rows of windowKeys_ into their records' cells; a row deleted since the opening reads
// as nulls. Keys close together are read as one range of rowids, scattered keys one by one.
void TCustomADODataSet::ReadRows() {
  // Example: 64 keys from 100 to 220 span 120 < 128, so BETWEEN 100 AND 220 is read and rows in
  // between that are not in the window are skipped below; the more than windowSize keys of a
  // read-ahead always span little enough to take this path.
  const bool range = windowKeys_.back().first - windowKeys_.front().first <
                     2 * std::max<qint64>(windowSize, static_cast<qint64>(windowKeys_.size()));
  PreparedStatement& query = RowQuery(range);
  if (range) {
    query.Bind(0, windowKeys_.front().first);
    query.Bind(1, windowKeys_.back().first);
  } else {
    for (int i = 0; i < windowSize; ++i) {
      // Fewer keys than placeholders repeat the last key, e.g. 3 keys bind k1, k2, k3, k3, …
      query.Bind(i, windowKeys_[std::min<std::size_t>(i, windowKeys_.size() - 1)].first);
    }
  }
  const std::size_t width = rows_.columns.size();
  const auto byKey = [](const std::pair<qint64, int>& entry, qint64 key) {
    return entry.first < key;
  };
  std::size_t found = 0;
  while (query.Step()) {
    const qint64 key = query.Integer(0);
    const auto entry = std::lower_bound(windowKeys_.begin(), windowKeys_.end(), key, byKey);
    // Skips rows outside the window and keys whose cells are already filled.
    if (entry == windowKeys_.end() || entry->first != key || entry->second < 0) continue;
    QVariant* cells = windowCells_.data() + static_cast<std::size_t>(entry->second) * width;
    for (std::size_t read = 0; read < readColumns_.size(); ++read) {
      // Column 0 of the statement is the rowid, so read column n is at n+1.
      query.ReadValue(static_cast<int>(read) + 1, cells[readColumns_[read]]);
    }
    entry->second = -1;
    ++found;
  }
  if (found == windowKeys_.size()) return;
  for (const auto& [key, record] : windowKeys_) {
    if (record < 0) continue;
    const auto cells = windowCells_.begin() + static_cast<std::ptrdiff_t>(record * width);
    // A key that no row returned belongs to a row deleted since the opening; its cells become
    // null.
    std::fill(cells, cells + static_cast<std::ptrdiff_t>(width), QVariant());
  }
}

QVariant& TCustomADODataSet::NewValue(const TField& field) {
  CheckActive();
  if (state_ != dsInsert) {
    throw DatabaseError(name_.toStdString() + ": Dataset not in edit or insert mode");
  }
  // Marking the column makes InsertStatement include it and Post bind the value.
  assigned_[static_cast<std::size_t>(field.column_)] = 1;
  return newValues_[static_cast<std::size_t>(field.column_)];
}

TDrawnRecord::TDrawnRecord(TCustomADODataSet& dataSet, int index)
    : dataSet_(dataSet), current_(dataSet.current_) {
  dataSet_.CheckActive();
  if (dataSet_.state_ != dsBrowse || index < 0 || index >= dataSet_.RecordCount()) {
    throw DatabaseError(dataSet_.name_.toStdString() + ": Record " + std::to_string(index) +
                        " cannot be drawn");
  }
  // Set directly, so no scroll event is sent and Bof and Eof keep their values.
  dataSet_.current_ = index;
}

TDrawnRecord::~TDrawnRecord() { dataSet_.current_ = current_; }
