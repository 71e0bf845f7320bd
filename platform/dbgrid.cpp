/*
 * Wraps a DataSetModel in a row-selecting table view and keeps the view's current row and the data
 * set's current record in step both ways. Data source signals refresh the model (DataSetChanged,
 * RecordAppended) and then move the selection (FollowDataSet). A move of the current row by the
 * user calls MoveDataSetTo instead. following_ is set around every model or selection change the
 * grid itself makes, so the currentRowChanged handler does not send that move back to the data
 * set. Column widths are fitted again after resets and when the first rows arrive.
 */
#include "platform/dbgrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <algorithm>
#include <exception>
#include <vector>

namespace {

// Room beside a cell's text, as the item delegate draws it.
constexpr int cellMargin = 8;

}  // namespace

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent), model_(new DataSetModel(this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  verticalHeader()->hide();
  // Fixed row heights let FitRowHeight size every row from the font, and they make the count of
  // rows in view in FitColumns a plain division.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FitRowHeight();
  horizontalHeader()->setHighlightSections(false);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // Moves made while following_ is set come from the grid itself and are not passed back
            // to the data set.
            if (!following_ && current.isValid()) MoveDataSetTo(current.row());
          });
  connect(this, &QAbstractItemView::clicked, this, &TDBGrid::CellClicked);
}

void TDBGrid::SetDataSource(TDataSource* dataSource) {
  // The grid stops hearing the old source before the model takes the new one.
  if (DataSource()) disconnect(DataSource(), nullptr, this, nullptr);
  if (dataSource) {
    connect(dataSource, &TDataSource::DataSetChanged, this, &TDBGrid::DataSetChanged);
    connect(dataSource, &TDataSource::RecordAppended, this, &TDBGrid::RecordAppended);
    connect(dataSource, &TDataSource::RecordChanged, this, &TDBGrid::FollowDataSet);
    connect(dataSource, &QObject::destroyed, this, &TDBGrid::DataSetChanged);
  }
  {
    // A model reset can move the view's current index; the flag keeps that move from reaching the
    // data set.
    const QScopedValueRollback<bool> following(following_, true);
    model_->SetDataSource(dataSource);
  }
  FitColumns();
  FollowDataSet();
}

void TDBGrid::SetColumnTitles(const QStringList& titles) {
  model_->SetColumnTitles(titles);
  FitColumns();
}

void TDBGrid::DataSetChanged() {
  {
    const QScopedValueRollback<bool> following(following_, true);
    model_->Reset();
  }
  FitColumns();
  FollowDataSet();
}

void TDBGrid::RecordAppended() {
  // Read before appending, so the columns are fitted only when the first rows arrive.
  const bool wasEmpty = model_->rowCount() == 0;
  {
    const QScopedValueRollback<bool> following(following_, true);
    model_->AppendRows();
  }
  if (wasEmpty) FitColumns();
}

void TDBGrid::FollowDataSet() {
  const TCustomADODataSet* dataSet = model_->OpenDataSet();
  // RecNo counts from 1, so RecNo() - 1 is the model row. With no open data set, or a RecNo of 0,
  // the row is -1, which gives an invalid index and clears the selection.
  const int row = dataSet ? dataSet->RecNo() - 1 : -1;
  // Keeps the column the user was in; with no current index, column -1 becomes column 0.
  const int column = std::max(currentIndex().column(), 0);
  const QModelIndex index = model_->index(row, column);
  const QScopedValueRollback<bool> following(following_, true);
  if (index.isValid()) {
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
  } else {
    selectionModel()->clear();
  }
}

void TDBGrid::MoveDataSetTo(int row) {
  TCustomADODataSet* dataSet = model_->OpenDataSet();
  // A RecNo of 0 means there is no current record to move from.
  if (!dataSet || dataSet->RecNo() == 0) return;
  // A post that fails on the way leaves the data set where it was.
  try {
    // The move is by the difference: from RecNo 3 (row 2) to row 5 is MoveBy(3).
    dataSet->MoveBy(row - (dataSet->RecNo() - 1));
  } catch (const std::exception&) {
    // Puts the selection back on the record the data set kept.
    FollowDataSet();
  }
}

void TDBGrid::CellClicked(const QModelIndex& index) {
  MoveDataSetTo(index.row());
  const TCustomADODataSet* dataSet = model_->OpenDataSet();
  // The signal is sent only when the move reached the clicked row; a failed move leaves RecNo
  // elsewhere.
  if (dataSet && dataSet->RecNo() == index.row() + 1) emit CellClick(index.column());
}

void TDBGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // Row heights follow the new font.
  if (event->type() == QEvent::FontChange) FitRowHeight();
}

void TDBGrid::FitRowHeight() {
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void TDBGrid::FitColumns() {
  const int columns = model_->columnCount();
  // rowAt(0) is -1 for an empty view, so measuring starts at row 0.
  const int firstRow = std::max(rowAt(0), 0);
  const int rowsInView = viewport()->height() / std::max(verticalHeader()->defaultSectionSize(), 1);
  // One row past the full rows covers the partly visible row at the bottom. A 100-pixel viewport
  // with 20-pixel rows starting at row 10 measures rows 10 to 15.
  const int lastRow = std::min(model_->rowCount(), firstRow + rowsInView + 1);
  const QFontMetrics headerMetrics = horizontalHeader()->fontMetrics();
  const QFontMetrics cellMetrics = fontMetrics();
  std::vector<int> widths(static_cast<std::size_t>(columns));
  for (int column = 0; column < columns; ++column) {
    widths[column] =
        headerMetrics.horizontalAdvance(model_->headerData(column, Qt::Horizontal).toString());
  }
  for (int row = firstRow; row < lastRow; ++row) {
    for (int column = 0; column < columns; ++column) {
      widths[column] =
          std::max(widths[column],
                   cellMetrics.horizontalAdvance(model_->index(row, column).data().toString()));
    }
  }
  for (int column = 0; column < columns; ++column) {
    // The margin is added on both sides of the widest text.
    setColumnWidth(column, widths[column] + 2 * cellMargin);
  }
}

void TDBGrid::SetFixedColor(const QColor& color) {
  QPalette headings = horizontalHeader()->palette();
  // Both the Button and Window roles take the colour, and only the horizontal header is
  // recoloured, since the vertical one is hidden.
  headings.setColor(QPalette::Button, color);
  headings.setColor(QPalette::Window, color);
  horizontalHeader()->setPalette(headings);
}
