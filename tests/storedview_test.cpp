// The stored-record view: the display of a MEMOs record by its mode, the page display of each
// page and the bar clicks of the stored harmonics.
#include "mainwindow/storedview.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "mainwindow/harmonicselection.h"
#include "mainwindow/mainwindowdisplay.h"
#include "platform/barchart.h"
#include "support/framebuilder.h"
#include "support/readoutface.h"
#include "support/viewwindow.h"

namespace {

using namespace ModeBytes;

// A stored frame at voltage range 2 and current range 2 with the given floats, by index.
Bytes StoredFrame(std::uint8_t mode, std::uint8_t record, const std::map<int, float>& floats) {
  // Every stored record in these tests is built at voltage range 2 and current range 2. The record
  // number goes last, and OneRecordOfEachMode later overwrites it with SetRecordNumber.
  return RangedFrame(mode, 2, 2, floats, record);
}

// Records of the three power modes whose common quantities read the same: voltage 230.1,
// voltage peak 325, current 5.2, current peak 8, frequency 50.1; powers 12.34 (active), 23.45
// (apparent), 3.21 (reactive); power factor 0.5; phase angle 60 where the mode has one.
Bytes PowerMemoRecord(float voltage = 230.1f) {
  // The float indexes follow the single-phase power layout: 0 active, 3 apparent, 6 power factor,
  // 7 reactive, 8 voltage, 11 voltage peak, 14 current, 17 current peak and 20 frequency. The
  // voltage parameter lets a test move only the voltage, for example to 700, outside the readout
  // window.
  return StoredFrame(PowerMemo, 1,
                     {{0, 12.34f},
                      {3, 23.45f},
                      {6, 0.5f},
                      {7, 3.21f},
                      {8, voltage},
                      {11, 325},
                      {14, 5.2f},
                      {17, 8},
                      {20, 50.1f}});
}
// This mode carries no powers, so its power columns read empty in ColumnText. Its phase angle 60
// at index 1, with cos 0.5, gives sin 0.866 and angle 60.0.
Bytes PowerFactorMemoRecord() {
  return StoredFrame(PowerFactorMemo, 1,
                     {{0, 0.5f}, {1, 60}, {2, 230.1f}, {5, 325}, {8, 5.2f}, {11, 8}, {14, 50.1f}});
}
// The three-phase layout shifts from index 7 on: phase angle at 7, reactive power at 8 and voltage
// at 10. Index 9 is left unset.
Bytes ThreePhaseMemoRecord(float voltage = 230.1f) {
  return StoredFrame(ThreePhaseMemo, 1,
                     {{0, 12.34f},
                      {3, 23.45f},
                      {6, 0.5f},
                      {7, 60},
                      {8, 3.21f},
                      {10, voltage},
                      {13, 325},
                      {16, 5.2f},
                      {19, 8},
                      {22, 50.1f}});
}
// Harmonic n is float n + 2; THD-F 0.123 and THD-R 0.045 as ratios.
Bytes HarmonicMemoRecord(std::uint8_t mode, const std::vector<float>& harmonics) {
  // Indexes 0 to 2 hold the frequency, THD-F and THD-R; harmonic orders 1 to 20 follow at indexes
  // 3 to 22.
  std::map<int, float> floats{{0, 50.1f}, {1, 0.123f}, {2, 0.045f}};
  for (int n = 1; n <= 20; ++n) {
    // Orders past the given list read 1.0. For example, {10, 2, 1} leaves orders 4 to 20 at 1.0,
    // and an empty list sets all twenty to 1.0.
    floats[n + 2] = n <= static_cast<int>(harmonics.size()) ? harmonics[n - 1] : 1.0f;
  }
  return StoredFrame(mode, 1, floats);
}

// Each test gets its own ViewWindow in the edition given by the parameter.
class StoredViewTest : public testing::TestWithParam<Edition> {
 protected:
  template <typename T>
  T* Find(const char* name) const {
    return w.Find<T>(name);
  }
  // PageControl4 is the tab control whose current page and visible tabs a stored record changes.
  QTabWidget* Pages() const { return Find<QTabWidget>("PageControl4"); }
  // Shows a row of MEMOs as its grid's click does, PageControl4 on the given page with every tab
  // shown as at start.
  void ShowRow(int row, int page) {
    QTabWidget* pages = Pages();
    // All tabs are made visible again first, so the page chosen before the click is not bound by
    // the tab set the previous record left.
    for (int p = 0; p < pages->count(); ++p) pages->setTabVisible(p, true);
    pages->setCurrentIndex(page);
    w.ClickRow("DBGrid6", row);
  }
  // The same for one stored record in MEMOs.
  void ShowRecord(const Bytes& frame, int page) {
    // Row 0 of DBGrid6 is clicked next, so the fed record is expected on the grid's top row.
    w.Feed(frame);
    ShowRow(0, page);
  }
  // The visible tab indexes come out in ascending order, the same form as the cases' tab lists.
  std::vector<int> TabPages() const {
    std::vector<int> shown;
    for (int p = 0; p < Pages()->count(); ++p) {
      if (Pages()->isTabVisible(p)) shown.push_back(p);
    }
    return shown;
  }
  // The edition parameter picks the expected UTF-8 label text.
  QString Text(const char* english, const char* chinese) const {
    return QString::fromUtf8(GetParam() == Edition::Chinese ? chinese : english);
  }

