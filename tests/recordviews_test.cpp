// The record views of the live tables: page changes, grid clicks, strip-chart cursors and harmonic
// bar clicks put a record on the readout.
#include "mainwindow/recordviews.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <map>
#include <optional>
#include <tuple>

#include "mainwindow/harmonicselection.h"
#include "platform/barchart.h"
#include "platform/stripchart.h"
#include "support/framebuilder.h"
#include "support/readoutface.h"
#include "support/viewwindow.h"

namespace {

using namespace ModeBytes;

// A live frame at voltage range 2 and current range 2 (powers two decimals, voltages and
// currents one, current peaks none) with the given floats, by index; the others 0.
Bytes LiveFrame(std::uint8_t mode, const std::map<int, float>& floats) {
  return RangedFrame(mode, 2, 2, floats);
}

// Float indexes of the measuring frames.
namespace power {
// Only the indexes the records below fill are named; any float a record leaves out is sent as 0.
enum { true_power = 0, appear_power = 3, power_factor = 6, reactive_powe = 7, voltage = 8 };
enum { volt_peak = 11, current = 14, current_peak = 17, frequency = 20 };
}  // namespace power
namespace powerys {
enum {
  phase_angle = 0,
  voltage = 1,
  volt_peak = 4,
  current = 7,
  current_peak = 10,
  frequency = 13
};
}  // namespace powerys
namespace threephase {
enum { phase_angle = 0, true_power = 1, appear_power = 4, voltage = 7, volt_peak = 10 };
enum { current = 13, current_peak = 16, frequency = 19 };
}  // namespace threephase

// Record n (from 1) of each measuring mode; its values grow with n.
Bytes PowerRecord(int n) {
  // Record 1 carries true power 13.34, apparent power 24.45, voltage 231.1, voltage peak 326,
  // current 6.2 and current peak 9, the texts the page cases expect.
  return LiveFrame(Power, {{power::true_power, 12.34f + n},
                           {power::appear_power, 23.45f + n},
                           {power::power_factor, 0.5f},
                           {power::reactive_powe, 3.21f},
                           {power::voltage, 230.1f + n},
                           {power::volt_peak, 325.0f + n},
                           {power::current, 5.2f + n},
                           {power::current_peak, 8.0f + n},
                           {power::frequency, 50.1f}});
}

Bytes PowerFactorRecord(int n) {
  return LiveFrame(PowerFactor, {{powerys::phase_angle, 60.0f},
                                 {powerys::voltage, 220.5f + n},
                                 {powerys::volt_peak, 311.0f + n},
                                 {powerys::current, 4.5f + n},
                                 {powerys::current_peak, 7.0f + n},
                                 {powerys::frequency, 49.9f}});
}

// With the default 800, record 1 carries true power 801, shown as 801.0 on the three-phase page.
Bytes ThreePhaseRecord(int n, float truePower = 800.0f) {
  return LiveFrame(ThreePhase, {{threephase::phase_angle, 30.0f},
                                {threephase::true_power, truePower + n},
                                {threephase::appear_power, 900.0f + n},
                                {threephase::voltage, 380.2f + n},
                                {threephase::volt_peak, 537.0f + n},
                                {threephase::current, 6.5f + n},
                                {threephase::current_peak, 9.0f + n},
                                {threephase::frequency, 50.2f}});
}

// Each test gets a fresh English view window; Find looks up a control by object name, and Face
// gives the readout's state for comparison.
class RecordViewsTest : public testing::Test {
 protected:
  template <typename T>
  T* Find(const char* name) const {
    return w.Find<T>(name);
  }
  QString Face() const { return FaceState(window); }

