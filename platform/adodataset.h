#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/adoconnection.h"
#include "platform/field.h"
#include "platform/preparedstatement.h"
#include "platform/sqldialect.h"

enum TDataSetState { dsInactive, dsBrowse, dsInsert };

// What a data set tells its listeners, after the change is complete.
enum TDataEvent {
  deDataSetChange,   // opened or closed: the fields and rows may all differ
  deRecordAppended,  // a posted row was added after the last one
  deDataSetScroll,   // the current record moved to another row
};

class TCustomADODataSet;

// Hears the changes of the data sets it was added to. A listener removes itself before it goes;
// a data set that goes first calls DataSetDestroyed and forgets the listener.
class TDataSetListener {
 public:
  virtual void DataEvent(TCustomADODataSet* dataSet, TDataEvent event) = 0;
  virtual void DataSetDestroyed(TCustomADODataSet* dataSet) = 0;

 protected:
  ~TDataSetListener() = default;
};

// A data set on the connection: rows with a current record, fields by position and by name, and
// appending. It keeps only the keys of its rows in memory and reads the rows themselves in small
// windows when a field is read, each window only the columns read so far, so that a table of any
// size opens at once. It shows the rows it had when opened and those appended through it; rows
// that others append show after reopening.
// Every failure throws DatabaseError (ConversionError for a value that is no number).
class TCustomADODataSet {
 public:
  explicit TCustomADODataSet(const QString& name);
  virtual ~TCustomADODataSet();
  TCustomADODataSet(const TCustomADODataSet&) = delete;
  TCustomADODataSet& operator=(const TCustomADODataSet&) = delete;

  const QString& Name() const { return name_; }
  TADOConnection* Connection() const { return connection_; }
  // Closes the data set first when it is open.
  void SetConnection(TADOConnection* connection);

  // Declares the persistent field list, in order, while the data set is closed. A data field must
  // name a column of the rows (without regard to case); a calculated field names none. Without
  // a declared list the fields are the columns in their order, made at each opening.
  TField* AddField(const QString& fieldName, TFieldKind fieldKind = fkData);

  // Opens on the first record; does nothing when open. Close discards a row being appended.
  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  TDataSetState State() const { return state_; }

  int FieldCount() const { return static_cast<int>(fields_.size()); }
  TField* Fields(int index) const;
  TField* FindField(const QString& fieldName) const;
  TField* FieldByName(const QString& fieldName) const;

  // Navigation, which first posts a row being appended. Eof turns true when Next or MoveBy
  // cannot go as far as asked, Bof when MoveBy cannot go back as far; both are true on no rows.
  // The record count is known from the opening on, without reading any row.
  int RecordCount() const;
  // The current record's position counted from 1; 0 when there is none.
  int RecNo() const;
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  void First();
  void Last();
  void Next() { MoveBy(1); }
  // Moves by distance records, as far as there are, and returns how far it moved.
  int MoveBy(int distance);
  // Makes the first record whose field equals value the current one; false, and no move, when
  // none does.
  bool Locate(const QString& fieldName, const QVariant& value);

  // Starts a new row (posting one being appended), whose fields are then set and posted. After
  // Post the new row is the current record, with the key the database gave it.
  void Append();
  void Post();
  // Drops the row being appended, which then is never posted; nothing else changes.
  void Cancel();

  // Listeners hear every change as it completes; one added twice hears it once.
  void AddListener(TDataSetListener* listener);
  void RemoveListener(TDataSetListener* listener);