  // w is declared before window and so is built first; window binds to the main window that w
  // owns, so this order must stay.
  ViewWindow w{GetParam()};
  Tfrmmain& window = *w.window;
};

INSTANTIATE_TEST_SUITE_P(Editions, StoredViewTest,
                         testing::Values(Edition::English, Edition::Chinese),
                         [](const testing::TestParamInfo<Edition>& info) {
                           return info.param == Edition::English ? "English" : "Chinese";
                         });

// Both ends are included: Range(0, 6) gives the seven pages 0 to 6. A first page above the last
// gives an empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> pages;
  for (int p = first; p <= last; ++p) pages.push_back(p);
  return pages;
}

// a is taken by value and extended, so the caller's vector is left untouched.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_P(StoredViewTest, ARecordShowsItsModesTitlePanelsPagesAndTabs) {
  struct Case {
    Bytes frame;
    int pageBefore;
    int pageAfter;
    const char* english;
    const char* chinese;
    const char* panel;
    std::vector<int> tabs;
  };
  // pageAfter is pageBefore if that page is among the mode's tabs, else the mode's default page.
  // Power from page 9, which is not in 0 to 6 or 8, goes to 4; power from page 3 stays on 3.
  const std::vector<Case> cases{
      {PowerMemoRecord(), 9, 4, "Single-phase power(store)", "单相功率(存储)", "Panel28",
       Join(Range(0, 6), {8})},
      {PowerMemoRecord(), 3, 3, "Single-phase power(store)", "单相功率(存储)", "Panel28",
       Join(Range(0, 6), {8})},
      {PowerFactorMemoRecord(), 5, 8, "Single-phase power factor(store)", "单相功率因数(存储)",
       "Panel24", Join(Range(0, 3), Range(8, 10))},
      {ThreePhaseMemoRecord(), 10, 10, "Three-phase power(store)", "三相功率(存储)", "Panel26",
       Join(Range(0, 6), Range(8, 10))},
      {ThreePhaseMemoRecord(), 12, 4, "Three-phase power(store)", "三相功率(存储)", "Panel26",
       Join(Range(0, 6), Range(8, 10))},
      {HarmonicMemoRecord(CurrentHarmonicMemo, {}), 2, 14, "Current harmonic(store)",
       "电流谐波(存储)", "Panel22", Range(14, 16)},
      {HarmonicMemoRecord(VoltageHarmonicMemo, {}), 0, 11, "Voltage harmonic(store)",
       "电压谐波(存储)", "Panel21", Range(11, 13)},
  };
  // Exactly one of these five side panels is expected shown, the one of the record's mode.
  const char* const sidePanels[] = {"Panel28", "Panel24", "Panel26", "Panel22", "Panel21"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.english << " on page " << c.pageBefore);
    ShowRecord(c.frame, c.pageBefore);
    EXPECT_EQ(Pages()->currentIndex(), c.pageAfter);
    EXPECT_EQ(TabPages(), c.tabs);
    EXPECT_EQ(Find<QLabel>("Label83")->text(), Text(c.english, c.chinese));
    EXPECT_FALSE(Find<QFrame>("Panel19")->isHidden());
    for (const char* panel : sidePanels) {
      EXPECT_EQ(Find<QFrame>(panel)->isHidden(), QLatin1String(panel) != c.panel) << panel;
    }
    // The stored view replaces the live panel: Panel2 hidden, Panel19 shown.
    EXPECT_TRUE(Find<QFrame>("Panel2")->isHidden());
  }
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(u'\n').toStdString();
}

