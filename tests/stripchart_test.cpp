#include "platform/stripchart.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <qcustomplot.h>

namespace {

constexpr double kSecond = 1.0 / 86400;
constexpr double kNoon = 45000.5;  // a date-time at 12:00:00
constexpr double kTolerance = 1e-9;

using Samples = std::vector<std::pair<double, double>>;

QCustomPlot* PlotOf(TiStripChartX& chart) { return chart.findChild<QCustomPlot*>(); }

// Every sample the chart draws, as (X, Y), in the order in which they were added.
Samples DrawnSamples(TiStripChartX& chart) {
  Samples samples;
  QCustomPlot* plot = PlotOf(chart);
  for (int g = 0; g < plot->graphCount(); ++g) {
    for (const QCPGraphData& sample : *plot->graph(g)->data()) {
      samples.emplace_back(sample.key, sample.value);
    }
  }
  return samples;
}

void ExpectXSpan(const TiStripChartX& chart, double min, double max) {
  EXPECT_NEAR(chart.XAxisMin(), min, kTolerance);
  EXPECT_NEAR(chart.XAxisMax(), max, kTolerance);
}

void ExpectYSpan(TiStripChartX& chart, double low, double high) {
  EXPECT_NEAR(PlotOf(chart)->yAxis->range().lower, low, 1e-9);
  EXPECT_NEAR(PlotOf(chart)->yAxis->range().upper, high, 1e-9);
}

// A chart on screen, its X span set to [min, max], holding samples at the given seconds after
// noon with the given values.
void ShowChart(TiStripChartX& chart, double min, double max,
               const std::vector<std::pair<double, double>>& secondsAndValues) {
  chart.resize(400, 300);
  chart.SetXAxisMin(min);
  chart.SetXAxisMax(max);
  for (const auto& [seconds, value] : secondsAndValues) {
    chart.SetChannelData(0, chart.AddDataX(kNoon + seconds * kSecond), value);
  }
  chart.show();
  QCoreApplication::processEvents();
}

// The pixel of a date-time on the X axis, halfway up the plot area.
QPointF PixelAt(TiStripChartX& chart, double x) {
  QCustomPlot* plot = PlotOf(chart);
  return {plot->xAxis->coordToPixel(x), static_cast<double>(plot->axisRect()->center().y())};
}

void SendMouse(TiStripChartX& chart, QEvent::Type type, QPointF position,
               Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons held = Qt::LeftButton) {
  QCustomPlot* plot = PlotOf(chart);
  QMouseEvent event(type, position, plot->mapToGlobal(position), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(plot, &event);
  QCoreApplication::processEvents();
}

void Drag(TiStripChartX& chart, QPointF from, QPointF to) {
  SendMouse(chart, QEvent::MouseButtonPress, from);
  SendMouse(chart, QEvent::MouseMove, to);
  SendMouse(chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

TEST(StripChart, NumbersSamplesFromOneAndKeepsTheirValues) {
  TiStripChartX chart;
  const double xs[] = {kNoon, kNoon + kSecond, kNoon + 2 * kSecond};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(chart.AddDataX(xs[i]), i + 1);
    chart.SetChannelData(0, i + 1, 10.0 * i);
  }
  // Writes beyond the samples, or to another channel, change nothing; reads give 0.
  for (int index : {-1, 0, 4, 1000}) {
    chart.SetChannelData(0, index, 99);
    EXPECT_EQ(chart.GetDataX(index), 0) << index;
  }
  chart.SetChannelData(1, 1, 99);

  EXPECT_EQ(chart.DataPointCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(chart.GetDataX(i + 1), xs[i]);  // exactly the X given
  EXPECT_EQ(DrawnSamples(chart), (Samples{{xs[0], 0}, {xs[1], 10}, {xs[2], 20}}));

  // A sample without a Y, or with one that is no finite number, is a gap in the trace.
  chart.AddDataX(kNoon + 3 * kSecond);
  chart.SetChannelData(0, chart.AddDataX(kNoon + 4 * kSecond),
                       std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(DrawnSamples(chart)[3].second));
  EXPECT_TRUE(std::isnan(DrawnSamples(chart)[4].second));

  chart.ClearData();
  EXPECT_EQ(chart.DataPointCount(), 0);
  EXPECT_EQ(chart.GetDataX(1), 0);
  EXPECT_TRUE(DrawnSamples(chart).empty());
  EXPECT_EQ(chart.AddDataX(kNoon), 1);
}

TEST(StripChart, KeepsEverySampleItsNumberWhenTheClockStepsBack) {
  // Two samples in the same millisecond, then the clock put back an hour (end of summer time).
  const double xs[] = {kNoon,
                       kNoon + kSecond,
                       kNoon + kSecond,
                       kNoon - 3600 * kSecond,
                       kNoon - 3599 * kSecond,
                       kNoon + 2 * kSecond};
  TiStripChartX chart;
  Samples expected;
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(chart.AddDataX(xs[i]), i + 1);
    chart.SetChannelData(0, i + 1, i + 0.5);
    expected.emplace_back(xs[i], i + 0.5);
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(chart.GetDataX(i + 1), xs[i]) << i;
  Samples drawn = DrawnSamples(chart);
  std::sort(drawn.begin(), drawn.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(drawn, expected);
}

TEST(StripChart, SpanFollowsNewSamplesKeepingItsWidthWhileNoToolIsActive) {
  constexpr double kSpan = 1.0 / 2880;  // 30 seconds
  TiStripChartX chart;
  chart.SetXAxisMax(kSpan);  // in the order in which the main window sets them
  chart.SetXAxisMin(0);
  ExpectXSpan(chart, 0, kSpan);

  chart.AddDataX(kNoon);
  ExpectXSpan(chart, kNoon - kSpan, kNoon);
  chart.AddDataX(kNoon + kSecond);
  ExpectXSpan(chart, kNoon + kSecond - kSpan, kNoon + kSecond);

  chart.ZoomViewA(2);  // 60 seconds, the newest sample now inside the span
  const double min = chart.XAxisMin();
  const double max = chart.XAxisMax();
  chart.AddDataX(kNoon + 2 * kSecond);
  ExpectXSpan(chart, min, max);

  for (int tool : {3, 4}) {
    chart.SetToolBarMode(tool);
    chart.AddDataX(kNoon + 100 * kSecond);
    ExpectXSpan(chart, min, max);
  }
  chart.SetToolBarMode(0);
  chart.AddDataX(kNoon + 200 * kSecond);
  ExpectXSpan(chart, kNoon + 140 * kSecond, kNoon + 200 * kSecond);
}

TEST(StripChart, ZoomViewAAndShiftViewMoveTheXSpan) {
  using Command = void (TiStripChartX::*)(double);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    Command command;
    double argument;
    double min, max;
  } cases[] = {
      {"ZoomViewA", &TiStripChartX::ZoomViewA, 0.8, 11, 19},
      {"ZoomViewA", &TiStripChartX::ZoomViewA, 1.2, 9, 21},
      {"ZoomViewA", &TiStripChartX::ZoomViewA, 0, 10, 20},
      {"ZoomViewA", &TiStripChartX::ZoomViewA, -1, 10, 20},
      {"ZoomViewA", &TiStripChartX::ZoomViewA, nan, 10, 20},
      {"ShiftView", &TiStripChartX::ShiftView, -4.7, 9.53, 19.53},
      {"ShiftView", &TiStripChartX::ShiftView, 10, 11, 21},
      {"ShiftView", &TiStripChartX::ShiftView, nan, 10, 20},
      {"ZoomViewB", &TiStripChartX::ZoomViewB, 0.5, 10, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << "(" << c.argument << ")");
    TiStripChartX chart;
    chart.SetXAxisMin(10);
    chart.SetXAxisMax(20);
    (chart.*c.command)(c.argument);
    ExpectXSpan(chart, c.min, c.max);
  }

  // The zoom tool's sequence.
  TiStripChartX chart;
  chart.SetXAxisMin(10);
  chart.SetXAxisMax(20);
  chart.ZoomViewA(0.8);
  chart.ZoomViewB(0.9);
  chart.ShiftView(-4.7);
  ExpectXSpan(chart, 10.624, 18.624);
}

TEST(StripChart, YSpanFitsTheSamplesInViewUntilZoomViewB) {
  TiStripChartX chart;
  chart.SetXAxisMin(kNoon);
  chart.SetXAxisMax(kNoon + 30 * kSecond);
  chart.SetToolBarMode(3);  // keep the view where it is
  chart.SetChannelData(0, chart.AddDataX(kNoon + kSecond), 0);
  chart.SetChannelData(0, chart.AddDataX(kNoon + 2 * kSecond), 100);
  chart.SetChannelData(0, chart.AddDataX(kNoon + 60 * kSecond), 5000);  // out of view

  chart.ZoomViewB(0.9);  // from the fit [-5, 105], though the hidden chart has not drawn it yet
  ExpectYSpan(chart, 0.5, 99.5);
  chart.ZoomViewB(std::numeric_limits<double>::quiet_NaN());
  ExpectYSpan(chart, 0.5, 99.5);

  chart.resize(400, 300);
  chart.show();
  chart.SetChannelData(0, chart.AddDataX(kNoon + 3 * kSecond), 1000);
  QCoreApplication::processEvents();
  ExpectYSpan(chart, 0.5, 99.5);

  chart.ClearData();
  chart.SetChannelData(0, chart.AddDataX(kNoon + 4 * kSecond), 10);
  chart.SetChannelData(0, chart.AddDataX(kNoon + 5 * kSecond), 20);
  QCoreApplication::processEvents();
  ExpectYSpan(chart, 9.5, 20.5);
}

TEST(StripChart, DataCursorSnapsToTheNearestSampleAndReportsEachMove) {
  TiStripChartX chart;
  std::vector<std::pair<double, double>> samples;
  for (int k = 0; k < 10; ++k) samples.emplace_back(k, k);
  ShowChart(chart, kNoon - 0.5 * kSecond, kNoon + 9.5 * kSecond, samples);
  std::vector<TiStripChartX*> senders;
  QObject::connect(&chart, &TiStripChartX::OnCursorIndexChange,
                   [&](TiStripChartX* sender) { senders.push_back(sender); });
  chart.SetToolBarMode(4);
  EXPECT_EQ(chart.CursorIndex(), 0) << "no sample under the cursor yet";

  const struct {
    QEvent::Type type;
    double seconds;
    Qt::MouseButton button;
    Qt::MouseButtons held;
    int cursor;
    std::size_t events;
  } steps[] = {
      {QEvent::MouseButtonPress, 0.2, Qt::LeftButton, Qt::LeftButton, 1, 1},
      {QEvent::MouseButtonPress, 0.3, Qt::LeftButton, Qt::LeftButton, 1, 1},  // already there
      {QEvent::MouseMove, 3.3, Qt::NoButton, Qt::LeftButton, 4, 2},
      {QEvent::MouseMove, 6.6, Qt::NoButton, Qt::LeftButton, 8, 3},
      {QEvent::MouseMove, 7.2, Qt::NoButton, Qt::LeftButton, 8, 3},  // the same sample
      {QEvent::MouseButtonRelease, 7.2, Qt::LeftButton, Qt::NoButton, 8, 3},
      {QEvent::MouseMove, 1, Qt::NoButton, Qt::NoButton, 8, 3},  // no button held
      {QEvent::MouseButtonPress, 1, Qt::RightButton, Qt::RightButton, 8, 3},
      {QEvent::MouseButtonRelease, 1, Qt::RightButton, Qt::NoButton, 8, 3},
      {QEvent::MouseButtonPress, 20, Qt::LeftButton, Qt::LeftButton, 10, 4},  // beyond the last
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << "event " << step.type << " at " << step.seconds << " s");
    SendMouse(chart, step.type, PixelAt(chart, kNoon + step.seconds * kSecond), step.button,
              step.held);
    EXPECT_EQ(chart.CursorIndex(), step.cursor);
    EXPECT_EQ(senders.size(), step.events);
  }
  EXPECT_EQ(std::count(senders.begin(), senders.end(), &chart), 4);

  // The program's own writes move the cursor silently; a write without a sample fails.
  chart.SetCursorIndex(5);
  for (int index : {0, 11, -1}) {
    EXPECT_THROW(chart.SetCursorIndex(index), std::out_of_range) << index;
  }
  EXPECT_EQ(chart.CursorIndex(), 5);
  EXPECT_EQ(senders.size(), 4u);

  QCoreApplication::processEvents();
  auto* line = qobject_cast<QCPItemStraightLine*>(PlotOf(chart)->item(0));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->visible());
  EXPECT_EQ(line->point1->key(), chart.GetDataX(5));
  chart.SetToolBarMode(0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(line->visible());
}

TEST(StripChart, OnlyTheCursorToolMovesTheCursorAndOnlyPanningMovesTheView) {
  for (int tool : {0, 3, 4, 7}) {
    SCOPED_TRACE(testing::Message() << "tool " << tool);
    TiStripChartX chart;
    ShowChart(chart, kNoon, kNoon + 30 * kSecond, {{5, 0}, {15, 100}, {25, 50}});
    chart.SetToolBarMode(tool);
    int events = 0;
    QObject::connect(&chart, &TiStripChartX::OnCursorIndexChange, [&] { ++events; });

    // Drag right and down by a quarter of the plot area (7.5 s), starting on the first sample.
    const QRect area = PlotOf(chart)->axisRect()->rect();
    const QPointF from = PixelAt(chart, kNoon + 5 * kSecond);
    Drag(chart, from, from + QPointF(area.width() / 4.0, area.height() / 4.0));

    if (tool == 3) {  // the trace follows the mouse: earlier times and higher values come in
      ExpectXSpan(chart, kNoon - 7.5 * kSecond, kNoon + 22.5 * kSecond);
      ExpectYSpan(chart, -5 + 27.5, 105 + 27.5);
    } else {
      ExpectXSpan(chart, kNoon, kNoon + 30 * kSecond);
      ExpectYSpan(chart, -5, 105);
    }
    // The press puts the cursor on the first sample; 12.5 s is nearest to the second.
    EXPECT_EQ(chart.CursorIndex(), tool == 4 ? 2 : 0);
    EXPECT_EQ(events, tool == 4 ? 2 : 0);
  }
}

TEST(StripChart, DrawsOnlyWhileVisibleAndOnceForManyChanges) {
  TiStripChartX chart;
  chart.resize(400, 300);
  QCoreApplication::processEvents();
  int redraws = 0;
  QObject::connect(PlotOf(chart), &QCustomPlot::afterReplot, [&] { ++redraws; });
  auto addSamples = [&chart](int count) {
    for (int i = 0; i < count; ++i) {
      const int index = chart.AddDataX(kNoon + chart.DataPointCount() * kSecond);
      chart.SetChannelData(0, index, 7);
    }
    QCoreApplication::processEvents();
  };

  addSamples(1000);
  chart.SetChannelColor(0, Qt::red);
  chart.ZoomViewA(0.5);
  EXPECT_EQ(redraws, 0);

  chart.show();
  QCoreApplication::processEvents();
  EXPECT_GT(redraws, 0);
  ExpectYSpan(chart, 6, 8);  // caught up: fitted to the samples in view

  redraws = 0;
  addSamples(100);
  EXPECT_EQ(redraws, 1);

  chart.hide();
  redraws = 0;
  addSamples(100);
  EXPECT_EQ(redraws, 0);
  chart.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(redraws, 1);
}

TEST(StripChart, TimeAxisShowsTimesOfDayAtAboutTheTickCount) {
  TiStripChartX chart;
  ShowChart(chart, kNoon - kSecond, kNoon + 31 * kSecond, {});
  EXPECT_EQ(chart.XAxisTickMajorCount(), 0);
  EXPECT_EQ(PlotOf(chart)->xAxis->tickVectorLabels(),
            (QVector<QString>{"12:00:00", "12:00:05", "12:00:10", "12:00:15", "12:00:20",
                              "12:00:25", "12:00:30"}));

  chart.SetXAxisTickMajorCount(3);
  QCoreApplication::processEvents();
  EXPECT_EQ(PlotOf(chart)->xAxis->tickVectorLabels(),
            (QVector<QString>{"12:00:00", "12:00:10", "12:00:20", "12:00:30"}));

  // A million grid lines would keep the window painting for minutes: a hundred at most are drawn.
  chart.SetXAxisTickMajorCount(1000000);
  chart.SetYAxisTickMajorCount(1000000);
  QCoreApplication::processEvents();
  EXPECT_EQ(chart.XAxisTickMajorCount(), 1000000);
  EXPECT_LE(PlotOf(chart)->xAxis->tickVector().size(), 110);
  EXPECT_LE(PlotOf(chart)->yAxis->tickVector().size(), 110);
}

}  // namespace
