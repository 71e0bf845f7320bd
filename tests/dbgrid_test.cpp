/*
 * Tests TDBGrid, a table view over a TDataSource: one column per field, headed by the field name
 * or a set title, one row per record, and a selection kept on the data set's current record.
 * Reading and painting cells leave the current record and its listeners alone, while a click or
 * key moves the current record before any CellClick. Losing the source or its data set empties the
 * grid.
 */
#include "platform/dbgrid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <memory>

#include "support/dataawarefixture.h"

namespace {

// Columns of the fixture's power table: 28 fields, with true_power at index 5.
constexpr int powerFields = 28;
constexpr int truePowerColumn = 5;

class DBGridTest : public DataAwareTest {
 protected:
  void SetUp() override {
    DataAwareTest::SetUp();
    DBGrid1.resize(640, 240);
    DBGrid1.SetDataSource(&DataSource1);
    DBGrid1.show();
    // Processing events lets the shown grid lay out its viewport before the tests measure cells.
    QCoreApplication::processEvents();
  }

  QString Cell(int row, int column) {
    return DBGrid1.model()->index(row, column).data().toString();
  }
  QString Heading(int column) {
    return DBGrid1.model()->headerData(column, Qt::Horizontal).toString();
  }
  int SelectedRow() {
    const QModelIndexList rows = DBGrid1.selectionModel()->selectedRows();
    // Gives -1 when no row, or more than one, is selected.
    return rows.size() == 1 ? rows.front().row() : -1;
  }
  // Whether the whole row lies inside the grid's view.
  bool RowInView(int row) {
    const QRect cell = DBGrid1.visualRect(DBGrid1.model()->index(row, 0));
    return cell.isValid() && DBGrid1.viewport()->rect().contains(cell);
  }

  // Scrolls the cell into view, as the user would, and clicks it.
  void Click(int row, int column) {
    // Scrolling first gives the cell a place in the viewport; the assertion stops the test if its
    // center still falls outside.
    DBGrid1.scrollTo(DBGrid1.model()->index(row, column));
    const QRect cell = DBGrid1.visualRect(DBGrid1.model()->index(row, column));
    ASSERT_TRUE(DBGrid1.viewport()->rect().contains(cell.center()));
    // A press and a release at the cell center, sent straight to the viewport, make one click.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(
          type, cell.center(), DBGrid1.viewport()->mapToGlobal(cell.center()), Qt::LeftButton,
          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(DBGrid1.viewport(), &event);
    }
  }

  TDBGrid DBGrid1;
};

TEST_F(DBGridTest, ColumnsAreTheFieldsWithTheirHeadings) {
  ASSERT_EQ(DBGrid1.model()->columnCount(), powerFields);
  EXPECT_EQ(Heading(0), "volt_amp_index");
  EXPECT_EQ(Heading(14), "voltage_max;");
  EXPECT_EQ(Heading(27), "max");

  QStringList titles(powerFields);
  titles[5] = QStringLiteral("active_power");
  titles[14] = QStringLiteral("voltage_max");
  // Empty entries keep the field name, so column 0 keeps its heading, and a title for a column
  // past the last is ignored without adding columns.
  DBGrid1.SetColumnTitles(titles);
  DBGrid1.SetColumnTitle(26, QStringLiteral("time"));
  DBGrid1.SetColumnTitle(powerFields + 3, QStringLiteral("no such column"));
  EXPECT_EQ(Heading(0), "volt_amp_index");
  EXPECT_EQ(Heading(5), "active_power");
  EXPECT_EQ(Heading(14), "voltage_max");
  EXPECT_EQ(Heading(26), "time");
  EXPECT_EQ(DBGrid1.model()->columnCount(), powerFields);

  // Declared fields keep their columns and headings while the data set is closed.
  AppendPowerRow(0);
  // Closing empties the rows but keeps the 28 columns and the title set on column 26.
  ADOTable1.Close();
  EXPECT_EQ(DBGrid1.model()->rowCount(), 0);
  EXPECT_EQ(DBGrid1.model()->columnCount(), powerFields);
  EXPECT_EQ(Heading(26), "time");
  ADOTable1.Open();
  EXPECT_EQ(DBGrid1.model()->rowCount(), 1);
  EXPECT_EQ(Heading(26), "time");
}

// Each row's cell is its own record's display text, across the data set's read windows, while
// the current record stays where it is.
TEST_F(DBGridTest, EachRowShowsItsOwnRecord) {
  Reopen(150);
  ADOTable1.MoveBy(100);
  int moves = 0;
  QObject::connect(&DataSource1, &TDataSource::RecordChanged, [&] { ++moves; });
  ASSERT_EQ(DBGrid1.model()->rowCount(), 150);
  // Column 1 holds row % 4 and column 27 holds row + 1; the pairs 63/64 and 127/128 straddle
  // multiples of 64.
  for (int row : {0, 1, 2, 3, 63, 64, 127, 128, 149, 100}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell(row, truePowerColumn), PowerRowText(row));
    EXPECT_EQ(Cell(row, 1), QString::number(row % 4));
    EXPECT_EQ(Cell(row, 27), QString::number(row + 1));
    EXPECT_EQ(Cell(row, 13), "");
  }
  // Painting reads the visible rows too, yet the current record stays at 101 and RecordChanged
  // never fires.
  DBGrid1.grab();
  EXPECT_EQ(ADOTable1.RecNo(), 101);
  EXPECT_EQ(moves, 0);
  // Row 150 is one past the last row and gives an empty cell.
  EXPECT_EQ(Cell(150, truePowerColumn), "");
}