// MEMOs with one record of each mode 1 to 5, on rows 0 to 4.
Bytes OneRecordOfEachMode() {
  Bytes frames;
  const Bytes records[] = {PowerMemoRecord(), PowerFactorMemoRecord(), ThreePhaseMemoRecord(),
                           HarmonicMemoRecord(CurrentHarmonicMemo, {10, 2, 1}),
                           HarmonicMemoRecord(VoltageHarmonicMemo, {230, 23, 4})};
  for (int mode = 1; mode <= 5; ++mode) {
    Bytes frame = records[mode - 1];
    // The record number is set to the mode, so grid row r holds mode r + 1, as ShowRow(mode - 1,
    // ...) below relies on.
    SetRecordNumber(frame, static_cast<std::uint8_t>(mode));
    frames.insert(frames.end(), frame.begin(), frame.end());
  }
  return frames;
}

TEST_P(StoredViewTest, ARecordAfterAnotherShowsThePageItsModeKeepsOrOffers) {
  w.Feed(OneRecordOfEachMode());
  // kept lists the pages each mode 1 to 5 keeps from the previous record; fallback gives the page
  // shown otherwise. Mode 4 on page 14 followed by mode 2 gives 8, since 14 is not among 0 to 3 or
  // 8 to 10.
  const std::vector<int> kept[] = {Range(0, 8), Join(Range(0, 3), Range(8, 10)), Range(0, 10),
                                   Range(14, 16), Range(11, 13)};
  const int fallback[] = {4, 8, 4, 14, 11};
  // Every start page is combined with all 25 ordered pairs of modes, the same mode twice included.
  for (int start = 0; start < Pages()->count(); ++start) {
    for (int first = 1; first <= 5; ++first) {
      for (int second = 1; second <= 5; ++second) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << first << " on page " << start << ", then mode " << second);
        ShowRow(first - 1, start);
        // The page is read after showing the first record, because that record may already have
        // moved away from the start page.
        const int firstPage = Pages()->currentIndex();
        w.ClickRow("DBGrid6", second - 1);
        const std::vector<int>& keeps = kept[second - 1];
        const int page =
            std::ranges::find(keeps, firstPage) != keeps.end() ? firstPage : fallback[second - 1];
        ASSERT_EQ(Pages()->currentIndex(), page);
        // The readout and tabs after the switch are saved, then the second record is shown alone
        // on the same page. Both must match, so a switch leaves nothing behind from the first
        // mode.
        const QString face = FaceState(window);
        const std::vector<int> tabs = TabPages();
        ShowRow(second - 1, page);
        EXPECT_EQ(face.toStdString(), FaceState(window).toStdString())
            << "the readout of the page as shown alone";
        EXPECT_EQ(tabs, TabPages());
      }
    }
  }
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(u'\n').toStdString();
}

// The display texts of the records above, by mode 1 to 3 and column.
QString ColumnText(int mode, const char* column) {
  // The texts keep the display widths, such as the leading space of " 5.2". Mode 2 has empty
  // powers, and mode 1, which has no phase angle, reads sin 0.000 and angle " 0.0".
  const std::map<std::string, std::array<const char*, 3>> texts{
      {"current", {" 5.2", " 5.2", " 5.2"}},     {"current_peak", {"8", "8", "8"}},
      {"frequency", {"50.1", "50.1", "50.1"}},   {"voltage", {"230.1", "230.1", "230.1"}},
      {"volt_peak", {"325", "325", "325"}},      {"true_power", {"12.34", "", "12.34"}},
      {"appear_power", {"23.45", "", "23.45"}},  {"reactive_power", {"3.21", "", "3.21"}},
      {"cos", {"0.500", "0.500", "0.500"}},      {"sin", {"0.000", "0.866", "0.866"}},
      {"phase_angle", {" 0.0", "60.0", "60.0"}},
  };
  // at throws for an unknown column name; the mode picks array slot mode - 1.
  return QString::fromLatin1(texts.at(column)[mode - 1]);
}

