/*
 * Tests the bar layout helpers and the TDBChart widget with its TBarSeries. ZoomedRange and the
 * fitted-range helpers are checked against tables of ranges. The fixture shows a 420 by 300 chart,
 * records every index that OnClickSeries reports in clicks, and drives the chart with mouse events
 * sent straight to the widget. Each widget test fills the series with the twenty harmonic heights,
 * then checks point lookup, zoom and its undo, hit-testing of clicks, panning, cursors and
 * painting.
 */
#include "platform/barchart.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <array>
#include <climits>
#include <optional>

#include "platform/barlayout.h"

namespace {

// Each end moves by the percentage's distance from 100, taken of the range's size. For 0..100 at
// 103, 3% of 100 moves both ends inward to 3..97. For 0.5..20.5, 3% of 20 is 0.6, giving
// 1.1..19.9. For -600..600 at 97, 3% of 1200 is 36 outward, giving -636..636.
TEST(BarLayout, ZoomMovesBothEndsByThePercentage) {
  struct ZoomCase {
    QCPRange range;
    double percent;
    QCPRange zoomed;
  } const cases[] = {
      {{0, 100}, 103, {3, 97}},        {{0, 100}, 97, {-3, 103}},      {{0, 100}, 100, {0, 100}},
      {{0.5, 20.5}, 103, {1.1, 19.9}}, {{-600, 600}, 97, {-636, 636}},
  };
  for (const ZoomCase& c : cases) {
    const QCPRange zoomed = ZoomedRange(c.range, c.percent);
    EXPECT_DOUBLE_EQ(zoomed.lower, c.zoomed.lower) << c.range.lower << ".." << c.range.upper;
    EXPECT_DOUBLE_EQ(zoomed.upper, c.zoomed.upper) << c.range.lower << ".." << c.range.upper;
  }
}

TEST(BarLayout, FittedRangesShowEveryBarAndTheBaseLine) {
  const std::vector<QPointF> upward{{1, 10}, {2, 40}, {3, 0}};
  const std::vector<QPointF> bothWays{{0, -30}, {1, 10}};
  const std::vector<QPointF> flat{{4, 0}};
  EXPECT_EQ(FittedKeyRange(upward), QCPRange(0.5, 3.5));
  EXPECT_EQ(FittedValueRange(upward), QCPRange(0, 42));
  EXPECT_EQ(FittedKeyRange(bothWays), QCPRange(-0.5, 1.5));
  EXPECT_EQ(FittedValueRange(bothWays), QCPRange(-32, 12));
  EXPECT_EQ(FittedKeyRange(flat), QCPRange(3.5, 4.5));
  EXPECT_EQ(FittedValueRange(flat), QCPRange(0, 1));
  EXPECT_EQ(FittedKeyRange({}), QCPRange(0, 1));
}

// Heights of the harmonic orders 1 to 20; order 3 points downwards.
constexpr std::array<double, 20> Heights{100, 50, -30, 20, 10, 5, 40, 3, 2, 1,
                                         1,   1,  1,   1,  1,  1, 1,  1, 1, 1};

class BarChartTest : public testing::Test {
 protected:
  BarChartTest() {
    chart.resize(420, 300);
    chart.show();
    // Collects each reported index in order, so a test can tell one report from several or none.
    QObject::connect(&chart, &TDBChart::OnClickSeries,
                     [this](int index) { clicks.push_back(index); });
  }

  // Fills the series as the harmonic views do: order n at X = n (live) or n - 1 (stored).
  void AddHarmonics(int firstX) {
    chart.Series().Clear();
    // Heights[n] is order n + 1, so with firstX 1 order n sits at X = n.
    for (int n = 0; n < 20; ++n) chart.Series().AddXY(firstX + n, Heights[n]);
  }

  QPointF PixelAt(double x, double y) {
    // Replots first, so the pixel matches the axes as the latest zoom or pan left them.
    chart.replot();
    return {chart.xAxis->coordToPixel(x), chart.yAxis->coordToPixel(y)};
  }

  void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, chart.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &event);
  }

  void Click(QPointF at, Qt::MouseButton button) {
    Send(QEvent::MouseButtonPress, at, button, button);
    // The release still names the button but no longer holds it, as a real release does.
    Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }

  void Drag(QPointF from, QPointF to, Qt::MouseButton button) {
    Send(QEvent::MouseButtonPress, from, button, button);
    // During a move the event's own button is none, while buttons holds the dragging one.
    Send(QEvent::MouseMove, to, Qt::NoButton, button);
    Send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }

  TDBChart chart;
  std::vector<int> clicks;
};

TEST_F(BarChartTest, HoldsPointsByThePositionTheyWereAddedAt) {
  AddHarmonics(1);
  TBarSeries& series = chart.Series();
  ASSERT_EQ(series.Count(), 20);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(series.XValue(i), i + 1);
    EXPECT_EQ(series.YValue(i), Heights[i]);
  }
  // Positions outside 0..Count()-1, including the int extremes, read as 0 rather than failing.
  for (int outside : {-1, 20, INT_MAX, INT_MIN}) EXPECT_EQ(series.YValue(outside), 0) << outside;

  series.Clear();
  EXPECT_EQ(series.Count(), 0);
  EXPECT_EQ(series.YValue(0), 0);
  // An empty series reports -1 as its first visible index.
  EXPECT_EQ(series.FirstVisibleIndex(), -1);

  EXPECT_EQ(series.AddXY(5, 7.5), 0);
  // AddXY returns the insertion position, not a position sorted by X.
  EXPECT_EQ(series.AddXY(2, 3.5), 1);  // a smaller X still comes second
  EXPECT_EQ(series.YValue(0), 7.5);
  EXPECT_EQ(series.YValue(1), 3.5);
}