  ViewWindow w{Edition::English};
  Tfrmmain& window = *w.window;
};

// A readout row's expected text and the code shown with it.
struct Row {
  const char* text;
  int code;
};

// Each case names a tab of a page control, the readout mode and page it presets, and three rows,
// where an empty row keeps what the preset left.
struct PageCase {
  const char* pageControl;
  int tab;
  int lcdMode;
  int page;
  std::vector<std::optional<Row>> rows;
};

// The texts are the display texts of the records above: record 1 of power, power factor and
// three-phase (whose active power 801 is outside the single-phase window only).
TEST_F(RecordViewsTest, APageChangeShowsThePagesQuantitiesOfTheCurrentRecord) {
  const std::optional<Row> none;
  const std::vector<PageCase> cases{
      {"PageControl2", 0, 1, 1, {Row{"6.2", 4}, Row{"9", 5}, Row{"50.1", 6}}},
      {"PageControl2", 1, 1, 11, {Row{"9", 5}, Row{"6.2", 4}, Row{"50.1", 6}}},
      {"PageControl2", 2, 1, 2, {Row{"231.1", 2}, Row{"326", 3}, Row{"50.1", 6}}},
      {"PageControl2", 3, 1, 12, {Row{"326", 3}, Row{"231.1", 2}, Row{"50.1", 6}}},
      {"PageControl2", 4, 1, 3, {Row{"13.34", 1}, Row{"231.1", 2}, Row{"6.2", 4}}},
      {"PageControl2", 5, 1, 4, {Row{"24.45", 1}, Row{"231.1", 2}, Row{"6.2", 4}}},
      {"PageControl2", 6, 1, 6, {Row{"13.34", 1}, none, Row{"3.21", 1}}},
      {"PageControl2", 8, 1, 5, {Row{"0.500", 7}, Row{"231.1", 2}, Row{"6.2", 4}}},
      {"PageControl1", 0, 1, 1, {Row{"5.5", 4}, Row{"8", 5}, Row{"49.9", 6}}},
      {"PageControl1", 1, 1, 11, {Row{"8", 5}, Row{"5.5", 4}, Row{"49.9", 6}}},
      {"PageControl1", 2, 1, 2, {Row{"221.5", 2}, Row{"312", 3}, Row{"49.9", 6}}},
      {"PageControl1", 3, 1, 12, {Row{"312", 3}, Row{"221.5", 2}, Row{"49.9", 6}}},
      {"PageControl1", 4, 1, 5, {Row{"0.500", 7}, Row{"221.5", 2}, Row{"5.5", 4}}},
      {"PageControl1", 5, 2, 2, {Row{"0.866", 7}, Row{"221.5", 2}, Row{"5.5", 4}}},
      {"PageControl1", 6, 2, 1, {Row{"60.0", 9}, Row{"221.5", 2}, Row{"5.5", 4}}},
      {"PageControl3", 0, 3, 1, {Row{"7.5", 4}, Row{"10", 5}, Row{"50.2", 6}}},
      {"PageControl3", 1, 3, 11, {Row{"10", 5}, Row{"7.5", 4}, Row{"50.2", 6}}},
      {"PageControl3", 2, 3, 2, {Row{"381.2", 2}, Row{"538", 3}, Row{"50.2", 6}}},
      {"PageControl3", 3, 3, 12, {Row{"538", 3}, Row{"381.2", 2}, Row{"50.2", 6}}},
      {"PageControl3", 4, 3, 3, {Row{"801.0", 0}, Row{"381.2", 2}, Row{"7.5", 4}}},
      {"PageControl3", 5, 3, 4, {Row{"901.0", 0}, Row{"381.2", 2}, Row{"7.5", 4}}},
      {"PageControl3", 6, 3, 7, {Row{"0.866", 7}, Row{"381.2", 2}, Row{"7.5", 4}}},
      {"PageControl3", 7, 3, 8, {Row{"0.500", 7}, Row{"381.2", 2}, Row{"7.5", 4}}},
      {"PageControl3", 8, 3, 9, {Row{"30.0", 9}, Row{"381.2", 2}, Row{"7.5", 4}}},
  };
  // One record of each measuring mode becomes the current record of its table.
  w.Feed(PowerRecord(1));
  w.Feed(PowerFactorRecord(1));
  w.Feed(ThreePhaseRecord(1));
  for (const PageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pageControl << " tab " << c.tab);
    // From another tab, so that the page changes.
    Find<QTabWidget>(c.pageControl)->setCurrentIndex(c.tab == 0 ? 1 : 0);
    // ReferenceFace builds the expected readout: the preset for the mode and page, then each
    // expected row.
    ReferenceFace expected(window);
    expected.Preset(c.lcdMode, c.page);
    for (int row = 1; row <= 3; ++row) {
      if (const std::optional<Row>& r = c.rows[row - 1]) {
        expected.Row(QString::fromLatin1(r->text), row, r->code);
      }
    }
    w.ChoosePage(c.pageControl, c.tab);
    EXPECT_EQ(Face(), expected.State());
  }
  EXPECT_TRUE(w.dialogs.errors.isEmpty());
}

