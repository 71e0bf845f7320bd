/*
 * Wraps a QCustomPlot in a time-axis strip chart that takes its samples one at a time: AddDataX
 * appends a sample's x with no value, SetChannelData then fills its y, and samples are numbered
 * from 1 in the order they were added. Samples live in segments, each a graph of its own, and a
 * new segment begins whenever x steps back, so that no line is drawn backwards across the chart.
 * Each setter only marks a redraw as due; one queued call per pass of the event loop, or the next
 * show, fits Y, places the cursor line and replots. The toolbar mode decides whether new samples
 * scroll the view and whether a mouse drag pans or moves the cursor.
 */
#include "platform/stripchart.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <qcustomplot.h>

#include "platform/timeofdayticker.h"

namespace {

// Toolbar mode values compared with toolBarMode_; any other mode lets new samples scroll the view
// and leaves the mouse inert.
constexpr int kPanTool = 3;
constexpr int kCursorTool = 4;
constexpr int kAutomaticTickCount = 5;
// Each tick draws a grid line; a count in the millions would take the window minutes to paint.
constexpr int kMaxTickCount = 100;
// A fitted Y span reaches this share of the samples' range beyond them at each end.
constexpr double kYMargin = 0.05;

// A count of zero or less asks for the automatic count, and larger counts are capped: 0 gives 5,
// 250 gives 100, 12 stays 12.
int TickCountOrAutomatic(int count) {
  return count > 0 ? std::min(count, kMaxTickCount) : kAutomaticTickCount;
}

// Rejects NaN, infinities, zero and negatives, any of which would collapse or flip a zoomed range.
bool IsFactor(double factor) { return std::isfinite(factor) && factor > 0; }

}  // namespace

TiStripChartX::TiStripChartX(QWidget* parent)
    : QWidget(parent), plot_(new QCustomPlot(this)), cursorLine_(new QCPItemStraightLine(plot_)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(plot_);
  // A redraw is painted with the rest of the window, never on its own at once: the chart is
  // redrawn when a frame's decoder shows it, and a paint then would put a half-updated readout on
  // the screen.
  plot_->setPlottingHint(QCP::phImmediateRefresh, false);

  // Keys on the X axis are days, shown by the ticker as times of day.
  plot_->xAxis->setTicker(QSharedPointer<TimeOfDayTicker>::create());
  plot_->xAxis->ticker()->setTickCount(kAutomaticTickCount);
  plot_->yAxis->ticker()->setTickCount(kAutomaticTickCount);
  plot_->setBackground(QBrush(backGroundColor_));
  plot_->xAxis->setRange(xMin_, xMax_);
  cursorLine_->setVisible(false);

  connect(plot_, &QCustomPlot::mousePress, this, &TiStripChartX::PlotMousePress);
  connect(plot_, &QCustomPlot::mouseMove, this, &TiStripChartX::PlotMouseMove);
  // Any release ends a pan, so a later move with the button down does not continue a drag that
  // began before a mode change.
  connect(plot_, &QCustomPlot::mouseRelease, this, [this] { dragging_ = false; });
}

void TiStripChartX::SetXAxisMin(double days) { SetXView(days, xMax_); }

void TiStripChartX::SetXAxisMax(double days) { SetXView(xMin_, days); }

void TiStripChartX::SetXAxisTickMajorCount(int count) {
  xTickCount_ = count;
  plot_->xAxis->ticker()->setTickCount(TickCountOrAutomatic(count));
  ScheduleRedraw();
}

void TiStripChartX::SetYAxisTickMajorCount(int count) {
  yTickCount_ = count;
  plot_->yAxis->ticker()->setTickCount(TickCountOrAutomatic(count));
  ScheduleRedraw();
}

// Dropping the drag keeps a pan from continuing after the user has switched tools mid-drag.
void TiStripChartX::SetToolBarMode(int mode) {
  toolBarMode_ = mode;
  dragging_ = false;
  ScheduleRedraw();
}

// Indices run from 1 to the sample count; an index outside that range throws instead of being
// kept.
void TiStripChartX::SetCursorIndex(int index) {
  if (!HasSample(index)) {
    throw std::out_of_range("CursorIndex " + std::to_string(index) + " names no sample of " +
                            objectName().toStdString());
  }
  cursorIndex_ = index;
  ScheduleRedraw();
}

void TiStripChartX::SetBackGroundColor(const QColor& colour) {
  backGroundColor_ = colour;
  plot_->setBackground(QBrush(colour));
  ScheduleRedraw();
}

QColor TiStripChartX::GridBackGroundColor() const {
  return plot_->axisRect()->backgroundBrush().color();
}

void TiStripChartX::SetGridBackGroundColor(const QColor& colour) {
  plot_->axisRect()->setBackground(QBrush(colour));
  ScheduleRedraw();
}

QColor TiStripChartX::AxisGridColor() const { return plot_->xAxis->grid()->pen().color(); }