// A click makes the clicked row the current record first, so the handler reads that record.
TEST_F(DBGridTest, CellClickMovesTheCurrentRecordThenSignals) {
  Reopen(5);
  std::vector<std::pair<int, QString>> clicks;
  QObject::connect(&DBGrid1, &TDBGrid::CellClick, [&](int column) {
    clicks.emplace_back(column, ADOTable1.FieldByName(QStringLiteral("true_power"))->DisplayText());
  });
  struct Case {
    int row;
    int column;
  };
  for (const Case& c : {Case{2, truePowerColumn}, Case{4, 0}, Case{4, 3}, Case{0, 26}}) {
    SCOPED_TRACE(c.row);
    clicks.clear();
    Click(c.row, c.column);
    EXPECT_EQ(ADOTable1.RecNo(), c.row + 1);
    EXPECT_EQ(SelectedRow(), c.row);
    // Each click gives one CellClick, carrying the clicked column and seen after the record moved.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, c.column);
    EXPECT_EQ(clicks[0].second, PowerRowText(c.row));
  }

  // Keys move the current record too, without a cell click.
  clicks.clear();
  // The last click left row 0 current, so Key_Down makes record 2 current.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(&DBGrid1, &down);
  EXPECT_EQ(ADOTable1.RecNo(), 2);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(DBGridTest, SelectionFollowsTheDataSetAndAppendedRowsShow) {
  Reopen(100);
  EXPECT_EQ(SelectedRow(), 0);
  ADOTable1.Last();
  EXPECT_EQ(SelectedRow(), 99);
  // At 240 pixels high the grid can't show all 100 rows, so going to the last row scrolls row 0
  // out of view.
  EXPECT_TRUE(RowInView(99));
  EXPECT_FALSE(RowInView(0));
  ADOTable1.Locate(QStringLiteral("max"), 40);
  EXPECT_EQ(SelectedRow(), 39);
  EXPECT_TRUE(RowInView(39));
  ADOTable1.First();
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_TRUE(RowInView(0));

  for (int row = 100; row < 103; ++row) {
    SCOPED_TRACE(row);
    // Each appended row becomes current, so the grid selects it and scrolls to it.
    AppendPowerRow(row);
    ASSERT_EQ(DBGrid1.model()->rowCount(), row + 1);
    EXPECT_EQ(SelectedRow(), row);
    EXPECT_TRUE(RowInView(row));
    EXPECT_EQ(Cell(row, truePowerColumn), PowerRowText(row));
  }
}

TEST_F(DBGridTest, AnEmptyGridTakesItsFirstRowsAndNothingOutlivesItsSource) {
  EXPECT_EQ(DBGrid1.model()->rowCount(), 0);
  EXPECT_EQ(SelectedRow(), -1);
  AppendPowerRow(0);
  EXPECT_EQ(DBGrid1.model()->rowCount(), 1);
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(Cell(0, truePowerColumn), PowerRowText(0));

  auto table = std::make_unique<TADOTable>(QStringLiteral("ADOTable4"));
  table->SetConnection(&ADOConnection1);
  table->SetTableName(QStringLiteral("dlxb"));
  table->Open();
  DataSource1.SetDataSet(table.get());
  // Rebinding to another table rebuilds the columns, 31 here with current as heading 5, and no
  // rows.
  EXPECT_EQ(DBGrid1.model()->columnCount(), 31);
  EXPECT_EQ(Heading(5), "current");
  EXPECT_EQ(DBGrid1.model()->rowCount(), 0);
  table.reset();
  // Destroying the table leaves no columns, and the grid still paints.
  EXPECT_EQ(DBGrid1.model()->columnCount(), 0);
  DBGrid1.grab();

  auto source = std::make_unique<TDataSource>();
  source->SetDataSet(&ADOTable1);
  DBGrid1.SetDataSource(source.get());
  EXPECT_EQ(DBGrid1.model()->rowCount(), 1);
  source.reset();
  // Destroying the source unbinds and empties the grid, and later appends to ADOTable1 no longer
  // reach it.
  EXPECT_EQ(DBGrid1.DataSource(), nullptr);
  EXPECT_EQ(DBGrid1.model()->rowCount(), 0);
  AppendPowerRow(1);
  DBGrid1.grab();
}

TEST_F(DBGridTest, TwoHundredThousandRowsOpenOnTheLastPage) {
  constexpr int rows = 200000;
  Reopen(rows);
  ADOTable1.Last();
  ASSERT_EQ(DBGrid1.model()->rowCount(), rows);
  EXPECT_EQ(SelectedRow(), rows - 1);
  EXPECT_TRUE(RowInView(rows - 1));
  // After Last on 200000 rows the scroll bar sits at its maximum, and every row from the top
  // visible one down shows its own record.
  EXPECT_EQ(DBGrid1.verticalScrollBar()->value(), DBGrid1.verticalScrollBar()->maximum());
  const int top = DBGrid1.rowAt(0);
  for (int row = top; row < rows; ++row) {
    EXPECT_EQ(Cell(row, truePowerColumn), PowerRowText(row));
  }
  DBGrid1.grab();
  EXPECT_EQ(ADOTable1.RecNo(), rows);
}

}  // namespace