TEST_P(StoredViewTest, APowerRecordAfterAHarmonicOneShowsItsPowerPage) {
  struct Case {
    int first;
    int start;  // the page before the first record
    int second;
    int page;
    std::pair<int, int> preset;
    std::array<std::pair<const char*, int>, 3> rows;
  };
  // A harmonic page is never among the power modes' pages, so each case lands on its mode's
  // default page: 4 for modes 1 and 3, 8 for mode 2. The last case does the same from mode 1 on
  // page 5.
  const Case cases[] = {
      {5, 11, 1, 4, {6, 3}, {{{"true_power", 0}, {"voltage", 2}, {"current", 4}}}},
      {4, 14, 2, 8, {6, 5}, {{{"cos", 7}, {"voltage", 2}, {"current", 4}}}},
      {5, 12, 3, 4, {8, 3}, {{{"true_power", 0}, {"voltage", 10}, {"current", 4}}}},
      {1, 5, 2, 8, {6, 5}, {{{"cos", 7}, {"voltage", 2}, {"current", 4}}}},
  };
  w.Feed(OneRecordOfEachMode());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.first << ", then mode " << c.second);
    ShowRow(c.first - 1, c.start);
    // The expected face starts from the window's state before the click, then takes the mode's
    // preset and three rows.
    ReferenceFace expected(window);
    expected.Preset(c.preset.first, c.preset.second);
    for (int row = 1; row <= 3; ++row) {
      const auto& [column, code] = c.rows[row - 1];
      expected.Row(ColumnText(c.second, column), row, code);
    }
    w.ClickRow("DBGrid6", c.second - 1);
    EXPECT_EQ(Pages()->currentIndex(), c.page);
    // The new current page's widget must also be shown, not only indexed.
    EXPECT_FALSE(Pages()->widget(c.page)->isHidden());
    EXPECT_EQ(FaceState(window).toStdString(), expected.State().toStdString());
  }
}

