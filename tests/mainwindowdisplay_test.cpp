/*
 * Tests MainWindowDisplay against a bare QWidget that holds only the named controls the display
 * drives, not a full main window. The fixture creates the readout controls, the sixteen mode
 * panels, and the page controls, charts and boxes named by LiveMapControlNames. It also creates
 * the stored page control and Label83, then builds the display last. The tests cover which panels
 * each view code shows and tab selection without change signals. They also cover strip samples,
 * harmonic bars redrawn in place, harmonic boxes, the status title and the global DataReceived
 * flag. The last test renames controls one at a time to show that constructing the display throws
 * std::logic_error when a needed control is missing.
 */
#include "mainwindow/mainwindowdisplay.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "link/datastruct.h"
#include "link/liveframemaps.h"
#include "link/storedframemaps.h"
#include "platform/barchart.h"
#include "platform/stripchart.h"
#include "support/readoutface.h"

namespace {

// These are the sixteen panels that ShowModePanels shows or hides. Every view's expectation is
// checked against all of them.
const char* const panels[] = {"Panel2",  "Panel3",  "Panel5",  "Panel25", "Panel9",  "Panel27",
                              "Panel13", "Panel23", "Panel16", "Panel20", "Panel19", "Panel28",
                              "Panel24", "Panel26", "Panel22", "Panel21"};

// Adds a control of each name below the window.
template <typename Control>
void AddControls(QWidget& window, const QStringList& names) {
  // Each control's parent is the window, so the window owns the controls and deletes them.
  for (const QString& name : names) (new Control(&window))->setObjectName(name);
}

// A window with the controls the display operations reach.
class MeterDisplayTest : public testing::Test {
 protected:
  MeterDisplayTest() {
    AddReadoutControls(&window_);
    for (const char* name : panels) (new QWidget(&window_))->setObjectName(name);
    const LiveMapControls maps = LiveMapControlNames();
    AddControls<QTabWidget>(window_, maps.pageControls);
    AddControls<QTabWidget>(window_, {QString::fromLatin1(StoredPageControl)});
    AddControls<TiStripChartX>(window_, maps.stripCharts);
    AddControls<TDBChart>(window_, maps.barCharts);
    AddControls<QLineEdit>(window_, maps.boxes);
    (new QLabel(&window_))->setObjectName(QStringLiteral("Label83"));
    pages_ = window_.findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    strip_ = window_.findChild<TiStripChartX*>(QStringLiteral("a1"));
    bars_ = window_.findChild<TDBChart*>(QStringLiteral("q3"));
    // Nine tabs give PageControl2 room for the tab index 4 used by SelectChartTab below.
    for (int t = 0; t < 9; ++t) pages_->addTab(new QWidget, QString::number(t));
    // The signal is connected only after the tabs are added. Adding the first tab already emits
    // currentChanged, which the counter must not include.
    QObject::connect(pages_, &QTabWidget::currentChanged, [this] { ++changes_; });
    // The display is made last, once every control it looks up exists.
    display_ = std::make_unique<MainWindowDisplay>(&window_);
  }

  QWidget* Child(const char* name) {
    return window_.findChild<QWidget*>(QString::fromLatin1(name));
  }