TEST_F(RecordViewsTest, TheSamePowerIsOutOfTheSinglePhaseWindowButInsideTheThreePhaseOne) {
  // The single-phase record and three-phase record 0 both carry a true power of 800, which the
  // single-phase page shows as ---- and the three-phase page as 800.0.
  w.Feed(LiveFrame(Power, {{power::true_power, 800.0f}}));
  w.Feed(ThreePhaseRecord(0));
  // Tab 0 comes first so that choosing tab 4 changes the page.
  w.ChoosePage("PageControl2", 0);
  w.ChoosePage("PageControl2", 4);
  EXPECT_EQ(ShownValue(window, 1), QStringLiteral("----"));
  w.ChoosePage("PageControl3", 0);
  w.ChoosePage("PageControl3", 4);
  EXPECT_EQ(ShownValue(window, 1), QStringLiteral("800.0"));
}

TEST_F(RecordViewsTest, AGridClickShowsTheRecordAndPutsTheCursorsOnItsSample) {
  // Power records 1 to 3 give the charts a1 to a6 a sample each.
  for (int n = 1; n <= 3; ++n) w.Feed(PowerRecord(n));
  const std::vector<TiStripChartX*> charts{Find<TiStripChartX>("a1"), Find<TiStripChartX>("a2"),
                                           Find<TiStripChartX>("a3"), Find<TiStripChartX>("a4"),
                                           Find<TiStripChartX>("a5"), Find<TiStripChartX>("a6")};
  const auto cursors = [&] {
    std::vector<int> indexes;
    for (const TiStripChartX* chart : charts) indexes.push_back(chart->CursorIndex());
    return indexes;
  };
  int events = 0;
  for (TiStripChartX* chart : charts) {
    // Every cursor change signal is counted, to show that cursors the program moves raise none.
    QObject::connect(chart, &TiStripChartX::OnCursorIndexChange, [&] { ++events; });
  }

  // The page of a51: rows 1 and 3; row 2 keeps what the preset left.
  w.ChoosePage("PageControl2", 6);
  ReferenceFace expected(window);
  // Record 2 shows true power 14.34 (12.34 + 2) in row 1 and 3.21 in row 3.
  expected.Preset(1, 6).Row(QStringLiteral("14.34"), 1, 1).Row(QStringLiteral("3.21"), 3, 1);
  w.ClickRow("DBGrid1", 1);
  EXPECT_EQ(Face(), expected.State());
  // Grid row 1 is the second record, and each chart's cursor goes to index 2.
  EXPECT_EQ(cursors(), (std::vector<int>{2, 2, 2, 2, 2, 2}));

  // The last row: the first chart holds no sample beyond it.
  w.ClickRow("DBGrid1", 2);
  // Grid row 2 is the third record; a1 keeps index 2 while the other charts move to 3.
  EXPECT_EQ(cursors(), (std::vector<int>{2, 3, 3, 3, 3, 3}));

  // A record that no chart holds a sample of: the first cursor that cannot move ends the moving.
  window.ADOTable1->Append();
  window.ADOTable1->Post();
  w.ClickRow("DBGrid1", 3);
  EXPECT_EQ(cursors(), (std::vector<int>{2, 3, 3, 3, 3, 3}));
  EXPECT_EQ(events, 0) << "cursors set by the program raise no lookup";
  EXPECT_TRUE(w.dialogs.errors.isEmpty());
}