TEST_P(StoredViewTest, EachStripChartPageShowsItsQuantitiesWithTheModesPreset) {
  struct PageRow {
    const char* column;
    int code;  // -1: the voltage, code 10 in mode 3 and 2 otherwise
  };
  struct Page {
    int page;
    std::array<std::optional<std::pair<int, int>>, 3> presets;  // modes 1, 2, 3
    std::array<std::optional<PageRow>, 3> rows;
  };
  using P = std::pair<int, int>;
  // none means no preset is expected for that mode on that page; unwritten means that row keeps
  // whatever it showed.
  const std::optional<P> none;
  const std::optional<PageRow> unwritten;
  const PageRow V{"voltage", -1};
  const std::vector<Page> pages{
      {0,
       {P{6, 1}, P{6, 1}, P{8, 1}},
       {PageRow{"current", 4}, PageRow{"current_peak", 5}, PageRow{"frequency", 6}}},
      {1,
       {P{6, 11}, P{6, 11}, P{8, 11}},
       {PageRow{"current_peak", 5}, PageRow{"current", 4}, PageRow{"frequency", 6}}},
      {2, {P{6, 2}, P{6, 2}, P{8, 2}}, {V, PageRow{"volt_peak", 3}, PageRow{"frequency", 6}}},
      {3, {P{6, 12}, P{6, 12}, P{8, 12}}, {PageRow{"volt_peak", 3}, V, PageRow{"frequency", 6}}},
      {4, {P{6, 3}, none, P{8, 3}}, {PageRow{"true_power", 0}, V, PageRow{"current", 4}}},
      {5, {P{6, 4}, none, P{8, 4}}, {PageRow{"appear_power", 0}, V, PageRow{"current", 4}}},
      {6,
       {P{6, 6}, none, P{8, 5}},
       {PageRow{"true_power", 1}, unwritten, PageRow{"reactive_power", 0}}},
      {7,
       {P{6, 7}, none, P{8, 6}},
       {PageRow{"appear_power", 1}, unwritten, PageRow{"reactive_power", 1}}},
      {8, {P{6, 5}, P{6, 5}, P{8, 7}}, {PageRow{"cos", 7}, V, PageRow{"current", 4}}},
      {9, {none, P{7, 2}, P{8, 8}}, {PageRow{"sin", 7}, V, PageRow{"current", 4}}},
      {10, {none, P{7, 1}, P{8, 9}}, {PageRow{"phase_angle", 9}, V, PageRow{"current", 4}}},
  };
  const Bytes records[] = {PowerMemoRecord(), PowerFactorMemoRecord(), ThreePhaseMemoRecord()};
  for (int mode = 1; mode <= 3; ++mode) {
    w.Feed(records[mode - 1]);
    for (const Page& page : pages) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " page " << page.page);
      QTabWidget* control = Pages();
      for (int p = 0; p < control->count(); ++p) control->setTabVisible(p, true);
      // Another page is made current first, so choosing page.page is always a change of page: page
      // 0 starts from 1, every other page from 0.
      control->setCurrentIndex(page.page == 0 ? 1 : 0);
      ReferenceFace expected(window);
      if (const auto& preset = page.presets[mode - 1])
        expected.Preset(preset->first, preset->second);
      for (int row = 1; row <= 3; ++row) {
        if (const auto& r = page.rows[row - 1]) {
          // A code of -1 marks the voltage row: mode 3 gives code 10 and modes 1 and 2 give 2.
          const int code = r->code >= 0 ? r->code : mode == 3 ? 10 : 2;
          expected.Row(ColumnText(mode, r->column), row, code);
        }
      }
      w.ChoosePage("PageControl4", page.page);
      EXPECT_EQ(FaceState(window), expected.State());
    }
  }
}

TEST_P(StoredViewTest, ThePageDisplayOfAnUnknownModeShowsTheRowsWithoutAPreset) {
  // No record: no preset, and row 1 of the cos page is left alone.
  QTabWidget* pages = Pages();
  pages->setCurrentIndex(0);
  ReferenceFace expected(window);
  // With no record, only rows 2 and 3 are expected, both reading 0, with codes 2 and 4.
  expected.Row(QStringLiteral("0"), 2, 2).Row(QStringLiteral("0"), 3, 4);
  w.ChoosePage("PageControl4", 8);
  EXPECT_EQ(FaceState(window), expected.State());
  EXPECT_EQ(TabPages(), Range(0, 16)) << "the tabs stay as they were";
}

TEST_P(StoredViewTest, AStoredVoltageOutsideTheReadoutWindowShowsInTheGridOnly) {
  // 700 is out of the readout window for single-phase power but within it for three-phase, where
  // only 800 shows "----".
  for (const auto& [frame, shown] :
       std::vector<std::pair<Bytes, const char*>>{{PowerMemoRecord(700), "----"},
                                                  {ThreePhaseMemoRecord(700), "700.0"},
                                                  {ThreePhaseMemoRecord(800), "----"}}) {
    SCOPED_TRACE(shown);
    // Page 2 is the voltage page, whose row 1 ShownValue reads.
    ShowRecord(frame, 2);
    EXPECT_EQ(ShownValue(window, 1), QLatin1String(shown));
  }
  ShowRecord(PowerMemoRecord(700), 2);
  // Column 19 of DBGrid6 still shows the stored 700.0, whatever the readout shows.
  EXPECT_EQ(Find<TDBGrid>("DBGrid6")->model()->index(0, 19).data().toString(),
            QStringLiteral("700.0"));
}