void TiStripChartX::SetAxisGridColor(const QColor& colour) {
  // Both the grid lines and the zero line take the colour, on both axes, so no line keeps the old
  // colour.
  for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
    QPen pen = axis->grid()->pen();
    pen.setColor(colour);
    axis->grid()->setPen(pen);
    pen = axis->grid()->zeroLinePen();
    pen.setColor(colour);
    axis->grid()->setZeroLinePen(pen);
  }
  ScheduleRedraw();
}

QColor TiStripChartX::XAxisLabelFontColor() const { return plot_->xAxis->tickLabelColor(); }

void TiStripChartX::SetXAxisLabelFontColor(const QColor& colour) {
  plot_->xAxis->setTickLabelColor(colour);
  ScheduleRedraw();
}

QColor TiStripChartX::YAxisLabelFontColor() const { return plot_->yAxis->tickLabelColor(); }

void TiStripChartX::SetYAxisLabelFontColor(const QColor& colour) {
  plot_->yAxis->setTickLabelColor(colour);
  ScheduleRedraw();
}

// The sample's value starts as NaN, which draws as a gap until SetChannelData fills it in. Returns
// the new sample's 1-based index.
int TiStripChartX::AddDataX(double x) {
  // Starting a new graph when x goes back keeps each graph's keys ascending, which SegmentOf and
  // the key searches depend on.
  if (segments_.empty() || x < lastX_) {
    QCPGraph* graph = plot_->addGraph();
    graph->setPen(QPen(channelColor_));
    segments_.push_back({count_ + 1, graph});
  }
  segments_.back().graph->data()->add(QCPGraphData(x, qQNaN()));
  lastX_ = x;
  // Without an active tool, a sample outside the view moves the view so that the sample sits at
  // its right edge with the same width: a view of 10..11 and x = 12.5 give 11.5..12.5.
  if (!ToolActive() && (x < std::min(xMin_, xMax_) || x > std::max(xMin_, xMax_))) {
    SetXView(x - std::abs(xMax_ - xMin_), x);
  }
  ScheduleRedraw();
  return ++count_;
}

// The amount is a percentage of the view's width: a view of 0..2 and amount 50 give 1..3; a
// negative amount shifts left.
void TiStripChartX::ShiftView(double amount) {
  if (!std::isfinite(amount)) return;
  const double shift = (xMax_ - xMin_) * amount / 100;
  SetXView(xMin_ + shift, xMax_ + shift);
}

// Keeps the centre of the view and scales its width: 4..6 with factor 2 gives 3..7.
void TiStripChartX::ZoomViewA(double factor) {
  if (!IsFactor(factor)) return;
  const double centre = (xMin_ + xMax_) / 2;
  const double half = (xMax_ - xMin_) / 2 * factor;
  SetXView(centre - half, centre + half);
}

// Fits Y first so that the zoom starts from what is on screen, then stops fitting, because
// otherwise the next redraw would undo the zoom. A range of 0..10 with factor 2 becomes -5..15.
void TiStripChartX::ZoomViewB(double factor) {
  if (!IsFactor(factor)) return;
  FitY();
  yFitted_ = false;
  const QCPRange range = plot_->yAxis->range();
  const double half = range.size() / 2 * factor;
  plot_->yAxis->setRange(range.center() - half, range.center() + half);
  ScheduleRedraw();
}

// Only channel 0 exists; other channels and unknown indices are ignored. A non-finite y becomes
// NaN and leaves a gap.
void TiStripChartX::SetChannelData(int channel, int index, double y) {
  if (channel != 0 || !HasSample(index)) return;
  const Segment& segment = SegmentOf(index);
  (segment.graph->data()->begin() + (index - segment.first))->value =
      std::isfinite(y) ? y : qQNaN();
  ScheduleRedraw();
}

void TiStripChartX::SetChannelColor(int channel, const QColor& colour) {
  if (channel != 0) return;
  channelColor_ = colour;
  for (const Segment& segment : segments_) segment.graph->setPen(QPen(colour));
  ScheduleRedraw();
}

double TiStripChartX::GetDataX(int index) const {
  if (!HasSample(index)) return 0;
  const Segment& segment = SegmentOf(index);
  return segment.graph->data()->at(index - segment.first)->key;
}

// Turns Y fitting back on, so a zoom or pan made before the clear does not hold for the new data.
void TiStripChartX::ClearData() {
  plot_->clearGraphs();
  segments_.clear();
  count_ = 0;
  cursorIndex_ = 0;
  yFitted_ = true;
  ScheduleRedraw();
}

// A chart that was hidden when changes came skipped its queued redraw; this catches up on the
// first show.
void TiStripChartX::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (redrawDue_) Redraw();
}

bool TiStripChartX::ToolActive() const {
  return toolBarMode_ == kPanTool || toolBarMode_ == kCursorTool;
}

bool TiStripChartX::HasSample(int index) const { return index >= 1 && index <= count_; }

// Finds the last segment whose first index is at or below the given index; callers check HasSample
// first, so a matching segment always exists.
const TiStripChartX::Segment& TiStripChartX::SegmentOf(int index) const {
  const auto after = std::upper_bound(segments_.begin(), segments_.end(), index,
                                      [](int i, const Segment& s) { return i < s.first; });
  return *(after - 1);
}