TEST_F(RecordViewsTest, ACursorMoveFindsTheRecordOfItsSampleAndShowsTheChartsPage) {
  for (int n = 1; n <= 3; ++n) w.Feed(PowerFactorRecord(n));
  TiStripChartX* a10 = Find<TiStripChartX>("a10");
  ASSERT_EQ(a10->DataPointCount(), 3);

  // The voltage peak's cursor shows the voltage page: voltage first.
  a10->SetCursorIndex(2);
  ReferenceFace expected(window);
  expected.Preset(1, 2)
      .Row(QStringLiteral("222.5"), 1, 2)
      .Row(QStringLiteral("313"), 2, 3)
      .Row(QStringLiteral("49.9"), 3, 6);
  // The handler is given a10 as its sender and finds the record from that chart's sample.
  window.a7CursorIndexChange(a10);
  EXPECT_EQ(window.ADOTable2->RecNo(), 2);
  EXPECT_EQ(Face(), expected.State());
  // The grid counts rows from 0, so record 2 is row 1.
  EXPECT_EQ(Find<TDBGrid>("DBGrid2")->currentIndex().row(), 1) << "the grid follows";

  // A sample whose time stamp no record has: the first record, on the page of the chart.
  TiStripChartX* a7 = Find<TiStripChartX>("a7");
  // A fourth sample half a unit after the third has a time no record shares, so the lookup falls
  // back to record 1 and a7's own page.
  a7->SetChannelData(0, a7->AddDataX(a7->GetDataX(3) + 0.5), 1);
  a7->SetCursorIndex(4);
  ReferenceFace first(window);
  first.Preset(1, 1)
      .Row(QStringLiteral("5.5"), 1, 4)
      .Row(QStringLiteral("8"), 2, 5)
      .Row(QStringLiteral("49.9"), 3, 6);
  window.a7CursorIndexChange(a7);
  EXPECT_EQ(window.ADOTable2->RecNo(), 1);
  EXPECT_EQ(Face(), first.State());
  EXPECT_TRUE(w.dialogs.errors.isEmpty());
}

TEST_F(RecordViewsTest, CursorsOfTheOtherViewsFindTheirRecordsAndChartsWithoutAPageOnlyMove) {
  for (int n = 1; n <= 2; ++n) {
    w.Feed(PowerRecord(n));
    w.Feed(ThreePhaseRecord(n));
  }
  TiStripChartX* a14 = Find<TiStripChartX>("a14");
  // Index 2 on a14 is three-phase record 2: voltage 382.2 (380.2 + 2) and peak 539 (537 + 2).
  a14->SetCursorIndex(2);
  ReferenceFace expected(window);
  expected.Preset(3, 2)
      .Row(QStringLiteral("382.2"), 1, 2)
      .Row(QStringLiteral("539"), 2, 3)
      .Row(QStringLiteral("50.2"), 3, 6);
  window.a11CursorIndexChange(a14);
  EXPECT_EQ(window.ADOTable3->RecNo(), 2);
  EXPECT_EQ(Face(), expected.State());

  // a51 holds no samples of its own; one at the time of power record 2 moves the table only.
  TiStripChartX* a51 = Find<TiStripChartX>("a51");
  // The new sample on a51 takes the time of a1's sample 2, which is power record 2.
  a51->AddDataX(Find<TiStripChartX>("a1")->GetDataX(2));
  a51->SetCursorIndex(1);
  // The table starts on record 1 so the move to record 2 shows.
  window.ADOTable1->First();
  const QString before = Face();
  window.a1CursorIndexhange(a51);
  EXPECT_EQ(window.ADOTable1->RecNo(), 2);
  // a51 has no page of its own, so the readout stays as it was.
  EXPECT_EQ(Face(), before);
}

// Current harmonics at current range 2 (one decimal): order n holds harmonics[n - 1].
Bytes HarmonicRecord(std::uint8_t mode, const std::vector<float>& harmonics, float thdF = 0.05f) {
  std::map<int, float> floats;
  // Orders 1 to 20 take floats 1 to 20, and any order the vector leaves out is 1.
  for (int n = 1; n <= 20; ++n)
    floats[n] = n <= static_cast<int>(harmonics.size()) ? harmonics[n - 1] : 1;
  // Float 21 carries thdF; floats 22 and 23 are always 0.04 and 50.
  floats[21] = thdF;
  floats[22] = 0.04f;
  floats[23] = 50;
  return LiveFrame(mode, floats);
}