TEST_P(StoredViewTest, HarmonicPagesDrawTheBarsFromZeroAndShowTheSelectedOrder) {
  // Voltage harmonics: order 3 lies outside -600 .. 600.
  ShowRecord(HarmonicMemoRecord(VoltageHarmonicMemo, {230, 23, 700}), 0);
  // A voltage harmonic record shown from page 0, which it does not keep, falls back to page 11.
  ASSERT_EQ(Pages()->currentIndex(), 11);
  TDBChart* q4 = Find<TDBChart>("q4");
  // Bar i sits at x = i and stands for order i + 1, so bar 2 is order 3. Its 700 lies outside -600
  // to 600 and is drawn as 0.
  ASSERT_EQ(q4->Series().Count(), 20);
  EXPECT_EQ(q4->Series().XValue(0), 0);
  EXPECT_EQ(q4->Series().YValue(0), 230);
  EXPECT_EQ(q4->Series().XValue(2), 2);
  EXPECT_EQ(q4->Series().YValue(2), 0);
  EXPECT_EQ(Find<QLineEdit>("Edit7")->text(), QStringLiteral("230.0"));
  // The selected order starts at the fundamental: 230.0 and 100.0% of itself.
  EXPECT_EQ(Find<QLineEdit>("Edit8")->text(), QStringLiteral("100.0%"));

  ReferenceFace clicked(window);
  clicked.Preset(10, 0, 2).Row(QStringLiteral("23"), 1, 2).Row(QStringLiteral("10.0"), 3, 8);
  // Clicking bar 1 selects order 2: 23 of 230 gives 10.0%.
  emit q4->OnClickSeries(1);
  EXPECT_EQ(SelStoreVoltageHarmonic, 2);
  EXPECT_EQ(FaceState(window), clicked.State());
  EXPECT_EQ(Find<QLineEdit>("Edit7")->text(), QStringLiteral("23"));
  EXPECT_EQ(Find<QLineEdit>("Edit8")->text(), QStringLiteral("10.0%"));

  // The distortion pages show the selected order and THD-F or THD-R.
  for (const auto& [page, preset, row3] :
       std::vector<std::tuple<int, int, const char*>>{{12, 2, "12.3"}, {13, 1, " 4.5"}}) {
    SCOPED_TRACE(page);
    ReferenceFace expected(window);
    expected.Preset(10, preset, 2).Row(QStringLiteral("23.0"), 1, 2).Row(QLatin1String(row3), 3, 8);
    w.ChoosePage("PageControl4", page);
    EXPECT_EQ(FaceState(window), expected.State());
  }

  // Current harmonics: order 2 lies outside 0 .. 1000; the bar click formats with one decimal.
  ShowRecord(HarmonicMemoRecord(CurrentHarmonicMemo, {10, 1200, 5}), 0);
  ASSERT_EQ(Pages()->currentIndex(), 14);
  TDBChart* q5 = Find<TDBChart>("q5");
  // Order 2's 1200 lies outside 0 to 1000, so its bar, bar 1, is drawn at 0.
  EXPECT_EQ(q5->Series().YValue(1), 0);
  EXPECT_EQ(Find<QLineEdit>("Edit5")->text(), QStringLiteral("10.0"));
  EXPECT_EQ(Find<QLineEdit>("Edit6")->text(), QStringLiteral("100.0%"));
  // Bar 2 selects order 3: 5 of the fundamental 10 gives 50.0%, and row 3 shows 50.0.
  emit q5->OnClickSeries(2);
  EXPECT_EQ(SelStoreCurrentHarmonic, 3);
  EXPECT_EQ(Find<QLineEdit>("Edit5")->text(), QStringLiteral(" 5.0"));
  EXPECT_EQ(Find<QLineEdit>("Edit6")->text(), QStringLiteral("50.0%"));
  EXPECT_EQ(ShownValue(window, 3), QStringLiteral("50.0"));

  // The selected order stays for the next record.
  ReferenceFace next(window);
  // A new current harmonic record keeps order 3 selected, so row 1 shows " 5.0" with code 4, under
  // preset 9.
  next.Preset(9, 0, 3).Row(QStringLiteral(" 5.0"), 1, 4).Row(QStringLiteral("50.0"), 3, 8);
  ShowRecord(HarmonicMemoRecord(CurrentHarmonicMemo, {10, 1200, 5}), 14);
  EXPECT_EQ(FaceState(window), next.State());
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(u'\n').toStdString();
}

}  // namespace