 protected:
  // How the rows of an opened data set follow changes that others make to their table.
  enum class RowLifetime {
    Shared,    // the table's rows as they are: a row deleted since the opening reads empty
    AsOpened,  // the table's rows as they were at the opening: copied before any is deleted or
               // changed, into a table of the data set's own
    Copied,    // in a temporary table of the data set's own, dropped when it closes
  };
  // Where an opened data set reads its rows, and where appended rows go.
  struct RowSource {
    QString table;                 // quoted table that holds the rows, each read by its rowid
    QStringList selected;          // the quoted columns of the rows in table, or in appendTable
                                   // when the rows are copied
    std::vector<TColumn> columns;  // the columns of the rows, as the fields see them
    EngineStatement keys;          // selects the rowids of the rows in table, in order
    // Selects, in order, the rowids of keys above the rowid bound to its last parameter: given
    // when the order is that of the rowids, so that appended rows follow the others.
    EngineStatement appendedKeys;
    QString source;       // the table of schema "main" that keys reads, unquoted; empty for a copy
    QString appendTable;  // quoted table that takes appended rows; empty: read-only
    RowLifetime lifetime = RowLifetime::Shared;
  };
  virtual RowSource OpenRows() = 0;
  void CheckInactive() const;
  // Runs "CREATE TEMP TABLE <a new name> AS " + select and returns the new table's name.
  QString CreateCopy(const EngineStatement& select);

 private:
  friend class TField;
  friend class TDrawnRecord;
  friend class TADOConnection;
  void Notify(TDataEvent event);
  void NotifyIfMoved(int previous);
  // The value stays valid until the data set reads or appends another row.
  const QVariant& CurrentValue(int column);
  // The value of the field in the row being appended, which the caller sets.
  QVariant& NewValue(const TField& field);
  void CheckActive() const;
  void CheckBrowseMode();
  void BindFields();
  void IndexFields();
  void LoadKeys();
  void ReadKeys(const EngineStatement& statement, std::optional<qint64> above = std::nullopt);
  PreparedStatement& RowQuery(bool range);
  void ReadColumn(int column);
  void LoadWindow(int record);
  void ReadRows();
  PreparedStatement& InsertStatement();
  void TableChanging(const QString& table);
  void Discard();

  const QString name_;
  TADOConnection* connection_ = nullptr;
  std::vector<std::unique_ptr<TField>> fields_;
  // Each field name as spelled by a field, and the first field of that name without regard to case.
  QHash<QString, TField*> fieldsByName_;
  bool persistentFields_ = false;

  TDataSetState state_ = dsInactive;
  RowSource rows_;
  std::vector<qint64> keys_;
  TADOConnection::ChangeStamp keysStamp_;
  // The keys of the last opening, kept when the data set closed: an opening with the same key
  // statement while no row has changed since takes them again, and after rows were only
  // appended reads only the keys of those, instead of reading every row's key (a view switch
  // reopens tables of any size this way).
  struct KeptKeys {
    EngineStatement statement;
    TADOConnection::ChangeStamp stamp;
    std::vector<qint64> keys;
  };
  std::optional<KeptKeys> keptKeys_;
  int current_ = 0;
  bool bof_ = true;
  bool eof_ = true;

  // The statements of the windows, kept by the connection.
  QString windowSql_;
  QString rangeSql_;
  int windowStart_ = -1;
  int windowRecords_ = 0;
  // The cells of the window's records, row by row, of which those of the read columns are read.
  std::vector<QVariant> windowCells_;
  std::vector<bool> columnRead_;
  std::vector<int> readColumns_;  // the columns that the windows read, in the order they joined
  // The keys of the rows being read into the window, in order, each with its record's place in
  // the window (-1 once read).
  std::vector<std::pair<qint64, int>> windowKeys_;

  std::vector<QVariant> newValues_;
  // Per column whether the row being appended sets it; bytes, which compare at once.
  std::vector<char> assigned_;
  std::map<std::vector<char>, QString> insertSqls_;
  QString copySql_;

  std::vector<TDataSetListener*> listeners_;
};

// While it lives, the record at index (counted from 0) is the data set's current record for its
// fields and their display handlers, and the listeners hear nothing of it; the record that was
// current comes back when it goes. A grid draws rows other than the current one through it. The
// data set must be browsing and hold the record, else DatabaseError.
class TDrawnRecord {
 public:
  TDrawnRecord(TCustomADODataSet& dataSet, int index);
  ~TDrawnRecord();
  TDrawnRecord(const TDrawnRecord&) = delete;
  TDrawnRecord& operator=(const TDrawnRecord&) = delete;

 private:
  TCustomADODataSet& dataSet_;
  const int current_;
};