TEST_F(RecordViewsTest, AGridClickOnTheCurrentHarmonicsRedrawsBarsBoxesAndReadout) {
  // Record 1 has orders 10, 5, 12 and 1200; record 2 has orders 20, 5 and 30.
  w.Feed(HarmonicRecord(CurrentHarmonic, {10, 5, 12, 1200}));
  w.Feed(HarmonicRecord(CurrentHarmonic, {20, 5, 30}));
  TDBChart* q3 = Find<TDBChart>("q3");
  QLineEdit* Edit1 = Find<QLineEdit>("Edit1");
  QLineEdit* Edit2 = Find<QLineEdit>("Edit2");
  w.ChoosePage("PageControl10", 0);

  ReferenceFace expected(window);
  // Preset (4, 0, 1) selects order 1: row 1 shows its value 10.0 and row 3 shows 100.0, order 1 as
  // a share of itself.
  expected.Preset(4, 0, 1).Row(QStringLiteral("10.0"), 1, 4).Row(QStringLiteral("100.0"), 3, 8);
  w.ClickRow("DBGrid4", 0);
  EXPECT_EQ(Face(), expected.State());
  EXPECT_EQ(Edit1->text(), QStringLiteral("10.0"));
  EXPECT_EQ(Edit2->text(), QStringLiteral("100.0%"));
  ASSERT_EQ(q3->Series().Count(), 20);
  EXPECT_EQ(q3->Series().XValue(0), 1);
  EXPECT_EQ(q3->Series().YValue(0), 10);
  EXPECT_EQ(q3->Series().YValue(3), 0) << "1200 lies outside the bars' window";
  EXPECT_EQ(q3->Series().XValue(19), 20);

  // A bar click selects order 2 and shows it as a percentage of the first visible bar.
  ReferenceFace clicked(window);
  // Clicking series index 1 selects order 2: its value 5 against the first bar's 10 gives 50.0.
  clicked.Preset(4, 0, 2).Row(QStringLiteral("5"), 1, 4).Row(QStringLiteral("50.0"), 3, 8);
  emit q3->OnClickSeries(1);
  EXPECT_EQ(SelCurrentHarmonic, 2);
  EXPECT_EQ(Face(), clicked.State());
  EXPECT_EQ(Edit1->text(), QStringLiteral(" 5.0"));
  EXPECT_EQ(Edit2->text(), QStringLiteral("50.0%"));

  // Order 3 exceeds order 1: no percentage above 100 is shown.
  emit q3->OnClickSeries(2);
  EXPECT_EQ(Edit2->text(), QStringLiteral("----"));
  EXPECT_EQ(ShownValue(window, 3), QStringLiteral("----"));

  // A grid click on another record shows the order selected by the click, of that record.
  emit q3->OnClickSeries(1);
  // On record 2, order 2's value 5 against the first bar's 20 gives 25.0%.
  ReferenceFace second(window);
  second.Preset(4, 0, 2).Row(QStringLiteral("5.0"), 1, 4).Row(QStringLiteral("25.0"), 3, 8);
  w.ClickRow("DBGrid4", 1);
  EXPECT_EQ(Face(), second.State());
  EXPECT_EQ(Edit1->text(), QStringLiteral(" 5.0"));
  EXPECT_EQ(Edit2->text(), QStringLiteral("25.0%"));
  // Bar index 2 is order 3, whose value 30 on record 2 lies inside the window.
  EXPECT_EQ(q3->Series().YValue(2), 30);
}

