// Frames fed to the scanner land in the main window's tables, grids, readout, charts and bars.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "link/ajtfrm.h"
#include "link/datastruct.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "mainwindow/main.h"
#include "platform/barchart.h"
#include "platform/datasource.h"
#include "platform/dbgrid.h"
#include "platform/sevensegment.h"
#include "platform/stripchart.h"
#include "support/control.h"
#include "support/framebuilder.h"
#include "support/programfolderfixture.h"
#include "support/programglobals.h"

namespace {

class MainWindowFrames : public testing::TestWithParam<Edition> {
 protected:
  // The edition is set before the window is created, since the two runs expect different label
  // texts from the same window.
  void SetUp() override {
    ResetProgramGlobals();
    SetEdition(GetParam());
    folder_.InstallDatabase();
    window_ = std::make_unique<Tfrmmain>();
    window_->FormCreate();
  }
  void TearDown() override {
    window_.reset();
    ResetProgramGlobals();
  }

  void Feed(const Bytes& bytes) {
    // Frames take the path of recorded data: they are written into staging file 0 and then decoded
    // from it.
    WriteStagingFile(StagingFile(0), bytes);
    DecodeReplayFile(StagingFile(0));
  }
  QString Cell(TDBGrid* grid, int row, const char* field) const {
    // The grid column is found by the field's position in its data set. The model's display text
    // then gives what the user sees, so the formatting is checked too. "no field" makes a misspelt
    // field show up in the failure.
    const TCustomADODataSet* dataSet = grid->DataSource()->DataSet();
    for (int column = 0; column < dataSet->FieldCount(); ++column) {
      if (dataSet->Fields(column)->FieldName() == QLatin1String(field)) {
        return grid->model()->index(row, column).data().toString();
      }
    }
    return QStringLiteral("no field");
  }
  // Row 1 of the readout: the digits' values, "m" where hidden.
  QString Row1() const {
    QString shown;
    for (TiSevenSegmentCharacterX* digit : {Control<TiSevenSegmentCharacterX>(*window_, "s1"),
                                            Control<TiSevenSegmentCharacterX>(*window_, "s2"),
                                            Control<TiSevenSegmentCharacterX>(*window_, "s3"),
                                            Control<TiSevenSegmentCharacterX>(*window_, "s4")}) {
      // Hidden digits read as "m", so 123.4 shown on digits s1 to s4 reads "1234".
      shown += digit->isHidden() ? QStringLiteral("m") : QString::number(digit->Value());
    }
    return shown;
  }

  ProgramFolderFixture folder_;
  std::unique_ptr<Tfrmmain> window_;
};

INSTANTIATE_TEST_SUITE_P(Editions, MainWindowFrames,
                         testing::Values(Edition::English, Edition::Chinese),
                         [](const testing::TestParamInfo<Edition>& info) {
                           // Names the two instances English and Chinese in the test output.
                           return info.param == Edition::English ? "English" : "Chinese";
                         });

TEST_P(MainWindowFrames, LiveFramesOfEveryKindReachTablesGridsReadoutAndCharts) {
  Bytes power = BuildFrame(0x28);
  power[4] = 2;                  // voltage range with one decimal for powers and voltages
  power[6] = 2;                  // current range with one decimal
  SetFloat(power, 0, 123.45f);   // true_power
  SetFloat(power, 8, 230.04f);   // voltage
  SetFloat(power, 14, 1200.0f);  // current, beyond the readout's window
  Bytes harmonic = BuildFrame(0x2B);
  // Order n gets 100 / n, so order 1 is 100. Order 5 is then overwritten with 1500.
  for (int n = 1; n <= 20; ++n) SetFloat(harmonic, n, 100.0f / n);
  SetFloat(harmonic, 5, 1500.0f);  // order 5 beyond the bars' window
  // One frame of each of five kinds, with power last. Each kind fills one of the five tables with
  // one row.
  Feed(Concat({BuildFrame(0x29), BuildFrame(0x2A), BuildFrame(0x2C), harmonic, power}));

  for (TADOTable* table :
       {window_->ADOTable1.get(), window_->ADOTable2.get(), window_->ADOTable3.get(),
        window_->ADOTable4.get(), window_->ADOTable5.get()}) {
    EXPECT_EQ(table->RecordCount(), 1) << table->TableName().toStdString();
  }
  // The table keeps the raw current, while the grid cell below shows "----" in its place.
  EXPECT_EQ(window_->ADOTable1->FieldByName(QStringLiteral("current"))->AsString(),
            QStringLiteral("1200"));
  // 123.45f is stored as 123.449997, so one decimal gives 123.4 and not 123.5.
  EXPECT_EQ(Cell(Control<TDBGrid>(*window_, "DBGrid1"), 0, "true_power"), QStringLiteral("123.4"));
  EXPECT_EQ(Cell(Control<TDBGrid>(*window_, "DBGrid1"), 0, "current"), QStringLiteral("----"));
  EXPECT_EQ(Cell(Control<TDBGrid>(*window_, "DBGrid1"), 0, "voltage"), QStringLiteral("230.0"));

  // The power view on its default tab: active power, voltage, current.
  EXPECT_FALSE(Control<QFrame>(*window_, "Panel2")->isHidden());
  EXPECT_TRUE(Control<QFrame>(*window_, "Panel13")->isHidden());
  EXPECT_EQ(Control<QTabWidget>(*window_, "PageControl2")->currentIndex(), 4);
  EXPECT_EQ(Row1(), QStringLiteral("1234"));
  EXPECT_EQ(Control<QLabel>(*window_, "Label83")->text(),
            GetParam() == Edition::Chinese ? QStringLiteral("单相功率")
                                           : QStringLiteral("Single-phase power"));
  EXPECT_EQ(DataReceived, 1);

  ASSERT_EQ(Control<TiStripChartX>(*window_, "a1")->DataPointCount(), 1);
  EXPECT_EQ(Control<TiStripChartX>(*window_, "a5")->DataPointCount(), 1);
  EXPECT_EQ(Control<TiStripChartX>(*window_, "a7")->DataPointCount(), 1);
  EXPECT_EQ(Control<TiStripChartX>(*window_, "a11")->DataPointCount(), 1);
  // The chart's x value for the sample is the row's rq value.
  EXPECT_DOUBLE_EQ(Control<TiStripChartX>(*window_, "a1")->GetDataX(1),
                   window_->ADOTable1->FieldByName(QStringLiteral("rq"))->AsFloat());

  TBarSeries& bars = Control<TDBChart>(*window_, "q3")->Series();
  ASSERT_EQ(bars.Count(), 20);
  EXPECT_DOUBLE_EQ(bars.YValue(0), 100.0);
  // Order 5's value of 1500 lies beyond the bars' window, so its bar at index 4 shows 0.
  EXPECT_DOUBLE_EQ(bars.YValue(4), 0.0);
  // Edit2 shows the value of order 1, 100, with one decimal.
  EXPECT_EQ(Control<QLineEdit>(*window_, "Edit2")->text(), QStringLiteral("100.0"));
  EXPECT_EQ(Control<TDBChart>(*window_, "q2")->Series().Count(), 20);
  DataReceived = 0;
}

}  // namespace
