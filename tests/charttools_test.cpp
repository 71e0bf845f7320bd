// The chart tools: zoom, move, cursor and restore on the strip charts and the live harmonic bars.
#include "mainwindow/charttools.h"

#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QFrame>

#include "mainwindow/mainwindowdisplay.h"
#include "platform/barchart.h"
#include "platform/stripchart.h"
#include "support/viewwindow.h"

namespace {

// The 22 charts the tools switch as a group, a1 to a16 and a21 to a26; every mode and cursor check
// in these tests walks this whole list.
const char* const ToolCharts[] = {"a1",  "a2",  "a3",  "a4",  "a5",  "a6",  "a7",  "a8",
                                  "a9",  "a10", "a11", "a12", "a13", "a14", "a15", "a16",
                                  "a21", "a22", "a23", "a24", "a25", "a26"};

// A chart with three samples a second apart, spanning 30 seconds.
void AddSamples(TiStripChartX& chart) {
  // Times are day counts, so 30.0 / 86400 is 30 seconds and n / 86400.0 is n seconds; the three
  // samples sit at 0, 1 and 2 seconds on a 30-second axis.
  chart.SetXAxisMax(45000.5 + 30.0 / 86400);
  chart.SetXAxisMin(45000.5);
  for (int n = 0; n < 3; ++n) chart.SetChannelData(0, chart.AddDataX(45000.5 + n / 86400.0), n);
}

struct Span {
  double xMin, xMax, yLow, yHigh;
};
// The x limits come from the chart itself, the y limits from the QCustomPlot it holds as a child.
Span SpanOf(TiStripChartX& chart) {
  const QCPRange y = chart.findChild<QCustomPlot*>()->yAxis->range();
  return {chart.XAxisMin(), chart.XAxisMax(), y.lower, y.upper};
}
void ExpectSpan(TiStripChartX& chart, const Span& expected) {
  const Span span = SpanOf(chart);
  EXPECT_DOUBLE_EQ(span.xMin, expected.xMin);
  EXPECT_DOUBLE_EQ(span.xMax, expected.xMax);
  EXPECT_DOUBLE_EQ(span.yLow, expected.yLow);
  EXPECT_DOUBLE_EQ(span.yHigh, expected.yHigh);
}

class ChartToolsTest : public testing::Test {
 protected:
  // The tests press these five buttons, and a disabled QPushButton ignores clicks, so all of them
  // are enabled first.
  void SetUp() override {
    for (const char* button : {"BitBtn27", "BitBtn11", "BitBtn13", "BitBtn12", "BitBtn14"}) {
      w.Find<QPushButton>(button)->setEnabled(true);
    }
  }
  TiStripChartX* Chart(const char* name) const { return w.Find<TiStripChartX>(name); }
  // The span a chart with the same samples has after the calls.
  Span Reference(const std::function<void(TiStripChartX&)>& calls) const {
    // A fresh chart outside the window gets the same samples and the expected calls, so each zoom
    // case is checked against the chart's own view methods rather than hard-coded numbers.
    TiStripChartX chart;
    AddSamples(chart);
    calls(chart);
    return SpanOf(chart);
  }
  void ExpectEveryToolChart(int mode, Qt::CursorShape cursor) const {
    for (const char* name : ToolCharts) {
      EXPECT_EQ(Chart(name)->ToolBarMode(), mode) << name;
      EXPECT_EQ(Chart(name)->cursor().shape(), cursor) << name;
    }
  }