TEST_F(RecordViewsTest, PercentRulesOfTheHarmonicViews) {
  struct Case {
    const char* what;
    std::uint8_t mode;
    std::vector<float> harmonics;
    int selected;
    const char* value;
    const char* percent;
    const char* row3;
  };
  // A zero order 1 shows 0 instead of a ratio; an out-of-window value or a ratio above 1 shows
  // ----; for the voltage case 23 of 230 gives 10.0%.
  const std::vector<Case> cases{
      {"order 1 is 0", CurrentHarmonic, {0, 5}, 2, " 5.0", "0", "0"},
      {"order 1 out of its window", CurrentHarmonic, {1500, 5}, 2, " 5.0", "----", "----"},
      {"the selected order out of its window",
       CurrentHarmonic,
       {10, 1500},
       2,
       "----",
       "----",
       "----"},
      {"a ratio of 1.2", CurrentHarmonic, {10, 12}, 2, "12.0", "----", "----"},
      {"voltage order 1 is 0.0", VoltageHarmonic, {0, 5}, 2, " 5.0", "0", "0"},
      {"voltage order 2 of 230", VoltageHarmonic, {230, 23}, 2, "23.0", "10.0%", "10.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool current = c.mode == CurrentHarmonic;
    const char* pages = current ? "PageControl10" : "PageControl7";
    w.Feed(HarmonicRecord(c.mode, c.harmonics));  // now the current record
    (current ? SelCurrentHarmonic : SelVoltageHarmonic) = c.selected;
    w.ChoosePage(pages, 1);
    w.ChoosePage(pages, 0);  // fills the boxes from the current record
    EXPECT_EQ(Find<QLineEdit>(current ? "Edit1" : "Edit3")->text(), QLatin1String(c.value));
    EXPECT_EQ(Find<QLineEdit>(current ? "Edit2" : "Edit4")->text(), QLatin1String(c.percent));
    EXPECT_EQ(ShownValue(window, 3), QLatin1String(c.row3));
  }
}

TEST_F(RecordViewsTest, VoltageBarsOutsideTheirWindowAndClicksAfterScrolling) {
  // Order 2 carries -700, outside the bars' window, so its bar is drawn at 0.
  w.Feed(HarmonicRecord(VoltageHarmonic, {230, -700, 10, 20, 40, 30, 20}));
  w.ChoosePage("PageControl7", 0);
  w.ClickRow("DBGrid5", 0);
  TDBChart* q2 = Find<TDBChart>("q2");
  EXPECT_EQ(q2->Series().YValue(1), 0) << "-700 lies outside the bars' window";
  EXPECT_EQ(q2->Series().YValue(2), 10);

  // Order 5 is the first bar in view: order 7 shows as a percentage of it.
  q2->xAxis->setRange(4.5, 20.5);
  emit q2->OnClickSeries(6);
  EXPECT_EQ(SelVoltageHarmonic, 7);
  EXPECT_EQ(Find<QLineEdit>("Edit3")->text(), QStringLiteral("20"));
  EXPECT_EQ(Find<QLineEdit>("Edit4")->text(), QStringLiteral("50.0%"));
  EXPECT_EQ(ShownValue(window, 1), QStringLiteral("20"));
  EXPECT_EQ(ShownValue(window, 3), QStringLiteral("50.0"));
}

TEST_F(RecordViewsTest, TheDistortionPagesShowTheSelectedOrderAndTheDistortion) {
  w.Feed(HarmonicRecord(CurrentHarmonic, {10, 5}, 0.123f));
  SelCurrentHarmonic = 2;
  // Tab 1 shows page 2, with row 3 giving thdF 0.123 as 12.3; tab 2 shows page 1, with row 3
  // giving float 22 (0.04) as 4.0.
  for (const auto& [tab, page, row3] :
       std::vector<std::tuple<int, int, const char*>>{{1, 2, "12.3"}, {2, 1, " 4.0"}}) {
    SCOPED_TRACE(tab);
    // Returning to tab 0 first makes each later tab choice a real page change.
    w.ChoosePage("PageControl10", 0);
    ReferenceFace expected(window);
    expected.Preset(4, page, 2).Row(QStringLiteral(" 5.0"), 1, 4).Row(QLatin1String(row3), 3, 8);
    w.ChoosePage("PageControl10", tab);
    EXPECT_EQ(Face(), expected.State());
    w.ClickRow("DBGrid4", 0);
    EXPECT_EQ(Face(), expected.State()) << "a grid click shows the same";
  }
}

}  // namespace