  QWidget window_;
  QTabWidget* pages_ = nullptr;
  TiStripChartX* strip_ = nullptr;
  TDBChart* bars_ = nullptr;
  int changes_ = 0;
  std::unique_ptr<MainWindowDisplay> display_;
};

TEST_F(MeterDisplayTest, ShowModePanelsShowsTheViewsPanelsOnly) {
  // Each view code maps to two panels. Codes 19, 33, 35, 31 and 39 share Panel19.
  const std::pair<int, std::vector<const char*>> views[] = {
      {2, {"Panel2", "Panel3"}},
      {5, {"Panel5", "Panel25"}},
      {9, {"Panel9", "Panel27"}},
      {13, {"Panel13", "Panel23"}},
      {16, {"Panel16", "Panel20"}},
      {19, {"Panel19", "Panel28"}},
      {33, {"Panel19", "Panel24"}},
      {35, {"Panel19", "Panel26"}},
      {31, {"Panel19", "Panel22"}},
      {39, {"Panel19", "Panel21"}},
      {0, {}},  // codes of no view hide all sixteen
      {1, {}},
      {-2, {}},
      {40, {}}};
  for (const auto& [code, shown] : views) {
    display_->ShowModePanels(code);
    for (const char* name : panels) {
      // Compares the names as QByteArrays, because comparing the two const char* pointers directly
      // would compare addresses, not text.
      const bool expected = std::find_if(shown.begin(), shown.end(), [name](const char* s) {
                              return QByteArray(s) == name;
                            }) != shown.end();
      // isHidden reports an explicit hide even though the window is never shown.
      EXPECT_EQ(Child(name)->isHidden(), !expected) << "view " << code << " " << name;
    }
  }
}

TEST_F(MeterDisplayTest, SelectChartTabRunsNoChangeHandler) {
  display_->SelectChartTab(QStringLiteral("PageControl2"), 4);
  EXPECT_EQ(display_->ActiveChartTab(QStringLiteral("PageControl2")), 4);
  // The tab index changes to 4, yet the connected counter stays at zero.
  EXPECT_EQ(changes_, 0);
}

TEST_F(MeterDisplayTest, StripSampleAndHarmonicBars) {
  display_->AddStripSample(QStringLiteral("a1"), 46000.5, 12.5);
  ASSERT_EQ(strip_->DataPointCount(), 1);
  // GetDataX is read at index 1 for the one point just added, and X must be the time value passed
  // in.
  EXPECT_EQ(strip_->GetDataX(1), 46000.5);

  QStringList texts;
  for (int n = 1; n <= 20; ++n) texts << QString::number(n * 10);
  // Entries 3 and 4 (1200 and 32568) fall outside the 0 to 1000 range passed below and are
  // expected as 0. Entry 5, " 1.5", still gives 1.5 despite its leading space.
  texts[2] = QStringLiteral("1200");
  texts[3] = QStringLiteral("32568");
  texts[4] = QStringLiteral(" 1.5");
  display_->DrawHarmonicBars(QStringLiteral("q3"), texts, 0, 1000);
  display_->DrawHarmonicBars(QStringLiteral("q3"), texts, 0, 1000);  // redrawn, not added
  TBarSeries& series = bars_->Series();
  ASSERT_EQ(series.Count(), 20);
  // X values are the harmonic numbers 1 to 20, one more than each index.
  EXPECT_EQ(series.XValue(0), 1);
  EXPECT_EQ(series.YValue(0), 10);
  EXPECT_EQ(series.YValue(2), 0);
  EXPECT_EQ(series.YValue(3), 0);
  EXPECT_EQ(series.YValue(4), 1.5);
  EXPECT_EQ(series.XValue(19), 20);
}

TEST_F(MeterDisplayTest, BoxesTitleAndReceiveFlag) {
  // DataReceived is a global, so it is reset before and after the test.
  DataReceived = 0;
  display_->SetHarmonicBoxes(QStringLiteral("Edit1"), QStringLiteral("Edit2"),
                             QStringLiteral("1.2"), QStringLiteral("100.0"));
  display_->SetStatusTitle(QStringLiteral("Current harmonic"));
  display_->MarkDataReceived();
  EXPECT_EQ(window_.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("1.2"));
  EXPECT_EQ(window_.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(),
            QStringLiteral("100.0"));
  EXPECT_EQ(window_.findChild<QLabel*>(QStringLiteral("Label83"))->text(),
            QStringLiteral("Current harmonic"));
  EXPECT_EQ(DataReceived, 1);
  DataReceived = 0;
}

TEST_F(MeterDisplayTest, AMissingControlFailsWhenTheDisplayIsMade) {
  for (const char* name :
       {"Panel21", "PageControl7", "PageControl4", "a16", "q2", "Edit4", "Label83", "s12"}) {
    QWidget* control = Child(name);
    // Renaming the control hides it from lookup by name. The original name is restored afterwards,
    // so each following name is tested alone.
    control->setObjectName(QStringLiteral("elsewhere"));
    EXPECT_THROW(MainWindowDisplay{&window_}, std::logic_error) << name;
    control->setObjectName(QString::fromLatin1(name));
  }
}

}  // namespace