  ViewWindow w{Edition::English};
  Tfrmmain& window = *w.window;
};

TEST_F(ChartToolsTest, ZoomCallsTheViewsSequenceOnTheActiveChartThenEveryChartPans) {
  // Each case gives the button pressed, the view code shown, the tab chosen on that page control,
  // the chart that tab makes active, and the view calls the press should make on it.
  struct Case {
    const char* button;
    int viewCode;
    const char* pageControl;
    int tab;
    const char* chart;
    std::function<void(TiStripChartX&)> calls;
  };
  const auto zoomIn = [](TiStripChartX& c) {
    c.ZoomViewB(0.9);
    c.ShiftView(-4.7);
    c.ZoomViewA(0.8);
  };
  const auto zoomOut = [](TiStripChartX& c) {
    c.ZoomViewA(1.2);
    c.ZoomViewB(1.2);
  };
  const std::vector<Case> cases{
      {"BitBtn27", 2, "PageControl2", 4, "a5", zoomIn},
      {"BitBtn11", 2, "PageControl2", 0, "a1", zoomOut},
      {"BitBtn27", 9, "PageControl3", 5, "a16", zoomIn},
      {"BitBtn27", 5, "PageControl1", 3, "a10", zoomIn},
      {"BitBtn27", 5, "PageControl1", 1, "a8",
       [](TiStripChartX& c) {
         // For a8 the same three calls are expected as in zoomIn, but with ZoomViewA first.
         c.ZoomViewA(0.8);
         c.ZoomViewB(0.9);
         c.ShiftView(-4.7);
       }},
      {"BitBtn11", 5, "PageControl1", 2, "a9", zoomOut},
      {"BitBtn27", 19, "PageControl4", 0, "a21", zoomIn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " on " << c.chart);
    TiStripChartX* chart = Chart(c.chart);
    // Clearing and re-adding the samples gives the active chart the same start as the reference
    // chart, whatever earlier cases did to it.
    chart->ClearData();
    AddSamples(*chart);
    window.Display().ShowModePanels(c.viewCode);
    w.Find<QTabWidget>(c.pageControl)->setCurrentIndex(c.tab);
    w.Press(c.button);
    // ZoomDirection is left at 1 after BitBtn27 and at -1 after BitBtn11.
    EXPECT_EQ(ZoomDirection, QLatin1String(c.button) == "BitBtn27" ? 1 : -1);
    ExpectSpan(*chart, Reference(c.calls));
    // After a zoom every tool chart, not only the active one, is in mode 3 with the SizeAllCursor.
    ExpectEveryToolChart(3, Qt::SizeAllCursor);
  }
}

TEST_F(ChartToolsTest, NothingZoomsWithoutSamplesOrOnAPageWithoutAToolChart) {
  // Only a2 holds samples, and neither tab tried below shows it, so no span may move.
  AddSamples(*Chart("a2"));
  window.Display().ShowModePanels(2);
  for (int tab : {0, 6}) {  // a1 holds no samples; the reactive-power page has no tool chart
    SCOPED_TRACE(tab);
    w.Find<QTabWidget>("PageControl2")->setCurrentIndex(tab);
    const Span a1 = SpanOf(*Chart("a1"));
    const Span a2 = SpanOf(*Chart("a2"));
    w.Press("BitBtn27");
    ExpectSpan(*Chart("a1"), a1);
    ExpectSpan(*Chart("a2"), a2);
    // The mode and cursor still switch when no chart zooms.
    ExpectEveryToolChart(3, Qt::SizeAllCursor);
  }
}

TEST_F(ChartToolsTest, TheHarmonicBarsZoomOnlyOnTheirFirstPage) {
  TDBChart* q3 = w.Find<TDBChart>("q3");
  for (int n = 1; n <= 20; ++n) q3->Series().AddXY(n, n);
  window.Display().ShowModePanels(13);
  QTabWidget* pages = w.Find<QTabWidget>("PageControl10");

  pages->setCurrentIndex(1);
  const QCPRange before = q3->xAxis->range();
  w.Press("BitBtn27");
  EXPECT_EQ(q3->xAxis->range(), before);

  pages->setCurrentIndex(0);
  w.Press("BitBtn27");
  // One press on the first page trims 3% of the range from each end; a range of 0 to 100 would
  // become 3 to 97.
  EXPECT_DOUBLE_EQ(q3->xAxis->range().lower, before.lower + 0.03 * before.size());
  EXPECT_DOUBLE_EQ(q3->xAxis->range().upper, before.upper - 0.03 * before.size());

  // Restore undoes the bars' zoom.
  w.Press("BitBtn14");
  // EXPECT_EQ on QCPRange needs the exact bounds from before the zoom.
  EXPECT_EQ(q3->xAxis->range(), before);
}

TEST_F(ChartToolsTest, MoveCursorAndRestoreSetModesAndCursors) {
  AddSamples(*Chart("a3"));
  w.Find<QTabWidget>("PageControl2")->setCurrentIndex(2);  // a3, with samples
  w.Find<QTabWidget>("PageControl1")->setCurrentIndex(1);  // a8, without
  w.Find<QTabWidget>("PageControl3")->setCurrentIndex(7);  // no tool chart
  // a8 starts in mode 4, which lets the later presses show that its mode is overwritten.
  Chart("a8")->SetToolBarMode(4);

  w.Press("BitBtn13");
  // BitBtn13 sets mode 3 and the SplitHCursor on the charts of the shown tabs, with or without
  // samples, and on a21 to a26 whichever tab is shown.
  for (const char* name : {"a3", "a8", "a21", "a22", "a23", "a24", "a25", "a26"}) {
    EXPECT_EQ(Chart(name)->ToolBarMode(), 3) << name;
    EXPECT_EQ(Chart(name)->cursor().shape(), Qt::SplitHCursor) << name;
  }
  // a1, on a PageControl2 tab that isn't shown, and a13 keep mode 0.
  EXPECT_EQ(Chart("a1")->ToolBarMode(), 0);
  EXPECT_EQ(Chart("a13")->ToolBarMode(), 0);
  // Both TDBChart objects switch to panning on both axes with the left mouse button, and the chart
  // and its series both take the SplitHCursor.
  for (const char* name : {"q2", "q3"}) {
    TDBChart* bars = w.Find<TDBChart>(name);
    EXPECT_EQ(bars->AllowPanning(), TDBChart::Panning::Both) << name;
    EXPECT_EQ(bars->ScrollMouseButton(), Qt::LeftButton) << name;
    EXPECT_EQ(bars->Cursor(), Qt::SplitHCursor) << name;
    EXPECT_EQ(bars->Series().Cursor(), Qt::SplitHCursor) << name;
  }

  // BitBtn12 puts a3 in mode 4 with the IBeamCursor but drops a8, which has no samples, to mode 0
  // and the ArrowCursor.
  w.Press("BitBtn12");
  EXPECT_EQ(Chart("a3")->ToolBarMode(), 4);
  EXPECT_EQ(Chart("a3")->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(Chart("a8")->ToolBarMode(), 0);
  EXPECT_EQ(Chart("a8")->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(Chart("a21")->ToolBarMode(), 3) << "the stored view's charts are not touched";
  EXPECT_EQ(w.Find<TDBChart>("q2")->Cursor(), Qt::IBeamCursor);
  EXPECT_EQ(w.Find<TDBChart>("q3")->Cursor(), Qt::IBeamCursor);

  // BitBtn14 resets every tool chart and both TDBChart objects, undoing the panning, the
  // left-button scroll and the cursors, and no error dialog may appear along the way.
  w.Press("BitBtn14");
  ExpectEveryToolChart(0, Qt::ArrowCursor);
  for (const char* name : {"q2", "q3"}) {
    TDBChart* bars = w.Find<TDBChart>(name);
    EXPECT_EQ(bars->AllowPanning(), TDBChart::Panning::None) << name;
    EXPECT_EQ(bars->ScrollMouseButton(), Qt::RightButton) << name;
    EXPECT_EQ(bars->Cursor(), Qt::ArrowCursor) << name;
    EXPECT_EQ(bars->Series().Cursor(), Qt::ArrowCursor) << name;
  }
  EXPECT_TRUE(w.dialogs.errors.isEmpty());
}

}  // namespace