// Looks at the keys on either side of x in each segment and keeps the closest one; on equal
// distances the earlier sample wins. Returns 0 when there are no samples.
int TiStripChartX::NearestSample(double x) const {
  int nearest = 0;
  double distance = std::numeric_limits<double>::infinity();
  for (const Segment& segment : segments_) {
    const auto data = segment.graph->data();
    const auto atOrAfter = data->findBegin(x, false);
    for (auto it : {atOrAfter - 1, atOrAfter}) {
      if (it < data->constBegin() || it == data->constEnd()) continue;
      if (std::abs(it->key - x) < distance) {
        distance = std::abs(it->key - x);
        nearest = segment.first + static_cast<int>(it - data->constBegin());
      }
    }
  }
  return nearest;
}

// The view may be stored reversed (min above max); readers take std::min and std::max of the two
// ends.
void TiStripChartX::SetXView(double min, double max) {
  xMin_ = min;
  xMax_ = max;
  plot_->xAxis->setRange(min, max);
  ScheduleRedraw();
}

// Only the samples inside the X view count. A flat set of values gets a margin of 1 on each side:
// all values 3 give 2..4. With no values at all, the range is left as it was.
void TiStripChartX::FitY() {
  if (!yFitted_) return;
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const Segment& segment : segments_) {
    const auto data = segment.graph->data();
    const auto end = data->findEnd(std::max(xMin_, xMax_), false);
    for (auto it = data->findBegin(std::min(xMin_, xMax_), false); it != end; ++it) {
      if (std::isnan(it->value)) continue;
      low = std::min(low, it->value);
      high = std::max(high, it->value);
    }
  }
  if (low > high) return;
  const double margin = high > low ? (high - low) * kYMargin : 1.0;
  plot_->yAxis->setRange(low - margin, high + margin);
}

// However many changes come in one pass, at most one redraw is queued. A hidden chart queues none
// and keeps the redraw due for showEvent.
void TiStripChartX::ScheduleRedraw() {
  redrawDue_ = true;
  if (redrawQueued_ || !isVisible()) return;
  redrawQueued_ = true;
  QMetaObject::invokeMethod(this, &TiStripChartX::RedrawIfDue, Qt::QueuedConnection);
}

void TiStripChartX::RedrawIfDue() {
  redrawQueued_ = false;
  if (redrawDue_ && isVisible()) Redraw();
}

void TiStripChartX::Redraw() {
  redrawDue_ = false;
  FitY();
  const bool cursorShown = toolBarMode_ == kCursorTool && HasSample(cursorIndex_);
  cursorLine_->setVisible(cursorShown);
  if (cursorShown) {
    const double x = GetDataX(cursorIndex_);
    cursorLine_->setPen(QPen(plot_->xAxis->tickLabelColor()));
    cursorLine_->point1->setCoords(x, 0);
    cursorLine_->point2->setCoords(x, 1);
  }
  plot_->replot();
}

// Pressing in pan mode captures both ranges as they are on screen, Y fitted first; each move then
// offsets those ranges from the press point.
void TiStripChartX::PlotMousePress(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (toolBarMode_ == kPanTool) {
    FitY();
    dragging_ = true;
    dragStart_ = event->position();
    dragXMin_ = xMin_;
    dragXMax_ = xMax_;
    dragYMin_ = plot_->yAxis->range().lower;
    dragYMax_ = plot_->yAxis->range().upper;
  } else if (toolBarMode_ == kCursorTool) {
    MoveCursorTo(event->position().x());
  }
}

void TiStripChartX::PlotMouseMove(QMouseEvent* event) {
  if (!event->buttons().testFlag(Qt::LeftButton)) return;
  if (dragging_) {
    const QRect area = plot_->axisRect()->rect();
    if (area.width() <= 0 || area.height() <= 0) return;
    const QPointF moved = event->position() - dragStart_;
    // Dragging right moves the view to earlier times. With a 200-pixel-wide area and a 1-day view,
    // 50 pixels to the right gives dx = -0.25. Screen y grows downward, so dragging down moves the
    // Y range up.
    const double dx = -moved.x() / area.width() * std::abs(dragXMax_ - dragXMin_);
    const double dy = moved.y() / area.height() * (dragYMax_ - dragYMin_);
    yFitted_ = false;
    plot_->yAxis->setRange(dragYMin_ + dy, dragYMax_ + dy);
    SetXView(dragXMin_ + dx, dragXMax_ + dx);
  } else if (toolBarMode_ == kCursorTool) {
    MoveCursorTo(event->position().x());
  }
}

// Emits OnCursorIndexChange only when the cursor actually lands on a different sample.
void TiStripChartX::MoveCursorTo(double pixelX) {
  const int index = NearestSample(plot_->xAxis->pixelToCoord(pixelX));
  if (index == 0 || index == cursorIndex_) return;
  cursorIndex_ = index;
  ScheduleRedraw();
  emit OnCursorIndexChange(this);
}
