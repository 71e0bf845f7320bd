#pragma once

#include <QStringList>
#include <QTableView>

#include "platform/datasetmodel.h"
#include "platform/datasource.h"

// A read-only grid of the records of a data source's data set: one column per field with its
// title, one row per record, each cell the field's display text for that record. The selected
// row is the data set's current record and follows it, scrolling it into view. Clicking a cell,
// or moving with the keyboard, makes its row the current record; a click then signals CellClick.
class TDBGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TDBGrid(QWidget* parent = nullptr);

  TDataSource* DataSource() const { return model_->DataSource(); }
  void SetDataSource(TDataSource* dataSource);

  // Titles by column position; a column without a title shows its field name.
  void SetColumnTitle(int column, const QString& title) { model_->SetColumnTitle(column, title); }
  void SetColumnTitles(const QStringList& titles);

  // The colour of the fixed cells: the headings.
  void SetFixedColor(const QColor& color);

 signals:
  // A cell was clicked, after its row became the current record.
  void CellClick(int column);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitRowHeight();
  void DataSetChanged();
  void RecordAppended();
  void FollowDataSet();
  void MoveDataSetTo(int row);
  void CellClicked(const QModelIndex& index);
  // Widens the columns to their titles and the texts of the rows in view.
  void FitColumns();

  DataSetModel* const model_;
  // Set while the view's current row moves with the data set or the model, not by the user.
  bool following_ = false;
};