TEST_F(BarChartTest, FirstVisibleIndexFollowsZoomAndItsUndo) {
  for (int firstX : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "orders from X " << firstX);
    AddHarmonics(firstX);
    TBarSeries& series = chart.Series();
    EXPECT_EQ(series.FirstVisibleIndex(), 0);
    const double fullHeight = chart.yAxis->range().size();

    chart.ZoomPercent(103);
    EXPECT_EQ(series.FirstVisibleIndex(), 1);
    // One 103 zoom trims 3% of the size from each end, leaving 94% of the height.
    EXPECT_DOUBLE_EQ(chart.yAxis->range().size(), fullHeight * 0.94);
    // Refilling the series leaves the axis ranges as the zoom set them.
    AddHarmonics(firstX);  // new data keeps the zoom
    EXPECT_EQ(series.FirstVisibleIndex(), 1);
    for (int step = 0; step < 4; ++step) chart.ZoomPercent(103);
    // After five 103 zooms in all, the first three bars have left the view.
    EXPECT_EQ(series.FirstVisibleIndex(), 3);
    chart.ZoomPercent(97);
    EXPECT_EQ(series.FirstVisibleIndex(), 2);

    chart.UndoZoom();
    EXPECT_EQ(series.FirstVisibleIndex(), 0);
    // Undo restores the key range fitted to X firstX..firstX + 19.
    EXPECT_EQ(chart.xAxis->range(), FittedKeyRange({{firstX + 0.0, 0}, {firstX + 19.0, 0}}));
  }
}

TEST_F(BarChartTest, ClickOnABarReportsItsPosition) {
  struct ClickCase {
    double x, y;
    Qt::MouseButton button;
    std::optional<int> reported;
  } const cases[] = {
      {7, 20, Qt::LeftButton, 6},     // middle of order 7
      {7.3, 39, Qt::LeftButton, 6},   // near its top right corner
      {7, 45, Qt::LeftButton, {}},    // above it
      {7.5, 10, Qt::LeftButton, {}},  // between orders 7 and 8
      {3, -15, Qt::LeftButton, 2},    // a bar below the base line
      {3, 15, Qt::LeftButton, {}},    // above that bar
      {1, 50, Qt::RightButton, {}},   // only the left button clicks
  };
  AddHarmonics(1);
  // The cases run first unzoomed, then after three 103 zooms, so hit-testing follows the axes.
  for (int zooms : {0, 3}) {
    for (int step = 0; step < zooms; ++step) chart.ZoomPercent(103);
    for (const ClickCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "zooms " << zooms << " at " << c.x << ", " << c.y);
      clicks.clear();
      Click(PixelAt(c.x, c.y), c.button);
      // A hit reports exactly one index; a miss reports nothing.
      EXPECT_EQ(clicks, c.reported ? std::vector<int>{*c.reported} : std::vector<int>{});
    }
  }
}

TEST_F(BarChartTest, DragPansOnlyWithTheScrollButtonWhenAllowed) {
  struct PanCase {
    TDBChart::Panning panning;
    Qt::MouseButton scrollButton, dragButton;
    bool pans;
  } const cases[] = {
      {TDBChart::Panning::Both, Qt::LeftButton, Qt::LeftButton, true},
      {TDBChart::Panning::Both, Qt::RightButton, Qt::RightButton, true},
      {TDBChart::Panning::Both, Qt::RightButton, Qt::LeftButton, false},
      {TDBChart::Panning::None, Qt::LeftButton, Qt::LeftButton, false},
  };
  AddHarmonics(1);
  for (const PanCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "scroll " << c.scrollButton << " drag " << c.dragButton);
    // Each case starts from the fitted view, so one case's pan cannot leak into the next.
    chart.UndoZoom();
    chart.SetAllowPanning(c.panning);
    chart.SetScrollMouseButton(c.scrollButton);
    const QCPRange before = chart.yAxis->range();
    const QPointF from = PixelAt(10, 60);
    // Drags 100 pixels left and 40 up, so a pan moves both axes.
    Drag(from, from + QPointF(-100, -40), c.dragButton);
    // The refill comes before the checks, so FirstVisibleIndex is read on fresh data under the
    // dragged view.
    AddHarmonics(1);
    EXPECT_EQ(chart.Series().FirstVisibleIndex() > 0, c.pans);
    EXPECT_EQ(chart.yAxis->range() != before, c.pans);
  }
  chart.UndoZoom();
  EXPECT_EQ(chart.Series().FirstVisibleIndex(), 0);
}

TEST_F(BarChartTest, ShowsTheSeriesCursorOverBarsAndTheChartCursorElsewhere) {
  AddHarmonics(1);
  chart.SetCursor(Qt::IBeamCursor);
  chart.Series().SetCursor(Qt::SplitHCursor);
  Send(QEvent::MouseMove, PixelAt(1, 50), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(chart.cursor().shape(), Qt::SplitHCursor);
  // X 1.5 lies in the gap between orders 1 and 2, so the chart's own cursor returns.
  Send(QEvent::MouseMove, PixelAt(1.5, 50), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(chart.cursor().shape(), Qt::IBeamCursor);
}

TEST_F(BarChartTest, PaintsBarsInTheSeriesColour) {
  AddHarmonics(1);
  chart.Series().SetColor(QColor(20, 60, 200));
  const QPoint middle = PixelAt(1, 50).toPoint();
  // The pixel at height 50 of order 1's bar, whose height is 100, has exactly the series colour.
  EXPECT_EQ(chart.grab().toImage().pixelColor(middle), QColor(20, 60, 200));
}

}  // namespace
